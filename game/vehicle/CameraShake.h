#pragma once
// Shakes its object for a moment, at a cost of 100 points of the stored score.
#include "engine/Component.h"
#include "engine/Math.h"

namespace wh {

class CameraShake : public Component {
 public:
  bool Shaking = false;
  float ShakeDecay = 0;  // intensity lost per frame
  float ShakeIntensity = 0;
  Vec3 OriginalPos{0, 0, 0};
  Quat OriginalRot = identityQuat();

  /// Binds "DoShake".
  CameraShake();
  void Start() override;
  void Update() override;

  void DoShake();
};

}  // namespace wh
