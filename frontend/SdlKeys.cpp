/*
 * Translates an SDL key code into the game's own key through one function that keeps no state.
 * Digits are handled by arithmetic and everything else by a switch, so a new key needs a case here
 * as well as a Key value. Several codes may share one result, and a caller must be ready for an
 * empty optional.
 */
#include "frontend/SdlKeys.h"

namespace wh::frontend {

std::optional<Key> keyFor(SDL_Keycode k) {
  // SDL's digit codes are consecutive, so the offset from SDLK_0 picks the key: SDLK_7 gives Num0
  // + 7. This holds only while Num0 and the nine digits after it stay consecutive and ascending in
  // Key. Keypad digits have other codes and end at the default.
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the device's back key
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    // SDL's letter codes are the unshifted ones, so holding Shift still gives SDLK_a.
    case SDLK_a: return Key::A;
    case SDLK_b: return Key::B;
    case SDLK_c: return Key::C;
    case SDLK_d: return Key::D;
    case SDLK_e: return Key::E;
    case SDLK_f: return Key::F;
    case SDLK_g: return Key::G;
    case SDLK_h: return Key::H;
    case SDLK_i: return Key::I;
    case SDLK_j: return Key::J;
    case SDLK_k: return Key::K;
    case SDLK_l: return Key::L;
    case SDLK_m: return Key::M;
    case SDLK_n: return Key::N;
    case SDLK_o: return Key::O;
    case SDLK_p: return Key::P;
    case SDLK_q: return Key::Q;
    case SDLK_r: return Key::R;
    case SDLK_s: return Key::S;
    case SDLK_t: return Key::T;
    case SDLK_u: return Key::U;
    case SDLK_v: return Key::V;
    case SDLK_w: return Key::W;
    case SDLK_x: return Key::X;
    case SDLK_y: return Key::Y;
    case SDLK_z: return Key::Z;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_SEMICOLON: return Key::Semicolon;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    default: return std::nullopt;
  }
}

}  // namespace wh::frontend
