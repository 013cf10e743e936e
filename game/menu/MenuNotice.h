#pragma once
// A short localized line low on the screen that outlives scene loads, so a notice raised as a level is
// left ("this level cannot be played yet") is still read in the menu that replaces it.
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace wh {

class MenuNotice : public Component {
 public:
  /// Real seconds the notice still shows.
  double secondsLeft = 4;

  /// Shows the phrase `term` for `seconds` of real time, replacing a notice already up.
  static MenuNotice& show(Engine& e, const std::string& term, double seconds = 4);
  /// The notice up now, or null.
  static MenuNotice* current(Engine& e);

  /// Counts down in real time (a level's dialogs run at time scale 0) and removes the notice when done.
  void Update() override;
};

}  // namespace wh
