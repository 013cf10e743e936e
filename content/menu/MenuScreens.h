#pragma once
// The screens both main menus build, each from its own row of the layout tables (MenuScreens.cpp): the controller's
// sounds and language, the play screen's buttons, the settings panel, the level screen's frame, the showroom and the
// covers and notices. What only one menu has (its graphics control, its switches, its level entries, its stand) it adds
// through the hooks given here.
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"
#include "game/ads/menu_ads.h"

namespace wh {

class ChangeLanguage;
class Engine;
class MenuControllerBase;
class Object;

namespace menu {

/// Which main menu a layout is for.
enum class MenuKind { First = 0, Second = 1 };

/// A play-screen button of one menu: `action` is its `playScreenOptions` code, or kVideoAction for the video reward.
struct PlayEntry {
  MenuKind menu;
  const char* name;
  const char* term;
  UIRect rect;
  int action;
};
inline constexpr int kVideoAction = -1;

/// Rows of the settings panel, top to bottom (a caption's y; its slider sits 5 lower).
struct SettingsLayout {
  UIRect panel;
  float titleY, musicY, soundY, graphicsY;
  UIRect soundSwitch, musicSwitch;
  float languageY, bottomY;
};

/// The level screen's title row and its notice for a tap on a locked level.
struct LevelFrameLayout {
  float titleY;
  UIRect notice, noticeText;
};

/// The showroom's statistics panel: three rows of caption and value.
struct StatsLayout {
  UIRect panel;
  float firstY, rowStep, captionWidth, rowHeight;
  int fontSize;
  float valueX;
  float arrowY;  ///< height of the previous and next arrows
};

struct CoversLayout {
  float loadingTextY;
  UIRect cashAdded, cashAddedText;
};

/// Builds an on/off switch on the settings panel.
using SwitchBuilder = std::function<void(Object& screen, const std::string& name, const prefs::IntKey& key,
                                         const std::string& term, UIRect rect, std::function<void()> onSwitch)>;

/// A cash counter: the caption and the number the menu fills in.
Text& cashCounter(Engine& e, Object& parent, const std::string& name, UIRect rect);
/// A slider whose changes run `changed`.
Slider& slider(Engine& e, Object& parent, const std::string& name, UIRect rect, std::function<void()> changed);

/// The links both menus share, the click, the menu music and the language component.
ChangeLanguage& buildMenuBasics(Engine& e, MenuControllerBase& m);
/// The play screen with its title and buttons; `leaving` runs before a button opens another screen.
Object& buildPlayScreen(Engine& e, MenuControllerBase& m, MenuKind kind, std::function<void()> leaving = {});
/// The settings panel; `graphics` adds the menu's quality control at the graphics row's height, `makeSwitch`
/// builds the sound and music switches (the game's plain on/off switch when empty).
void buildSettingsScreen(Engine& e, MenuControllerBase& m, ChangeLanguage& language, MenuKind kind,
                         const std::function<void(Object& screen, float y)>& graphics,
                         const SwitchBuilder& makeSwitch = {});
/// The level screen's backdrop, title, cash counter and locked notice; returns the screen and the notice.
Object& buildLevelFrame(Engine& e, MenuControllerBase& m, MenuKind kind, ObjectRef& notice);
/// The level screen's back (option 1) and play (option 0) buttons; hides the screen, which is complete.
void finishLevelScreen(Engine& e, Object& screen, std::function<void(int)> levelScreenOption);
/// Makes `vehicle` (or the stand it turns on) turn under a finger dragged across the showroom's vehicle area, as a
/// turntable: upright, the side facing the player following the finger.
void turnUnderADrag(Object& vehicle);
/// The showroom screen; `row` adds to statistic row k (at height y). Returns the price tag.
Object& buildShowroom(Engine& e, MenuControllerBase& m, MenuKind kind,
                      const std::function<void(Object& stats, int k, float y)>& row = {});
/// The loading screen, the offline notice and the reward effect, all hidden; the effect is returned, as each
/// menu ends it its own way.
Object& buildCoversAndNotices(Engine& e, MenuControllerBase& m, MenuKind kind);

/// The back key's quit question, the showroom's view toggle, the tutorial's entries and the ad object; then shows
/// the controller's object.
void finishMenu(Engine& e, MenuControllerBase& m, Object& root, menu_ads::AdCompany ad);

}  // namespace menu
}  // namespace wh
