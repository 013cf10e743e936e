#include "content/ui/UiBuilder.h"

#include "packages/localization/LocalizedText.h"

namespace wh::ui {

namespace {
// Texts draw just above whatever they sit on.
int above(Object* parent, int fallback) {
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

}  // namespace wh::ui
