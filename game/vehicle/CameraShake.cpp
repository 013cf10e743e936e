#include "game/vehicle/CameraShake.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"

namespace wh {

namespace {
constexpr int kCost = 100;
constexpr float kFullIntensity = 0.5f;
constexpr float kDecay = 0.02f;

Vec3 insideUnitSphere(std::mt19937_64& rng) {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  for (;;) {
    const Vec3 p(d(rng), d(rng), d(rng));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
}  // namespace

CameraShake::CameraShake() {
  bindMethod("DoShake", [this] { DoShake(); });
}

void CameraShake::Start() { Shaking = false; }

void CameraShake::Update() {
  if (ShakeIntensity > 0) {
    std::mt19937_64& rng = engine().random();
    const Vec3 pos = OriginalPos + insideUnitSphere(rng) * ShakeIntensity;
    std::uniform_real_distribution<float> jitter(-ShakeIntensity, ShakeIntensity);
    Quat q = OriginalRot;
    q.x += jitter(rng) * 0.2f;
    q.y += jitter(rng) * 0.2f;
    q.z += jitter(rng) * 0.2f;
    q.w += jitter(rng) * 0.2f;
    // About the rest pose on the parent, so a view riding on a moving chase camera shakes where that camera is
    // now, not where it stood when the shake began. With shake switched off the draws are still made, so the
    // rest of the run is the same either way; only the camera stays still.
    if (!engine().hasStore() || access::cameraShakes(engine().store())) {
      transform().setLocalPosition(pos);
      transform().setLocalRotation(q);  // normalised by the transform
    }
    ShakeIntensity -= ShakeDecay;
  } else if (Shaking) {
    Shaking = false;
  }
}

void CameraShake::DoShake() {
  const int score = prefs::Score.get();
  if (score >= kCost) prefs::Score.set(amount::add(score, -kCost));
  Shake(kFullIntensity);
}

void CameraShake::Shake(float intensity) {
  // Recording the pose of a shake under way would leave the object off its rest pose once both had ended.
  if (!Shaking) {
    OriginalPos = transform().localPosition();
    OriginalRot = transform().localRotation();
    ShakeIntensity = intensity;
  } else {
    ShakeIntensity = std::max(ShakeIntensity, intensity);
  }
  ShakeDecay = kDecay;
  Shaking = true;
}

}  // namespace wh
