#pragma once
// Who takes each key and pad button, in each place the player can be: the one list of every consumer of keys.
// The key map says which keys stand for each action; this list says who acts on each action and on each fixed
// key (the HUD buttons' single keys, the back key's screens, the developer keys). A binding reaches at most one
// consumer in each context: the controls screen refuses a binding that would break that, and a stored one that
// would is left off at start.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace wh {

class FocusNavigator;
class Engine;
class InputFeed;

/// Where the player is, as far as keys go.
enum class KeyContext {
  Menu,     ///< the main menu's screens
  Dialog,   ///< a dialog over a level: control choice, pause, level clear, game over
  Driving,  ///< the vehicle's controls on screen
  Animal,   ///< walking an animal: its controls on screen
  Capture,  ///< the controls screen waiting for a key or pad input to bind
  Replay,   ///< watching a recorded run in the window
  Count
};

/// Name of a context for messages ("driving").
const char* keyContextName(KeyContext c);

/// One consumer: the bindings of some actions, or fixed keys and pad buttons, or (the binding capture) all of
/// them, in the contexts it acts in.
struct KeyConsumer {
  const char* name = "";               ///< who acts, as a reader of the code finds it ("traffic clock")
  std::vector<Action> actions{};       ///< takes every binding of these actions...
  std::vector<Binding> fixed{};        ///< ...and these keys and pad buttons
  std::vector<KeyContext> contexts{};  ///< where it acts
  std::vector<std::string> buttons{};  ///< HUD buttons it taps: the first one that can be tapped
  bool everything = false;             ///< takes every key and pad input (the binding capture)
};

/// Every consumer of keys and pad buttons in the game.
const std::vector<KeyConsumer>& keyConsumers();
/// The consumer of that name; one missing is a fault of the list (it throws std::out_of_range).
const KeyConsumer& keyConsumer(std::string_view name);
/// The first fixed key of a consumer (its key, for a consumer that reads one key).
Key fixedKey(std::string_view consumer);
/// The first fixed pad button of a consumer.
PadButton fixedPadButton(std::string_view consumer);

/// The pad buttons that step a control themselves when pressed (the gear lever's: drive, neutral, reverse and
/// round, as a drag onto it would choose), on whatever feeds the pad to `engine`.
void addPadSteps(InputFeed& feed, Engine& engine);

/// The consumers that take `b` in context `c` when the actions are bound as in `map`.
std::vector<const KeyConsumer*> consumersOf(const Binding& b, KeyContext c, const ActionMap& map);
/// Binding `b` to slot `slot` of `action` would leave it with more than one consumer in some context; `why`
/// then names the context and the consumers.
bool bindingClashes(const ActionMap& map, Action action, int slot, const Binding& b, std::string* why = nullptr);

/// Gives the focus its single keys and actions for HUD buttons, from the consumers that tap buttons.
void addButtonShortcuts(FocusNavigator& focus);

}  // namespace wh
