#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class scriptForGameobjects;

/// The trailer's prompt volume: shows the hand-back prompt while the animal stands at the trailer, and makes
/// the caged animal show up in levels that load it late.
class animalDestroy : public Component {
 public:
  Ref<scriptForGameobjects> Child;
  std::string tagToDetect = "animals";

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  // Tagged colliders inside: another body driving through (a traffic car, a cone) leaves the prompt up, and it
  // goes only when the last of them is out.
  int inside_ = 0;
};

}  // namespace wh
