#pragma once
// Keyboard and gamepad use of the on-screen buttons: the focus actions (the arrow keys or a D-pad unless rebound)
// move a visible focus between the buttons a finger could tap, the press action (Return, Space, pad A) presses
// the focused one through the hit test, and single keys or actions can stand for HUD buttons. While the driving
// controls are on screen and no dialog is up the arrows and Space drive instead, whatever tip shows: no focus
// moves then, and a key that only presses (Return, pad A) answers the tip.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/ui/UI.h"

namespace wh {

/// Put it on an object that survives scene loads; it reads the engine's keys every frame.
class FocusNavigator : public Component {
 public:
  /// A key that taps the button of that name when it can be tapped (E for the engine, P for pause...).
  std::vector<std::pair<Key, std::string>> shortcuts;
  /// A pad button that taps the button of that name when it can be tapped.
  std::vector<std::pair<PadButton, std::string>> padShortcuts;
  /// An action that taps the first of its buttons that can be tapped (Pause: the pause button, else resume).
  std::vector<std::pair<Action, std::vector<std::string>>> actionShortcuts;

  /// Moves or presses the focus by this frame's keys.
  void Update() override;

  /// The focused button, for drawing the focus; nullptr when nothing has the focus.
  Button* focused() const { return focused_.get(); }
  /// The buttons focus moves between now: drawn, interactable and reachable by a tap (or waiting in a list),
  /// within the top-most dialog (the root object of the top-most such button).
  std::vector<Button*> candidates() const;
  /// True while on-screen driving controls are up and no dialog covers the screen: arrows and Space belong to
  /// the vehicle then.
  bool driving() const;
  /// The button of the top-most tip a press answers ("Got It", "Next"), or nullptr.
  Button* tipButton() const;
  /// Moves the focus one step in a direction (dx, dy each -1, 0 or 1) on the canvas; the first step focuses.
  void step(int dx, int dy);
  /// Presses the focused button, as a tap at its centre would.
  void press();

 private:
  void focus(Button* b);
  Ref<Button> focused_;
};

}  // namespace wh
