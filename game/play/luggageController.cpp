#include "game/play/luggageController.h"

#include "engine/Object.h"
#include "game/play/GameControllerScript.h"

namespace wh {

void luggageController::Awake() {
  bindMethod("instantiateLuggageObj", [this] { instantiateLuggageObj(); });
}

void luggageController::Start() {
  if (Object* gc = engine().findWithTag("GameController")) mainScript = gc->getComponent<GameControllerScript>();
}

void luggageController::instantiateLuggageObj() {
  const std::vector<Object*> points = instPoints->children();  // a copy: placing items may add objects
  for (size_t i = 0; i < points.size(); ++i) {
    // A spawn point without a template is scene data out of step; it gets no item rather than a crash.
    if (i >= luggage.size()) {
      debugLog("Error");
      return;
    }
    const Transform& t = points[i]->transform();
    engine().instantiate(luggage[i], t.position(), t.rotation());
  }
}

}  // namespace wh
