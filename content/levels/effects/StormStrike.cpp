#include "content/levels/effects/StormStrike.h"

#include <cmath>
#include <random>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/vehicle/CameraShake.h"

namespace wh {

namespace {
constexpr float kNearest = 30, kFarthest = 330;  // metres from the view
constexpr float kFelt = 180;                     // metres within which a strike shakes the view
constexpr float kArc = 40;                       // degrees either side of the view's heading: on screen
constexpr float kStrongest = 0.15f;              // a third of a rockslide's jolt, at the nearest strike
constexpr float kBoltMid = 60;                   // the bolt stands from the ground to 120 m up
}  // namespace

void StormStrike::OnEnable() {
  const Camera* drawn = Camera::drawn(engine());
  if (!drawn || !bolt) return;
  CameraShake* s = shake.get();
  const Object* chase = s ? s->gameObject().parent() : nullptr;
  // While a shake runs its own camera is drawn in the chase camera's place.
  const Object* eye = &drawn->gameObject();
  if (s && eye == &s->gameObject()) eye = chase;
  std::mt19937_64& rng = engine().random();
  const float bearing =
      glm::radians(eye->transform().yaw() + std::uniform_real_distribution<float>(-kArc, kArc)(rng));
  const float d = std::uniform_real_distribution<float>(kNearest, kFarthest)(rng);
  const Vec3 at = eye->transform().position();
  bolt->transform().setPosition({at.x + std::sin(bearing) * d, kBoltMid, at.z + std::cos(bearing) * d});
  lastDistance = d;
  // Only the truck's view shakes: not the walked animal's camera, nor a cutscene's.
  if (s && eye == chase && d < kFelt) s->Shake(kStrongest * (kFelt - d) / (kFelt - kNearest));
}

}  // namespace wh
