/*
 * Turns one recorded drive into a checksummed text file and back, and reads a pose off it at a
 * given time. Saving formats the track to text and hands that to the private-file writer; loading
 * checks and reads the file, then passes its text to the parser, which returns either a track or
 * the reason for refusal. Formatter and parser must agree on header order, field order and
 * spacing, so change them together. Pose lookup relies on the time order that parsing enforces.
 */
#include "game/play/GhostTrack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/PrivateFile.h"
#include "engine/TextChecksum.h"

namespace wh {

namespace {

constexpr const char* kMagic = "wildhaul-ghost 1";
constexpr size_t kMaxFileBytes = 16u << 20;  // an hour of samples is about 6 MB

// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale.
void put(std::string& out, float v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, ec == std::errc() ? p : buf);
}

// Moves `at` past the number only on success. The finite check is needed because from_chars also
// accepts "inf" and "nan".
bool readFloat(const char*& at, const char* end, float& v) {
  while (at < end && *at == ' ') ++at;
  auto [p, ec] = std::from_chars(at, end, v);
  if (ec != std::errc() || !std::isfinite(v)) return false;
  at = p;
  return true;
}

}  // namespace

GhostPose GhostTrack::poseAt(float t) const {
  if (poses.empty()) return {};
  if (t <= poses.front().t) return poses.front();
  if (t >= poses.back().t) return poses.back();
  // The two range checks above keep `after` off both ends, so `after - 1` exists. With samples at
  // 0, 0.05 and 0.10, t = 0.06 lies between the last two and k is 0.2.
  const auto after =
      std::upper_bound(poses.begin(), poses.end(), t, [](float v, const GhostPose& p) { return v < p.t; });
  const GhostPose& b = *after;
  const GhostPose& a = *(after - 1);
  const float span = b.t - a.t;
  const float k = span > 0 ? (t - a.t) / span : 0;
  return {t, a.position + (b.position - a.position) * k, glm::slerp(a.rotation, b.rotation, k)};
}

std::string GhostTrack::format() const {
  std::string out = std::string(kMagic) + "\nlevel " + std::to_string(level) + "\nclear ";
  put(out, clearSeconds);
  out += "\nposes " + std::to_string(poses.size()) + "\n";
  for (const GhostPose& p : poses) {
    // The rotation goes out w first, the order in which parse hands it to Quat.
    for (float v :
         {p.t, p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x, p.rotation.y, p.rotation.z}) {
      put(out, v);
      out += ' ';
    }
    // Replaces the last space, since parse refuses a line with anything after its eighth number.
    out.back() = '\n';
  }
  return out + "checksum " + textChecksum(out) + "\n";
}

std::variant<GhostTrack, std::string> GhostTrack::parse(const std::string& text) {
  if (text.rfind(std::string(kMagic) + "\n", 0) != 0) return std::string("not a ghost track of this game");
  // The checksum covers everything before its line: a cut or changed file is refused before a number is read.
  const size_t at = text.rfind("checksum ");
  // Skips the 9 characters of "checksum " and leaves out the final newline, hence the 10.
  if (at == std::string::npos || at == 0 || text[at - 1] != '\n' || text.back() != '\n' ||
      text.compare(at + 9, text.size() - at - 10, textChecksum(std::string_view(text).substr(0, at))) != 0)
    return std::string("damaged: the checksum does not match the contents");
  GhostTrack g;
  std::istringstream in(text.substr(0, at));
  std::string line;
  std::getline(in, line);
  size_t count = 0;
  // The number must fill the rest of the line: "level 3x" is refused.
  auto header = [&](const char* key, auto& value) {
    if (!std::getline(in, line) || line.rfind(std::string(key) + " ", 0) != 0) return false;
    const char* b = line.data() + std::strlen(key) + 1;
    const char* e = line.data() + line.size();
    auto [p, ec] = std::from_chars(b, e, value);
    return ec == std::errc() && p == e;
  };
  if (!header("level", g.level) || !header("clear", g.clearSeconds) || !std::isfinite(g.clearSeconds) ||
      g.clearSeconds <= 0 || !header("poses", count))
    return std::string("damaged: a bad header");
  // The count is still only the file's claim, so the reservation is capped; a pose line as format
  // writes it takes at least 16 bytes.
  g.poses.reserve(std::min<size_t>(count, kMaxFileBytes / 16));
  while (std::getline(in, line)) {
    const char* p = line.data();
    const char* e = p + line.size();
    GhostPose pose;
    float v[8];
    for (float& f : v)
      if (!readFloat(p, e, f)) return "damaged: pose " + std::to_string(g.poses.size() + 1);
    if (p != e) return "damaged: pose " + std::to_string(g.poses.size() + 1);
    pose.t = v[0];
    pose.position = {v[1], v[2], v[3]};
    pose.rotation = Quat(v[4], v[5], v[6], v[7]);
    // Equal times pass; only a step backwards is refused.
    if (!g.poses.empty() && pose.t < g.poses.back().t) return std::string("damaged: poses out of time order");
    g.poses.push_back(pose);
  }
  if (g.poses.size() != count || g.poses.empty()) return std::string("damaged: poses missing");
  return g;
}

std::filesystem::path GhostTrack::fileFor(const std::filesystem::path& dataDir, int level) {
  return dataDir / ("ghost-level" + std::to_string(level) + ".txt");
}

std::variant<GhostTrack, std::string> GhostTrack::load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::string();
  if (!std::filesystem::is_regular_file(file, ec)) return std::string("not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot be read");
  // One byte over the limit, so an oversized file shows itself by filling the buffer.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file sets eofbit and failbit here, which is normal; only badbit means a read error.
  if (in.bad()) return std::string("cannot be read");
  if (static_cast<size_t>(in.gcount()) > kMaxFileBytes) return std::string("too large to be a ghost track");
  text.resize(static_cast<size_t>(in.gcount()));
  return parse(text);
}

bool GhostTrack::save(const std::filesystem::path& file, std::string& why) const {
  removeStaleParts(file);  // a kill mid-write leaves its temporary file; the next save clears it up
  return writePrivateFile(file, format(), why);
}

}  // namespace wh
