#pragma once
// The second main menu: the same five screens as MainMenuScript, opening on a painted bus whose colour the
// player cycles, a mission text per level, five vehicle models on a turning stand, quality buttons, and a
// loading bar with a moving truck drawn while a level loads. The level list, showroom and settings are
// operations of the same component (MainMenuScript1Levels.cpp, MainMenuScript1Showroom.cpp,
// MainMenuScript1Settings.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "game/menu/MenuControllerBase.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Scenes.h"
#include "engine/ui/UI.h"

namespace wh {

class MainMenuScript1 : public MenuControllerBase {
 public:
  enum class MainMenuState : int32_t {
    PlayScreen = 0,
    SettingsScreen = 1,
    LevelSelectionScreen = 2,
    VehicleSelectionScreen = 3,
    LoadingScreen = 4,
  };
  static constexpr int ON = 0;
  static constexpr int OFF = 1;

  // Screens, notices and counters (scene).
  MainMenuState currentState = MainMenuState::PlayScreen;
  ObjectRef playScreenCanvas, settingsScreenCanvas, levelScreenCanvas, vehicleSelectionCanvas, loadingScrenCanvas;
  ObjectRef CashAddedEffect;
  Ref<Text> TotalGameCoins, TotalSettingGameCoins, TotalGarageGameCoins;
  Ref<Text> LoadingCounter;
  std::shared_ptr<AsyncOperation> loadingProgress;
  float counter = 0;
  ClipRef click;
  int soundStatus = 0, musicStatus = 0;
  std::string environmentToLoad;
  std::string facebooklink, sharelink, instagramLink, twitterLink;
  ObjectRef lvl11;

  // Paint menu and loading bar (scene).
  std::vector<MaterialRef> busMaterial;
  int colorCount = 0;
  SpriteRef truck, blackBG, blueBG;

  // Settings panel (scene).
  Ref<Slider> musicSlider, soundSlider;
  std::vector<ObjectRef> soundOnOff, musicOnOff;
  ObjectRef lowQualityActiveIndicator, mediumQualityActiveIndicator, highQualityActiveIndicator;

  // Level list (scene). A mission text is a phrase key when the text it goes to is localized.
  std::vector<ObjectRef> levelObjects;
  std::vector<ObjectRef> selectedTextures;
  std::vector<std::string> missionObjectives;
  Ref<Text> levelSelectionText, levelNumberText;
  int selectedLevel = 0;
  ObjectRef vehicleRotationCamera;
  /// The highest level number a choice may load: the free-roam screen's levels lie past the list's.
  int highestLevel = 0;

  // The tutorial (scene): its build index, and the offer a first start makes on the play screen.
  int tutorialLevel = 0;
  ObjectRef tutorialOffer;

  // Showroom (scene). Names and messages are phrase keys where the text they go to is localized.
  int vehicleCounter = 0;
  std::vector<std::string> vehicleNames;
  std::vector<int> topSpeed, acceleration, handling;
  std::vector<std::string> vehiclePrices;
  Ref<Text> vehicleNameText, topSpeedPlaceHolder, accelerationPlaceHolder, handlingPlaceHolder;
  Ref<Text> vehiclePricePlaceHolder, cashPlaceHolder;
  Ref<Image> SpeedHandling, AccelerationHandling, TiltHandling;
  ObjectRef buyButton;
  ObjectRef displayMessageText;
  std::string lessCashMessage, selectVehicleMessage;
  std::vector<ObjectRef> vehicles;
  ObjectRef camera;
  bool activate_change_camera = false;
  Vec3 pos{0, 0, 0}, rot{0, 0, 0};

  /// The paint colours, by `colorCount`.
  static const Color kPaint[8];

  MainMenuScript1();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  // Menu controller.
  void buttonClick();
  void playScreenOptions(int action);
  void AfterEffect();
  void ModifyColorMenu();

  // Level list.
  void updateLevels();
  void updateLevelSelection(int level);
  void selectLevel(int clickedLevel);
  void levelScreenOption(int option);
  void updateLevelDescription(int level);
  void updateLevelLabel(int level);
  /// The showroom for the level already stored under "LoadLevel" (the level list's play, the free-roam screen).
  void openShowroom();
  /// The tutorial's entry on the level screen and the first start's offer: the tutorial loads at once, driven
  /// with the level's own vehicle (its fleet replaces any showroom choice).
  void playTutorial();

  // Showroom.
  void carSelectionOptions(int option);
  void buyVehicle();
  void disappearMessage();
  void change_camera();
  void updateVehicleName(int v);
  void updateVehicleStats(int v);
  void updateCashOptions(int v);

  // Settings panel.
  void musicController();
  void soundController();
  void QualityElements(int action);
  void switchSoundStatus();
  void switchMusicStatus();
  void changingSensitivity();
  void setting_back();

  /// The number of vehicles on the stand.
  static constexpr int kVehicleCount = 5;

 private:
  void show(ObjectRef& screen, bool on);
  void showCash(Ref<Text>& counterText);
  /// Puts a text (or, on a localized label, the phrase of that key) into a label.
  static void showText(Ref<Text>& label, const std::string& textOrKey);
  void paintBus(int first, int last, const Color& c);
  void applyStoredVolumes();
  void showMessage(const std::string& message);
  void startLevelLoad();
  Routine loadingRoutine();
};

}  // namespace wh
