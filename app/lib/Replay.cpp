/*
 * Turns a recorded run into line-based text and back. formatReplay writes the format line, seven
 * header lines in a fixed order, the stored keys, the inputs and a checksum; parseReplay checks
 * format, version and checksum first, then reads the lines in that same order, so the two must
 * change together. readAction and formatReplayAction are the same pair for one input, and
 * readSaved and savedLine for one stored key. saveReplay and loadReplay add the file access around
 * them, and readSave collects the stored keys a recording carries.
 */
#include "app/lib/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/PrivateFile.h"
#include "engine/TextChecksum.h"
#include "engine/store/Db.h"

#ifndef WILDHAUL_VERSION
// Used when the build defines no version; such builds accept each other's recordings, as they all
// write "dev".
#define WILDHAUL_VERSION "dev"
#endif

namespace wh {

namespace {

// The first line of every recording. parseReplay compares it together with its newline, so
// "wildhaul-replay 12" does not pass for format 1.
constexpr const char* kMagic = "wildhaul-replay 1";
constexpr size_t kMaxFileBytes = 64u << 20;  // hours of play; anything larger is not one of ours

template <class T>
std::string exact(T v) {
  // Without a precision, to_chars writes the shortest text that reads back to the same value, so
  // 0.02 becomes "0.02" and nothing is lost. On failure the result is an empty string.
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? p : buf);
}

// The number must fill the whole string: "", "12x" and " 5" are refused. from_chars also
// understands "inf" and "nan", which is why floating-point values must pass the finite check as
// well.
template <class T>
bool readNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

struct Name {
  ReplayAction::Kind kind;
  const char* word;
};
// One table serves both directions, so the word written is the word read. A kind without a row
// here would be written as "?", which readAction refuses as unknown.
constexpr Name kNames[] = {
    {ReplayAction::Kind::Key, "key"},
    {ReplayAction::Kind::KeyDown, "key-down"},
    {ReplayAction::Kind::KeyUp, "key-up"},
    {ReplayAction::Kind::Cancel, "cancel"},
    {ReplayAction::Kind::Click, "click"},
    {ReplayAction::Kind::Tap, "tap"},
    {ReplayAction::Kind::Press, "press"},
    {ReplayAction::Kind::Move, "move"},
    {ReplayAction::Kind::Release, "release"},
    {ReplayAction::Kind::HoldDown, "hold-down"},
    {ReplayAction::Kind::HoldUp, "hold-up"},
    {ReplayAction::Kind::Autopilot, "autopilot"},
    {ReplayAction::Kind::Network, "network"},
    {ReplayAction::Kind::Ads, "ads"},
    {ReplayAction::Kind::FrameTime, "dt"},
    {ReplayAction::Kind::Sensor, "sensor"},
    {ReplayAction::Kind::Acceleration, "acceleration"},
    {ReplayAction::Kind::Wheel, "wheel"},
    {ReplayAction::Kind::PadDown, "pad-down"},
    {ReplayAction::Kind::PadUp, "pad-up"},
    {ReplayAction::Kind::PadAxis, "pad-axis"},
};

const char* wordOf(ReplayAction::Kind k) {
  for (const Name& n : kNames)
    if (n.kind == k) return n.word;
  return "?";
}

// The four kinds written as WORD X Y; the reader and the writer both ask here, so they agree on
// the form.
bool isPoint(ReplayAction::Kind k) {
  using K = ReplayAction::Kind;
  return k == K::Tap || k == K::Press || k == K::Move || k == K::Release;
}

// One action from its words (the frame mark already taken off); an empty string when it is well formed.
std::string readAction(const std::vector<std::string>& w, const std::string& rest, ReplayAction& a) {
  using K = ReplayAction::Kind;
  // w must hold at least the input's word; parseReplay makes sure of that before calling.
  bool known = false;
  for (const Name& n : kNames)
    if (w[0] == n.word) a.kind = n.kind, known = true;
  if (!known) return "unknown input \"" + w[0] + "\"";
  if (isPoint(a.kind)) {
    if (w.size() != 3 || !readNumber(w[1], a.x) || !readNumber(w[2], a.y)) return w[0] + " needs X Y";
    return {};
  }
  // Has to come before the one-word check further down, which would refuse a cancel.
  if (a.kind == K::Cancel) return w.size() == 1 ? std::string() : "cancel takes no words";
  if (a.kind == K::Acceleration) {
    if (w.size() != 4 || !readNumber(w[1], a.x) || !readNumber(w[2], a.y) || !readNumber(w[3], a.z))
      return "acceleration needs X Y Z";
    return {};
  }
  if (a.kind == K::Wheel) {
    if (w.size() != 4 || !readNumber(w[1], a.x) || !readNumber(w[2], a.y) || !readNumber(w[3], a.z))
      return "wheel needs X Y NOTCHES";
    return {};
  }
  if (a.kind == K::PadAxis) {
    // A value outside -1 to 1 is refused, not clamped; both ends are allowed.
    if (w.size() != 3 || !padAxisFromName(w[1]) || !readNumber(w[2], a.x) || a.x < -1 || a.x > 1)
      return "pad-axis needs AXIS VALUE (-1 to 1)";
    a.arg = w[1];
    return {};
  }
  if (a.kind == K::FrameTime) {
    // Zero is refused because the run loop takes a fixed frame time of 0 to mean that none is set.
    // "dt 0.02" passes, "dt 0" and "dt 1.5" do not.
    if (w.size() != 2 || !readNumber(w[1], a.seconds) || a.seconds <= 0 || a.seconds > 1) return "dt needs SECONDS";
    return {};
  }
  // The only ads form with two words after it, so it is taken before the check for exactly one. A
  // bare "ads result" falls through and is refused by the ads check at the end.
  if (a.kind == K::Ads && w.size() == 3 && w[1] == "result") {
    a.arg = w[1];
    a.arg2 = w[2];
    return {};
  }
  if (a.kind == K::Click || a.kind == K::HoldDown || a.kind == K::HoldUp) {
    a.arg = rest;  // names may hold spaces ("Engine ON/OFF")
    return w.size() < 2 ? w[0] + " needs a name" : std::string();
  }
  // All kinds that get this far take exactly one word.
  if (w.size() != 2) return w[0] + " needs one word";
  a.arg = w[1];
  // Names are looked up while reading, so an unknown key refuses the whole recording instead of
  // turning up in the middle of a replay.
  if ((a.kind == K::Key || a.kind == K::KeyDown || a.kind == K::KeyUp) && !keyFromName(a.arg))
    return "no key named \"" + a.arg + "\"";
  if ((a.kind == K::PadDown || a.kind == K::PadUp) && !padButtonFromName(a.arg))
    return "no pad button named \"" + a.arg + "\"";
  if ((a.kind == K::Autopilot || a.kind == K::Network || a.kind == K::Sensor) && a.arg != "on" && a.arg != "off")
    return w[0] + " needs on or off";
  if (a.kind == K::Ads && a.arg != "ready" && a.arg != "none") return "ads needs ready, none or result R";
  return {};
}

// A stored key as one JSON line: text safely quoted, a float by its bits so it comes back exactly.
std::string savedLine(const std::string& key, const store::Value& v) {
  // The line is an array of key, kind and value, such as ["volume","int",7]. JSON escapes line
  // breaks inside text, so a stored key cannot spill onto a second line.
  nlohmann::json j = nlohmann::json::array({key});
  char bits[16];
  switch (v.kind) {
    case StoreKind::Int: j.push_back("int"), j.push_back(v.i); break;
    case StoreKind::Float:
      // Eight hex digits of the float's bits: 1.0f gives "3f800000". Negative zero and NaN survive
      // too, which a JSON number would not guarantee.
      std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(v.f));
      j.push_back("float"), j.push_back(bits);
      break;
    case StoreKind::Text: j.push_back("text"), j.push_back(v.s); break;
    case StoreKind::None: break;
  }
  return j.dump();
}

bool readSaved(const std::string& text, std::string& key, store::Value& v) {
  // With exceptions turned off, broken JSON gives a discarded value, which is no array and so
  // fails the next check. Callers may use key and v only after a true result, since key can be set
  // before a later check fails.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_array() || j.size() != 3 || !j[0].is_string() || !j[1].is_string()) return false;
  key = j[0].get<std::string>();
  const std::string kind = j[1].get<std::string>();
  if (kind == "int" && j[2].is_number_integer()) {
    // Read wide first, so that 3000000000 is refused instead of being cut down to 32 bits.
    const auto i = j[2].get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return false;
    v = {StoreKind::Int, static_cast<int32_t>(i), 0, {}};
  } else if (kind == "float" && j[2].is_string()) {
    uint32_t bits = 0;
    const std::string hex = j[2].get<std::string>();
    auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // Exactly eight digits, as savedLine writes them; a shortened "3f80" would otherwise read as a
    // different float.
    if (ec != std::errc() || p != hex.data() + hex.size() || hex.size() != 8) return false;
    v = {StoreKind::Float, 0, std::bit_cast<float>(bits), {}};
  } else if (kind == "text" && j[2].is_string()) {
    v = {StoreKind::Text, 0, 0, j[2].get<std::string>()};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::pair<std::string, store::Value>> readSave(const std::filesystem::path& dataDir) {
  std::vector<std::pair<std::string, store::Value>> out;
  const auto file = dataDir / "settings.db";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return out;
  store::Db db;
  store::DbError err;
  size_t skipped = 0;
  // Rows arrive one by one, so a load that fails midway has already filled part of the list;
  // clearing it makes an unreadable save count as none.
  if (!db.open(file, store::Db::Mode::Read, err) ||
      !db.load([&](std::string_view k, store::Value&& v) { out.emplace_back(std::string(k), std::move(v)); }, skipped,
               err))
    out.clear();
  // Sorting by key makes the recording's text independent of the order in which the database hands
  // out its rows.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

const char* replayGameVersion() { return WILDHAUL_VERSION; }

// Writes what readAction reads. Kinds with numbers have their own branches; the rest write arg,
// and arg2 only when it is set, as in "ads result R".
std::string formatReplayAction(const ReplayAction& a) {
  std::string s = wordOf(a.kind);
  if (isPoint(a.kind)) return s + " " + exact(a.x) + " " + exact(a.y);
  if (a.kind == ReplayAction::Kind::Cancel) return s;
  if (a.kind == ReplayAction::Kind::Acceleration) return s + " " + exact(a.x) + " " + exact(a.y) + " " + exact(a.z);
  if (a.kind == ReplayAction::Kind::FrameTime) return s + " " + exact(a.seconds);
  if (a.kind == ReplayAction::Kind::Wheel) return s + " " + exact(a.x) + " " + exact(a.y) + " " + exact(a.z);
  if (a.kind == ReplayAction::Kind::PadAxis) return s + " " + a.arg + " " + exact(a.x);
  s += " " + a.arg;
  if (!a.arg2.empty()) s += " " + a.arg2;
  return s;
}

std::string formatReplay(const Replay& r) {
  std::ostringstream out;
  out << kMagic << "\n"
      << "game " << r.gameVersion << "\n"
      << "seed " << r.start.seed << "\n"
      << "level " << r.start.level << "\n"
      << "vehicle " << r.start.vehicle << "\n"
      << "menu2 " << (r.start.menu2 ? 1 : 0) << "\n"
      << "autoplay " << (r.start.autoplay ? 1 : 0) << "\n"
      << "frames " << r.frames << "\n";
  // Stored keys go before the inputs; parseReplay refuses one that follows an input.
  for (const auto& [key, value] : r.save) out << "save " << savedLine(key, value) << "\n";
  for (const auto& e : r.entries) out << "@" << e.frame << " " << formatReplayAction(e.action) << "\n";
  // The checksum is taken over the body including its last newline, the same bytes parseReplay
  // hashes.
  std::string body = out.str();
  return body + "checksum " + textChecksum(body) + "\n";
}

std::variant<Replay, ReplayError> parseReplay(const std::string& text) {
  auto fail = [](const std::string& m) { return ReplayError{m}; };
  if (text.rfind(std::string(kMagic) + "\n", 0) != 0) {
    if (text.rfind("wildhaul-replay ", 0) == 0)
      return fail("a recording of another format (" + text.substr(0, text.find('\n')) + "); this game reads \"" +
                  kMagic + "\"");
    return fail("not a wildhaul recording");
  }
  // The version first: another version's file is whole but must not be played here.
  if (const size_t v = text.find('\n') + 1; text.compare(v, 5, "game ") == 0) {
    // Skips the five characters of "game " and stops at the line's end: with "game dev" starting
    // at 18 and its newline at 26, this takes 3 characters from 23, "dev".
    const std::string version = text.substr(v + 5, text.find('\n', v) - v - 5);
    if (version != replayGameVersion())
      return fail("recorded by another version of the game (" + version + "; this is " + replayGameVersion() +
                  "): its runs play differently here");
  }
  // The checksum covers everything before its line, so any change or cut is caught before a word is trusted.
  const size_t at = text.rfind("checksum ");
  if (at == std::string::npos || (at > 0 && text[at - 1] != '\n')) return fail("damaged: the checksum line is missing");
  const std::string stored =
      text.substr(at + 9, text.find('\n', at) == std::string::npos ? std::string::npos : text.find('\n', at) - at - 9);
  const std::string want = textChecksum(std::string_view(text).substr(0, at));
  // Exactly one newline must follow the checksum and end the file, so text added after it is
  // refused even when the checksum itself matches.
  if (stored != want || text.find('\n', at) == std::string::npos || text.find('\n', at) + 1 != text.size())
    return fail("damaged: the checksum does not match the contents");

  Replay r;
  // Only the part before the checksum line is read, so the loop below meets nothing but stored
  // keys and inputs.
  std::istringstream in(text.substr(0, at));
  std::string line;
  int lineNo = 0;
  // Takes the next line and requires this key, so the order of the calls below is the order of the
  // file. The value is the rest of the line, spaces included.
  auto header = [&](const char* key, std::string& value) {
    ++lineNo;
    if (!std::getline(in, line) || line.rfind(std::string(key) + " ", 0) != 0) return false;
    value = line.substr(std::string(key).size() + 1);
    return true;
  };
  // The format line was checked above and is only skipped and counted here.
  std::getline(in, line);
  ++lineNo;
  std::string v;
  if (!header("game", v) || v.empty()) return fail("damaged: line 2: no game version");
  r.gameVersion = v;
  int menu2 = 0, autoplay = 0;
  if (!header("seed", v) || !readNumber(v, r.start.seed)) return fail("damaged: line 3: seed");
  if (!header("level", v) || !readNumber(v, r.start.level)) return fail("damaged: line 4: level");
  if (!header("vehicle", v) || !readNumber(v, r.start.vehicle)) return fail("damaged: line 5: vehicle");
  if (!header("menu2", v) || !readNumber(v, menu2) || menu2 < 0 || menu2 > 1) return fail("damaged: line 6: menu2");
  if (!header("autoplay", v) || !readNumber(v, autoplay) || autoplay < 0 || autoplay > 1)
    return fail("damaged: line 7: autoplay");
  // A day of play even at 240 frames a second: a hand-edited count beyond it would replay without end.
  constexpr uint64_t kMaxFrames = 86400ull * 240;
  if (!header("frames", v) || !readNumber(v, r.frames)) return fail("damaged: line 8: frames");
  // The limit comes to 20,736,000 frames.
  if (uint64_t(r.frames) > kMaxFrames) return fail("damaged: line 8: " + v + " frames is more than a day of play");
  r.start.menu2 = menu2 == 1;
  r.start.autoplay = autoplay == 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.rfind("save ", 0) == 0) {
      std::pair<std::string, store::Value> kv;
      if (!r.entries.empty() || !readSaved(line.substr(5), kv.first, kv.second))
        return fail("damaged: line " + std::to_string(lineNo) + ": a stored key");
      r.save.push_back(std::move(kv));
      continue;
    }
    const auto w = words(line);
    auto bad = [&](const std::string& why) { return fail("damaged: line " + std::to_string(lineNo) + ": " + why); };
    // The line needs a mark with something after the "@" and an input word; a lone "@5" is
    // refused.
    if (w.size() < 2 || w[0].size() < 2 || w[0][0] != '@') return bad("expected @FRAME INPUT");
    Replay::Entry e;
    if (!readNumber(w[0].substr(1), e.frame)) return bad("bad frame number");
    // Equal frames are fine: several inputs can come before one frame, and they keep their order
    // in the file.
    if (!r.entries.empty() && e.frame < r.entries.back().frame) return bad("frames out of order");
    // Frames count from 0, so after 100 of them the last was frame 99; an input marked @100 came
    // in after it and is still accepted.
    if (e.frame > r.frames) return bad("an input after the last frame");
    // In "@12 click Engine ON/OFF" the spaces are at 3 and 9, so rest is "Engine ON/OFF" with its
    // own space kept. An input without words after it leaves rest empty.
    const size_t name = line.find(' ', line.find(' ') + 1);  // after "@N WORD "
    const std::string rest = name == std::string::npos ? "" : line.substr(name + 1);
    if (std::string why = readAction({w.begin() + 1, w.end()}, rest, e.action); !why.empty()) return bad(why);
    r.entries.push_back(std::move(e));
  }
  return r;
}

std::variant<Replay, ReplayError> loadReplay(const std::filesystem::path& file) {
  // Binary, so no platform translates line ends and the checksum sees the bytes as they were
  // written.
  std::ifstream in(file, std::ios::binary);
  if (!in) return ReplayError{"cannot be read"};
  // Room for one byte over the limit: filling it proves the file too large without reading the
  // rest.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end early sets only the end and fail flags, which is normal here; bad means the
  // read itself went wrong.
  if (in.bad()) return ReplayError{"cannot be read"};
  if (static_cast<size_t>(in.gcount()) > kMaxFileBytes) return ReplayError{"too large to be a recording"};
  text.resize(static_cast<size_t>(in.gcount()));
  return parseReplay(text);
}

bool saveReplay(const std::filesystem::path& file, const Replay& r, std::string& why) {
  // Owner-only like the save a recording carries.
  return writePrivateFile(file, formatReplay(r), why);
}

}  // namespace wh
