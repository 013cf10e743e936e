#pragma once
// The second menu's free-roam screen, behind the free-roam tile once "freeroam" lifts its lock: the grand tour and
// the bonus levels that progress never opens (it stops at 14), each chosen as a level of the list is: stored under
// "LoadLevel", then the showroom.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class MainMenuScript1;

class FreeRoamMenu : public Component {
 public:
  /// The menu whose showroom a choice opens.
  Ref<MainMenuScript1> menu;
  /// The screen over the level list.
  ObjectRef screen;

  /// The free-roam tile: shows the screen.
  void open();
  /// The screen's back button: the level list again.
  void close();
  /// An entry: "LoadLevel" = level, then the showroom.
  void playLevel(int level);
  /// The level list opens without the screen over it, however it was left (back key, showroom).
  void OnEnable() override;
};

}  // namespace wh
