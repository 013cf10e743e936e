#include "game/menu/MenuNotice.h"

#include "engine/ui/UI.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

MenuNotice* MenuNotice::current(Engine& e) {
  for (MenuNotice* n : e.findObjectsOfType<MenuNotice>())
    if (!n->gameObject().destroyed()) return n;
  return nullptr;
}

MenuNotice& MenuNotice::show(Engine& e, const std::string& term, double seconds) {
  MenuNotice* notice = current(e);
  if (!notice) {
    Object& o = e.createObject("MenuNotice");
    e.dontDestroyOnLoad(o);
    // Text only: a text takes no taps, so the notice never hides a button from the player's finger.
    auto& t = o.addComponent<Text>();
    t.rect = {60, 352, 680, 34};  // above the bottom row of buttons of every menu screen
    t.fontSize = 22;
    t.color = {1, 0.85f, 0.2f, 1};
    t.order = 200;
    o.addComponent<LocalizedText>();
    notice = &o.addComponent<MenuNotice>();
  }
  notice->secondsLeft = seconds;
  notice->gameObject().getComponent<LocalizedText>()->setTerm(term);
  return *notice;
}

void MenuNotice::Update() {
  secondsLeft -= engine().time().unscaledDeltaTime;
  if (secondsLeft <= 0) engine().destroy(gameObject());
}

}  // namespace wh
