#pragma once
// The second main menu: the same five screens and shared steps as MainMenuScript (MenuControllerBase), opening
// on a painted bus whose colour the player cycles, a mission text per level, five vehicle models on a turning
// stand, quality buttons, and a loading bar with a moving truck drawn while a level loads. The level list,
// showroom and settings are operations of the same component (MainMenuScript1Levels.cpp,
// MainMenuScript1Showroom.cpp, MainMenuScript1Settings.cpp).
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/MenuControllerBase.h"

namespace wh {

class MainMenuScript1 : public MenuControllerBase {
 public:
  // Links and the free-roam lock (scene).
  std::string instagramLink, twitterLink;
  ObjectRef lvl11;

  // Paint menu and loading bar (scene).
  std::vector<MaterialRef> busMaterial;
  int colorCount = 0;
  SpriteRef truck, blackBG, blueBG;

  // Settings panel (scene).
  std::vector<ObjectRef> soundOnOff, musicOnOff;
  ObjectRef lowQualityActiveIndicator, mediumQualityActiveIndicator, highQualityActiveIndicator;

  // Level list (scene). A mission text is a phrase key when the text it goes to is localized.
  std::vector<ObjectRef> levelObjects;
  std::vector<std::string> missionObjectives;
  Ref<Text> levelSelectionText, levelNumberText;
  /// Put before the level's number in `levelNumberText`; empty where a localized caption stands beside it.
  std::string levelNumberPrefix = "Level NO: ";
  /// The free-roam screen over the level list, closed first by the back key.
  ObjectRef freeRoamScreen;
  /// The grid's window, scrolled so that the level marked on opening is in view.
  Ref<ScrollView> levelGridView;
  ObjectRef vehicleRotationCamera;
  /// The highest level number a choice may load: the free-roam screen's levels lie past the list's.
  int highestLevel = 0;

  // Showroom (scene).
  Ref<Image> SpeedHandling, AccelerationHandling, TiltHandling;
  std::vector<ObjectRef> vehicles;
  ObjectRef camera;

  /// The paint colours, by `colorCount`.
  static const Color kPaint[8];

  MainMenuScript1();
  void OnGUI() override;

  // Menu controller.
  void AfterEffect() override;
  void ModifyColorMenu();

  // Level list.
  void updateLevels() override;
  void selectLevel(int clickedLevel);
  void updateLevelDescription(int level);
  void updateLevelLabel(int level);
  /// The showroom for the level already stored under "LoadLevel" (the level list's play, the free-roam screen).
  void openShowroom();

  // Settings panel.
  void musicController() override;
  void QualityElements(int action);

  /// The number of vehicles on the stand.
  static constexpr int kVehicleCount = 5;

 protected:
  void opening() override;
  void otherPlayScreenAction(int action) override;
  int highestLoadableLevel() const override;
  bool closeLevelOverlay() override;
  void showroomView(bool on) override;
  void stepVehicle(int option) override;
  void showStatBars(int v) override;
  Object& viewCamera() override;
  void playFromLevelScreen() override;
  void switchShown(bool music) override;

 private:
  void paintBus(int first, int last, const Color& c);
};

}  // namespace wh
