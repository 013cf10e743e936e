/*
 * Turns four wishes (forward, left, right, run) into finger presses and releases on the matching
 * on-screen controls. Fingers stay down between calls, so the pointers are touched only when a
 * wish changes or a control has lost its press.
 */
#include "app/lib/autopilot/AnimalPad.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "packages/animal/AnimalInput.h"

namespace wh::autopilot {

namespace {
// The order must match the arguments of hold and the slots of fingers_ and controls_, which share
// one index.
constexpr animal::AnimalControlKind kKinds[4] = {animal::AnimalControlKind::Forward, animal::AnimalControlKind::Left,
                                                 animal::AnimalControlKind::Right, animal::AnimalControlKind::Run};

}  // namespace

void AnimalPad::hold(Engine& e, bool forward, bool left, bool right, bool run) {
  const bool want[4] = {forward, left, right, run};
  if (std::any_of(controls_.begin(), controls_.end(), [](const auto& c) { return !c; }))
    for (auto* c : e.findObjectsOfType<animal::AnimalInputControl>(true))
      for (size_t i = 0; i < 4; ++i)
        if (c->kind == kKinds[i]) controls_[i] = c;
  // Filled by the first finger that has to move and then shared by the others; a frame with no
  // change never builds it.
  std::vector<UIElement*> drawn;
  for (size_t i = 0; i < 4; ++i) {
    Finger& f = fingers_[i];
    animal::AnimalInputControl* c = controls_[i].get();
    const UIElement* look = c ? c->gameObject().getComponent<UIElement>() : nullptr;
    const Vec2 at = look ? centre(look->rect) : Vec2(0);
    // A finger goes down only on a shown control; the hit test decides what it really meets.
    if (want[i] && look && c->isActiveAndEnabled() && (!f.down || !c->pressed())) {
      if (drawn.empty()) drawn = drawnElements(e);
      // The finger is down but its control no longer reports a press, so it is lifted before
      // pressing again.
      if (f.down) f.pointer.release(drawn, at);
      f.pointer.press(drawn, at);
      f.down = true;
    } else if (!want[i] && f.down) {
      if (drawn.empty()) drawn = drawnElements(e);
      // The release happens even if the control is gone, at point (0, 0), so that the finger does
      // not stay down.
      f.pointer.release(drawn, at);
      f.down = false;
    }
  }
}

}  // namespace wh::autopilot
