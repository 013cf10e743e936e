#pragma once
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/UI.h"
#include "game/mission/BayZone.h"

namespace wh {

namespace vehicle {
class CarController;
}
class LocalizedText;
class parkingCounter;

/// The destination bay: held in it for 3 seconds with exactly 5 counter contacts, the level is cleared.
class FinalDestination : public BayZone {
 public:
  static constexpr int kContacts = 5;       ///< counter contacts of a vehicle standing squarely in the bay
  static constexpr float kHoldSeconds = 3;  ///< time in the zone before the contacts clear the level

  ObjectRef player;
  ObjectRef playerCar;
  float distanceIs = 0;
  Ref<Image> parkingEmpty;
  /// Fills as the clear comes: full exactly when every counter is covered and the hold has lasted.
  Ref<Image> parkingFill;
  float fill_value = 1;
  Ref<vehicle::CarController> controller;
  ObjectRef MidPoint;
  /// Distance of the centre of mass from `MidPoint` at entry.
  float maxDistance = 0;
  float minimumDistance = 0;

  // The parking guide beside the bar; each part may be missing from a scene.
  /// What is still missing: the side a corner is out on, the heading, or to stop.
  Ref<LocalizedText> parkingHint;
  /// One mark per counter volume, in the order of the zone's children, laid out like the bay seen from the
  /// driver's seat in `cornerArea`: bright while covered, red while out.
  std::vector<Ref<Image>> cornerMarks;
  UIRect cornerArea;

  /// A destination of this class has cleared the level.
  static inline bool reached = false;
  /// "Player" contacts currently registered by the counter volumes; never below 0.
  static inline int colliderCount = 0;

  FinalDestination();
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void findCar();
  void parkingBarFill();

 private:
  /// The phrase for what the driver still has to do.
  const char* missingStep() const;
  /// Puts the hint and the corner marks on the screen while timing.
  void showGuide();

  std::vector<Ref<parkingCounter>> counters_;
  std::string hintTerm_;
};

}  // namespace wh
