#include "content/menu/FleetNotice.h"
#include "content/menu/MainMenuScene.h"

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/menu/ControlsScreen.h"
#include "content/menu/ScrollContent.h"
#include "content/menu/LevelObjectiveLine.h"
#include "content/menu/ShowWhileLocked.h"
#include "content/menu/TimedSteps.h"
#include "content/menu/MenuAdObject.h"
#include "content/menu/AccessScreen.h"
#include "content/menu/MenuParts.h"
#include "content/ui/UiBuilder.h"
#include "content/models/SceneryModels.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"
#include "game/ads/AdsManager.h"
#include "game/ads/menu_ads.h"
#include "game/localization/ChangeLanguage.h"
#include "game/menu/DisplaySettings.h"
#include "game/play/BestRunGhost.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/RotateVehicle.h"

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


// The row of parked vehicles the camera slides along, one stop per vehicle.
const std::vector<float> kCameraStops{-50, -30, -10, 10, 30, 50};
// Statistics shown in the showroom, in showroom order.
const std::vector<int> kTopSpeed{90, 80, 85, 88, 100, 75};
const std::vector<int> kAcceleration{70, 60, 65, 75, 85, 55};
const std::vector<int> kHandling{80, 65, 55, 70, 90, 50};

Object& pose(Engine& e, const std::string& name, Vec3 at, Vec3 lookAt) {
  Object& o = e.createObject(name);
  o.transform().setPosition(at);
  o.transform().lookAt(lookAt);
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

void buildPlayScreen(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g) {
  Object& s = e.createObject("PlayScreen");
  m.playScreenCanvas = &s;
  valueText(e, &s, "Title", "Wild Haul", {250, 40, 300, 60}, 40);
  button(e, &s, "PlayButton", "menu.play", {300, 160, 200, 60}, [g] { g->playScreenOptions(4); });
  button(e, &s, "SettingsButton", "menu.settings", {300, 230, 200, 50}, [g] { g->playScreenOptions(2); });
  button(e, &s, "FreeCash", "menu.free_cash", {300, 290, 200, 50}, [g] { g->CallVideoAds(); });
  button(e, &s, "ExitButton", "menu.exit", {300, 350, 200, 50}, [g] { g->playScreenOptions(6); });
  button(e, &s, "FacebookButton", "menu.follow", {20, 420, 170, 45}, [g] { g->playScreenOptions(0); });
  button(e, &s, "ShareButton", "menu.share", {210, 420, 170, 45}, [g] { g->playScreenOptions(1); });
  button(e, &s, "MoreGamesButton", "menu.more_games", {420, 420, 170, 45}, [g] { g->playScreenOptions(3); });
  button(e, &s, "RateUsButton", "rate.button", {610, 420, 170, 45}, [g] { g->playScreenOptions(5); });
}

void buildSettingsScreen(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g, ChangeLanguage& language) {
  Object& s = panel(e, nullptr, "SettingsScreen", {100, 50, 600, 390}, kBackdrop);
  m.settingsScreenCanvas = &s;
  label(e, &s, "SettingsTitle", "menu.settings", {120, 60, 300, 36}, 26);
  m.TotalSettingGameCoins = &cashCounter(e, s, "SettingsCash", {520, 60, 170, 36});
  label(e, &s, "MusicCaption", "settings.music", {120, 120, 160, 30});
  m.musicSlider = &slider(e, s, "MusicSlider", {300, 125, 250, 20}, [g] { g->musicController(); });
  label(e, &s, "SoundCaption", "settings.sound", {120, 165, 160, 30});
  m.soundSlider = &slider(e, s, "SoundSlider", {300, 170, 250, 20}, [g] { g->soundController(); });
  label(e, &s, "GraphicsCaption", "settings.graphics", {120, 210, 160, 30});
  m.graphicsSlider = &slider(e, s, "GraphicsSlider", {300, 215, 250, 20}, [g] { g->graphicsController(); });
  label(e, &s, "GraphicsLow", "settings.low", {290, 240, 90, 24}, 14);
  label(e, &s, "GraphicsMedium", "settings.medium", {385, 240, 90, 24}, 14);
  label(e, &s, "GraphicsHigh", "settings.high", {490, 240, 90, 24}, 14);
  ui::onOffSwitch(e, &s, "SoundSwitch", prefs::Sound, "settings.sound_switch", {120, 280, 210, 45},
                  [g] { g->switchSoundStatus(); });
  ui::onOffSwitch(e, &s, "MusicSwitch", prefs::Music, "settings.music_switch", {350, 280, 210, 45},
                  [g] { g->switchMusicStatus(); });
  label(e, &s, "LanguageCaption", "settings.language", {120, 335, 160, 40});
  Ref<ChangeLanguage> lang(&language);
  button(e, &s, "LanguageButton", "settings.language_name", {300, 335, 210, 45},
         [lang] { lang->ChangeCurrentLanguage(); });
  Engine* engine = &e;
  button(e, &s, "FullscreenButton", "settings.fullscreen", {525, 335, 160, 45},
         [engine] { toggleFullscreen(*engine); });
  button(e, &s, "SettingsBack", "common.back", {120, 385, 120, 45}, [g] { g->setting_back(); });
  buildAccessScreen(e, s, {250, 385, 140, 45});
  // The game's own: the best run's ghost beside the player while a level is driven again.
  ui::onOffSwitch(e, &s, "GhostSwitch", prefs::Ghost, "settings.ghost_switch", {550, 385, 135, 45},
                  [] { prefs::Ghost.set(BestRunGhost::enabled() ? 1 : 0); });
  buildControlsScreen(e, s, {400, 385, 140, 45});
  s.setActive(false);
}

void buildLevelScreen(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g) {
  Object& s = e.createObject("LevelScreen");
  m.levelScreenCanvas = &s;
  panel(e, &s, "LevelBackdrop", {0, 0, 800, 480}, kBackdrop, -1);
  label(e, &s, "LevelsTitle", "levels.title", {20, 20, 300, 40}, 28);
  m.TotalGameCoins = &cashCounter(e, s, "LevelsCash", {580, 20, 200, 40});
  // A notice for a tap on a locked entry; it goes by itself.
  Object& notice = panel(e, &s, "LockedNotice", {200, 310, 400, 60}, kNotice, 30);
  label(e, &notice, "LockedNoticeText", "levels.locked_notice", {210, 315, 380, 50}, 18);
  notice.addComponent<TimedSteps>().add(2.0, [nr = ObjectRef(&notice)] { nr->setActive(false); });
  notice.setActive(false);
  ObjectRef noticeRef(&notice);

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
  button(e, &s, "LevelsBack", "common.back", {40, 400, 180, 55}, [g] { g->levelScreenOption(1); });
  button(e, &s, "LevelsPlay", "menu.play", {580, 400, 180, 55}, [g] { g->levelScreenOption(0); });
  s.setActive(false);
}

void buildShowroom(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g) {
  Object& s = e.createObject("ShowroomScreen");
  m.vehicleSelectionCanvas = &s;
  label(e, &s, "ShowroomTitle", "showroom.title", {20, 20, 250, 40}, 28);
  m.TotalGarageGameCoins = &cashCounter(e, s, "GarageCash", {580, 20, 200, 40});
  m.vehicleNameText = &valueText(e, &s, "VehicleName", "", {300, 70, 200, 40}, 28);

  Object& stats = panel(e, &s, "Stats", {20, 110, 240, 130}, kBackdrop);
  label(e, &stats, "TopSpeedCaption", "showroom.top_speed", {30, 120, 150, 30});
  m.topSpeedPlaceHolder = &valueText(e, &stats, "TopSpeedValue", "", {190, 120, 60, 30});
  label(e, &stats, "AccelerationCaption", "showroom.acceleration", {30, 160, 150, 30});
  m.accelerationPlaceHolder = &valueText(e, &stats, "AccelerationValue", "", {190, 160, 60, 30});
  label(e, &stats, "HandlingCaption", "showroom.handling", {30, 200, 150, 30});
  m.handlingPlaceHolder = &valueText(e, &stats, "HandlingValue", "", {190, 200, 60, 30});

  m.truckPrice = &menu::buildShowroomControls(e, s, m, g, 260);
  label(e, &s, "FleetNotice", "fleet.bus", {230, 110, 340, 30}, 18).gameObject().addComponent<FleetNotice>();
  s.setActive(false);
}

void buildCoversAndNotices(Engine& e, MainMenuScript& m, Ref<MainMenuScript> g) {
  Object& loading = panel(e, nullptr, "LoadingScreen", {0, 0, 800, 480}, kCover, 100);
  label(e, &loading, "LoadingText", "common.loading", {300, 200, 200, 40}, 24).order = 101;
  m.LoadingCounter = &valueText(e, &loading, "LoadingCounter", "0%", {350, 250, 100, 40}, 24);
  m.LoadingCounter->order = 101;
  m.loadingScrenCanvas = &loading;
  loading.setActive(false);

  Object& cover = panel(e, nullptr, "StartLoadingPanel", {0, 0, 800, 480}, kCover, 120);
  label(e, &cover, "StartLoadingText", "common.loading", {300, 220, 200, 40}, 24).order = 121;
  m.StartLoadingPanel = &cover;

  Object& offline = panel(e, nullptr, "NoInternetCanvas", {250, 180, 300, 120}, kNotice, 90);
  label(e, &offline, "NoInternetText", "common.no_internet", {260, 190, 280, 50}).order = 91;
  button(e, &offline, "NoInternetClose", "common.ok", {330, 245, 140, 45}, [g] { g->DisableNoInternetPanel(); }, 92);
  offline.setActive(false);
  m.NoInternetCanvas = &offline;

  // The reward effect: the garage counter catches up after a second, then the effect goes.
  Object& added = panel(e, nullptr, "CashAddedEffect", {250, 200, 300, 80}, kNotice, 85);
  label(e, &added, "CashAddedText", "menu.cash_added", {260, 215, 280, 50}, 24).order = 86;
  added.setActive(false);
  auto& steps = added.addComponent<TimedSteps>();
  ObjectRef addedRef(&added);
  steps.add(1.0, [g] { g->AfterEffect(); });
  steps.add(2.0, [addedRef] { addedRef->setActive(false); });
  m.CashAddedEffect = &added;
}


// The showroom row: the real vehicle templates on display, each on its stage, held still (there is nothing to
// drive them) and turning.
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
  }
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
  m.click = makeClip("button_click", 0.2);
  m.environmentToLoad = "21_EnvironmentLevels";
  m.facebooklink = "https://social.example.invalid/wildhaul";
  m.sharelink = "https://share.example.invalid/?text=Wild%20Haul";
  m.moreappslink = "https://play.example.invalid/store/apps/developer";
  m.RateUsLink = "https://play.example.invalid/store/apps/wildhaul";

  Object& music = e.createObject("MenuMusic");
  music.setActive(false);
  auto& bg = music.addComponent<AudioSource>();
  bg.clip = makeClip("menu_music", 120);
  bg.loop = true;
  bg.playOnAwake = true;
  m.bgMusic = &bg;
  music.setActive(true);

  auto& language = e.createObject("Language").addComponent<ChangeLanguage>();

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

  buildPlayScreen(e, m, g);
  buildSettingsScreen(e, m, g, language);
  buildLevelScreen(e, m, g);
  buildShowroom(e, m, g);
  menu::buildViewToggle(e, g);
  menu::buildTutorialEntries(e, *m.playScreenCanvas, *m.levelScreenCanvas, m, g);
  buildCoversAndNotices(e, m, g);
  buildMenuAdObject(e, menu_ads::AdCompany::AdmobInter);
  root.setActive(true);
}

void registerMainMenuScene(Engine& engine) {
  engine.addScene("MainMenu", buildMainMenuScene, SceneIndex::MainMenu);
}

}  // namespace wh
