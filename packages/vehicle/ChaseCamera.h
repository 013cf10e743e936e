#pragma once
// The chase camera of the vehicle-physics package. Every frame after the per-frame steps it places its object:
// behind and above the target (third person, smoothly following its heading and height), or on one of the
// vehicle's fixed view points (bonnet, driver; the first-person view uses the driver point). It moves only
// while it is enabled and its target has a Rigidbody (on the target or an ancestor).
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh::vehicle {

/// Camera following the player's vehicle (or any target with a body).
class ChaseCamera : public Component {
 public:
  static constexpr bool displayOnly = true;
  /// The views the camera button steps through, and the package's first-person view.
  enum class View { ThirdPerson, Bonnet, Driver, FirstPerson };

  /// Binds "cycleView" and "reacquireTarget" for buttons and events.
  ChaseCamera();

  /// The object followed.
  ObjectRef target;
  /// Third person: distance behind the target's origin, metres.
  float distance = 10;
  /// Third person: height above the target's origin, metres.
  float height = 4;
  /// How quickly the third-person view turns after the target's heading (per second).
  float rotationDamping = 3;
  /// How quickly it follows the target's height (per second).
  float heightDamping = 2;
  /// The camera looks at this height above the target's origin.
  float lookHeight = 1.5f;
  /// The vehicle's driver-view point (set from its camera configuration).
  ObjectRef driverView;
  /// The vehicle's bonnet-view point.
  ObjectRef bonnetView;

  /// Follows `o` from the next frame, placed at once rather than swept over; a vehicle with a camera
  /// configuration also sets the distance and height.
  void setTarget(Object* o);
  /// Takes up the target again after it was switched or respawned: the current one if it still exists, else
  /// the object tagged "Player"; the view is placed at once.
  void reacquireTarget();
  /// The camera button: third person, bonnet, driver, third person, ...
  void cycleView();
  /// Selects a view directly (the press counter follows).
  void setView(View v);
  /// The view in use.
  View view() const { return view_; }
  /// Presses counted by the camera button: 0 third person, 1 bonnet, 2 driver.
  int pressCount() const { return presses_; }

  /// Places the camera for the current view.
  void LateUpdate() override;

 private:
  void placeThirdPerson(const Object& t, float dt);
  View view_ = View::ThirdPerson;
  int presses_ = 0;
  bool snap_ = true;
  float yaw_ = 0, height_ = 0;  // smoothed heading (degrees) and camera height
};

}  // namespace wh::vehicle
