#pragma once
#include <optional>
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// A storm's ranges (seconds).
struct LightningSpec {
  float offMin = 5, offMax = 30, onMin = 0.1f, onMax = 1;
};

/// Birds circling along way points.
struct CrowsSpec {
  std::vector<Vec3> points;
  float speed = 0.6f, reachDist = 3;
};

/// Objects orbiting a point (degrees per frame).
struct OrbitSpec {
  Vec3 centre{0, 0, 0};
  float radius = 10, speed = 0.5f;
  int count = 4;
};

/// Everything in `effects`.
struct EffectsSpec {
  std::optional<LightningSpec> lightning;
  std::vector<Vec3> lamps;
  std::vector<Vec3> warningLights;  ///< amber lamps that blink together on a fixed rhythm (roadworks)
  std::vector<CrowsSpec> crows;
  std::vector<BoxSpec> glow;
  std::vector<OrbitSpec> orbits;
  std::optional<float> sunTilt;  ///< the x written into the sun's rotation each frame
  std::vector<Vec3> shine;
  std::vector<Vec3> windmills;  ///< farm wind rotors standing on the ground at these points
};

/// Reads `effects` (optional).
EffectsSpec readEffects(const LevelReader& r, const nlohmann::json& doc);

}  // namespace wh
