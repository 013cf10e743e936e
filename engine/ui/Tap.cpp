/*
 * Plays a press and release at a canvas point through a fresh Pointer. The tapButton overloads
 * first look the button up among the drawn elements and test its centre, and hand that point to
 * tapAt only when nothing else would take it.
 */
#include "engine/ui/Tap.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"

namespace wh {

void tapAt(Engine& engine, Vec2 p) {
  Pointer finger;
  const auto drawn = drawnElements(engine);
  finger.press(drawn, p);
  // The press may have changed what is drawn (a listener runs on release only, but a hold control reacts at once).
  finger.release(drawnElements(engine), p);
}

Button* drawnButton(const std::vector<UIElement*>& drawn, std::string_view name) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (auto* b = dynamic_cast<Button*>(*it); b && b->interactable && b->gameObject().name() == name) return b;
  return nullptr;
}

ButtonTap tapButton(Engine& engine, std::string_view name) {
  Button* b = drawnButton(drawnElements(engine), name);
  if (!b) return {false, "no active, interactable button named '" + std::string(name) + "'"};
  return tapButton(engine, *b);
}

ButtonTap tapButton(Engine& engine, Button& button) {
  const auto drawn = drawnElements(engine);
  Button* b = &button;
  // Searched by address, so a button that is not drawn is refused before its rectangle is read.
  if (!b->interactable || std::find(drawn.begin(), drawn.end(), b) == drawn.end())
    return {false, "not active and interactable"};
  if (b->rect.w <= 0 || b->rect.h <= 0) return {false, "its drawn rectangle is empty"};
  const Vec2 at = centre(b->rect);
  if (!onCanvas(at)) return {false, "off the screen (its centre is outside the 800x480 canvas; scroll it into view)"};
  // The same list serves both checks, so the hit test sees the elements the button was found
  // among.
  const Hit hit = hitAt(drawn, at);
  if (hit.control != b) return {false, "covered by " + elementName(hit.top)};
  tapAt(engine, at);
  return {true, {}};
}

}  // namespace wh
