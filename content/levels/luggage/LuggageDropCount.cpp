#include "content/levels/luggage/LuggageDropCount.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "game/play/luggageDetect.h"

namespace wh {

void LuggageDropCount::Update() {
  // Looking the bags up by tag walks the scene: twice a second is enough for a counter.
  sinceLook_ += static_cast<float>(engine().time().unscaledDeltaTime);
  if (sinceLook_ >= 0.5f) {
    sinceLook_ = 0;
    bags_ = engine().findWithTag("Luggage") || engine().findWithTag("LuggageDropped");
  }
  if (panel && panel->activeSelf() != bags_) panel->setActive(bags_);
  if (count) count->text = std::to_string(luggageDetect::luggageDropped);
}

}  // namespace wh
