#pragma once
// What the two main menus share: the five screens and the back key, first-run defaults, the video reward, the
// background music, the ad calls with their offline notice, exit, the level load, the tutorial, the level
// markers, the showroom's panel, purchase and view toggle, and the settings switches. Each menu's own class
// (`MainMenuScript`, `MainMenuScript1`) keeps only what it does differently, through the hooks below and its
// `MenuTerms`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Scenes.h"
#include "engine/ui/UI.h"

namespace wh {

/// The values in which the two menus' shared steps differ.
struct MenuTerms {
  int firstRunCash = 1000;         ///< "Cash" a first start gives (when "LevelsCleared" is not above 1)
  bool firstRunVehicle = true;     ///< whether a first start also gives vehicle 0
  int videoReward = 1000;          ///< cash a watched rewarded video adds
  double rewardCountersAfter = 0;  ///< seconds until `AfterEffect` refreshes the counters after a reward; 0: not timed
  bool adsWithLoad = true;         ///< whether starting a level load also asks for the menu interstitial
  const char* startEvent = nullptr;  ///< analytics event as the menu opens (with progress); none when null
  /// The log line for a price that is not a whole number: "Vehicle " v, then these around the price.
  const char* badPriceBefore = "";
  const char* badPriceAfter = "";
};

class MenuControllerBase : public Component {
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
  ObjectRef NoInternetCanvas;
  /// The question the back key asks on the play screen before the game quits; without one it quits at once.
  ObjectRef quitDialog;
  ObjectRef CashAddedEffect;
  Ref<Text> TotalGameCoins, TotalSettingGameCoins, TotalGarageGameCoins;
  Ref<Text> LoadingCounter;
  std::shared_ptr<AsyncOperation> loadingProgress;
  float counter = 0;
  ClipRef click;
  Ref<AudioSource> bgMusic;
  int soundStatus = 0, musicStatus = 0;
  std::string environmentToLoad;
  std::string facebooklink, sharelink;

  // Settings panel (scene).
  Ref<Slider> musicSlider, soundSlider;

  // Level list (scene).
  std::vector<ObjectRef> selectedTextures;
  int selectedLevel = 0;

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
  ObjectRef buyButton;
  ObjectRef displayMessageText;
  std::string lessCashMessage, selectVehicleMessage;
  bool activate_change_camera = false;
  Vec3 pos{0, 0, 0}, rot{0, 0, 0};

  explicit MenuControllerBase(MenuTerms terms);
  /// Loads the scene named in `environmentToLoad` beside the menu.
  void Awake() override;
  /// First-run defaults, the stored volumes, the opening event; the menu's own first steps run before them.
  void Start() override;
  /// The video reward and the back key.
  void Update() override;

  // Menu controller.
  void buttonClick();
  void playScreenOptions(int action);
  virtual void AfterEffect() = 0;
  void BgMusic();
  void CallMenuAds();
  void CallVideoAds();
  void DisableNoInternetPanel();
  void ExitGame();
  bool InternetStatus();
  /// The quit question's "no" (and the back key while it is asked): the play screen again.
  void closeQuitDialog();

  // Level list.
  virtual void updateLevels() = 0;
  void updateLevelSelection(int level);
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
  virtual void musicController() = 0;
  void soundController();
  void switchSoundStatus();
  void switchMusicStatus();
  void changingSensitivity();
  void setting_back();

  /// The loading percentage as shown: rounded to the nearest whole number, a half to the even one, then "%".
  static std::string loadingText(float counter);
  /// A price text read as a whole number of cash (decimal digits only); nothing when it is not one.
  static std::optional<int> parsePrice(const std::string& text);

 protected:
  void show(ObjectRef& screen, bool on);
  void showCash(Ref<Text>& counterText);
  /// Puts a text (or, on a localized label, the phrase of that key) into a label.
  static void showText(Ref<Text>& label, const std::string& textOrKey);
  void showMessage(const std::string& message);
  void startLevelLoad();

  // What each menu does in its own way.
  /// Its first steps as it opens, before the shared ones.
  virtual void opening() {}
  /// Play-screen actions 3, 5 and 6 (links, quit).
  virtual void otherPlayScreenAction(int action) = 0;
  /// Fills the settings panel as the settings screen opens.
  virtual void fillSettingsPanel() {}
  /// Leaving the settings screen by its back button.
  virtual void settingsLeft() {}
  /// The level screen's play button: the level to load goes under "LoadLevel" and the showroom opens.
  virtual void playFromLevelScreen() = 0;
  /// The back key on the level screen: true when it closed a screen of the menu's own over the list (which then
  /// stays), false to go back to the play screen.
  virtual bool closeLevelOverlay() { return false; }
  /// The level screen's back button, before the play screen shows.
  virtual void levelScreenLeft() {}
  /// The highest level number a choice may load.
  virtual int highestLoadableLevel() const = 0;
  /// The showroom's own view (a camera of its own) going on or off with the showroom screen.
  virtual void showroomView(bool) {}
  /// Steps the showroom to the previous (option 2) or the next (option 3) vehicle.
  virtual void stepVehicle(int option) = 0;
  /// Beside the numbers: the statistics drawn as bars.
  virtual void showStatBars(int) {}
  /// The price tag beside the buy button, shown while the vehicle is not owned.
  virtual void ownershipShown(bool) {}
  /// The camera the view toggle puts back at `pos` and `rot`.
  virtual Object& viewCamera() = 0;
  /// The switch's own off marker after a press (of the music switch, or of the sound switch).
  virtual void switchShown(bool) {}

 private:
  MenuTerms terms_;
  Routine loadingRoutine();
};

}  // namespace wh
