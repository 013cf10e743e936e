#include "content/menu/FleetNotice.h"
#include "content/menu/MainMenu1Scene.h"

#include "content/menu/ControlsScreen.h"

#include <functional>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/Materials.h"
#include "content/menu/FreeRoamScreen.h"
#include "content/menu/LockedByCover.h"
#include "content/menu/MenuAdObject.h"
#include "content/menu/AccessScreen.h"
#include "content/menu/MenuParts.h"
#include "content/menu/TimedSteps.h"
#include "content/ui/UiBuilder.h"
#include "content/models/SceneryModels.h"
#include "content/models/WheelModel.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"
#include "game/ads/AdsManager.h"
#include "game/ads/menu_ads.h"
#include "game/localization/ChangeLanguage.h"
#include "game/menu/DisplaySettings.h"
#include "game/play/BestRunGhost.h"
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

using menu::arrowButton;
using menu::kBackdrop;
using menu::kCover;
using menu::kNotice;

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;
using Menu = MainMenuScript1;

constexpr Color kLock{0.1f, 0.1f, 0.12f, 0.92f};
constexpr Color kMarker{1, 0.8f, 0.1f, 1};
constexpr Color kBar{0.2f, 0.75f, 0.3f, 1};

// Where the vehicle stand is, away from the bus so each camera sees only its own.
const Vec3 kStand{100, 0, 0};
// Statistics shown on the stand, in showroom order.
const std::vector<int> kTopSpeed{90, 80, 85, 88, 100};
const std::vector<int> kAcceleration{70, 60, 65, 75, 85};
const std::vector<int> kHandling{80, 65, 55, 70, 90};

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

Object& cameraAt(Engine& e, const std::string& name, Vec3 at, Vec3 lookAt, float depth) {
  Object& o = e.createObject(name);
  o.transform().setPosition(at);
  o.transform().lookAt(lookAt);
  o.addComponent<Camera>().depth = depth;
  return o;
}

// A cash counter: the caption and the number the menu fills in.
Text& cashCounter(Engine& e, Object& parent, const std::string& name, UIRect rect) {
  label(e, &parent, name + "Caption", "common.cash", {rect.x, rect.y, 90, rect.h});
  return valueText(e, &parent, name, "0", {rect.x + 95, rect.y, rect.w - 95, rect.h}, 20);
}

Slider& slider(Engine& e, Object& parent, const std::string& name, UIRect rect, std::function<void()> changed) {
  Object& o = e.createObject(name, &parent);
  auto& s = o.addComponent<Slider>();
  s.rect = rect;
  s.order = 10;
  s.onValueChanged.addListener([changed](float) { changed(); });
  return s;
}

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
  meshPart({"BusWindscreen", looks.model->windows.at, looks.model->windows.mesh}, material("bus_glass", {0.55f, 0.75f, 0.9f, 0.85f}));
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

// The stand: the first five vehicle templates held still (there is no ground here) on a turning platform;
// only the vehicle shown is active.
void buildVehicleStand(Engine& e, Menu& m) {
  Object& stand = e.createObject("VehicleStand");
  stand.transform().setPosition(kStand);
  stand.addComponent<RotateVehicle>();
  part(e, stand, "StandPlatform", {0, 0, 0}, {9, 0.2f, 14}, material("stand", {0.25f, 0.25f, 0.3f, 1}),
       Shape::Cylinder)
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
  Object& s = e.createObject("PlayScreen");
  m.playScreenCanvas = &s;
  valueText(e, &s, "Title", "Wild Haul", {250, 30, 300, 60}, 40);
  // The paint button pulses (animator) and flips its tint with each press; leaving the screen resets it.
  Button& paint = button(e, &s, "PaintButton", "showroom.paint", {300, 280, 200, 50}, {});
  auto& look = paint.gameObject().addComponent<toggle_color>();
  paint.gameObject().addComponent<Animator>();
  look.color1 = {0.16f, 0.45f, 0.75f, 0.95f};
  look.color2 = {0.85f, 0.35f, 0.15f, 0.95f};
  Ref<toggle_color> t(&look);
  paint.onClick.addListener([g, t] {
    g->ModifyColorMenu();
    t->modify_color();
    t->color_change();
  });
  auto leave = [t] {
    t->reset_color();
    t->reset_anim();
  };
  button(e, &s, "PlayButton", "menu.play", {300, 150, 200, 60}, [g, leave] {
    leave();
    g->playScreenOptions(4);
  });
  button(e, &s, "SettingsButton", "menu.settings", {300, 220, 200, 50}, [g, leave] {
    leave();
    g->playScreenOptions(2);
  });
  button(e, &s, "FreeCashButton", "menu.free_cash", {300, 340, 200, 50}, [g] { g->CallVideoAds(); });
  button(e, &s, "FacebookButton", "menu2.facebook", {20, 420, 170, 45}, [g] { g->playScreenOptions(0); });
  button(e, &s, "ShareButton", "menu.share", {210, 420, 170, 45}, [g] { g->playScreenOptions(1); });
  button(e, &s, "InstagramButton", "menu2.instagram", {420, 420, 170, 45}, [g] { g->playScreenOptions(5); });
  button(e, &s, "TwitterButton", "menu2.twitter", {610, 420, 170, 45}, [g] { g->playScreenOptions(6); });
  // This menu's play-screen actions have no quit: its exit button asks the platform directly. Drawn under the
  // other buttons, so the keyboard's first focus (the top-most of them) is Play and not Exit.
  button(e, &s, "ExitButton", "menu.exit", {640, 30, 140, 45}, [g] {
    g->buttonClick();
    g->ExitGame();
  }, 9);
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

void buildSettingsScreen(Engine& e, Menu& m, Ref<Menu> g, ChangeLanguage& language) {
  Object& s = panel(e, nullptr, "SettingsScreen", {100, 40, 600, 410}, kBackdrop);
  m.settingsScreenCanvas = &s;
  label(e, &s, "SettingsTitle", "menu.settings", {120, 50, 300, 36}, 26);
  m.TotalSettingGameCoins = &cashCounter(e, s, "SettingsCash", {520, 50, 170, 36});
  label(e, &s, "MusicCaption", "settings.music", {120, 105, 160, 30});
  m.musicSlider = &slider(e, s, "MusicSlider", {300, 110, 250, 20}, [g] { g->musicController(); });
  label(e, &s, "SoundCaption", "settings.sound", {120, 145, 160, 30});
  m.soundSlider = &slider(e, s, "SoundSlider", {300, 150, 250, 20}, [g] { g->soundController(); });

  label(e, &s, "GraphicsCaption", "settings.graphics", {120, 190, 160, 30});
  const char* names[3] = {"LowQuality", "MediumQuality", "HighQuality"};
  const char* terms[3] = {"settings.low", "settings.medium", "settings.high"};
  ObjectRef* indicators[3] = {&m.lowQualityActiveIndicator, &m.mediumQualityActiveIndicator,
                              &m.highQualityActiveIndicator};
  for (int q = 0; q < 3; ++q) {
    const float x = 300.0f + 130.0f * static_cast<float>(q);
    Button& b = button(e, &s, std::string(names[q]) + "Button", terms[q], {x, 190, 120, 40},
                       [g, q] { g->QualityElements(q); });
    Object& mark = panel(e, &b.gameObject(), std::string(names[q]) + "Indicator", {x, 232, 120, 6}, kMarker, 11);
    mark.setActive(e.app().qualityLevel() == q);
    *indicators[q] = &mark;
  }

  buildSwitch(e, s, "SoundSwitch", prefs::Sound, "settings.sound_switch", {120, 260, 260, 45}, m.soundOnOff,
              [g] { g->switchSoundStatus(); });
  buildSwitch(e, s, "MusicSwitch", prefs::Music, "settings.music_switch", {400, 260, 260, 45}, m.musicOnOff,
              [g] { g->switchMusicStatus(); });
  label(e, &s, "LanguageCaption", "settings.language", {120, 325, 160, 40});
  Ref<ChangeLanguage> lang(&language);
  button(e, &s, "LanguageButton", "settings.language_name", {300, 325, 210, 45},
         [lang] { lang->ChangeCurrentLanguage(); });
  Engine* engine = &e;
  button(e, &s, "FullscreenButton", "settings.fullscreen", {525, 325, 160, 45},
         [engine] { toggleFullscreen(*engine); });
  button(e, &s, "SettingsBack", "common.back", {120, 390, 120, 45}, [g] { g->setting_back(); });
  buildAccessScreen(e, s, {250, 390, 140, 45});
  // The game's own: the best run's ghost beside the player while a level is driven again.
  ui::onOffSwitch(e, &s, "GhostSwitch", prefs::Ghost, "settings.ghost_switch", {550, 390, 135, 45},
                  [] { prefs::Ghost.set(BestRunGhost::enabled() ? 1 : 0); });
  buildControlsScreen(e, s, {400, 390, 140, 45});
  s.setActive(false);
}

void buildLevelScreen(Engine& e, Menu& m, Ref<Menu> g) {
  Object& s = e.createObject("LevelScreen");
  m.levelScreenCanvas = &s;
  panel(e, &s, "LevelBackdrop", {0, 0, 800, 480}, kBackdrop, -1);
  label(e, &s, "LevelsTitle", "levels.title", {20, 15, 300, 40}, 28);
  m.TotalGameCoins = &cashCounter(e, s, "LevelsCash", {580, 15, 200, 40});

  // A notice for a tap on a lock; it goes by itself.
  Object& notice = panel(e, &s, "LockedNotice", {200, 340, 400, 55}, kNotice, 30);
  label(e, &notice, "LockedNoticeText", "levels.locked_notice", {210, 345, 380, 45}, 18);
  notice.addComponent<TimedSteps>().add(2.0, [nr = ObjectRef(&notice)] { nr->setActive(false); });
  notice.setActive(false);
  ObjectRef noticeRef(&notice);

  // Two rows of seven tiles; a lock cover sits on each until the level is unlocked.
  Object& grid = e.createObject("LevelGrid", &s);
  for (int i = 0; i < kMenu1LevelCount; ++i) {
    const float x = 40.0f + 105.0f * static_cast<float>(i % 7);
    const float y = 70.0f + 95.0f * static_cast<float>(i / 7);
    const std::string n = std::to_string(i + 1);
    Button& tile = button(e, &grid, "Level" + n, "", {x, y, 90, 80}, [g, i] { g->selectLevel(i); });
    valueText(e, &tile.gameObject(), "Number", n, {x + 30, y + 20, 40, 40}, 30).order = 11;
    Object& marker = panel(e, &tile.gameObject(), "Level" + n + "Selected", {x - 5, y - 5, 100, 90}, kMarker, 9);
    marker.setActive(false);
    Object& cover = panel(e, &grid, "Level" + n + "Cover", {x, y, 90, 80}, kLock, 15);
    label(e, &cover, "LockedText", "common.locked", {x, y + 25, 90, 30}, 14);
    // The cover takes a finger's tap as a locked button would: it says how to open the level.
    auto& coverTap = cover.addComponent<Button>();
    coverTap.rect = {x, y, 90, 80};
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
  // A thin, fixed handle: the grid does not scroll, the bar only shows where the list ends.
  Object& scroll = e.createObject("LevelScrollbar", &grid);
  auto& bar = scroll.addComponent<Scrollbar>();
  bar.rect = {40, 255, 720, 10};
  bar.interactable = false;
  scroll.addComponent<fakeScrollBar>();

  // Free roam: a tile under its own lock (`lvl11`), lifted for good by the unlock button; the tile opens the
  // free-roam screen.
  FreeRoamMenu& freeRoam = buildFreeRoamScreen(e, s, g);
  m.highestLevel = kFreeRoamLevel;
  Ref<FreeRoamMenu> fr(&freeRoam);
  button(e, &s, "FreeRoamTile", "menu.free_roam", {40, 280, 200, 50}, [fr] { fr->open(); }, 5);
  Object& roamCover = panel(e, &s, "FreeRoamCover", {40, 280, 200, 50}, kLock, 15);
  auto& unlocker = roamCover.addComponent<Unlockingfreeroam>();
  unlocker.unlock = "freeroam";
  Ref<Unlockingfreeroam> u(&unlocker);
  ObjectRef coverRef(&roamCover);
  button(e, &roamCover, "FreeRoamUnlock", "menu2.unlock", {250, 285, 120, 40}, [u, coverRef] {
    u->UnLocking();
    coverRef->setActive(false);
  }, 16);
  m.lvl11 = &roamCover;

  label(e, &s, "MissionCaption", "levels.mission", {400, 280, 120, 30});
  m.levelNumberText = &valueText(e, &s, "LevelNumber", "", {530, 280, 230, 30}, 20);
  m.levelSelectionText = &label(e, &s, "MissionText", "menu2.mission_1", {400, 315, 360, 70}, 16);
  button(e, &s, "LevelsBack", "common.back", {40, 400, 180, 55}, [g] { g->levelScreenOption(1); });
  button(e, &s, "LevelsPlay", "menu.play", {580, 400, 180, 55}, [g] { g->levelScreenOption(0); });
  s.setActive(false);
}

void buildShowroom(Engine& e, Menu& m, Ref<Menu> g) {
  Object& s = e.createObject("ShowroomScreen");
  m.vehicleSelectionCanvas = &s;
  label(e, &s, "ShowroomTitle", "showroom.title", {20, 20, 250, 40}, 28);
  m.TotalGarageGameCoins = &cashCounter(e, s, "GarageCash", {580, 20, 200, 40});
  m.vehicleNameText = &valueText(e, &s, "VehicleName", "", {300, 70, 200, 40}, 28);

  Object& stats = panel(e, &s, "Stats", {20, 110, 260, 150}, kBackdrop);
  const char* captions[3] = {"showroom.top_speed", "showroom.acceleration", "showroom.handling"};
  const char* names[3] = {"TopSpeed", "Acceleration", "Handling"};
  Ref<Text>* values[3] = {&m.topSpeedPlaceHolder, &m.accelerationPlaceHolder, &m.handlingPlaceHolder};
  Ref<Image>* bars[3] = {&m.SpeedHandling, &m.AccelerationHandling, &m.TiltHandling};
  for (int k = 0; k < 3; ++k) {
    const float y = 118.0f + 46.0f * static_cast<float>(k);
    label(e, &stats, std::string(names[k]) + "Caption", captions[k], {30, y, 160, 24}, 16);
    *values[k] = &valueText(e, &stats, std::string(names[k]) + "Value", "", {200, y, 60, 24}, 16);
    *bars[k] = &bar(e, stats, std::string(names[k]) + "Bar", {30, y + 26, 230, 10});
  }

  menu::buildShowroomControls(e, s, m, g, 280);
  label(e, &s, "FleetNotice", "fleet.bus", {230, 110, 340, 30}, 18).gameObject().addComponent<FleetNotice>();
  s.setActive(false);
}

void buildCoversAndNotices(Engine& e, Menu& m, Ref<Menu> g) {
  Object& loading = panel(e, nullptr, "LoadingScreen", {0, 0, 800, 480}, kCover, 100);
  label(e, &loading, "LoadingText", "common.loading", {300, 180, 200, 40}, 24).order = 101;
  m.LoadingCounter = &valueText(e, &loading, "LoadingCounter", "0%", {350, 230, 100, 40}, 24);
  m.LoadingCounter->order = 101;
  Object& icon = panel(e, &loading, "LoadingIcon", {380, 290, 40, 40}, {1, 1, 1, 1}, 101);
  icon.getComponent<Image>()->sprite = makeSprite("loading_icon");
  icon.addComponent<LoadinIconRotate>();
  m.loadingScrenCanvas = &loading;
  loading.setActive(false);
  m.truck = makeSprite("loading_truck");
  m.blackBG = makeSprite("loading_bar_background");
  m.blueBG = makeSprite("loading_bar_fill");

  Object& offline = panel(e, nullptr, "NoInternetCanvas", {250, 180, 300, 120}, kNotice, 90);
  label(e, &offline, "NoInternetText", "common.no_internet", {260, 190, 280, 50}).order = 91;
  button(e, &offline, "NoInternetClose", "common.ok", {330, 245, 140, 45}, [g] { g->DisableNoInternetPanel(); }, 92);
  offline.setActive(false);
  m.NoInternetCanvas = &offline;

  Object& added = panel(e, nullptr, "CashAddedEffect", {250, 190, 300, 110}, kNotice, 85);
  label(e, &added, "CashAddedText", "menu.cash_added", {260, 200, 280, 45}, 24).order = 86;
  ObjectRef addedRef(&added);
  button(e, &added, "CashAddedOk", "common.ok", {330, 250, 140, 40}, [addedRef] { addedRef->setActive(false); }, 87);
  added.setActive(false);
  m.CashAddedEffect = &added;
}


}  // namespace

void buildMainMenu1Scene(Engine& e) {
  // The controller's object is built inactive and shown last, once every field is set.
  Object& root = e.createObject("MainMenu1");
  root.setActive(false);
  root.addComponent<AudioSource>();  // the clicks play on it
  auto& m = root.addComponent<MainMenuScript1>();
  Ref<MainMenuScript1> g(&m);
  m.click = makeClip("button_click", 0.2);
  m.facebooklink = "https://social.example.invalid/wildhaul";
  m.sharelink = "https://share.example.invalid/?text=Wild%20Haul";
  m.instagramLink = "https://photos.example.invalid/wildhaul";
  m.twitterLink = "https://posts.example.invalid/wildhaul";

  Object& music = e.createObject("MenuMusic");
  music.setActive(false);
  auto& bg = music.addComponent<AudioSource>();
  bg.clip = makeClip("menu_music", 120);
  bg.loop = true;
  bg.playOnAwake = true;
  m.bgMusic = &bg;
  music.setActive(true);

  auto& language = e.createObject("Language").addComponent<ChangeLanguage>();

  Object& menuCamera = cameraAt(e, "MenuCamera", {-9, 4, -11}, {0, 1.5f, 0}, 0);
  m.camera = &menuCamera;
  m.pos = menuCamera.transform().position();
  m.rot = menuCamera.transform().eulerAngles();
  Object& standCamera = cameraAt(e, "ShowroomCamera", kStand + Vec3(0, 5, -16), kStand + Vec3(0, 1.5f, 0), 1);
  standCamera.setActive(false);
  m.vehicleRotationCamera = &standCamera;

  buildPaintBus(e, m);
  buildVehicleStand(e, m);
  buildPlayScreen(e, m, g);
  buildSettingsScreen(e, m, g, language);
  buildLevelScreen(e, m, g);
  buildShowroom(e, m, g);
  menu::buildViewToggle(e, g);
  menu::buildTutorialEntries(e, *m.playScreenCanvas, *m.levelScreenCanvas, m, g);
  buildCoversAndNotices(e, m, g);
  // The menu's own interstitial comes from the controller five seconds in: none when the menu opens.
  buildMenuAdObject(e, menu_ads::AdCompany::none);
  root.setActive(true);
}

void registerMainMenu1Scene(Engine& engine) {
  engine.addScene("MainMenu1", buildMainMenu1Scene, SceneIndex::MainMenu1);
}

}  // namespace wh
