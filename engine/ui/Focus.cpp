#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"

namespace wh {

namespace {

// The list whose content holds `b`, if any.
ScrollView* listOf(const std::vector<UIElement*>& drawn, const Button& b) {
  for (UIElement* e : drawn)
    if (auto* view = dynamic_cast<ScrollView*>(e); view && view->holds(b.gameObject())) return view;
  return nullptr;
}

const Object* rootOf(const Object& o) {
  const Object* r = &o;
  while (r->parent()) r = r->parent();
  return r;
}

}  // namespace

// Driving controls a finger can reach on the top-most screen (the HUD, no dialog over it): the arrows and Space
// drive, whatever tip is showing.
bool FocusNavigator::driving() const {
  const auto drawn = drawnElements(engine());
  const Button* top = nullptr;
  for (UIElement* e : drawn) {
    const DrawOrder d = drawOrder(*e);
    if (isModal(d.layer)) return false;
    auto* b = dynamic_cast<Button*>(e);
    if (b && b->interactable && d.layer != UILayer::Tip && (!top || d >= drawOrder(*top)) &&
        hitAt(drawn, centre(b->rect)).control == b)
      top = b;
  }
  const Object* screen = top ? rootOf(top->gameObject()) : nullptr;
  for (UIElement* e : drawn)
    if (e->gameObject().getComponent<HoldControl>() && hitAt(drawn, centre(e->rect)).top == e &&
        (!screen || rootOf(e->gameObject()) == screen))
      return true;
  return false;
}

std::vector<Button*> FocusNavigator::candidates() const {
  const auto drawn = drawnElements(engine());
  std::vector<Button*> all;
  for (UIElement* e : drawn) {
    auto* b = dynamic_cast<Button*>(e);
    if (!b || !b->interactable) continue;
    // An entry scrolled out of its list's window counts: focusing it scrolls it into view.
    const Vec2 c = centre(b->rect);
    if ((onCanvas(c) && hitAt(drawn, c).control == b) || listOf(drawn, *b)) all.push_back(b);
  }
  if (all.empty()) return all;
  // The focus stays in the top-most dialog: the buttons under the same root object as the top-most button (a
  // notice over a menu screen, the pause dialog over the HUD buttons left beside it).
  auto rootOfButton = [](const Button* b) { return rootOf(b->gameObject()); };
  const Button* top = all.front();
  for (const Button* b : all)
    if (drawOrder(*b) >= drawOrder(*top)) top = b;
  const Object* root = rootOfButton(top);
  // Buttons that are roots themselves belong to no dialog: they share one plain layer.
  const bool loose = root == &top->gameObject();
  std::vector<Button*> out;
  for (Button* b : all)
    if (loose ? rootOfButton(b) == &b->gameObject() : rootOfButton(b) == root) out.push_back(b);
  return out;
}

Button* FocusNavigator::tipButton() const {
  const auto drawn = drawnElements(engine());
  Button* best = nullptr;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    auto* b = dynamic_cast<Button*>(*it);
    if (!b || !b->interactable || drawOrder(*b).layer != UILayer::Tip || hitAt(drawn, centre(b->rect)).control != b)
      continue;
    if (!best || (b->focusFirst && !best->focusFirst)) best = b;
  }
  return best;
}

void FocusNavigator::focus(Button* b) {
  focused_ = b;
  if (!b) return;
  if (ScrollView* view = listOf(drawnElements(engine()), *b)) view->reveal(b->rect);
}

void FocusNavigator::step(int dx, int dy) {
  const auto all = candidates();
  if (all.empty()) {
    focused_.reset();
    return;
  }
  Button* now = focused_.get();
  if (!now || std::find(all.begin(), all.end(), now) == all.end()) {
    // The first step focuses the top-most layer's first button (a dialog over the HUD): the one its dialog
    // marks to come first, else top left first.
    Button* best = nullptr;
    for (Button* b : all) {
      if (!best) {
        best = b;
        continue;
      }
      const DrawOrder ob = drawOrder(*b), oa = drawOrder(*best);
      if (ob != oa) {
        if (ob > oa) best = b;
      } else if (b->focusFirst != best->focusFirst) {
        if (b->focusFirst) best = b;
      } else if (b->rect.y < best->rect.y - 1 ||
                 (std::abs(b->rect.y - best->rect.y) <= 1 && b->rect.x < best->rect.x)) {
        best = b;
      }
    }
    focus(best);
    return;
  }
  // The nearest button in the direction, favouring those straight ahead over those off to the side; one within
  // 45 degrees of the direction wins over any further off.
  const Vec2 from = centre(now->rect), dir(static_cast<float>(dx), static_cast<float>(dy));
  Button* best = nullptr;
  bool bestInCone = false;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : all) {
    if (b == now) continue;
    const Vec2 d = centre(b->rect) - from;
    const float ahead = glm::dot(d, dir);
    if (ahead <= 1) continue;
    const float aside = std::abs(dir.x != 0 ? d.y : d.x);
    const float score = ahead + 4.0f * aside;
    const bool inCone = aside <= ahead;
    if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
      bestScore = score;
      best = b;
      bestInCone = inCone;
    }
  }
  if (best) focus(best);
}

void FocusNavigator::press() {
  Button* b = focused_.get();
  if (!b || !b->isActiveAndEnabled() || !b->interactable) return;
  tapButton(engine(), *b);
}

void FocusNavigator::Update() {
  const Input& in = engine().input();
  if (in.capturing) return;  // the controls screen takes this frame's keys for a binding
  for (const auto& [key, name] : shortcuts)
    if (in.getKeyDown(key)) tapButton(engine(), name);
  for (const auto& [button, name] : padShortcuts)
    if (in.padButtonDown(button)) tapButton(engine(), name);
  for (const auto& [action, names] : actionShortcuts) {
    if (!in.actionDown(action)) continue;
    for (const std::string& name : names)
      if (tapButton(engine(), name).tapped) break;
  }
  if (Button* b = focused_.get(); b && (!b->isActiveAndEnabled() || !b->interactable)) focused_.reset();
  // Looking at the screen walks every element: only in a frame with a key for the focus.
  const bool left = in.actionDown(Action::FocusLeft), right = in.actionDown(Action::FocusRight),
             up = in.actionDown(Action::FocusUp), down = in.actionDown(Action::FocusDown),
             enter = in.actionDown(Action::Press);
  if (!(left || right || up || down || enter)) return;
  if (driving()) {
    focused_.reset();  // the arrows steer now
    // A key that only means "press" (Return, pad A; Space is also the handbrake) answers the tip on screen.
    const bool drivingKey = in.actionDown(Action::Throttle) || in.actionDown(Action::Brake) ||
                            in.actionDown(Action::Left) || in.actionDown(Action::Right) ||
                            in.actionDown(Action::Handbrake);
    if (enter && !drivingKey)
      if (Button* tip = tipButton()) tapButton(engine(), *tip);
    return;
  }
  // A focus left on a screen a dialog now covers goes: on the dialog, the first key only shows where it is.
  if (Button* b = focused_.get()) {
    const auto all = candidates();
    if (std::find(all.begin(), all.end(), b) == all.end()) focused_.reset();
  }
  if (left) step(-1, 0);
  if (right) step(1, 0);
  if (up) step(0, -1);
  if (down) step(0, 1);
  if (enter) {
    // On a fresh screen the first press only shows where the focus is: a guess must not press "Home".
    if (focused_)
      press();
    else
      step(0, 0);
  }
}

}  // namespace wh
