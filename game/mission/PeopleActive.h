#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Bystanders who show up while the vehicle is near.
class PeopleActive : public Component {
 public:
  /// The vehicle, looked up by the tag "Player".
  ObjectRef gangster;
  float distanceFromGangster = 40;
  ObjectRef people;

  void Start() override;
  void Update() override;
};

}  // namespace wh
