#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class truckToAnimalChange;

/// The release point's prompt volume: shows the release prompt while the truck stands in it.
class truckCubeScript : public Component {
 public:
  Ref<truckToAnimalChange> Child1;
  std::string tagToDetect = "Player";

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  // Tagged colliders inside: another body driving through (a traffic car, a cone) leaves the prompt up, and it
  // goes only when the last of them is out.
  int inside_ = 0;
};

}  // namespace wh
