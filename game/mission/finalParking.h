#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// A self-contained parking volume: a bar fills while a tagged body stays inside; after `timeToStay` seconds the
/// scene's event list runs, once per level.
class finalParking : public Component {
 public:
  std::string tagToDetect;
  Ref<Image> backgroundImage;
  Ref<Image> progressBarImage;
  float timeToStay = 3;
  UIEvent<> onParkingComplete;  ///< the scene's event list

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float counterValue() const { return counter; }
  /// The event list has run (it runs once per level).
  bool completed() const { return !onceInvokation; }

 private:
  void showBar(bool on);
  float counter = 0;
  bool activateCounter = false;
  bool onceInvokation = true;
};

}  // namespace wh
