#include "content/levels/LevelJson.h"

#include <vector>

namespace wh {

namespace {

using nlohmann::json;

// A SAX handler building the document itself: nlohmann's own builder reports a failure without saying where in
// the document it was.
class PathTrackingBuilder {
 public:
  explicit PathTrackingBuilder(const LevelReader& r) : r_(r) {}

  json& root() { return root_; }

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(json::number_integer_t v) { return put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return put(v); }
  bool number_float(json::number_float_t v, const std::string&) { return put(v); }
  bool string(std::string& v) { return put(std::move(v)); }
  bool binary(json::binary_t&) { r_.fail(here(), "binary values are not JSON text"); }
  bool start_object(size_t) { return open(json::object()); }
  bool start_array(size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    Frame& f = frames_.back();
    if (f.node->contains(k)) r_.fail(LevelReader::join(f.path, k), "given twice");
    f.key = std::move(k);
    return true;
  }
  bool parse_error(size_t byte, const std::string& token, const json::exception& ex) {
    // 406: a number that does not fit a double (1e400).
    if (ex.id == 406) r_.fail(here(), "number out of range: " + token);
    const std::string near =
        frames_.empty() ? "" : " in " + (frames_.back().path.empty() ? "the top level" : frames_.back().path);
    r_.fail("(file)", "not valid JSON at byte " + std::to_string(byte) + near + ": " + ex.what());
  }

 private:
  struct Frame {
    json* node;        ///< the object or list being filled
    std::string path;  ///< its field path
    std::string key;   ///< objects: the key of the value being read
    size_t next = 0;   ///< lists: the index of the value being read
  };

  // The field path of the value being read now.
  std::string here() const {
    if (frames_.empty()) return "(file)";
    const Frame& f = frames_.back();
    return f.node->is_object() ? LevelReader::join(f.path, f.key) : LevelReader::at(f.path, f.next);
  }
  // Stores `v` where the value being read goes; returns where it now lives.
  json* place(json v) {
    if (frames_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& f = frames_.back();
    if (f.node->is_object()) return &((*f.node)[f.key] = std::move(v));
    f.node->push_back(std::move(v));
    ++f.next;
    return &f.node->back();
  }
  bool put(json v) {
    place(std::move(v));
    return true;
  }
  bool open(json container) {
    const std::string path = frames_.empty() ? "" : here();
    if (frames_.size() >= kMaxLevelNesting)
      r_.fail(path, "nested deeper than " + std::to_string(kMaxLevelNesting) + " levels");
    json* node = place(std::move(container));
    frames_.push_back({node, path, {}, 0});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }

  const LevelReader& r_;
  json root_;
  std::vector<Frame> frames_;  ///< the open objects and lists, outermost first
};

}  // namespace

json parseLevelJson(const std::string& text, const LevelReader& r) {
  if (text.size() > kMaxLevelFileBytes)
    r.fail("(file)", "larger than " + std::to_string(kMaxLevelFileBytes) + " bytes");
  PathTrackingBuilder builder(r);
  if (!json::sax_parse(text, &builder)) r.fail("(file)", "not valid JSON");
  return std::move(builder.root());
}

}  // namespace wh
