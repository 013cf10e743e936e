#pragma once
// The reversing and parking kit of the player's vehicle: while it backs, predicted path lines on the ground for
// the tractor and its trailer, a rear-view inset from a camera on the back of the rearmost body, a meter of the
// distance left to the bay's end or the nearest obstacle, and parking-sensor beeps that quicken as it nears; on
// request a view of the bay from straight above. Purely a driver's aid: it reads the vehicle and the world and
// never touches either, so a run plays the same with it on or off.
#include <optional>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"
#include "game/vehicle/PathGuides.h"

namespace wh {

class GameControllerScript;
namespace vehicle {
class Trailer;
}  // namespace vehicle

/// Put it on an object of the level's HUD; the builder sets the references below.
class ReversingKit : public Component {
 public:
  /// The level controller: its carController is the player's vehicle.
  Ref<GameControllerScript> controller;
  /// The bay's zone (its box collider spans the bay); may be empty on a level without a bay.
  ObjectRef bay;
  /// The kit's buttons and meter, shown while the driving controls are.
  ObjectRef controls;
  /// A driving control whose activity the kit's controls follow (hidden in cutscenes and dialogs with it).
  ObjectRef follow;
  /// The meter's number (metres, one decimal) and its group.
  Ref<Text> meterValue;
  ObjectRef meter;
  /// Camera of the rear-view inset: never active itself, the window draws through it into `insetRect`.
  Ref<Camera> rearCamera;
  /// Camera over the bay: active (and so drawn from) while the top view is on.
  Ref<Camera> topCamera;
  /// Root object the path guides' strips are made under (a plain world object, not part of the HUD).
  ObjectRef guideRoot;
  /// The sensor's beeper.
  Ref<AudioSource> beeper;
  ClipRef beepClip;
  /// Where the window draws the rear view, canvas pixels.
  UIRect insetRect{290, 50, 220, 124};
  /// Metres of path the guides predict.
  float guideLength = 9;

  /// The rear-view inset is to be drawn this frame: the camera to draw it through, else null.
  const Camera* insetCamera() const { return insetShown_ ? rearCamera.get() : nullptr; }
  /// The vehicle is backing (reverse gear engaged or rolling backwards).
  bool reversing() const { return reversing_; }
  /// Metres from the back of the vehicle to the bay's end or the nearest obstacle behind, whichever is nearer;
  /// empty when neither is in reach.
  std::optional<float> sensorDistance() const { return distance_; }
  /// Seconds between beeps now; 0 while silent.
  float beepInterval() const { return interval_; }
  /// The top view is on.
  bool topView() const { return topView_; }
  /// The guides on the ground.
  const kit::PathGuides& guides() const { return guides_; }

  /// HUD button: shows or hides the rear view whatever the gear.
  void toggleRearView();
  /// HUD button: the bay from above, or back to the chase camera.
  void toggleTopView();
  /// HUD switch: path guides, meter and beeps on or off (stored).
  void switchAids();
  /// HUD switch: the inset while backing on or off (stored).
  void switchRearView();

  void Start() override;
  /// After the vehicle and its camera have moved: guides, cameras, meter and beeps for this frame.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void findVehicle();
  vehicle::Trailer* hitchedTrailer(const Object& truck);
  void place();
  std::optional<float> measure(const Transform& rear, float rearZ);
  float groundUnder(float rearAxleZ);
  void beep(float dt);
  void placeTopCamera();
  /// Draws from the camera over the bay, or gives the view back.
  void showTopCamera(bool on);

  ObjectRef truck_, rearBody_;
  Ref<vehicle::Trailer> trailer_;  // the truck's "Trailer" child as last found (hitched or not)
  float rearZ_ = 0, rearTop_ = 1, groundY_ = -0.5f;
  kit::PathGuides guides_;
  bool reversing_ = false, rearPinned_ = false, insetShown_ = false, topView_ = false;
  std::optional<float> distance_;
  float interval_ = 0, sinceBeep_ = 0;
};

}  // namespace wh
