/*
 * Assembles the screens that both main menus share and hands their parts to the controller. A row
 * of the layout tables, picked by MenuKind, gives the positions; the screens, texts and sliders
 * are stored in MenuControllerBase members. Control comes back through button, slider and switch
 * callbacks, which hold the controller by Ref where they need it. buildMenuBasics comes before
 * buildSettingsScreen, which takes its language component. finishMenu comes last, because it
 * dereferences the play and level screens that buildPlayScreen and buildLevelFrame stored, and
 * then activates the controller's object.
 */
#include "content/menu/MenuScreens.h"

#include "content/menu/AccessScreen.h"
#include "content/menu/ControlsScreen.h"
#include "content/menu/FleetNotice.h"
#include "content/menu/MenuAdObject.h"
#include "content/menu/MenuParts.h"
#include "content/menu/TimedSteps.h"
#include "content/ui/UiBuilder.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/ui/DragArea.h"
#include "game/localization/ChangeLanguage.h"
#include "game/menu/DisplaySettings.h"
#include "game/menu/MenuControllerBase.h"
#include "game/vehicle/RoatateCamera.h"
#include "game/play/BestRunGhost.h"

namespace wh::menu {

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;

namespace {

// Where each menu puts what both build: one row per menu, the first menu's first.
const UIRect kTitle[2] = {{250, 40, 300, 60}, {250, 30, 300, 60}};
// The action codes belong to one menu and are not shared between them: 5 is the rating button in
// the first menu and Instagram in the second, 6 is exit in the first and Twitter in the second.
// Only 2 (settings) and 4 (play) must mean the same in both, because buildPlayScreen tests for
// them without looking at the menu.
const PlayEntry kPlayButtons[] = {
    {MenuKind::First, "PlayButton", "menu.play", {300, 160, 200, 60}, 4},
    {MenuKind::First, "SettingsButton", "menu.settings", {300, 230, 200, 50}, 2},
    {MenuKind::First, "FreeCash", "menu.free_cash", {300, 290, 200, 50}, kVideoAction},
    {MenuKind::First, "ExitButton", "menu.exit", {300, 350, 200, 50}, 6},
    {MenuKind::First, "FacebookButton", "menu.follow", {20, 420, 170, 45}, 0},
    {MenuKind::First, "ShareButton", "menu.share", {210, 420, 170, 45}, 1},
    {MenuKind::First, "MoreGamesButton", "menu.more_games", {420, 420, 170, 45}, 3},
    {MenuKind::First, "RateUsButton", "rate.button", {610, 420, 170, 45}, 5},
    {MenuKind::Second, "PlayButton", "menu.play", {300, 150, 200, 60}, 4},
    {MenuKind::Second, "SettingsButton", "menu.settings", {300, 220, 200, 50}, 2},
    {MenuKind::Second, "FreeCashButton", "menu.free_cash", {300, 340, 200, 50}, kVideoAction},
    {MenuKind::Second, "FacebookButton", "menu2.facebook", {20, 420, 170, 45}, 0},
    {MenuKind::Second, "ShareButton", "menu.share", {210, 420, 170, 45}, 1},
    {MenuKind::Second, "InstagramButton", "menu2.instagram", {420, 420, 170, 45}, 5},
    {MenuKind::Second, "TwitterButton", "menu2.twitter", {610, 420, 170, 45}, 6},
};
// panel; title, music, sound and graphics rows; sound and music switches; language and bottom rows.
const SettingsLayout kSettings[2] = {
    {{100, 50, 600, 390}, 60, 120, 165, 210, {120, 280, 210, 45}, {350, 280, 210, 45}, 335, 385},
    {{100, 40, 600, 410}, 50, 105, 145, 190, {120, 260, 260, 45}, {400, 260, 260, 45}, 325, 390},
};
// title row; locked notice and its text.
const LevelFrameLayout kLevelFrame[2] = {
    {20, {200, 310, 400, 60}, {210, 315, 380, 50}},
    {15, {200, 340, 400, 55}, {210, 345, 380, 45}},
};
// panel; first row, row step, caption width, row height, font size, value x; arrows' height.
const StatsLayout kStats[2] = {
    {{20, 110, 240, 130}, 120, 40, 150, 30, 18, 190, 260},
    {{20, 110, 260, 150}, 118, 46, 160, 24, 16, 200, 280},
};
// loading text's height; reward effect and its text.
const CoversLayout kCovers[2] = {
    {200, {250, 200, 300, 80}, {260, 215, 280, 50}},
    {180, {250, 190, 300, 110}, {260, 200, 280, 45}},
};

// The enum's value is the row index, so the first menu's row must come first in each table, and a
// further menu would need a new row in all of them.
template <class T>
const T& of(const T (&table)[2], MenuKind kind) {
  return table[static_cast<int>(kind)];
}

}  // namespace

// `rect` spans caption and number together: 90 for the caption, a gap of 5, the rest for the
// number. The settings counter at x 520, 170 wide, puts its caption at 520 to 610 and its number
// at 615 to 690, so a width of 95 or less leaves no room for the number.
Text& cashCounter(Engine& e, Object& parent, const std::string& name, UIRect rect) {
  label(e, &parent, name + "Caption", "common.cash", {rect.x, rect.y, 90, rect.h});
  return valueText(e, &parent, name, "0", {rect.x + 95, rect.y, rect.w - 95, rect.h}, 20);
}

// The listener drops the new value, so `changed` has to read it from the slider if it needs it.
// `changed` is called unchecked and must not be empty.
Slider& slider(Engine& e, Object& parent, const std::string& name, UIRect rect, std::function<void()> changed) {
  Object& o = e.createObject(name, &parent);
  auto& s = o.addComponent<Slider>();
  s.rect = rect;
  s.order = 10;
  s.onValueChanged.addListener([changed](float) { changed(); });
  return s;
}

ChangeLanguage& buildMenuBasics(Engine& e, MenuControllerBase& m) {
  m.facebooklink = "https://social.example.invalid/wildhaul";
  m.sharelink = "https://share.example.invalid/?text=Wild%20Haul";
  m.click = makeClip("button_click", 0.2);
  Object& music = e.createObject("MenuMusic");
  // The object is inactive while its source is set up, so playOnAwake takes effect at the
  // activation below, when the clip, the loop flag and the controller's bgMusic are already in
  // place.
  music.setActive(false);
  auto& bg = music.addComponent<AudioSource>();
  bg.clip = makeClip("menu_music", 120);
  bg.loop = true;
  bg.playOnAwake = true;
  m.bgMusic = &bg;
  music.setActive(true);
  return e.createObject("Language").addComponent<ChangeLanguage>();
}

// Fills the play screen from the rows of kPlayButtons that belong to `kind`. The screen is
// returned active, while the settings, the showroom and the notices end hidden.
Object& buildPlayScreen(Engine& e, MenuControllerBase& m, MenuKind kind, std::function<void()> leaving) {
  Ref<MenuControllerBase> g(&m);
  Object& s = e.createObject("PlayScreen");
  m.playScreenCanvas = &s;
  valueText(e, &s, "Title", "Wild Haul", of(kTitle, kind), 40);
  for (const PlayEntry& entry : kPlayButtons) {
    if (entry.menu != kind) continue;
    // An empty `leaving` makes this false for all buttons, so the callback never calls an empty
    // function.
    const int action = entry.action;
    // Opening the settings or the level screen leaves the play screen: the menu's own look resets first.
    const bool leaves = leaving && (action == 2 || action == 4);
    button(e, &s, entry.name, entry.term, entry.rect, [g, action, leaves, leaving] {
      // kVideoAction is no playScreenOptions code, so it branches off here and never reaches that
      // call.
      if (action == kVideoAction) return g->CallVideoAds();
      // The reset runs first, while the play screen is still the current one; playScreenOptions
      // then acts on the button's code.
      if (leaves) leaving();
      g->playScreenOptions(action);
    });
  }
  return s;
}

// Builds the panel from top to bottom and stores its counter and sliders in the controller.
// `graphics` is called unchecked, so each menu has to pass one; only `makeSwitch` may be empty.
void buildSettingsScreen(Engine& e, MenuControllerBase& m, ChangeLanguage& language, MenuKind kind,
                         const std::function<void(Object& screen, float y)>& graphics,
                         const SwitchBuilder& makeSwitch) {
  const SettingsLayout& layout = of(kSettings, kind);
  Ref<MenuControllerBase> g(&m);
  Object& s = panel(e, nullptr, "SettingsScreen", layout.panel, kBackdrop);
  m.settingsScreenCanvas = &s;
  label(e, &s, "SettingsTitle", "menu.settings", {120, layout.titleY, 300, 36}, 26);
  m.TotalSettingGameCoins = &cashCounter(e, s, "SettingsCash", {520, layout.titleY, 170, 36});
  label(e, &s, "MusicCaption", "settings.music", {120, layout.musicY, 160, 30});
  // The slider is 20 high and starts 5 below the 30 high caption, so both are centred on the same
  // line, 15 below the row's y.
  m.musicSlider = &slider(e, s, "MusicSlider", {300, layout.musicY + 5, 250, 20}, [g] { g->musicController(); });
  label(e, &s, "SoundCaption", "settings.sound", {120, layout.soundY, 160, 30});
  m.soundSlider = &slider(e, s, "SoundSlider", {300, layout.soundY + 5, 250, 20}, [g] { g->soundController(); });
  label(e, &s, "GraphicsCaption", "settings.graphics", {120, layout.graphicsY, 160, 30});
  graphics(s, layout.graphicsY);
  // Captures the engine by reference because this builder is used only within this call; the
  // callbacks handed to the buttons live longer and take a Ref or a pointer by value.
  const SwitchBuilder plain = [&e](Object& screen, const std::string& name, const prefs::IntKey& key,
                                   const std::string& term, UIRect rect, std::function<void()> onSwitch) {
    ui::onOffSwitch(e, &screen, name, key, term, rect, std::move(onSwitch));
  };
  // Binds to one of the two builders without copying it. Both outlive the two calls below.
  const SwitchBuilder& build = makeSwitch ? makeSwitch : plain;
  build(s, "SoundSwitch", prefs::Sound, "settings.sound_switch", layout.soundSwitch, [g] { g->switchSoundStatus(); });
  build(s, "MusicSwitch", prefs::Music, "settings.music_switch", layout.musicSwitch, [g] { g->switchMusicStatus(); });
  label(e, &s, "LanguageCaption", "settings.language", {120, layout.languageY, 160, 40});
  Ref<ChangeLanguage> lang(&language);
  button(e, &s, "LanguageButton", "settings.language_name", {300, layout.languageY, 210, 45},
         [lang] { lang->ChangeCurrentLanguage(); });
  Engine* engine = &e;
  button(e, &s, "FullscreenButton", "settings.fullscreen", {525, layout.languageY, 160, 45},
         [engine] { toggleFullscreen(*engine); });
  // The bottom row holds four controls 10 apart: back from 120 to 240, access from 250 to 390,
  // controls from 400 to 540 and the ghost switch from 550 to 685. Widening one means moving its
  // neighbours, and the panel ends at 700.
  button(e, &s, "SettingsBack", "common.back", {120, layout.bottomY, 120, 45}, [g] { g->setting_back(); });
  buildAccessScreen(e, s, {250, layout.bottomY, 140, 45});
  // The game's own: the best run's ghost beside the player while a level is driven again.
  ui::onOffSwitch(e, &s, "GhostSwitch", prefs::Ghost, "settings.ghost_switch", {550, layout.bottomY, 135, 45},
                  [] { prefs::Ghost.set(BestRunGhost::enabled() ? 1 : 0); });
  buildControlsScreen(e, s, {400, layout.bottomY, 140, 45});
  // Hidden only when complete; the controller reaches it through settingsScreenCanvas.
  s.setActive(false);
}

// Returns the screen still active, so that the menu can add its own level entries;
// finishLevelScreen then adds the bottom buttons and hides it. `notice` receives the hidden
// notice, which the menu activates when a locked level is tapped.
Object& buildLevelFrame(Engine& e, MenuControllerBase& m, MenuKind kind, ObjectRef& notice) {
  const LevelFrameLayout& layout = of(kLevelFrame, kind);
  Object& s = e.createObject("LevelScreen");
  m.levelScreenCanvas = &s;
  // Order -1 puts the backdrop below the elements the menu adds later at the usual order.
  panel(e, &s, "LevelBackdrop", {0, 0, 800, 480}, kBackdrop, -1);
  label(e, &s, "LevelsTitle", "levels.title", {20, layout.titleY, 300, 40}, 28);
  m.TotalGameCoins = &cashCounter(e, s, "LevelsCash", {580, layout.titleY, 200, 40});
  // A notice for a tap on a locked level; it goes by itself.
  Object& box = panel(e, &s, "LockedNotice", layout.notice, kNotice, 30);
  label(e, &box, "LockedNoticeText", "levels.locked_notice", layout.noticeText, 18);
  // The step stays registered, so it hides the notice 2 seconds after each activation, not just
  // the first.
  box.addComponent<TimedSteps>().add(2.0, [nr = ObjectRef(&box)] { nr->setActive(false); });
  // Hidden after the step is added: TimedSteps schedules its steps in OnEnable, so the next
  // activation finds this one already there.
  box.setActive(false);
  notice = &box;
  return s;
}

// Call it after the level entries are in place, since it ends by hiding the screen. Both buttons
// keep their own copy of `levelScreenOption`, which must not be empty.
void finishLevelScreen(Engine& e, Object& screen, std::function<void(int)> levelScreenOption) {
  button(e, &screen, "LevelsBack", "common.back", {40, 400, 180, 55}, [levelScreenOption] { levelScreenOption(1); });
  button(e, &screen, "LevelsPlay", "menu.play", {580, 400, 180, 55}, [levelScreenOption] { levelScreenOption(0); });
  screen.setActive(false);
}

void turnUnderADrag(Object& vehicle) {
  auto& byHand = vehicle.addComponent<RoatateCamera>();
  byHand.upright = true;
  // Only the sign changes; the speed stays at the component's default.
  byHand.senstivity = -byHand.senstivity;  // a drag to the right brings the far side round to the right
}

// Fills the controller's showroom members and leaves the screen hidden. The name and the three
// statistics start as empty texts, to be filled once a vehicle is shown.
Object& buildShowroom(Engine& e, MenuControllerBase& m, MenuKind kind,
                      const std::function<void(Object& stats, int k, float y)>& row) {
  const StatsLayout& layout = of(kStats, kind);
  Ref<MenuControllerBase> g(&m);
  Object& s = e.createObject("ShowroomScreen");
  m.vehicleSelectionCanvas = &s;
  label(e, &s, "ShowroomTitle", "showroom.title", {20, 20, 250, 40}, 28);
  m.TotalGarageGameCoins = &cashCounter(e, s, "GarageCash", {580, 20, 200, 40});
  m.vehicleNameText = &valueText(e, &s, "VehicleName", "", {300, 70, 200, 40}, 28);
  // Where the vehicle stands on screen, between the arrows and above the bottom row: a finger drawn across it
  // turns the vehicle. Under everything else of the screen, so the buttons and panels keep their taps.
  auto& turn = e.createObject("VehicleTurnArea", &s).addComponent<DragArea>();
  // Covers x 90 to 710 and y 100 to 400, so it lies under the statistics panel as well; order -1
  // decides who gets the tap there.
  turn.rect = {90, 100, 620, 300};
  turn.order = -1;

  Object& stats = panel(e, &s, "Stats", layout.panel, kBackdrop);
  const char* captions[3] = {"showroom.top_speed", "showroom.acceleration", "showroom.handling"};
  const char* names[3] = {"TopSpeed", "Acceleration", "Handling"};
  // The three arrays run in parallel: index k must mean the same statistic in all of them.
  // Pointers to the controller's members let the loop assign them like the rest.
  Ref<Text>* values[3] = {&m.topSpeedPlaceHolder, &m.accelerationPlaceHolder, &m.handlingPlaceHolder};
  for (int k = 0; k < 3; ++k) {
    // The first menu's rows fall at 120, 160 and 200, the second's at 118, 164 and 210. The last
    // row ends at 230 and 234, inside panels that end at 240 and 260.
    const float y = layout.firstY + layout.rowStep * static_cast<float>(k);
    label(e, &stats, std::string(names[k]) + "Caption", captions[k], {30, y, layout.captionWidth, layout.rowHeight},
          layout.fontSize);
    *values[k] = &valueText(e, &stats, std::string(names[k]) + "Value", "", {layout.valueX, y, 60, layout.rowHeight},
                            layout.fontSize);
    // Runs after the row's caption and value exist, with the same y, so what the menu adds lines
    // up with them.
    if (row) row(stats, k, y);
  }

  // The arrows' height comes from the menu's row, because the second menu's taller panel pushes
  // them from 260 down to 280.
  Object& price = buildShowroomControls(e, s, m, g, layout.arrowY);
  label(e, &s, "FleetNotice", "fleet.bus", {230, 110, 340, 30}, 18).gameObject().addComponent<FleetNotice>();
  s.setActive(false);
  return price;
}

// The orders stack what may be open at once: the reward effect at 85, the offline notice at 90,
// the quit dialog at 95 and the loading screen at 100, over all of them. Texts and buttons take an
// order one or two above their own panel, so they are not hidden behind it.
Object& buildCoversAndNotices(Engine& e, MenuControllerBase& m, MenuKind kind) {
  const CoversLayout& layout = of(kCovers, kind);
  Ref<MenuControllerBase> g(&m);
  const float y = layout.loadingTextY;
  Object& loading = panel(e, nullptr, "LoadingScreen", {0, 0, 800, 480}, kCover, 100);
  label(e, &loading, "LoadingText", "common.loading", {300, y, 200, 40}, 24).order = 101;
  // The percentage sits 50 below the loading text: at 250 in the first menu, at 230 in the second.
  m.LoadingCounter = &valueText(e, &loading, "LoadingCounter", "0%", {350, y + 50, 100, 40}, 24);
  m.LoadingCounter->order = 101;
  m.loadingScrenCanvas = &loading;
  loading.setActive(false);

  Object& offline = panel(e, nullptr, "NoInternetCanvas", {250, 180, 300, 120}, kNotice, 90);
  label(e, &offline, "NoInternetText", "common.no_internet", {260, 190, 280, 50}).order = 91;
  button(
      e, &offline, "NoInternetClose", "common.ok", {330, 245, 140, 45}, [g] { g->DisableNoInternetPanel(); }, 92);
  offline.setActive(false);
  m.NoInternetCanvas = &offline;

  Object& added = panel(e, nullptr, "CashAddedEffect", layout.cashAdded, kNotice, 85);
  label(e, &added, "CashAddedText", "menu.cash_added", layout.cashAddedText, 24).order = 86;
  added.setActive(false);
  m.CashAddedEffect = &added;
  // Nothing here hides the effect again once it is shown; the caller has to add that.
  return added;
}

// The back key's question on the play screen, over everything but the covers; its dimmed backdrop takes the taps
// meant for the screen below, and the keyboard's focus starts on "no".
void buildQuitDialog(Engine& e, MenuControllerBase& m) {
  Ref<MenuControllerBase> g(&m);
  Object& quit = panel(e, nullptr, "QuitDialog", {0, 0, 800, 480}, {0, 0, 0, 0.6f}, 95);
  // The box hangs below the backdrop's object, so switching `quit` shows or hides the whole
  // dialog.
  Object& box = panel(e, &quit, "QuitBox", {220, 150, 360, 170}, kNotice, 96);
  label(e, &box, "QuitText", "menu.quit_confirm", {235, 165, 330, 70}, 22).order = 97;
  button(
      e, &box, "QuitNo", "common.no", {240, 255, 150, 45}, [g] { g->closeQuitDialog(); }, 97);
  button(
      e, &box, "QuitYes", "common.yes", {410, 255, 150, 45},
      [g] {
        g->buttonClick();
        g->ExitGame();
      },
      97);
  quit.setActive(false);
  m.quitDialog = &quit;
}

// Needs the play and level screens, whose pointers are dereferenced unchecked, so buildPlayScreen
// and buildLevelFrame must have run on the same controller.
void finishMenu(Engine& e, MenuControllerBase& m, Object& root, menu_ads::AdCompany ad) {
  Ref<MenuControllerBase> g(&m);
  buildQuitDialog(e, m);
  buildViewToggle(e, g);
  buildTutorialEntries(e, *m.playScreenCanvas, *m.levelScreenCanvas, m, g);
  buildMenuAdObject(e, ad);
  // Last, so that the components on the controller's object become active with the dialog, the
  // toggle and the tutorial entries already built.
  root.setActive(true);
}

}  // namespace wh::menu
