#pragma once
// The main menu: its five screens with the shared steps of MenuControllerBase, a start cover, the level list
// scrolled along a row of entries, a showroom whose camera slides along six parked vehicles, and a graphics
// slider; the level list, the showroom and the settings panel are operations of the same component
// (MainMenuScriptLevels.cpp, MainMenuScriptShowroom.cpp, MainMenuScriptSettings.cpp).
#include <string>
#include <vector>

#include "game/menu/MenuControllerBase.h"

namespace wh {

class MainMenuScript : public MenuControllerBase {
 public:
  // Screens and links (scene).
  ObjectRef StartLoadingPanel;
  std::string moreappslink, RateUsLink;

  // Settings panel (scene).
  Ref<Slider> graphicsSlider;
  float graphicsValue = 0;

  // Level list (scene).
  std::vector<Ref<Button>> levelObjects;
  ObjectRef scrollContent;
  ObjectRef cameraa;
  ObjectRef FirstTruckPosition, OriginalPosition;

  // Showroom (scene).
  ObjectRef truckPrice;
  int point = 0;
  std::vector<float> waypoints;

  MainMenuScript();

  // Menu controller.
  void LoadingOff();
  void AfterEffect() override;

  // Level list.
  void updateLevels() override;
  void selectLevel(int clickedLevel);

  // Settings panel.
  void initilizeSettingPanel();
  void musicController() override;
  void graphicsController();
  void applyGraphicsSettings();

  /// The quality level a graphics slider value stands for (0 low, 1 medium, 2 high).
  static int qualityFor(float sliderValue);

 protected:
  void opening() override;
  void otherPlayScreenAction(int action) override;
  void fillSettingsPanel() override { initilizeSettingPanel(); }
  void settingsLeft() override { applyGraphicsSettings(); }
  int highestLoadableLevel() const override { return static_cast<int>(levelObjects.size()); }
  void stepVehicle(int option) override;
  void ownershipShown(bool owned) override;
  Object& viewCamera() override;
  void playFromLevelScreen() override;
  void levelScreenLeft() override;

 private:
  static constexpr int kLastVehicle = 5;  // six vehicles in the showroom row

  void openShowroomAtFirstTruck();
  void showVehicle(int v);
  void slideCameraToPoint();
};

}  // namespace wh
