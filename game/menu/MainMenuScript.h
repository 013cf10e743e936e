#pragma once
// The main menu: its five screens, first-run defaults, the video reward, the back key, links, the menu's ad
// requests and the level load; the level list, the showroom and the settings panel are operations of the same
// component (MainMenuScriptLevels.cpp, MainMenuScriptShowroom.cpp, MainMenuScriptSettings.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "game/menu/MenuControllerBase.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Scenes.h"
#include "engine/ui/UI.h"

namespace wh {

class MainMenuScript : public MenuControllerBase {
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
  ObjectRef StartLoadingPanel;
  ObjectRef CashAddedEffect;
  Ref<Text> TotalGameCoins, TotalSettingGameCoins, TotalGarageGameCoins;
  Ref<Text> LoadingCounter;
  std::shared_ptr<AsyncOperation> loadingProgress;
  float counter = 0;
  ClipRef click;
  int soundStatus = 0, musicStatus = 0;
  std::string environmentToLoad;
  std::string facebooklink, sharelink, moreappslink, RateUsLink;

  // Settings panel (scene).
  Ref<Slider> musicSlider, soundSlider, graphicsSlider;
  float graphicsValue = 0;

  // Level list (scene).
  std::vector<Ref<Button>> levelObjects;
  std::vector<ObjectRef> selectedTextures;
  int selectedLevel = 0;
  ObjectRef scrollContent;
  ObjectRef cameraa;
  ObjectRef FirstTruckPosition, OriginalPosition;

  // The tutorial (scene): its build index, and the offer a first start makes on the play screen.
  int tutorialLevel = 0;
  ObjectRef tutorialOffer;

  // Showroom (scene).
  int vehicleCounter = 0;
  std::vector<std::string> vehicleNames;
  std::vector<int> topSpeed, acceleration, handling;
  std::vector<std::string> vehiclePrices;
  Ref<Text> vehicleNameText, topSpeedPlaceHolder, accelerationPlaceHolder, handlingPlaceHolder;
  Ref<Text> vehiclePricePlaceHolder, cashPlaceHolder;
  ObjectRef buyButton;
  ObjectRef truckPrice;
  ObjectRef displayMessageText;
  std::string lessCashMessage, selectVehicleMessage;
  int point = 0;
  std::vector<float> waypoints;
  bool activate_change_camera = false;
  Vec3 pos{0, 0, 0}, rot{0, 0, 0};

  MainMenuScript();
  void Awake() override;
  void Start() override;
  void Update() override;

  // Menu controller.
  void buttonClick();
  void playScreenOptions(int action);
  void LoadingOff();
  void AfterEffect();

  // Level list.
  void updateLevels();
  void updateLevelSelection(int level);
  void selectLevel(int clickedLevel);
  void levelScreenOption(int option);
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
  void initilizeSettingPanel();
  void musicController();
  void soundController();
  void graphicsController();
  void applyGraphicsSettings();
  void switchSoundStatus();
  void switchMusicStatus();
  void changingSensitivity();
  void setting_back();

  /// The loading percentage as shown: rounded to the nearest whole number, a half to the even one, then "%".
  static std::string loadingText(float counter);
  /// A price text read as a whole number of cash (decimal digits only); nothing when it is not one.
  static std::optional<int> parsePrice(const std::string& text);
  /// The quality level a graphics slider value stands for (0 low, 1 medium, 2 high).
  static int qualityFor(float sliderValue);

 private:
  static constexpr int kLastVehicle = 5;  // six vehicles in the showroom row

  void show(ObjectRef& screen, bool on);
  void showCash(Ref<Text>& counterText);
  void openShowroomAtFirstTruck();
  void showVehicle(int v);
  void showMessage(const std::string& message);
  void slideCameraToPoint();
  void startLevelLoad();
  Routine loadingRoutine();
};

}  // namespace wh
