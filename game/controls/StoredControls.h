#pragma once
// The player's controls in the store: read once at start, written whenever the controls screen changes them.

namespace wh {

class Engine;

/// Takes the stored bindings and axis shaping into the engine's input; damaged entries keep their defaults and
/// are written to the debug log.
void loadControls(Engine& engine);
/// Stores the engine's current bindings and axis shaping.
void saveControls(Engine& engine);

}  // namespace wh
