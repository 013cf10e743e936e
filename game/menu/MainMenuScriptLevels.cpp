// The level-selection screen of the main menu.
#include <algorithm>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/play/CustomAnalytics.h"
#include "packages/tween/Tween.h"

namespace wh {

namespace {

void copyPose(ObjectRef& target, ObjectRef& pose) {
  tween::cancel(*target);  // a slide still running would drag the camera off its new pose
  Transform& t = target->transform();
  t.setPosition(pose->transform().position());
  t.setRotation(pose->transform().rotation());
}

}  // namespace

void MainMenuScript::updateLevels() {
  const int n = prefs::LevelsCleared.get();
  debugLog("levels cleared" + std::to_string(n));
  for (Ref<Button>& b : levelObjects) b->interactable = false;
  if (n < 1) {
    // Nothing unlocked (the menu's first start unlocks level 1): no level to mark.
    updateLevelSelection(-1);
    return;
  }
  // A damaged count above the list unlocks the whole list and nothing beyond it.
  const int unlocked = std::min(n, static_cast<int>(levelObjects.size()));
  for (int i = 0; i < unlocked; ++i) levelObjects[static_cast<size_t>(i)]->interactable = true;
  if (n >= 3) tween::moveX(*scrollContent, 300.0f - 150.0f * static_cast<float>(unlocked), 1.0);
  selectedLevel = unlocked - 1;
  updateLevelSelection(selectedLevel);
}

void MainMenuScript::openShowroomAtFirstTruck() {
  copyPose(cameraa, FirstTruckPosition);
  // The camera now faces the first vehicle, so the showroom's index and stop start there too: play then drives
  // the vehicle that is shown.
  vehicleCounter = 0;
  point = 0;
  currentState = MainMenuState::VehicleSelectionScreen;
  show(levelScreenCanvas, false);
  show(vehicleSelectionCanvas, true);
  // The screen is up, so the view toggle's next press hides it, however the showroom was last left.
  activate_change_camera = true;
  showCash(TotalGarageGameCoins);
  showVehicle(0);
}

void MainMenuScript::selectLevel(int clickedLevel) {
  selectedLevel = clickedLevel;
  updateLevelSelection(clickedLevel);
  prefs::LoadLevel.set(clickedLevel + 1);
  openShowroomAtFirstTruck();
  CustomAnalytics::eventMessage(CustomAnalytics::withProgress("SelectLevel_" + std::to_string(clickedLevel + 1)));
}

void MainMenuScript::playFromLevelScreen() {
  // The highest unlocked level, whatever level is marked.
  prefs::LoadLevel.set(prefs::LevelsCleared.get());
  openShowroomAtFirstTruck();
}

void MainMenuScript::levelScreenLeft() { copyPose(cameraa, OriginalPosition); }

}  // namespace wh
