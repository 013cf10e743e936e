#pragma once
// Snow or leaves falling round the player: a fixed number of flakes that drift down inside a box that moves with
// the vehicle, each one put back above the player when it reaches the ground or drops out of the box. Switching
// the object off (the zone where the snow ends) hides them all.
#include <cstdint>
#include <random>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"

namespace wh {

class FallingFlakes : public Component {
 public:
  int count = 360;
  float radius = 16;       ///< half the edge of the box round the player, metres
  float height = 14;       ///< the box reaches this far above the player
  float fallSpeed = 2.5f;  ///< metres a second
  float drift = 0.6f;      ///< sideways sway, metres a second
  float flakeSize = 0.15f;
  MaterialRef material;
  uint32_t seed = 1;

  void Start() override;
  void Update() override;
  /// The flakes, created at the first frame.
  const std::vector<ObjectRef>& flakes() const { return flakes_; }

 private:
  Vec3 centre() const;
  void place(Object& flake, const Vec3& around, bool anywhere);
  std::vector<ObjectRef> flakes_;
  std::vector<float> phase_;
  ObjectRef player_;
  std::minstd_rand rng_;
  double clock_ = 0;
};

}  // namespace wh
