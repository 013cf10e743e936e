/*
 * Builds screen elements as scene objects with their UI components, each taking its rect and draw
 * order from the caller or its parent. The larger builders are made of the smaller ones: a button
 * adds a label, and a switch is a button with a caption and two panels on it. Labels hand their
 * phrase key to LocalizedText, while value texts are written directly.
 */
#include "content/ui/UiBuilder.h"

#include "game/menu/OnOffMarker.h"
#include "packages/localization/LocalizedText.h"

namespace wh::ui {

namespace {
// Texts draw just above whatever they sit on.
int above(Object* parent, int fallback) {
  // A label on a button of order 10 gets 11; the fallback serves a missing parent or one without a
  // UIElement.
  if (parent)
    if (auto* el = parent->getComponent<UIElement>()) return el->order + 1;
  return fallback;
}
}  // namespace

Object& panel(Engine& e, Object* parent, const std::string& name, UIRect rect, Color color, int order) {
  Object& o = e.createObject(name, parent);
  auto& img = o.addComponent<Image>();
  img.rect = rect;
  img.color = color;
  img.order = order;
  return o;
}

void setLayer(Object& o, UILayer layer) {
  for (UIElement* el : o.getComponents<UIElement>()) el->layer = layer;
}

Text& label(Engine& e, Object* parent, const std::string& name, const std::string& term, UIRect rect, int fontSize) {
  Object& o = e.createObject(name, parent);
  auto& t = o.addComponent<Text>();
  t.rect = rect;
  t.fontSize = fontSize;
  t.order = above(parent, 20);
  o.addComponent<LocalizedText>().term = term;
  return t;
}

Text& valueText(Engine& e, Object* parent, const std::string& name, const std::string& text, UIRect rect,
                int fontSize) {
  Object& o = e.createObject(name, parent);
  auto& t = o.addComponent<Text>();
  t.rect = rect;
  t.text = text;
  t.fontSize = fontSize;
  t.order = above(parent, 20);
  return t;
}

Button& button(Engine& e, Object* parent, const std::string& name, const std::string& term, UIRect rect,
               std::function<void()> onClick, int order) {
  Object& o = e.createObject(name, parent);
  // Image and Button get the same rect and order, so the drawn box and the button coincide.
  auto& img = o.addComponent<Image>();
  img.rect = rect;
  img.color = {0.16f, 0.45f, 0.75f, 0.95f};
  img.order = order;
  auto& b = o.addComponent<Button>();
  b.rect = rect;
  b.order = order;
  if (onClick) b.onClick.addListener(std::move(onClick));
  if (!term.empty()) label(e, &o, "Label", term, rect, 16);
  return b;
}

Button& onOffSwitch(Engine& e, Object* parent, const std::string& name, const prefs::IntKey& key,
                    const std::string& term, UIRect rect, std::function<void()> onSwitch, int order) {
  // The empty term leaves out the full-width label, as a narrower caption is added below; the
  // listener waits until the marker exists.
  Button& b = button(e, parent, name, "", rect, {}, order);
  Object& o = b.gameObject();
  // At 300 wide the caption takes 236 and the marker starts at 240, ending 6 short of the right
  // edge.
  const UIRect caption{rect.x, rect.y, rect.w - 64, rect.h};
  const UIRect mark{rect.x + rect.w - 60, rect.y + 6, 54, rect.h - 12};
  label(e, &o, "Label", term, caption, 16);
  // Both panels fill the same rect, and the marker component is given both to show the stored
  // state.
  Object& on = panel(e, &o, name + "On", mark, {0.2f, 0.7f, 0.3f, 1}, order + 1);
  label(e, &on, name + "OnText", "common.on", mark, 14);
  Object& off = panel(e, &o, name + "Off", mark, {0.65f, 0.18f, 0.12f, 1}, order + 1);
  label(e, &off, name + "OffText", "common.off", mark, 14);
  auto& marker = o.addComponent<OnOffMarker>();
  // The address of `key` is kept, so the key must outlive the switch.
  marker.key = &key;
  marker.on = &on;
  marker.off = &off;
  marker.refresh();
  Ref<OnOffMarker> m(&marker);
  b.onClick.addListener([onSwitch, m] {
    // `onSwitch` runs first so that the refresh reads the value it has just stored.
    if (onSwitch) onSwitch();
    m->refresh();
  });
  return b;
}

}  // namespace wh::ui
