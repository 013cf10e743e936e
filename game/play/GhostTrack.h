#pragma once
// The best cleared run of a level as the ghost drives it again: the player's vehicle pose sampled along the drive
// (game seconds since the drive began), kept in the data directory as "ghost-level<N>.txt". Poses rather than
// inputs: replaying inputs would need a second world stepped beside the player's, twice the physics for a picture.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace wh {

/// One sampled pose of the best run.
struct GhostPose {
  float t = 0;  ///< game seconds since the drive began
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

/// A level's best run.
struct GhostTrack {
  int level = 0;
  float clearSeconds = 0;        ///< from the start of the drive to the level clear: what "best" compares
  std::vector<GhostPose> poses;  ///< in time order

  /// Seconds between kept samples: fine enough for a truck's path, small enough for an hour-long file.
  static constexpr float kSampleEvery = 0.05f;
  /// Longer drives are not kept (a file stays under a few megabytes).
  static constexpr float kLongestDrive = 3600;

  /// The pose at `t`, between the samples around it; the first or last pose outside the drive.
  GhostPose poseAt(float t) const;
  /// The file's text (exact floats, a checksum line last).
  std::string format() const;
  /// Reads the text; why it was refused otherwise.
  static std::variant<GhostTrack, std::string> parse(const std::string& text);

  /// The file of a level's best run in `dataDir`.
  static std::filesystem::path fileFor(const std::filesystem::path& dataDir, int level);
  /// Reads a level's best run; a missing file is an empty message, a damaged one says why.
  static std::variant<GhostTrack, std::string> load(const std::filesystem::path& file);
  /// Writes the file whole and owner-only (0600), through a temporary file renamed over it, so a crash never
  /// leaves half a track under the name. False with `why` set when it cannot be written.
  bool save(const std::filesystem::path& file, std::string& why) const;
};

}  // namespace wh
