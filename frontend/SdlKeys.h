#pragma once
// SDL's key codes as the game's keys.
#include <SDL_keycode.h>

#include <optional>

#include "engine/Input.h"

namespace wh::frontend {

/// The game's key for an SDL key code, by what the key says (a keyboard's layout decides where W, A, S and D
/// are); nothing for keys the game does not know.
std::optional<Key> keyFor(SDL_Keycode k);

}  // namespace wh::frontend
