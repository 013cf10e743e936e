#include "content/levels/LevelScene.h"

#include "content/levels/scenery/LevelDressing.h"
#include "content/ui/UiBuilder.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "game/mission/FinalDestination.h"
#include "game/mission/parkingCounter.h"
#include "game/play/Checkpoint.h"
#include "game/play/CheckpointObject.h"
#include "game/play/GameControllerScript.h"
#include "game/play/IntroLevelManager.h"
#include "game/play/introTabScript.h"
#include "game/vehicle/FollowScript.h"
#include "game/vehicle/carInterior.h"
#include "game/vehicle/minimapRotation.h"
#include "game/vehicle/scrollBarCC.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/ChaseCamera.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh {

namespace {

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;

const Color kDialog{0.05f, 0.08f, 0.12f, 0.88f};

MaterialRef material(const std::string& name, Color c) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = c;
  return m;
}

Object& box(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw,
            const MaterialRef& mat) {
  Object& o = e.createObject(name, parent);
  o.transform().setLocalPosition(pos);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& r = o.addComponent<Renderer>();
  r.shape = Shape::Box;
  r.size = size;
  r.material = mat;
  return o;
}

Object& trigger(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw) {
  Object& o = e.createObject(name, parent);
  o.transform().setLocalPosition(pos);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& c = o.addComponent<BoxCollider>(size);
  c.isTrigger = true;
  return o;
}

// The checkpoint chain: one trigger gate per checkpoint, each with its minimap icon as first child.
Checkpoint& buildCheckpoints(Engine& e, const LevelData& L, Object& hud, Object& destination) {
  Object& root = e.createObject("Checkpoints");
  root.setTag("CheckPointParent");
  root.setActive(false);
  auto& chain = root.addComponent<Checkpoint>();
  chain.toggleWaypoint = L.reverseCheckpoints;
  const auto gate = material("checkpoint", {0.1f, 0.9f, 0.3f, 0.45f});
  for (size_t i = 0; i < L.checkpoints.size(); ++i) {
    const BoxSpec& s = L.checkpoints[i];
    Object& cp = trigger(e, &root, "Checkpoint " + std::to_string(i + 1), s.position, s.size, s.yaw);
    Object& icon = e.createObject("MapIcon", &cp);
    auto& item = icon.addComponent<minimap::MapItem>();
    item.color = {0.1f, 0.9f, 0.3f, 1};
    item.setShown(false);
    auto& r = cp.addComponent<Renderer>();
    r.size = s.size;
    r.material = gate;
    cp.addComponent<CheckpointObject>();
  }
  chain.parkingSpot = &destination;
  chain.percentageText = &valueText(e, &hud, "Progress", "0%", {12, 8, 90, 26}, 20);
  Object& extra = e.createObject("ExtraTime", &hud);
  label(e, &extra, "ExtraTimeLabel", "checkpoint.extra_time", {330, 44, 140, 28}, 20);
  extra.setActive(false);
  chain.extraTimeText = &extra;
  // Every child of the chain is a checkpoint: the chime lives beside it.
  auto& chime = e.createObject("CheckpointChime").addComponent<AudioSource>();
  chime.clip = makeClip("checkpoint_chime", 0.8);
  chain.checkPointSound = &chime;
  root.setActive(true);
  return chain;
}

// The destination bay: the zone volume, five counter volumes, the sign, the markers and the parking bar.
Object& buildDestination(Engine& e, const LevelData& L, Object& hud, Ref<GameControllerScript> gc) {
  const DestinationSpec& D = L.destination;
  Object& zone = e.createObject("Destination");
  zone.setActive(false);
  zone.transform().setPosition(D.position);
  zone.transform().setEulerAngles({0, D.yaw, 0});
  auto& vol = zone.addComponent<BoxCollider>(D.zoneSize);
  vol.isTrigger = true;
  vol.center = {0, D.zoneSize.y / 2, 0};
  box(e, &zone, "BayMarking", {0, 0.02f, 0}, {D.zoneSize.x, 0.02f, D.zoneSize.z}, 0,
      material("bay", {1.0f, 0.85f, 0.1f, 0.6f}));
  for (size_t i = 0; i < D.counters.size(); ++i) {
    Object& c = trigger(e, &zone, "Counter " + std::to_string(i + 1), D.counters[i], D.counterSize, 0);
    c.addComponent<parkingCounter>();
  }
  Object& mid = e.createObject("MidPoint", &zone);
  mid.transform().setLocalPosition({0, 0, 0});
  Object& sign = box(e, &zone, "ParkingSign", {D.zoneSize.x / 2 + 0.6f, 2.5f, 0}, {0.2f, 1.2f, 1.2f}, 0,
                     material("sign", {0.1f, 0.3f, 0.9f, 1}));
  sign.setActive(false);
  Object& cube = box(e, &zone, "MarkerCube", {0, 4, 0}, {0.8f, 0.8f, 0.8f}, 0, material("marker", {1, 0.5f, 0, 1}));

  Object& barBack = ui::panel(e, &hud, "ParkingBar", {300, 420, 200, 18}, {0, 0, 0, 0.6f}, 5);
  auto& fill = e.createObject("ParkingFill", &barBack).addComponent<Image>();
  fill.rect = {300, 420, 200, 18};
  fill.color = {0.2f, 0.9f, 0.2f, 1};
  fill.order = 6;
  barBack.setActive(false);

  auto& fd = zone.addComponent<FinalDestination>();
  fd.parkingSign = &sign;
  fd.reverseParking = D.reverseParking;
  fd.upDownCubes = {ObjectRef(&cube)};
  fd.desiredTag = "Player";
  fd.gameManagerScript = gc;
  fd.parkingEmpty = barBack.getComponent<Image>();
  fd.parkingFill = &fill;
  fd.fill_value = D.fillValue;
  fd.MidPoint = &mid;
  fd.minimumDistance = D.minimumDistance;
  return zone;
}

// The dashboard's camera button and gear lever, the minimap camera over the player and the vehicle's footprint
// on the map.
void buildDashboard(Engine& e, GameControllerScript& gc, Object& hud, Object& map) {
  Ref<GameControllerScript> g(&gc);
  auto camera = [g] { return Ref<vehicle::ChaseCamera>(g->cameraObj->getComponent<vehicle::ChaseCamera>()); };

  // Third person, bonnet, driver; from the cab the windows show their inside set.
  Button& camButton = button(e, &hud, "CameraButton", "hud.camera", {10, 200, 70, 40}, [g, camera] {
    Ref<vehicle::ChaseCamera> cam = camera();
    cam->cycleView();
    if (Object* player = g->playerRef.get())
      if (auto* glass = player->getComponentInChildren<carInterior>(true)) {
        glass->index = cam->view() == vehicle::ChaseCamera::View::Driver ? 1 : 0;
        glass->toggleMaterial();
      }
  });
  gc.controls.push_back(ObjectRef(&camButton.gameObject()));

  Object& lever = e.createObject("GearLever", &hud);
  auto& bar = lever.addComponent<Scrollbar>();
  bar.rect = {740, 170, 40, 140};
  bar.numberOfSteps = 3;
  bar.size = 0.34f;
  bar.order = 8;
  auto& gearButton = lever.addComponent<vehicle::GearButton>();
  gearButton.scrollbar = &bar;
  auto& cc = lever.addComponent<scrollBarCC>();
  cc.gearScrollBar = &bar;
  cc.parentScript = &gearButton;
  Object& lamp = panel(e, &lever, "GearLamp", {740, 315, 40, 10}, {1, 1, 1, 1}, 8);
  cc.gearSlider = lamp.getComponent<Image>();
  // The player's moves recolour the handle and change gear; the lever's own start-up moves only recolour it.
  Ref<scrollBarCC> ccRef(&cc);
  Ref<vehicle::GearButton> gearRef(&gearButton);
  bar.onValueChanged.addListener([ccRef, gearRef](float) {
    ccRef->colorChange();
    if (!ccRef->engagingGear()) gearRef->changeGear();
  });
  gc.controls.push_back(ObjectRef(&lever));

  Object& mapCamera = e.createObject("MiniMapCamera");
  mapCamera.transform().setPosition({0, 200, 0});
  mapCamera.transform().setEulerAngles({90, 0, 0});
  mapCamera.addComponent<minimapRotation>();
  map.getComponent<minimap::MiniMap>()->mapCamera = &mapCamera;

  // Once the engine starts, the vehicle (and its trailer) leave their footprints on the map.
  auto footprint = [&](const std::string& name, Color c) {
    Object& o = e.createObject(name);
    o.transform().setLocalScale({15.0f, 0.000001f, 5.1916f});
    o.addComponent<minimap::MapItem>().color = c;
    o.setActive(false);
    return Ref<FollowScript>(&o.addComponent<FollowScript>());
  };
  Ref<FollowScript> truckPrint = footprint("PlayerFootprint", {0.2f, 0.6f, 1, 1});
  Ref<FollowScript> trailerPrint = footprint("TrailerFootprint", {0.2f, 0.45f, 0.8f, 1});
  auto* engineButton = gc.controls.at(static_cast<size_t>(gc.engineButton))->getComponent<Button>();
  engineButton->onClick.addListener([g, truckPrint, trailerPrint] {
    Object* player = g->playerRef.get();
    if (!player) return;
    truckPrint->gameObject().setActive(true);
    truckPrint->followObject(player, false);
    if (Object* trailer = player->findChild("Trailer")) {
      trailerPrint->gameObject().setActive(true);
      trailerPrint->followObject(trailer, true);
    }
  });
}

// The tutorial level's walk-through over the driving interface. The pointing finger carries the hint and the
// next button, so both leave while the walk-through waits for the first checkpoint. Steps 0 to 19 come from the
// controls every level has (step 19 reveals the checkpoints); later ones skip a control the level lacks.
void buildTutorial(Engine& e, GameControllerScript& gc) {
  struct Step {
    const char* control;
    const char* hint;
  };
  static constexpr Step kSteps[] = {
      {"Engine ON/OFF", "hud.engine"},
      {"GameTime", "tutorial.hint_timer"},
      {"LightsButton", "tutorial.hint_lights"},
      {"HornButton", "tutorial.hint_horn"},
      {"RadioButton", "tutorial.hint_radio"},
      {"gas", "tutorial.hint_gas"},
      {"brake", "tutorial.hint_brake"},
      {"left", "tutorial.hint_left"},
      {"right", "tutorial.hint_right"},
      {"LeftIndicator", "tutorial.hint_indicator_left"},
      {"left", "tutorial.hint_left"},
      {"RightIndicator", "tutorial.hint_indicator_right"},
      {"right", "tutorial.hint_right"},
      {"gas", "tutorial.hint_gas"},
      {"brake", "tutorial.hint_brake"},
      {"LightsButton", "tutorial.hint_lights"},
      {"gas", "tutorial.hint_gas"},
      {"left", "tutorial.hint_left"},
      {"right", "tutorial.hint_right"},
      {"MiniMap", "tutorial.hint_minimap"},
      {"CameraButton", "tutorial.hint_camera"},
      {"GearLever", "tutorial.hint_gear"},
      {"PauseButton", "tutorial.hint_pause"},
      {"gas", "tutorial.hint_gas"},
  };
  auto find = [&gc](const std::string& name) -> Object* {
    if (name == "GameTime") return &gc.gameTime->gameObject();
    for (ObjectRef& c : gc.controls)
      if (c && c->name() == name) return c.get();
    return nullptr;
  };
  auto& intro = e.createObject("IntroLevelManager").addComponent<IntroLevelManager>();
  for (const Step& s : kSteps)
    if (Object* c = find(s.control)) {
      intro.controls.push_back(c);
      intro.notifications.push_back(s.hint);
    }
  // A text marker: it shows over the control without taking the control's taps.
  Text& finger = valueText(e, nullptr, "PointingFinger", "\u25BC", {0, 0, 40, 40}, 34);
  finger.color = {1, 0.85f, 0.1f, 1};
  finger.order = 48;
  Object& fingerObj = finger.gameObject();
  fingerObj.setActive(false);
  intro.pointingFinger = &fingerObj;
  Object& hint = panel(e, &fingerObj, "TutorialHint", {200, 96, 400, 50}, kDialog, 46);
  intro.notificationText = &label(e, &hint, "NotificationText", "", {210, 100, 380, 42}, 20);
  Ref<IntroLevelManager> introRef(&intro);
  button(e, &fingerObj, "TutorialNext", "common.next", {340, 152, 120, 40}, [introRef] { introRef->nextTutorial(); },
         47);
  Object& instruction = panel(e, nullptr, "TutorialInstruction", {220, 215, 330, 50}, kDialog, 45);
  intro.instructionText = &label(e, &instruction, "InstructionText", "tutorial.hint_checkpoint", {230, 219, 310, 42});
  instruction.setActive(false);
  intro.instruction = &instruction;
  intro.Checkpoints = e.findWithTag("CheckPointParent");
}

Object& dialog(Engine& e, const std::string& name, const std::string& titleTerm) {
  Object& d = panel(e, nullptr, name, {180, 60, 440, 360}, kDialog, 50);
  label(e, &d, "Title", titleTerm, {200, 75, 400, 40}, 26);
  d.setActive(false);
  return d;
}

}  // namespace

void buildEnvironmentScene(Engine& e) {
  Object& env = e.createObject("Environment");
  Object& ground = e.createObject("Ground", &env);
  ground.addComponent<PlaneCollider>();
  auto& r = ground.addComponent<Renderer>();
  r.shape = Shape::Plane;
  r.size = {800, 0, 800};
  r.material = material("grass", {0.35f, 0.55f, 0.25f, 1});
}

void buildLevelScene(Engine& e, const LevelData& L, const std::vector<Template>& vehicles) {
  // The controller's object stays inactive until its fields are set: its Awake needs the loading screen.
  Object& gco = e.createObject("GameController");
  gco.setTag("GameController");
  gco.setActive(false);
  auto& gc = gco.addComponent<GameControllerScript>();
  Ref<GameControllerScript> g(&gc);
  gc.truckArray = vehicles;
  gc.onlyTruck = L.mode == "onlyTruck";
  gc.dual = L.mode == "dual";
  gc.OnlyAnimal = L.mode == "OnlyAnimal";
  gc.isLevelClearRate = L.isLevelClearRate;

  for (const RoadSpec& rd : L.roads) {
    const Vec2 d = rd.to - rd.from;
    const float len = glm::length(d);
    const Vec2 mid = (rd.from + rd.to) * 0.5f;
    box(e, nullptr, "Road", {mid.x, 0.01f, mid.y}, {rd.width, 0.02f, len}, glm::degrees(std::atan2(d.x, d.y)),
        material("asphalt", {0.22f, 0.22f, 0.24f, 1}));
  }
  for (size_t i = 0; i < L.obstacles.size(); ++i) {
    const BoxSpec& s = L.obstacles[i];
    Object& o = box(e, nullptr, "Obstacle " + std::to_string(i + 1), s.position, s.size, s.yaw,
                    material("barrier", {0.8f, 0.2f, 0.2f, 1}));
    o.addComponent<BoxCollider>(s.size);
    o.setTag("obs");
  }

  scenery::dressLevel(e, L);

  Object& spawn = e.createObject("SpawnPoint");
  spawn.transform().setPosition(L.spawnPosition);
  spawn.transform().setEulerAngles({0, L.spawnYaw, 0});
  gc.instPoint = &spawn;

  Object& cam = e.createObject("MainCamera");
  cam.addComponent<Camera>();
  cam.addComponent<vehicle::ChaseCamera>();
  cam.setActive(false);
  gc.cameraObj = &cam;

  // Driving interface.
  Object& hud = e.createObject("GameCanvas");
  gc.GameCanvas = &hud;
  gc.gameTime = &valueText(e, &hud, "GameTime", "00:00", {360, 8, 80, 30}, 24);
  auto addControl = [&](Object& o) { gc.controls.push_back(ObjectRef(&o)); };
  addControl(button(e, &hud, "Engine ON/OFF", "hud.engine", {680, 330, 110, 60}, [g] { g->toggleEngine(); })
                 .gameObject());
  gc.engineButton = 0;
  addControl(button(e, &hud, "PauseButton", "hud.pause", {10, 40, 80, 36}, [g] { g->pauseGame(); }).gameObject());
  Object& map = panel(e, &hud, "MiniMap", {640, 10, 150, 150}, {0.1f, 0.15f, 0.1f, 0.8f}, 5);
  map.setTag("MiniMap");
  map.addComponent<minimap::MiniMap>();
  addControl(map);
  addControl(button(e, &hud, "LightsButton", "hud.lights", {560, 168, 90, 34}, [g] { g->frontLights(); }).gameObject());
  addControl(button(e, &hud, "LeftIndicator", "hud.indicator_left", {190, 10, 110, 36}, [g] { g->leftInd(); }).gameObject());
  addControl(button(e, &hud, "RightIndicator", "hud.indicator_right", {500, 10, 110, 36}, [g] { g->rightInd(); }).gameObject());
  addControl(button(e, &hud, "HornButton", "hud.horn", {560, 248, 90, 44}, [g] { g->playSound(2); }).gameObject());
  addControl(button(e, &hud, "RadioButton", "hud.radio", {560, 208, 90, 34}, [g] { g->playSound(4); }).gameObject());
  struct Pedal {
    const char* name;
    const char* term;
    UIRect rect;
    vehicle::ControlKind kind;
  };
  for (const Pedal& p : {Pedal{"gas", "hud.gas", {690, 400, 100, 70}, vehicle::ControlKind::Gas},
                         Pedal{"brake", "hud.brake", {580, 410, 100, 60}, vehicle::ControlKind::Brake},
                         Pedal{"left", "hud.steer_left", {10, 380, 90, 90}, vehicle::ControlKind::Left},
                         Pedal{"right", "hud.steer_right", {110, 380, 90, 90}, vehicle::ControlKind::Right}}) {
    Object& o = panel(e, &hud, p.name, p.rect, {1, 1, 1, 0.35f}, 8);
    label(e, &o, "Label", p.term, p.rect, 16);
    o.addComponent<vehicle::VehicleInputControl>(p.kind);
    addControl(o);
  }

  buildDashboard(e, gc, hud, map);

  Object& objective = panel(e, nullptr, "ObjectivePanel", {200, 140, 400, 160}, kDialog, 40);
  label(e, &objective, "ObjectiveText", "objective.park", {210, 180, 380, 80}, 22);
  gc.objectiveElements = {ObjectRef(&objective)};

  Object& control = dialog(e, "ControlDialog", "controls.title");
  button(e, &control, "ControlButtons", "controls.buttons", {220, 140, 360, 50}, [g] { g->controlSelectionOpt(0); });
  button(e, &control, "ControlTilt", "controls.tilt", {220, 200, 360, 50}, [g] { g->controlSelectionOpt(1); });
  button(e, &control, "ControlSteering", "controls.steering", {220, 260, 360, 50},
         [g] { g->controlSelectionOpt(2); });
  button(e, &control, "KeepControls", "common.ok", {220, 340, 360, 50}, [g] { g->switchToPlayMode(); });
  gc.controlDialogue = &control;

  Object& pause = dialog(e, "PauseDialog", "pause.title");
  gc.pauseGameTime = &valueText(e, &pause, "PauseTime", "", {220, 130, 360, 30});
  gc.pauseScore = &valueText(e, &pause, "PauseScore", "", {220, 165, 360, 30});
  button(e, &pause, "PauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->pauseElements(0); });
  button(e, &pause, "PauseRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->pauseElements(1); });
  button(e, &pause, "PauseResume", "pause.resume", {470, 340, 130, 50}, [g] { g->pauseElements(2); });
  gc.pauseDialogue = &pause;

  Object& apause = dialog(e, "AnimalPauseDialog", "pause.title");
  gc.animalPauseGameTime = &valueText(e, &apause, "AnimalPauseTime", "", {220, 130, 360, 30});
  gc.animalPauseScore = &valueText(e, &apause, "AnimalPauseScore", "", {220, 165, 360, 30});
  button(e, &apause, "AnimalPauseHome", "pause.home", {200, 340, 130, 50}, [g] { g->animalPauseElements(0); });
  button(e, &apause, "AnimalPauseRestart", "pause.restart", {335, 340, 130, 50},
         [g] { g->animalPauseElements(1); });
  button(e, &apause, "AnimalPauseResume", "pause.resume", {470, 340, 130, 50}, [g] { g->animalPauseElements(2); });
  gc.animalPauseDialogue = &apause;

  Object& clear = dialog(e, "LevelClearDialog", "level_clear.title");
  gc.levelClearTime = &valueText(e, &clear, "ClearTime", "", {220, 130, 360, 30});
  gc.levelClearScore = &valueText(e, &clear, "ClearScore", "", {220, 165, 360, 30});
  button(e, &clear, "DoubleReward", "level_clear.double_reward", {220, 220, 360, 50}, [g] { g->DoubleReward(); });
  button(e, &clear, "ClearHome", "pause.home", {200, 340, 130, 50}, [g] { g->levelClearMenu(0); });
  button(e, &clear, "ClearRestart", "pause.restart", {335, 340, 130, 50}, [g] { g->levelClearMenu(1); });
  gc.nextLevelButton =
      &button(e, &clear, "ClearNext", "level_clear.next", {470, 340, 130, 50}, [g] { g->levelClearMenu(2); })
           .gameObject();
  Object& rate = panel(e, &clear, "RatePanel", {220, 280, 360, 50}, {0.2f, 0.2f, 0.3f, 0.95f}, 55);
  button(e, &rate, "RateUs", "rate.button", {230, 285, 160, 40}, [g] { g->rateUs(); }, 56);
  ObjectRef rateRef(&rate);
  button(e, &rate, "RateLater", "rate.later", {410, 285, 160, 40}, [rateRef] { rateRef->setActive(false); }, 56);
  rate.setActive(false);
  gc.levelClearRatePanel = &rate;
  gc.levelClearDialogue = &clear;

  Object& over = dialog(e, "GameOverDialog", "game_over.title");
  gc.gameOverTime = &valueText(e, &over, "OverTime", "", {220, 130, 360, 30});
  gc.gameOverScore = &valueText(e, &over, "OverScore", "", {220, 165, 360, 30});
  button(e, &over, "OverHome", "pause.home", {240, 340, 150, 50}, [g] { g->gameOverMenu(0); });
  button(e, &over, "OverRestart", "pause.restart", {410, 340, 150, 50}, [g] { g->gameOverMenu(1); });
  gc.gameOverDialogue = &over;

  Object& noNet = panel(e, nullptr, "NoInternet", {250, 180, 300, 120}, kDialog, 70);
  label(e, &noNet, "NoInternetText", "common.no_internet", {260, 190, 280, 50});
  ObjectRef noNetRef(&noNet);
  button(e, &noNet, "NoInternetOk", "common.ok", {330, 245, 140, 45}, [noNetRef] { noNetRef->setActive(false); }, 71);
  noNet.setActive(false);
  gc.NoInternetConnection = &noNet;

  Object& hint = panel(e, nullptr, "AnimalText", {200, 60, 400, 50}, kDialog, 45);
  label(e, &hint, "AnimalHint", "hud.animal_hint", {210, 65, 380, 40});
  hint.setActive(false);
  gc.Animaltext = &hint;
  Object& animalControls = e.createObject("AnimalControls");
  animalControls.setActive(false);
  gc.AnimalController = &animalControls;
  Object& animalCam = e.createObject("AnimalCamera");
  animalCam.addComponent<vehicle::ChaseCamera>();
  animalCam.setActive(false);
  gc.AnimalCamera = &animalCam;

  Object& tutorials = e.createObject("TutorialPanels");
  auto& tabs = tutorials.addComponent<introTabScript>();
  Ref<introTabScript> tabsRef(&tabs);
  auto tutorialPanel = [&](const std::string& name, const std::string& term) {
    Object& p = panel(e, &tutorials, name, {150, 100, 500, 260}, kDialog, 60);
    label(e, &p, "Text", term, {170, 120, 460, 160}, 20);
    ObjectRef pr(&p);
    button(e, &p, name + "Close", "tutorial.got_it", {300, 295, 200, 50}, [tabsRef, pr] {
      tabsRef->TutorialsEnd();
      pr->setActive(false);
    }, 61);
    p.setActive(false);
    return ObjectRef(&p);
  };
  tabs.ButtonsTutorials = tutorialPanel("ButtonsTutorial", "tutorial.buttons_panel");
  tabs.TiltScrnTutorialPanel = tutorialPanel("TiltTutorial", "tutorial.tilt_panel");
  tabs.SteerTutorialPanel = tutorialPanel("SteerTutorial", "tutorial.steering_panel");

  Object& loading = panel(e, nullptr, "LoadingScreen", {0, 0, 800, 480}, {0, 0, 0, 1}, 100);
  label(e, &loading, "LoadingText", "common.loading", {300, 220, 200, 40}, 24);
  gc.loadingScreen = &loading;

  auto& music = e.createObject("BgMusic").addComponent<AudioSource>();
  music.clip = makeClip("background_music", 95);
  music.loop = true;
  gc.bgMusic = &music;
  auto& voice = e.createObject("Instructions").addComponent<AudioSource>();
  voice.clip = makeClip("instructions_level_" + std::to_string(L.level), 6);
  gc.instructions = &voice;
  gc.winningSound = makeClip("level_win", 4);

  Object& destination = buildDestination(e, L, hud, g);
  buildCheckpoints(e, L, hud, destination);
  if (L.tutorial) buildTutorial(e, gc);

  gco.setActive(true);
}

}  // namespace wh
