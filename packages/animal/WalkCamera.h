#pragma once
// The camera of the walked animal. While the camera below it in depth follows an animal (a chase camera whose
// target walks by an AnimalLocomotion), it shows that animal whole from behind and above with the way ahead,
// pulled in front of whatever stands between it and the animal. When the chase camera takes up the animal, or
// lets it go for the truck, it moves from the view that was drawn to the new one over a short blend instead of
// cutting; otherwise its Camera is off and the camera below is drawn as it is.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace wh {
class Camera;
}

namespace wh::animal {

/// Third-person view of the walked animal, and the blended hand-over between it and the truck's view.
class WalkCamera : public Component {
 public:
  /// Seconds the move between the truck's view and the animal's takes.
  float blendSeconds = 0.7f;
  /// How quickly the view turns after the animal's heading (per second).
  float rotationDamping = 2.5f;
  /// Metres kept between the view and an obstacle it is pulled in by.
  float margin = 0.3f;

  /// The animal shown (or being blended to), or null.
  Object* subject() const { return subject_.get(); }
  /// True while a hand-over move is under way.
  bool blending() const { return blend_ < 1; }
  /// Where the view would stand behind `animal` with nothing in the way, and the point it looks at.
  static void idealView(const Object& animal, float yawDegrees, Vec3& eye, Vec3& lookAt);

  /// Follows, blends or stands aside; runs after the chase cameras have been placed this frame, or with their
  /// last frame's pose.
  void LateUpdate() override;

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = identityQuat();
  };
  Camera* below(const Camera* mine) const;
  Pose followPose(const Object& animal, float dt);
  float clearReach(const Object& animal, const Vec3& from, const Vec3& to) const;  // metres free along the line
  ObjectRef subject_;
  bool started_ = false;
  float blend_ = 1;  // 0 to 1 through a hand-over
  Pose from_, lastBelow_, last_;
  float yaw_ = 0;     // degrees, the view's heading behind the animal
  float reach_ = -1;  // metres from the animal's shoulders to the view, after obstacles
  float lift_ = 0;    // 0 to 1: how far the view has risen over an obstacle
};

}  // namespace wh::animal
