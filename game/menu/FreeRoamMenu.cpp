/*
 * Shows and hides a screen over the menu and hands a chosen level on through a stored preference.
 */
#include "game/menu/FreeRoamMenu.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void FreeRoamMenu::open() {
  menu->buttonClick();
  screen->setActive(true);
}

void FreeRoamMenu::close() {
  menu->buttonClick();
  screen->setActive(false);
}

void FreeRoamMenu::playLevel(int level) {
  menu->buttonClick();
  // Stored before the showroom opens, so a read from there on finds this choice.
  prefs::LoadLevel.set(level);
  screen->setActive(false);
  menu->openShowroom();
}

void FreeRoamMenu::OnEnable() {
  if (Object* s = screen.get()) s->setActive(false);
}

}  // namespace wh
