#include "content/menu/MainMenuScene.h"

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/menu/LevelObjectiveLine.h"
#include "content/menu/MenuAdObject.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuScreens.h"
#include "content/menu/ScrollContent.h"
#include "content/menu/ShowWhileLocked.h"
#include "content/menu/TimedSteps.h"
#include "content/models/SceneryModels.h"
#include "content/ui/UiBuilder.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"
#include "game/ads/menu_ads.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/RotateVehicle.h"

namespace wh {

namespace {

constexpr menu::MenuKind kKind = menu::MenuKind::First;

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;

// The row of parked vehicles the camera slides along, one stop per vehicle.
const std::vector<float> kCameraStops{-50, -30, -10, 10, 30, 50};
// Statistics shown in the showroom, in showroom order.
const std::vector<int> kTopSpeed{90, 80, 85, 88, 100, 75};
// These lists run parallel to the camera stops and the catalogue. Index 5 is the vehicle at x =
// 50, with top speed 75, acceleration 55 and handling 50; adding a vehicle means adding an entry
// to each list.
const std::vector<int> kAcceleration{70, 60, 65, 75, 85, 55};
const std::vector<int> kHandling{80, 65, 55, 70, 90, 50};

// Makes an empty object that marks a position and a direction for the camera. It is placed before
// it is aimed, since the aim is worked out from its position.
Object& pose(Engine& e, const std::string& name, Vec3 at, Vec3 lookAt) {
  Object& o = e.createObject(name);
  o.transform().setPosition(at);
  o.transform().lookAt(lookAt);
  return o;
}

void buildGraphicsSlider(Engine& e, Object& s, MainMenuScript& m, Ref<MainMenuScript> g, float y) {
  m.graphicsSlider = &menu::slider(e, s, "GraphicsSlider", {300, y + 5, 250, 20}, [g] { g->graphicsController(); });
  label(e, &s, "GraphicsLow", "settings.low", {290, y + 30, 90, 24}, 14);
  label(e, &s, "GraphicsMedium", "settings.medium", {385, y + 30, 90, 24}, 14);
  label(e, &s, "GraphicsHigh", "settings.high", {490, y + 30, 90, 24}, 14);
}

void buildLevelScreen(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g) {
  ObjectRef noticeRef;
  Object& s = menu::buildLevelFrame(e, m, kKind, noticeRef);

  Object& content = e.createObject("LevelList", &s);
  for (int i = 0; i < kMenuLevelCount; ++i) {
    const float x = 40.0f + 150.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    Button& entry = button(e, &content, "Level" + n, "common.level", {x, 170, 120, 120}, [g, i] { g->selectLevel(i); });
    valueText(e, &entry.gameObject(), "Number", n, {x + 40, 230, 40, 40}, 30).order = 11;
    Object& marker = panel(e, &entry.gameObject(), "Selected", {x - 6, 164, 132, 132}, {1, 0.8f, 0.1f, 1}, 9);
    marker.setActive(false);
    // The lock shows while the entry cannot be played; a tap on it says how to unlock it.
    Object& lock = panel(e, &entry.gameObject(), "Lock", {x, 170, 120, 120}, {0.1f, 0.1f, 0.12f, 0.55f}, 12);
    label(e, &lock, "LockText", "common.locked", {x, 178, 120, 30}, 16);
    lock.addComponent<ShowWhileLocked>().button = &entry;
    entry.onLockedTap.addListener([noticeRef] {
      noticeRef->setActive(false);  // shown again: its timer starts over
      noticeRef->setActive(true);
    });
    m.levelObjects.push_back(Ref<Button>(&entry));
    m.selectedTextures.push_back(ObjectRef(&marker));
  }
  content.addComponent<ScrollContent>();
  m.scrollContent = &content;
  // The list's window: a drag, the wheel or a focus on a hidden entry scrolls it to any of the entries.
  auto& view = s.addComponent<ScrollView>();
  view.rect = {0, 160, 800, 140};
  view.content = &content;
  view.contentWidth = 40.0f + 150.0f * static_cast<float>(kMenuLevelCount) + 10.0f;
  // What the marked level asks.
  label(e, &s, "ObjectiveCaption", "levels.objective", {40, 330, 140, 30});
  label(e, &s, "ObjectiveLine", "levels.objective_1", {190, 315, 570, 60}, 16)
      .gameObject()
      .addComponent<LevelObjectiveLine>()
      .menu = g;
  menu::finishLevelScreen(e, s, [g](int option) { g->levelScreenOption(option); });
}

// The showroom row: the real vehicle templates on display, each on its stage, held still (there is nothing to
// drive them) and turning, by themselves and under the player's drag (the whole row together, as it turns by
// itself).
void buildVehicleRow(Engine& e) {
  const std::vector<Template> templates = vehicleTemplates();
  constexpr float kStageHeight = 0.3f;
  auto stageMaterial = std::make_shared<Material>();
  stageMaterial->name = "stage";
  for (size_t i = 0; i < templates.size() && i < kCameraStops.size(); ++i) {
    Object& stage = e.createObject("Stage " + std::to_string(i + 1));
    stage.transform().setPosition({kCameraStops[i], 0, 0});
    auto& r = stage.addComponent<Renderer>();
    r.mesh = models::stageMesh(7.5f, kStageHeight);
    r.material = stageMaterial;
    Object& v = e.instantiate(templates[i], {kCameraStops[i], 0.5f + kStageHeight, 0}, eulerToQuat({0, 150, 0}));
    std::vector<Rigidbody*> bodies;
    v.getComponentsInChildren<Rigidbody>(bodies, true);
    for (Rigidbody* b : bodies) b->isKinematic = true;
    v.addComponent<RotateVehicle>();
    menu::turnUnderADrag(v);
  }
}

// The shared covers and notices, the start cover over the menu as it opens, and the reward effect that catches
// the garage counter up after a second, then goes.
void buildCovers(Engine& e, MainMenuScript& m) {
  Ref<MainMenuScript> g(&m);
  Object& added = menu::buildCoversAndNotices(e, m, kKind);
  auto& steps = added.addComponent<TimedSteps>();
  ObjectRef addedRef(&added);
  steps.add(1.0, [g] { g->AfterEffect(); });
  steps.add(2.0, [addedRef] { addedRef->setActive(false); });

  Object& cover = panel(e, nullptr, "StartLoadingPanel", {0, 0, 800, 480}, menu::kCover, 120);
  label(e, &cover, "StartLoadingText", "common.loading", {300, 220, 200, 40}, 24).order = 121;
  m.StartLoadingPanel = &cover;
}

}  // namespace

void buildMainMenuScene(Engine& e) {
  // The controller's object is built inactive: its Awake loads the environment named in its fields.
  Object& root = e.createObject("MainMenu");
  root.setActive(false);
  root.addComponent<Camera>();
  root.addComponent<AudioSource>();  // the clicks play on it
  auto& m = root.addComponent<MainMenuScript>();
  Ref<MainMenuScript> g(&m);
  m.environmentToLoad = "21_EnvironmentLevels";
  m.moreappslink = "https://play.example.invalid/store/apps/developer";
  m.RateUsLink = "https://play.example.invalid/store/apps/wildhaul";
  ChangeLanguage& language = menu::buildMenuBasics(e, m);

  Object& home = pose(e, "OriginalPosition", {0, 12, -60}, {0, 1, 0});
  Object& first = pose(e, "FirstTruckPosition", {kCameraStops[0], 3.5f, -16}, {kCameraStops[0], 1.5f, 0});
  m.OriginalPosition = &home;
  m.FirstTruckPosition = &first;
  m.cameraa = &root;
  root.transform().setPosition(home.transform().position());
  root.transform().setRotation(home.transform().rotation());
  m.waypoints = kCameraStops;
  m.pos = {0, 25, -45};
  m.rot = {25, 0, 0};

  const auto& catalogue = vehicleCatalogue();
  for (const VehicleInfo& v : catalogue) {
    m.vehicleNames.push_back(v.name);
    m.vehiclePrices.push_back(std::to_string(v.price));
  }
  m.topSpeed = kTopSpeed;
  m.acceleration = kAcceleration;
  m.handling = kHandling;
  buildVehicleRow(e);

  menu::buildPlayScreen(e, m, kKind);
  menu::buildSettingsScreen(e, m, language, kKind, [&](Object& s, float y) { buildGraphicsSlider(e, s, m, g, y); });
  buildLevelScreen(e, m, g);
  m.truckPrice = &menu::buildShowroom(e, m, kKind);
  buildCovers(e, m);
  menu::finishMenu(e, m, root, menu_ads::AdCompany::AdmobInter);
}

void registerMainMenuScene(Engine& engine) { engine.addScene("MainMenu", buildMainMenuScene, SceneIndex::MainMenu); }

}  // namespace wh
