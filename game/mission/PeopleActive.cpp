#include "game/mission/PeopleActive.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void PeopleActive::Start() { gangster = engine().findWithTag("Player"); }

void PeopleActive::Update() {
  // A volume that started before the vehicle was placed finds it on a later frame.
  if (!gangster) {
    gangster = engine().findWithTag("Player");
    if (!gangster) return;
  }
  const float d = glm::length(transform().position() - gangster->transform().position());
  people->setActive(d < distanceFromGangster);
}

}  // namespace wh
