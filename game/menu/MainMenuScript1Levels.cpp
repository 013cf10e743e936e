// The level list of the second menu: covers lift off the unlocked levels, a click only marks a level and shows
// its mission, and the play button opens the showroom.
#include <algorithm>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript1.h"

namespace wh {

void MainMenuScript1::updateLevels() {
  const int n = prefs::LevelsCleared.get();
  debugLog("levels cleared" + std::to_string(n));
  // More progress than the list has entries uncovers the whole list and marks its last level.
  const int unlocked = std::min(n, static_cast<int>(levelObjects.size()));
  for (int i = 0; i < unlocked; ++i) levelObjects[static_cast<size_t>(i)]->setActive(false);
  if (unlocked < 1) return;  // nothing unlocked: no level to mark
  selectedLevel = unlocked - 1;
  updateLevelSelection(selectedLevel);
  updateLevelDescription(selectedLevel);
  updateLevelLabel(selectedLevel);
  ScrollView* view = levelGridView.get();
  if (view && selectedLevel < static_cast<int>(selectedTextures.size()))
    if (auto* marker = selectedTextures[static_cast<size_t>(selectedLevel)]->getComponent<Image>())
      view->reveal(marker->rect);
}

bool MainMenuScript1::closeLevelOverlay() {
  Object* roam = freeRoamScreen.get();
  if (!roam || !roam->activeSelf()) return false;
  buttonClick();
  roam->setActive(false);
  return true;
}

void MainMenuScript1::selectLevel(int clickedLevel) {
  selectedLevel = clickedLevel;
  updateLevelDescription(clickedLevel);
  updateLevelSelection(clickedLevel);
  updateLevelLabel(clickedLevel);
}

void MainMenuScript1::updateLevelDescription(int level) {
  showText(levelSelectionText, missionObjectives.at(static_cast<size_t>(level)));
}

void MainMenuScript1::updateLevelLabel(int level) {
  levelNumberText->text = levelNumberPrefix + std::to_string(level + 1);
}

void MainMenuScript1::openShowroom() {
  currentState = MainMenuState::VehicleSelectionScreen;
  show(levelScreenCanvas, false);
  show(vehicleSelectionCanvas, true);
  // The screen is up, so the view toggle's next press hides it, however the showroom was last left.
  activate_change_camera = true;
  showCash(TotalGarageGameCoins);
  show(vehicleRotationCamera, true);
  // The stand starts over at vehicle 0 with the panel, so a purchase is always of the vehicle on show.
  const int old = vehicleCounter;
  vehicleCounter = 0;
  if (old > 0 && old < static_cast<int>(vehicles.size())) vehicles[static_cast<size_t>(old)]->setActive(false);
  if (!vehicles.empty()) vehicles.front()->setActive(true);
  updateVehicleName(0);
  updateVehicleStats(0);
  updateCashOptions(0);
}

void MainMenuScript1::playFromLevelScreen() {
  prefs::LoadLevel.set(selectedLevel + 1);
  openShowroom();
}

}  // namespace wh
