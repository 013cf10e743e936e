#pragma once
// Shakes its object for a moment: at a cost of 100 points of the stored score when asked by the scene, free when
// the weather does it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace wh {

class CameraShake : public Component {
 public:
  bool Shaking = false;
  float ShakeDecay = 0;  // intensity lost per frame
  float ShakeIntensity = 0;
  Vec3 OriginalPos{0, 0, 0};  // local, on the object's parent
  Quat OriginalRot = identityQuat();

  /// Binds "DoShake".
  CameraShake();
  void Start() override;
  void Update() override;

  /// The scene's shake: 100 off the stored score, then a full shake.
  void DoShake();
  /// A shake alone, no cost: starting at `intensity` (a full one is 0.5) and fading by 0.02 a frame. A shake asked
  /// for while one runs keeps the first one's rest pose and the stronger of the two.
  void Shake(float intensity);
};

}  // namespace wh
