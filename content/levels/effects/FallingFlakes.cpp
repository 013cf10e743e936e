#include "content/levels/effects/FallingFlakes.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

Vec3 FallingFlakes::centre() const {
  if (player_) return player_->transform().position();
  return transform().position();
}

void FallingFlakes::place(Object& flake, const Vec3& around, bool anywhere) {
  std::uniform_real_distribution<float> side(-radius, radius);
  std::uniform_real_distribution<float> up(anywhere ? -2.0f : height * 0.8f, height);
  flake.transform().setPosition(around + Vec3(side(rng_), up(rng_), side(rng_)));
}

void FallingFlakes::Start() {
  // A flake's sway is its own; its own generator keeps the run's other draws (traffic, the driver) as they were.
  rng_.seed(seed);
  std::uniform_real_distribution<float> turn(0, 6.2831853f);
  const Vec3 at = centre();
  for (int i = 0; i < count; ++i) {
    Object& f = engine().createObject("Flake", &gameObject());
    auto& r = f.addComponent<Renderer>();
    r.shape = Shape::Sphere;
    r.size = Vec3(flakeSize);
    r.material = material;
    place(f, at, true);
    flakes_.emplace_back(&f);
    phase_.push_back(turn(rng_));
  }
}

void FallingFlakes::Update() {
  if (!player_) player_ = engine().findWithTag("Player");
  const double dt = engine().time().deltaTime;
  clock_ += dt;
  const Vec3 at = centre();
  for (size_t i = 0; i < flakes_.size(); ++i) {
    Object* f = flakes_[i].get();
    if (!f) continue;
    const float sway = std::sin(static_cast<float>(clock_) * 1.3f + phase_[i]);
    Vec3 p = f->transform().position();
    p += Vec3(sway * drift, -fallSpeed, std::cos(static_cast<float>(clock_) + phase_[i]) * drift * 0.5f) *
         static_cast<float>(dt);
    const Vec3 off = p - at;
    // On the ground, or left behind as the vehicle drives on: fall again from above the player.
    if (off.y < -2 || std::abs(off.x) > radius || std::abs(off.z) > radius) {
      place(*f, at, std::abs(off.x) > radius || std::abs(off.z) > radius);
      continue;
    }
    f->transform().setPosition(p);
  }
}

}  // namespace wh
