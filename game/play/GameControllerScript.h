#pragma once
// The spine of a level: start-up, state machine, countdown, score, music, dialogs, rewards and the player's vehicle.
#include <array>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class LightController;
class LocalizedText;
class introTabScript;
class Checkpoint;
class scriptForGameobjects;
namespace minimap {
class MiniMap;
}
namespace cutscene {
class Cutscene;
}
namespace vehicle {
class CarController;
class ChaseCamera;
}  // namespace vehicle

class GameControllerScript : public Component {
 public:
  enum class GameState : int32_t {
    isObjective = 0,
    isControlSelection = 1,
    isWaitForStart = 2,
    isGamePlay = 3,
    isPause = 4,
    isLevelClear = 5,
    isGameOver = 6,
    isLoading = 7,
  };
  static constexpr int ON = 0;
  static constexpr int OFF = 1;

  // Scene data.
  bool startWithAnimalTruck = false;
  bool animalInTruckButLater = false;
  int animalIndex = 0;
  std::vector<Template> truckArray;
  ObjectRef instPoint;
  ObjectRef cameraObj;
  ObjectRef animalref;
  ObjectRef AnimalCamera;
  ObjectRef AnimalController;
  ObjectRef Animaltext;
  bool OnlyAnimal = false, dual = false, onlyTruck = false;
  bool isCutSceneToPlay = false;
  Ref<cutscene::Cutscene> startCutscene;
  ObjectRef GameCanvas;
  std::vector<ObjectRef> controls;
  int engineButton = 0;
  /// The steering buttons and the steering wheel among `controls`: only the chosen control type's are shown.
  std::vector<ObjectRef> steeringButtons;
  ObjectRef steeringWheel;
  std::vector<ObjectRef> objectiveElements;
  ObjectRef controlDialogue;
  ObjectRef pauseDialogue, animalPauseDialogue, levelClearDialogue, gameOverDialogue;
  Ref<Text> gameTime;
  Ref<Text> pauseGameTime, animalPauseGameTime, levelClearTime, gameOverTime;
  Ref<Text> pauseScore, animalPauseScore, levelClearScore, gameOverScore;
  /// The line under the game-over title that says why the level was lost.
  Ref<LocalizedText> gameOverReason;
  ObjectRef nextLevelButton;
  ObjectRef NoInternetConnection;
  ObjectRef levelClearRatePanel;
  bool isLevelClearRate = false;
  ObjectRef loadingScreen;
  SpriteRef AnimalSpriteMinimap;
  Ref<AudioSource> bgMusic;
  ClipRef winningSound;
  Ref<AudioSource> instructions;
  /// The store page the rate-us panel opens.
  std::string storePageUrl = "https://play.example.invalid/store/apps/wildhaul";

  // Run-time state.
  std::array<int, 22> gameTimer{};
  float presentLevelTimer = 0;
  int mins = 0, secs = 0;
  std::string levelTime;
  float gameScore = 0;
  GameState currentState = GameState::isObjective;
  /// What ends the level when `gameOver` runs: whoever calls it says why first.
  enum class LossCause { failed, time, water };
  LossCause lossCause = LossCause::failed;
  ObjectRef playerRef;
  Ref<LightController> playerLights;
  Ref<vehicle::CarController> carController;
  bool activate_bgMusic = false;
  Ref<minimap::MiniMap> miniMapScript;
  ObjectRef miniMapObject;
  Ref<introTabScript> tutorialScript;
  Ref<Checkpoint> checkPointParent;
  Ref<scriptForGameobjects> child1;
  ObjectRef extratrees;

  GameControllerScript();
  /// Seconds on the clock when level `level` starts, from the built-in table (`gameTimer`'s initial value);
  /// levels past the table use its last entry.
  static int defaultCountdown(int level);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Countdown, music and small operations.
  void UpdateTime();
  void BgMusic();
  void PlayMusic();
  void findtrees();
  void disableLoadingScreen();
  void switchSoundStatus();
  void switchMusicStatus();
  bool InternetStatus();
  void changeImageSource();

  // Pause, level clear and game over.
  void pauseGame();
  void animalPauseGame();
  void pauseElements(int action);
  void animalPauseElements(int action);
  void LevelClear();
  void levelClearMenu(int action);
  void rateUs();
  void DoubleReward();
  void gameOver();
  void gameOverMenu(int action);
  void skipCutScene();
  void introLevelClear();
  void activeanimalText();
  void deactiveAnimalText();

  // Vehicle and controls.
  void instPlayer(int index);
  void switchControls();
  void controlSelectionFunction();
  void switchToPlayMode();
  void controlSelectionOpt(int controlOpt);
  void toggleEngine();
  void leftInd();
  void rightInd();
  void frontLights();
  void playSound(int soundToPlay);
  void minimapAssign();
  void switchTotruck();
  void toggleKinematics();
  void isKinematicOff();

  /// The level number: the build index of the active scene.
  int levelNumber() const;

 private:
  void sendLevelEvent(const std::string& prefix);
  void pauseWith(ObjectRef& dialog, Ref<Text>& timeText, Ref<Text>& scoreText, bool hideControls);
  /// Time runs again and the level is back in the state the pause stood over, with that state's dialog.
  void resumeFrom(ObjectRef& dialog);
  void setControlsActive(bool on);
  void minimapNormal();
  /// The chase camera on AnimalCamera follows the animal, close up.
  void vehicleFollowAnimal();
  /// A copy of template `index` (vehicle 0 for an index the level lacks) at the spawn point.
  Object& placeVehicle(int index);
  /// playerLights and carController from the placed vehicle.
  void grabVehicleParts();
  void applySteering(int controlSelected);
  /// The control type that steers: the stored one, except tilt where the device has no tilt sensor (then the
  /// buttons, so a choice kept from another device still leaves something to steer with).
  int controlInUse() const;

  // The state the showing pause stood over; a resume returns to it.
  GameState pausedFrom_ = GameState::isGamePlay;

  // "Finished" as last read, at the store's write count `finishedReadAt_`: it can change only through a write.
  bool finished_ = false;
  uint64_t finishedReadAt_ = ~uint64_t(0);
};

}  // namespace wh
