#include "content/menu/MainMenu1Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/Materials.h"
#include "content/menu/FreeRoamScreen.h"
#include "content/menu/LockedByCover.h"
#include "content/menu/MenuAdObject.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuScreens.h"
#include "content/menu/ScrollContent.h"
#include "content/menu/ScrollbarLink.h"
#include "content/menu/TimedSteps.h"
#include "content/models/SceneryModels.h"
#include "content/models/WheelModel.h"
#include "content/ui/UiBuilder.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"
#include "game/ads/menu_ads.h"
#include "game/menu/FreeRoamMenu.h"
#include "game/menu/LoadinIconRotate.h"
#include "game/menu/MainMenuScript1.h"
#include "game/menu/MultiStageButton.h"
#include "game/menu/RotateVehicle.h"
#include "game/menu/Unlockingfreeroam.h"
#include "game/menu/fakeScrollBar.h"
#include "game/menu/toggle_color.h"

namespace wh {

namespace {

constexpr menu::MenuKind kKind = menu::MenuKind::Second;

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;
using Menu = MainMenuScript1;

constexpr Color kLock{0.1f, 0.1f, 0.12f, 0.92f};
constexpr Color kMarker{1, 0.8f, 0.1f, 1};
constexpr Color kBar{0.2f, 0.75f, 0.3f, 1};
// The level grid: columns of tiles from its left edge, wider together than the screen.
constexpr int kGridColumns = 7;
constexpr float kGridLeft = 40, kTileStep = 135, kTileWidth = 120;

// The play screen's camera and the way it looks (at a point to the right of the bus).
const Vec3 kMenuCameraAt{-3.6f, 4, -15.4f};
const Vec3 kMenuCameraLook{9, -2.5f, 11};
// Where the vehicle stand is, away from the bus so each camera sees only its own.
const Vec3 kStand{100, 0, 0};
// Statistics shown on the stand, in showroom order.
const std::vector<int> kTopSpeed{90, 80, 85, 88, 100};
// Entry i of this list, of the top speeds and of the handling list describes the same vehicle, so
// a change of order has to be made in all three. Index 4, for example, is top speed 100,
// acceleration 85 and handling 90.
const std::vector<int> kAcceleration{70, 60, 65, 75, 85};
const std::vector<int> kHandling{80, 65, 55, 70, 90};

// Makes a child of `parent` with a renderer. `at` is a local position, so the part follows its
// parent when that is moved or turned. Callers with a modelled shape pass a size of 1 on each axis
// and set the mesh on the returned object's renderer.
Object& part(Engine& e, Object& parent, const std::string& name, Vec3 at, Vec3 size, MaterialRef m,
             Shape shape = Shape::Box) {
  Object& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<Renderer>();
  r.shape = shape;
  r.size = size;
  r.material = std::move(m);
  return o;
}

// Makes a top-level camera in world coordinates. The position is set before `lookAt`, because the
// direction depends on where the object already stands.
Object& cameraAt(Engine& e, const std::string& name, Vec3 at, Vec3 lookAt, float depth) {
  Object& o = e.createObject(name);
  o.transform().setPosition(at);
  o.transform().lookAt(lookAt);
  o.addComponent<Camera>().depth = depth;
  return o;
}

// Makes a grey track with a green bar of the same size one order above it. The returned image is
// the green one, so whatever the menu does to it leaves the track at full length behind.
Image& bar(Engine& e, Object& parent, const std::string& name, UIRect rect) {
  panel(e, &parent, name + "Track", rect, {0.2f, 0.2f, 0.2f, 1}, 1);
  return *panel(e, &parent, name, rect, kBar, 2).getComponent<Image>();
}

// The bus of the play screen, the showroom's city bus without its physics; its five paint materials are the
// ones the paint button recolours, one per paintable part of its shell.
void buildPaintBus(Engine& e, Menu& m) {
  constexpr float kStageHeight = 0.3f;
  auto& stage = e.createObject("PaintBusStage").addComponent<Renderer>();
  stage.mesh = models::stageMesh(7.5f, kStageHeight);
  stage.material = material("stage", {1, 1, 1, 1});
  Object& bus = e.createObject("PaintBus");
  const VehicleLooks looks = vehicleLooks(5);
  bus.transform().setPosition({0, looks.wheels.front().radius + kStageHeight, 0});
  bus.transform().setEulerAngles({0, 35, 0});
  for (int i = 0; i < 5; ++i)
    m.busMaterial.push_back(
        material("bus_paint_" + std::to_string(i), i < 3 ? Color{1, 1, 1, 1} : Color{0.2f, 0.2f, 0.25f, 1}));
  auto meshPart = [&](const models::PlacedMesh& p, MaterialRef mat) {
    part(e, bus, p.name, p.at, {1, 1, 1}, std::move(mat)).getComponent<Renderer>()->mesh = p.mesh;
  };
  for (size_t i = 0; i < looks.model->paintParts.size() && i < m.busMaterial.size(); ++i)
    meshPart(looks.model->paintParts[i], m.busMaterial[i]);
  meshPart({"BusWindscreen", looks.model->windows.at, looks.model->windows.mesh},
           material("bus_glass", {0.55f, 0.75f, 0.9f, 0.85f}));
  meshPart(looks.model->chassis, material("bus_chassis", {0.3f, 0.3f, 0.32f, 1}));
  for (const models::PlacedMesh& d : looks.model->doors) meshPart(d, m.busMaterial[0]);
  for (const WheelPlace& w : looks.wheels) {
    Object& wheel = part(e, bus, "BusWheel", w.centre, {1, 1, 1}, material("tyre", {0.08f, 0.08f, 0.08f, 1}));
    wheel.transform().setLocalEulerAngles({0, 0, w.centre.x < 0 ? 90.0f : -90.0f});
    wheel.getComponent<Renderer>()->mesh = models::wheelMesh(w.radius, 0.4f);
  }
  Object& floor = e.createObject("Floor");
  auto& r = floor.addComponent<Renderer>();
  r.shape = Shape::Plane;
  r.size = {60, 1, 60};
  r.material = material("menu_floor", {0.35f, 0.38f, 0.36f, 1});
}

// The stand: the first five vehicle templates held still (there is no ground here) on a platform that turns by
// itself and under the player's drag; only the vehicle shown is active.
void buildVehicleStand(Engine& e, Menu& m) {
  Object& stand = e.createObject("VehicleStand");
  stand.transform().setPosition(kStand);
  stand.addComponent<RotateVehicle>();
  menu::turnUnderADrag(stand);
  part(e, stand, "StandPlatform", {0, 0, 0}, {9, 0.2f, 14}, material("stand", {0.25f, 0.25f, 0.3f, 1}), Shape::Cylinder)
      .getComponent<Renderer>()
      ->mesh = models::stageMesh(7.5f, 0.1f);
  const std::vector<Template> templates = vehicleTemplates();
  const auto& catalogue = vehicleCatalogue();
  for (int i = 0; i < Menu::kVehicleCount && i < static_cast<int>(templates.size()); ++i) {
    Object& v = e.instantiate(templates[static_cast<size_t>(i)], kStand + Vec3(0, 0.6f, 0), identityQuat());
    std::vector<Rigidbody*> bodies;
    v.getComponentsInChildren<Rigidbody>(bodies, true);
    for (Rigidbody* b : bodies) b->isKinematic = true;
    v.setParent(&stand);
    v.setActive(i == 0);
    m.vehicles.push_back(ObjectRef(&v));
    m.vehicleNames.push_back(catalogue[static_cast<size_t>(i)].name);
    m.vehiclePrices.push_back(std::to_string(catalogue[static_cast<size_t>(i)].price));
  }
  m.topSpeed = kTopSpeed;
  m.acceleration = kAcceleration;
  m.handling = kHandling;
}

void buildPlayScreen(Engine& e, Menu& m, Ref<Menu> g) {
  // The paint button pulses (animator) and flips its tint with each press; leaving the screen resets it.
  auto look = std::make_shared<Ref<toggle_color>>();
  Object& s = menu::buildPlayScreen(e, m, kKind, [look] {
    (*look)->reset_color();
    (*look)->reset_anim();
  });
  Button& paint = button(e, &s, "PaintButton", "showroom.paint", {300, 280, 200, 50}, {});
  auto& tint = paint.gameObject().addComponent<toggle_color>();
  paint.gameObject().addComponent<Animator>();
  tint.color1 = {0.16f, 0.45f, 0.75f, 0.95f};
  tint.color2 = {0.85f, 0.35f, 0.15f, 0.95f};
  *look = &tint;
  paint.onClick.addListener([g, look] {
    g->ModifyColorMenu();
    (*look)->modify_color();
    (*look)->color_change();
  });
  // This menu's play-screen actions have no quit: its exit button asks the platform directly. Drawn under the
  // other buttons, so the keyboard's first focus (the top-most of them) is Play and not Exit.
  button(
      e, &s, "ExitButton", "menu.exit", {640, 30, 140, 45},
      [g] {
        g->buttonClick();
        g->ExitGame();
      },
      9);
}

// An on/off switch: its picture follows the stored integer, and its off marker (element 1) shows while off.
void buildSwitch(Engine& e, Object& s, const std::string& name, const prefs::IntKey& key, const std::string& term,
                 UIRect rect, std::vector<ObjectRef>& markers, std::function<void()> onSwitch) {
  Button& b = button(e, &s, name, term, rect, {});
  Object& on = panel(e, &b.gameObject(), name + "On", {rect.x + rect.w - 60, rect.y + 8, 52, rect.h - 16}, kBar, 11);
  label(e, &on, name + "OnText", "common.on", {rect.x + rect.w - 60, rect.y + 8, 52, rect.h - 16}, 14);
  Object& off = panel(e, &b.gameObject(), name + "Off", {rect.x + rect.w - 60, rect.y + 8, 52, rect.h - 16},
                      {0.6f, 0.15f, 0.1f, 1}, 12);
  label(e, &off, name + "OffText", "common.off", {rect.x + rect.w - 60, rect.y + 8, 52, rect.h - 16}, 14);
  off.setActive(key.get() == 1);
  markers = {ObjectRef(&on), ObjectRef(&off)};
  // Inactive while its scene values go in: the button takes its first picture from the store when shown.
  b.gameObject().setActive(false);
  auto& stages = b.gameObject().addComponent<MultiStageButton>();
  stages.spriteList = {makeSprite(std::string(key.name) + "_on"), makeSprite(std::string(key.name) + "_off")};
  stages.isUsingPlayerPrefs = true;
  stages.playerPrefsKey = key.name;
  b.gameObject().setActive(true);
  Ref<MultiStageButton> st(&stages);
  b.onClick.addListener([onSwitch, st] {
    onSwitch();
    st->SpriteSwap();
  });
}

void buildQualityButtons(Engine& e, Object& s, Menu& m, Ref<Menu> g, float y) {
  const char* names[3] = {"LowQuality", "MediumQuality", "HighQuality"};
  const char* terms[3] = {"settings.low", "settings.medium", "settings.high"};
  ObjectRef* indicators[3] = {&m.lowQualityActiveIndicator, &m.mediumQualityActiveIndicator,
                              &m.highQualityActiveIndicator};
  for (int q = 0; q < 3; ++q) {
    const float x = 300.0f + 130.0f * static_cast<float>(q);
    Button& b =
        button(e, &s, std::string(names[q]) + "Button", terms[q], {x, y, 120, 40}, [g, q] { g->QualityElements(q); });
    Object& mark = panel(e, &b.gameObject(), std::string(names[q]) + "Indicator", {x, y + 42, 120, 6}, kMarker, 11);
    mark.setActive(e.app().qualityLevel() == q);
    *indicators[q] = &mark;
  }
}

void buildLevelScreen(Engine& e, Menu& m, Ref<Menu> g) {
  ObjectRef noticeRef;
  Object& s = menu::buildLevelFrame(e, m, kKind, noticeRef);

  // Two rows of seven tiles, wider than the screen: the grid scrolls along X. A lock cover sits on each tile until
  // the level is unlocked.
  Object& grid = e.createObject("LevelGrid", &s);
  for (int i = 0; i < kMenu1LevelCount; ++i) {
    const float x = kGridLeft + kTileStep * static_cast<float>(i % kGridColumns);
    const float y = 70.0f + 95.0f * static_cast<float>(i / kGridColumns);
    const std::string n = std::to_string(i + 1);
    Button& tile = button(e, &grid, "Level" + n, "", {x, y, kTileWidth, 80}, [g, i] { g->selectLevel(i); });
    valueText(e, &tile.gameObject(), "Number", n, {x + kTileWidth / 2 - 20, y + 20, 40, 40}, 30).order = 11;
    Object& marker =
        panel(e, &tile.gameObject(), "Level" + n + "Selected", {x - 5, y - 5, kTileWidth + 10, 90}, kMarker, 9);
    marker.setActive(false);
    Object& cover = panel(e, &grid, "Level" + n + "Cover", {x, y, kTileWidth, 80}, kLock, 15);
    label(e, &cover, "LockedText", "common.locked", {x, y + 25, kTileWidth, 30}, 14);
    // The cover takes a finger's tap as a locked button would: it says how to open the level.
    auto& coverTap = cover.addComponent<Button>();
    coverTap.rect = {x, y, kTileWidth, 80};
    coverTap.order = 15;
    coverTap.interactable = false;
    coverTap.onLockedTap.addListener([noticeRef] {
      noticeRef->setActive(false);  // shown again: its timer starts over
      noticeRef->setActive(true);
    });
    tile.gameObject().addComponent<LockedByCover>().cover = &cover;
    m.levelObjects.push_back(ObjectRef(&cover));
    m.selectedTextures.push_back(ObjectRef(&marker));
    m.missionObjectives.push_back("menu2.mission_" + n);
  }
  // Laid out now, at X 0: the list may scroll to its marked level before it first shows.
  grid.addComponent<ScrollContent>().rememberLayout();
  // The grid's window: a drag, the wheel or a focus on a hidden tile scrolls it, and so does its scrollbar's
  // handle, which follows the grid however it moved.
  auto& view = e.createObject("LevelGridWindow", &s).addComponent<ScrollView>();
  view.rect = {0, 60, 800, 190};
  view.content = &grid;
  view.contentWidth = kGridLeft + kTileStep * static_cast<float>(kGridColumns - 1) + kTileWidth + kGridLeft;
  m.levelGridView = &view;
  Object& scroll = e.createObject("LevelScrollbar", &s);
  auto& bar = scroll.addComponent<Scrollbar>();
  bar.rect = {40, 252, 720, 16};
  scroll.addComponent<fakeScrollBar>();
  scroll.addComponent<ScrollbarLink>().view = &view;

  // Free roam: a tile under its own lock (`lvl11`), lifted for good by the unlock button; the tile opens the
  // free-roam screen.
  FreeRoamMenu& freeRoam = buildFreeRoamScreen(e, s, g);
  m.freeRoamScreen = freeRoam.screen;
  m.highestLevel = kFreeRoamLevel;
  Ref<FreeRoamMenu> fr(&freeRoam);
  button(
      e, &s, "FreeRoamTile", "menu.free_roam", {40, 280, 200, 50}, [fr] { fr->open(); }, 5);
  Object& roamCover = panel(e, &s, "FreeRoamCover", {40, 280, 200, 50}, kLock, 15);
  auto& unlocker = roamCover.addComponent<Unlockingfreeroam>();
  unlocker.unlock = "freeroam";
  Ref<Unlockingfreeroam> u(&unlocker);
  ObjectRef coverRef(&roamCover);
  button(
      e, &roamCover, "FreeRoamUnlock", "menu2.unlock", {250, 285, 120, 40},
      [u, coverRef] {
        u->UnLocking();
        coverRef->setActive(false);
      },
      16);
  m.lvl11 = &roamCover;

  label(e, &s, "MissionCaption", "levels.mission", {400, 280, 120, 30});
  // The marked level: the localized word, then its number.
  label(e, &s, "LevelNumberCaption", "common.level", {540, 280, 120, 30}, 20);
  m.levelNumberText = &valueText(e, &s, "LevelNumber", "", {660, 280, 60, 30}, 20);
  m.levelNumberPrefix.clear();
  m.levelSelectionText = &label(e, &s, "MissionText", "menu2.mission_1", {400, 315, 360, 70}, 16);
  menu::finishLevelScreen(e, s, [g](int option) { g->levelScreenOption(option); });
}

// The shared showroom with a bar under each statistic.
void buildShowroom(Engine& e, Menu& m) {
  Ref<Image>* bars[3] = {&m.SpeedHandling, &m.AccelerationHandling, &m.TiltHandling};
  const char* names[3] = {"TopSpeed", "Acceleration", "Handling"};
  menu::buildShowroom(e, m, kKind, [&](Object& stats, int k, float y) {
    *bars[k] = &bar(e, stats, std::string(names[k]) + "Bar", {30, y + 26, 230, 10});
  });
}

// The shared covers and notices, a turning icon on the loading screen, the loading bar's pictures, and a reward
// effect the player closes.
void buildCovers(Engine& e, Menu& m) {
  Object& added = menu::buildCoversAndNotices(e, m, kKind);
  ObjectRef addedRef(&added);
  button(
      e, &added, "CashAddedOk", "common.ok", {330, 250, 140, 40}, [addedRef] { addedRef->setActive(false); }, 87);
  Object& icon = panel(e, m.loadingScrenCanvas.get(), "LoadingIcon", {380, 290, 40, 40}, {1, 1, 1, 1}, 101);
  icon.getComponent<Image>()->sprite = makeSprite("loading_icon");
  icon.addComponent<LoadinIconRotate>();
  m.truck = makeSprite("loading_truck");
  m.blackBG = makeSprite("loading_bar_background");
  m.blueBG = makeSprite("loading_bar_fill");
}

}  // namespace

void buildMainMenu1Scene(Engine& e) {
  // The controller's object is built inactive and shown last, once every field is set.
  Object& root = e.createObject("MainMenu1");
  root.setActive(false);
  root.addComponent<AudioSource>();  // the clicks play on it
  auto& m = root.addComponent<MainMenuScript1>();
  Ref<MainMenuScript1> g(&m);
  m.instagramLink = "https://photos.example.invalid/wildhaul";
  m.twitterLink = "https://posts.example.invalid/wildhaul";
  ChangeLanguage& language = menu::buildMenuBasics(e, m);

  // Looking past the bus on its right, so that the bus stands left of the button column, in sight.
  Object& menuCamera = cameraAt(e, "MenuCamera", kMenuCameraAt, kMenuCameraAt + kMenuCameraLook, 0);
  m.camera = &menuCamera;
  m.pos = menuCamera.transform().position();
  m.rot = menuCamera.transform().eulerAngles();
  Object& standCamera = cameraAt(e, "ShowroomCamera", kStand + Vec3(0, 5, -16), kStand + Vec3(0, 1.5f, 0), 1);
  standCamera.setActive(false);
  m.vehicleRotationCamera = &standCamera;

  buildPaintBus(e, m);
  buildVehicleStand(e, m);
  buildPlayScreen(e, m, g);
  menu::buildSettingsScreen(
      e, m, language, kKind, [&](Object& s, float y) { buildQualityButtons(e, s, m, g, y); },
      [&e, &m](Object& s, const std::string& name, const prefs::IntKey& key, const std::string& term, UIRect rect,
               std::function<void()> onSwitch) {
        buildSwitch(e, s, name, key, term, rect, name == "SoundSwitch" ? m.soundOnOff : m.musicOnOff,
                    std::move(onSwitch));
      });
  buildLevelScreen(e, m, g);
  buildShowroom(e, m);
  buildCovers(e, m);
  // The menu's own interstitial comes from the controller five seconds in: none when the menu opens.
  menu::finishMenu(e, m, root, menu_ads::AdCompany::none);
}

// Hands the engine the build function, not finished objects, so registering creates nothing in
// itself.
void registerMainMenu1Scene(Engine& engine) {
  engine.addScene("MainMenu1", buildMainMenu1Scene, SceneIndex::MainMenu1);
}

}  // namespace wh
