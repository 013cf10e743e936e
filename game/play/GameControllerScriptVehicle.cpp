// The level controller's vehicle and control operations: placing the vehicle, the control-type dialog, the
// engine start and the dashboard buttons.
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/PrefKeys.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "game/play/introTabScript.h"
#include "game/vehicle/LightController.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/CameraConfiguration.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

namespace {
// The object must carry a ChaseCamera; both AnimalCamera and cameraObj are passed through here.
vehicle::ChaseCamera& chaseCamera(ObjectRef& o) {
  Ref<vehicle::ChaseCamera> cam(o->getComponent<vehicle::ChaseCamera>());
  return *cam;
}
}  // namespace

void GameControllerScript::vehicleFollowAnimal() {
  vehicle::ChaseCamera& cam = chaseCamera(AnimalCamera);
  cam.setTarget(animalref.get());
  cam.distance = 2;
}

// Needs playerRef to be set first. The dual mode calls this, while instPlayer fetches the same two
// parts itself along with its camera set-up.
void GameControllerScript::grabVehicleParts() {
  playerLights = playerRef->getComponent<LightController>();
  carController = playerRef->getComponent<vehicle::CarController>();
}

// Leaves playerRef alone: the caller stores the address of the returned object. With three
// vehicles, index 3 or -1 becomes 0; a level with an empty truckArray makes at() throw.
Object& GameControllerScript::placeVehicle(int index) {
  // An edited save can name a vehicle this level does not have: drive vehicle 0 instead of failing.
  if (index < 0 || index >= static_cast<int>(truckArray.size())) {
    debugLog("SelectedVehicle " + std::to_string(index) + " is not a vehicle of this level; placing vehicle 0");
    index = 0;
  }
  return engine().instantiate(truckArray.at(static_cast<size_t>(index)), instPoint->transform().position(),
                              instPoint->transform().rotation());
}

void GameControllerScript::instPlayer(int index) {
  playerRef = &placeVehicle(index);
  playerLights = playerRef->getComponent<LightController>();
  vehicle::ChaseCamera& cam = chaseCamera(cameraObj);
  cam.setTarget(playerRef.get());
  carController = playerRef->getComponent<vehicle::CarController>();
  if (auto* config = playerRef->getComponent<vehicle::CameraConfiguration>()) config->applyViewPointsTo(cam);
  // The camera is turned on last, once it has its target and the vehicle's own view points, if
  // there are any.
  cameraObj->setActive(true);
}

namespace {
// Shows or hides what is drawn of a control (it and its caption); hidden, a finger cannot reach it. The
// control's object stays active: `controls` are shown and hidden as a whole by the dialogs.
void showDrawn(Object* control, bool shown) {
  if (!control) return;
  std::vector<UIElement*> drawn;
  control->getComponentsInChildren(drawn, true);
  for (UIElement* e : drawn) e->setEnabled(shown);
}
}  // namespace

void GameControllerScript::applySteering(int controlSelected) {
  vehicle::VehicleSettings& s = carController->settings;
  s.useAccelerometerForSteering = controlSelected == 1;
  s.steeringWheelControl = controlSelected == 2;
  // Tilt has no on-screen control: the device itself is turned.
  for (ObjectRef& b : steeringButtons) showDrawn(b.get(), !s.useAccelerometerForSteering && !s.steeringWheelControl);
  showDrawn(steeringWheel.get(), s.steeringWheelControl);
}

int GameControllerScript::controlInUse() const {
  const int stored = prefs::ControlSelected.get();
  return stored == 1 && !engine().input().accelerometerPresent() ? 0 : stored;
}

void GameControllerScript::switchControls() { applySteering(controlInUse()); }

void GameControllerScript::controlSelectionFunction() {
  // Asked for under a pause over the objective (the cutscene's skip stays up beside the pause dialog): the dialog
  // opens as the pause ends, as the skip promised, not when the skipped cutscene would have ended.
  if (currentState == GameState::isPause && pausedFrom_ == GameState::isObjective) {
    pausedFrom_ = GameState::isControlSelection;
    for (ObjectRef& o : objectiveElements) o->setActive(false);
    return;
  }
  if (currentState != GameState::isObjective) return;
  currentState = GameState::isControlSelection;
  for (ObjectRef& o : objectiveElements) o->setActive(false);
  controlDialogue->setActive(true);
}

void GameControllerScript::switchToPlayMode() {
  // The saved steering is applied in every state; only the step to isWaitForStart depends on the
  // dialog being open.
  switchControls();
  if (currentState != GameState::isControlSelection) return;
  controlDialogue->setActive(false);
  setControlsActive(true);
  currentState = GameState::isWaitForStart;
}

void GameControllerScript::controlSelectionOpt(int controlOpt) {
  if (controlOpt >= 3) controlOpt = 0;
  if (controlOpt >= 0) {
    prefs::ControlSelected.set(controlOpt);
    switchControls();
    controlDialogue->setActive(false);
  }
  setControlsActive(true);
  currentState = GameState::isWaitForStart;
}

void GameControllerScript::toggleEngine() {
  if (currentState != GameState::isWaitForStart) return;
  startRoutine(carController->startEngineDelayed());
  if (prefs::Tutorial.get() == 0) {
    switch (controlInUse()) {
      case 0: tutorialScript->ButtonsTutorials->setActive(true); break;
      case 1: tutorialScript->TiltScrnTutorialPanel->setActive(true); break;
      case 2: tutorialScript->SteerTutorialPanel->setActive(true); break;
      default: break;
    }
  }
  controls.at(static_cast<size_t>(engineButton))->setActive(false);
  currentState = GameState::isGamePlay;
  checkPointParent->firstCheckPoint();
}

void GameControllerScript::leftInd() { playerLights->leftIndOn(); }
void GameControllerScript::rightInd() { playerLights->rightIndOn(); }
void GameControllerScript::frontLights() { playerLights->frontLightsToggle(); }

void GameControllerScript::playSound(int soundToPlay) {
  switch (soundToPlay) {
    case 0: playerLights->playReverseSound(); break;
    case 1: playerLights->playBrakeSound(); break;
    case 2:
    case 3: playerLights->playHornSound(); break;
    case 4: playerLights->playRadioChatter(); break;
    default: debugLog("Wrong entry in playSound"); break;
  }
}

void GameControllerScript::minimapAssign() { miniMapScript->setFollowTarget(animalref.get()); }

void GameControllerScript::switchTotruck() {
  // An OnlyAnimal start leaves carController unset, so it is fetched when the player changes to
  // the truck.
  carController = playerRef->getComponent<vehicle::CarController>();
  if (startWithAnimalTruck) {
    Ref<AnimalsOpenInLevels> animals(playerRef->getComponent<AnimalsOpenInLevels>());
    animals->Initiate(true, animalIndex);
  }
}

// Sets the flag to true whatever it was, so forces no longer move the body; isKinematicOff is the
// way back.
void GameControllerScript::toggleKinematics() {
  Ref<Rigidbody> body(playerRef->getComponent<Rigidbody>());
  body->isKinematic = true;
}

void GameControllerScript::isKinematicOff() {
  Ref<Rigidbody> body(playerRef->getComponent<Rigidbody>());
  body->isKinematic = false;
}

}  // namespace wh
