/*
 * Connects the input bindings to the engine's store; on loading, each reported line goes to the
 * engine's log.
 */
#include "game/controls/StoredControls.h"

#include "engine/Engine.h"
#include "engine/Input.h"

namespace wh {

void loadControls(Engine& engine) {
  engine.input().bindings().load(engine.store(), [&engine](const std::string& line) { engine.log().write(line); });
}

void saveControls(Engine& engine) { engine.input().bindings().save(engine.store()); }

}  // namespace wh
