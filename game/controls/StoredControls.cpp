#include "game/controls/StoredControls.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/controls/KeyConsumers.h"

namespace wh {

void loadControls(Engine& engine) {
  ActionMap& map = engine.input().bindings();
  map.load(engine.store(), [&engine](const std::string& line) { engine.log().write(line); });
  // A save from before a control took its key (or edited by hand) may bind a key that now reaches two controls.
  for (int a = 0; a < kActionCount; ++a)
    for (int s = 0; s < ActionMap::kSlots; ++s) {
      const auto action = static_cast<Action>(a);
      const Binding b = map.binding(action, s);
      std::string why;
      if (b.empty() || !bindingClashes(map, action, s, b, &why)) continue;
      map.clear(action, s);
      engine.log().write("controls: stored binding " + bindingKey(action, s) + " = '" + b.text() +
                         "' would reach two controls (" + why + "); leaving the slot empty");
    }
}

void saveControls(Engine& engine) { engine.input().bindings().save(engine.store()); }

}  // namespace wh
