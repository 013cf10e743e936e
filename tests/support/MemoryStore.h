#pragma once
// An in-memory Store for fast unit tests of game logic (the SQLite store has its own tests).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/Store.h"

namespace wh::test {

class MemoryStore : public Store {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  int32_t getInt(std::string_view k) const override { return get<int32_t>(k, 0); }
  float getFloat(std::string_view k) const override { return get<float>(k, 0.0f); }
  std::string getString(std::string_view k) const override { return get<std::string>(k, std::string()); }
  bool hasKey(std::string_view k) const override { return map_.find(k) != map_.end(); }
  StoreKind kindOf(std::string_view k) const override {
    auto it = map_.find(k);
    if (it == map_.end()) return StoreKind::None;
    return it->second.index() == 0 ? StoreKind::Int : it->second.index() == 1 ? StoreKind::Float : StoreKind::Text;
  }
  bool setInt(std::string_view k, int32_t v) override { return put(k, v); }
  bool setFloat(std::string_view k, float v) override { return put(k, v); }
  bool setString(std::string_view k, std::string_view v) override { return put(k, std::string(v)); }
  void deleteKey(std::string_view k) override {
    ++writes_;
    if (auto it = map_.find(k); it != map_.end()) map_.erase(it);
  }
  void deleteAll() override {
    ++writes_;
    map_.clear();
  }
  void endFrame() override {}
  bool flush() override { return true; }
  size_t size() const override { return map_.size(); }
  StoreStatus status() const override { return {}; }
  uint64_t commitCount() const override { return 0; }
  uint64_t writeCount() const override { return writes_; }
  /// Makes every later write fail (the flag writer's error path).
  bool failWrites = false;

 private:
  template <class T>
  T get(std::string_view k, T absent) const {
    auto it = map_.find(k);
    if (it == map_.end()) return absent;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : absent;
  }
  bool put(std::string_view k, Value v) {
    if (failWrites) return false;
    ++writes_;
    map_[std::string(k)] = std::move(v);
    return true;
  }
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  // Hashed and transparent like the real store's table: a read looks a view up, with no key copy.
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> map_;
  uint64_t writes_ = 0;
};

}  // namespace wh::test
