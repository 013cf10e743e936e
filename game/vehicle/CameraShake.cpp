#include "game/vehicle/CameraShake.h"

#include <random>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"

namespace wh {

namespace {
constexpr int kCost = 100;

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
    // With shake switched off the draws are still made, so the rest of the run is the same either way; only
    // the camera stays still.
    if (!engine().hasStore() || access::cameraShakes(engine().store())) {
      transform().setPosition(pos);
      transform().setRotation(q);  // normalised by the transform
    }
    ShakeIntensity -= ShakeDecay;
  } else if (Shaking) {
    Shaking = false;
  }
}

void CameraShake::DoShake() {
  const int score = prefs::Score.get();
  if (score >= kCost) prefs::Score.set(amount::add(score, -kCost));
  OriginalPos = transform().position();
  OriginalRot = transform().rotation();
  ShakeDecay = 0.02f;
  ShakeIntensity = 0.5f;
  Shaking = true;
}

}  // namespace wh
