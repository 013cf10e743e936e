#pragma once
// Every stored setting of the game, declared once: stored name, kind, absent value (what a read gives before the
// first write), range, and what it means. Code reads and writes the save only through these declarations.
// Stored names never change: players' saves rely on them.
//
// Reading rules, for every key:
// - a value of the declared kind is returned as stored, for the reader to judge; one outside the key's range (a
//   hand-edited or damaged save) is said once per key per run;
// - a value of another kind (an older game wrote it so) is read as what it meant: the key's own reading when it
//   declares one (`fromOther`), else the general one (a whole number from a decimal or a text holding a number,
//   a decimal from a whole number or such a text, a text from a number); what cannot be read so, or lands
//   outside the range, reads as absent. Each such reading is said once per key per run in the debug log.
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Store.h"

namespace wh::prefs {

/// A value found under a key, whatever its kind (handed to a key's own reading of other kinds).
struct Found {
  StoreKind kind = StoreKind::None;  ///< the kind found
  int32_t i = 0;                     ///< the value when it is a whole number
  float f = 0;                       ///< the value when it is a decimal
  std::string_view s;                ///< the value when it is a text
};

/// A stored whole number.
struct IntKey {
  const char* name = "";             ///< the stored name, never changed (players' saves hold it)
  int absent = 0;                    ///< what a read gives before the first write
  int min = INT_MIN, max = INT_MAX;  ///< the values the game writes
  /// What a decimal or a text found here meant; nothing: absent. Null: the general rule.
  std::optional<int> (*fromOther)(const Found&) = nullptr;

  /// In the running game's store / in `store`.
  int get() const;
  int get(const Store& store) const;
  bool set(int v) const;
  bool set(Store& store, int v) const;
  bool exists() const;
  bool exists(const Store& store) const;
};

/// A stored decimal number.
struct FloatKey {
  const char* name = "";                ///< the stored name
  float absent = 0;                     ///< what a read gives before the first write
  float min = -3.4e38f, max = 3.4e38f;  ///< the values the game writes
  /// What a whole number or a text found here meant; nothing: absent. Null: the general rule.
  std::optional<float> (*fromOther)(const Found&) = nullptr;

  /// In the running game's store / in `store`.
  float get() const;
  float get(const Store& store) const;
  bool set(float v) const;
  bool set(Store& store, float v) const;
  bool exists() const;
  bool exists(const Store& store) const;
};

/// A stored text.
struct TextKey {
  const char* name = "";    ///< the stored name
  std::string_view absent;  ///< what a read gives before the first write; a number found here reads as its text

  /// In the running game's store / in `store`.
  std::string get() const;
  std::string get(const Store& store) const;
  bool set(std::string_view v) const;
  bool set(Store& store, std::string_view v) const;
  bool exists() const;
};

/// One key of a family, its name built: what a family hands out, read and written like a plain key.
template <class Key>
struct Named {
  std::string name;  ///< the stored name, built
  Key decl;          ///< the family's declaration; `name` stands for its name
  auto get() const { return withName().get(); }
  auto get(const Store& s) const { return withName().get(s); }
  template <class V>
  bool set(V v) const {
    return withName().set(v);
  }
  bool exists() const { return withName().exists(); }
  /// The declaration under the built name (valid while this lives).
  Key withName() const {
    Key k = decl;
    k.name = name.c_str();
    return k;
  }
};

/// Keys built from a number: `before` + n + `after` ("Vehicle " + 3 is "Vehicle 3").
template <class Key>
struct Family {
  Key each;  ///< kind, absent value, range and reading of every member; its name is the part before the number
  std::string_view after = {};  ///< the part after the number
  /// The stored name of member n.
  std::string name(int n) const { return each.name + std::to_string(n) + std::string(after); }
  /// The member of number n.
  Named<Key> at(int n) const { return {name(n), each}; }
  /// The member named `before` + `middle` + `after` (names made of more than one number).
  Named<Key> at(std::string_view middle) const { return {each.name + std::string(middle) + std::string(after), each}; }
};

/// A key whose name comes from a scene setting (a button's `playerPrefsKey`, `Unlockingfreeroam`'s `unlock`): the
/// declaration of that name when the catalogue has one, else a whole number absent as 0.
Named<IntKey> configuredInt(std::string_view name);

/// Every plain key declared below, for lookups and checks.
std::span<const IntKey* const> intKeys();
std::span<const FloatKey* const> floatKeys();
std::span<const TextKey* const> textKeys();

// How "Sound" and "Music" read what older games stored there (defined with the catalogue).
std::optional<int> switchFromOther(const Found& f);

// ---- Progress and economy --------------------------------------------------------------------------------------

/// Levels 1 to this may be chosen; the highest is the menu's default. Play raises it to at most 14.
inline constexpr IntKey LevelsCleared{.name = "LevelsCleared", .absent = 0, .min = 0, .max = 99};
/// Level (build index of its scene) the showroom's play button loads.
inline constexpr IntKey LoadLevel{.name = "LoadLevel", .absent = 0, .min = 0, .max = 99};
/// Cash shown in the menus and spent in the showroom.
inline constexpr IntKey Cash{.name = "Cash", .absent = 0, .min = 0};
/// Running total of level earnings; copied to "Cash" at each level clear.
inline constexpr IntKey Score{.name = "Score", .absent = 0, .min = 0};
/// "Vehicle " + n: 1 once showroom vehicle n (0-based) is owned.
inline constexpr Family<IntKey> VehicleOwned{.each = {.name = "Vehicle ", .absent = 0, .min = 0, .max = 1}};
/// Showroom index of the vehicle the level places.
inline constexpr IntKey SelectedVehicle{.name = "SelectedVehicle", .absent = 0, .min = 0, .max = 5};
/// "wildhaul.bestSplits." + level: the best cleared run's seconds at each gate, comma-separated.
inline constexpr Family<TextKey> BestSplits{.each = {.name = "wildhaul.bestSplits.", .absent = ""}};

// ---- Options ---------------------------------------------------------------------------------------------------

/// Sound effects switch: 0 on, 1 off (anything else off). Heard: "SoundVolume" while on, silence while off.
/// Older games also kept the slider's volume here as a decimal (read: on, and that volume when "SoundVolume" is
/// not yet stored) and read a text "FALSE" as off.
inline constexpr IntKey Sound{.name = "Sound", .absent = 0, .min = 0, .max = 1, .fromOther = switchFromOther};
/// Volume of all sound (the listener), 0 to 1: the settings slider; switching "Sound" on brings it back.
inline constexpr FloatKey SoundVolume{.name = "SoundVolume", .absent = 1, .min = 0, .max = 1};
/// Music switch: 0 on, 1 off, read as "Sound" is.
inline constexpr IntKey Music{.name = "Music", .absent = 0, .min = 0, .max = 1, .fromOther = switchFromOther};
/// Music volume, 0 to 1, in the menus and the levels: the settings slider; switching "Music" on brings it back.
inline constexpr FloatKey MusicVolume{.name = "MusicVolume", .absent = 1, .min = 0, .max = 1};
/// Quality level chosen in the first menu's settings: 0, 1 or 2; applied when the window opens. With none stored the
/// window picks the highest quality holding 55 fps in the first seconds and stores it.
inline constexpr FloatKey Graphics{.name = "Graphics", .absent = 0, .min = 0, .max = 2};
/// Steering mode: 0 buttons, 1 tilt, 2 steering wheel.
inline constexpr IntKey ControlSelected{.name = "ControlSelected", .absent = 0, .min = 0, .max = 2};
/// Language number of `PlayerPrefsManager.Language`, English 0 to Italian 9.
inline constexpr IntKey Language{.name = "Language", .absent = 0, .min = 0, .max = 9};
/// The desktop window fills the screen: 1; a window: 0.
inline constexpr IntKey WindowFullscreen{.name = "WindowFullscreen", .absent = 0, .min = 0, .max = 1};
/// The best run's ghost beside the player: 0 shown, 1 hidden.
inline constexpr IntKey Ghost{.name = "wildhaul.ghost", .absent = 0, .min = 0, .max = 1};
/// Reversing aids (path guides, distance meter, sensor beeps): 0 on, 1 off.
inline constexpr IntKey KitAids{.name = "Kit.Aids", .absent = 0, .min = 0, .max = 1};
/// The rear-view inset comes up by itself while backing: 0 on, 1 off.
inline constexpr IntKey KitRearView{.name = "Kit.RearView", .absent = 0, .min = 0, .max = 1};
/// Text size in percent: 100, 125 or 150 (anything else reads as 100).
inline constexpr IntKey AccessTextSize{.name = "Access.TextSize", .absent = 100, .min = 100, .max = 150};
/// Marker colours: 0 the usual ones, 1 a colour-blind-safe palette with a shape per marker kind.
inline constexpr IntKey AccessPalette{.name = "Access.Palette", .absent = 0, .min = 0, .max = 1};
/// Camera shake: 0 on, 1 off.
inline constexpr IntKey AccessNoShake{.name = "Access.NoShake", .absent = 0, .min = 0, .max = 1};
/// Captions for the spoken instructions and the sounds that carry meaning: 0 off, 1 on.
inline constexpr IntKey AccessCaptions{.name = "Access.Captions", .absent = 0, .min = 0, .max = 1};
/// Driving aid: brakes before an obstacle or a stopped car ahead (0 off, 1 on).
inline constexpr IntKey AssistAutoBrake{.name = "Assist.AutoBrake", .absent = 0, .min = 0, .max = 1};
/// Driving aid: nudges the steering towards the road's centre line (0 off, 1 on).
inline constexpr IntKey AssistSteering{.name = "Assist.Steering", .absent = 0, .min = 0, .max = 1};
/// Driving aid: the gas stops pushing at "Assist.LimitKmh" (0 off, 1 on).
inline constexpr IntKey AssistLimiter{.name = "Assist.Limiter", .absent = 0, .min = 0, .max = 1};
/// The limiter's speed in km/h (the controls screen's range; read clamped into it).
inline constexpr IntKey AssistLimitKmh{.name = "Assist.LimitKmh", .absent = 50, .min = 20, .max = 90};
/// Speed of key steering, share of normal, 0.5 to 1.5.
inline constexpr FloatKey AssistKeyboardSteer{.name = "Assist.KeyboardSteer", .absent = 1, .min = 0.5f, .max = 1.5f};

// ---- First run and start-up ------------------------------------------------------------------------------------

/// Exists (1) once a main menu has run; its absence marks the first run.
inline constexpr IntKey FirstTime{.name = "FirstTime", .absent = 0, .min = 0, .max = 1};
/// 1 when the player had fewer than 2 unlocked levels at this start of the game, else 2: short or long event names.
inline constexpr IntKey FirstTimeUser{.name = "firstTimeUser", .absent = 0, .min = 0, .max = 2};
/// 1 once the start-up scene has recorded the screen size.
inline constexpr IntKey OneTime{.name = "OneTime", .absent = 0, .min = 0, .max = 1};
/// Screen height and width in pixels at the first start (nothing reads them).
inline constexpr IntKey ScreenHeight{.name = "h", .absent = 0, .min = 0};
inline constexpr IntKey ScreenWidth{.name = "w", .absent = 0, .min = 0};
/// 1 once the tutorial panels have been closed; while 0 the level start shows the steering mode's panel.
inline constexpr IntKey Tutorial{.name = "Tutorial", .absent = 0, .min = 0, .max = 1};
/// 1 once the player pressed the rate button: the rate panel is no longer offered.
inline constexpr IntKey AlreadyRated{.name = "alreadyRated", .absent = 0, .min = 0, .max = 1};
/// 1 hides the second menu's `lvl11` entry ("Unlockingfreeroam" objects may set it).
inline constexpr IntKey Freeroam{.name = "freeroam", .absent = 0, .min = 0, .max = 1};
/// Reset to 0 at every level start; nothing reads them.
inline constexpr IntKey Pause{.name = "Pause", .absent = 0, .min = 0, .max = 1};
inline constexpr IntKey GameOver{.name = "GameOver", .absent = 0, .min = 0, .max = 1};
inline constexpr IntKey LevelClear{.name = "LevelClear", .absent = 0, .min = 0, .max = 1};

// ---- Mailboxes and ads (the writer puts 1, the poller acts and puts 0) -----------------------------------------

/// A rewarded video was watched to the end; the menus credit cash, the level doubles "Score".
inline constexpr IntKey Finished{.name = "Finished", .absent = 0, .min = 0, .max = 1};
/// Request for the interstitial of a level clear and of the menu.
inline constexpr IntKey AdssClear{.name = "adss_clear", .absent = 0, .min = 0, .max = 1};
/// Request for the pause interstitial.
inline constexpr IntKey AdssPause{.name = "adss_pause", .absent = 0, .min = 0, .max = 1};
/// Request for the game-over interstitial.
inline constexpr IntKey AdssGameOver{.name = "adss_gameover", .absent = 0, .min = 0, .max = 1};
/// Request for a rewarded video.
inline constexpr IntKey AdssRewardVideo{.name = "adss_rewardVideo", .absent = 0, .min = 0, .max = 1};
/// Ad unit identifiers of the banner and the interstitial, from the menu's ad component.
inline constexpr TextKey Banner{.name = "Banner", .absent = ""};
inline constexpr TextKey Inter{.name = "Inter", .absent = ""};
/// Reward kind, compared with "FreeCoins"; nothing depends on the outcome.
inline constexpr TextKey Reward{.name = "Reward", .absent = ""};

// ---- Kept by PlayerPrefsManager only (a complete accessor set no component calls, bar the language) -----------

/// A master volume of its own, separate from "SoundVolume".
inline constexpr FloatKey MasterVolume{.name = "master_Volume", .absent = 0, .min = 0, .max = 1};
inline constexpr IntKey Controls{.name = "Controls", .absent = 0};
inline constexpr IntKey Metrics{.name = "Metrics", .absent = 0};
inline constexpr IntKey VeloraGraphicsQuality{.name = "VeloraGraphicsQuality", .absent = 0};
inline constexpr IntKey Sensitivity{.name = "Sensitivity", .absent = 0};
/// Used exactly as written, with nothing appended.
inline constexpr IntKey DriveMode{.name = "Drive_Mode_", .absent = 0};
/// Stars counter, never below 0.
inline constexpr IntKey Stars{.name = "Stars", .absent = 0, .min = 0};
/// Seconds played, overwritten by its setter.
inline constexpr FloatKey TimePlayed{.name = "Time_Played", .absent = 0, .min = 0};
/// Distance driven in total, never below 0.
inline constexpr FloatKey DistanceTotal{.name = "Distance_Total", .absent = 0, .min = 0};
/// Its own vehicle choice, distinct from "SelectedVehicle".
inline constexpr IntKey SelectedVehicleOfManager{.name = "Selected_Vehicle", .absent = 0};
/// "Vehicle_Unlocked_" + n: 1 once unlocked (distinct from "Vehicle " + n).
inline constexpr Family<IntKey> VehicleUnlocked{.each = {.name = "Vehicle_Unlocked_", .absent = 0, .min = 0, .max = 1}};
/// "Mission_Completed_" + level: 1 once completed.
inline constexpr Family<IntKey> MissionCompleted{
    .each = {.name = "Mission_Completed_", .absent = 0, .min = 0, .max = 1}};
/// "Mission_Stars_" + level: the best stars awarded.
inline constexpr Family<IntKey> MissionStars{.each = {.name = "Mission_Stars_", .absent = 0, .min = 0}};
/// "Vehicle_" + v + a modification ("_Engine_", "_Wheels_", "_Paint_", "_Spoilers_") + index: 1 once unlocked.
inline constexpr Family<IntKey> ModificationUnlocked{.each = {.name = "Vehicle_", .absent = 0, .min = 0, .max = 1}};
/// "Vehicle_" + v + "_Engine_": exists once the vehicle's engine statistics were first written.
inline constexpr Family<IntKey> FirstEngineStats{.each = {.name = "Vehicle_", .absent = 0, .min = 0, .max = 1},
                                                 .after = "_Engine_"};
/// "Vehicle_" + v + "_Engine_" + statistic: the six engine statistics (the two parts meet at two underscores).
inline constexpr Family<FloatKey> EngineAcceleration{.each = {.name = "Vehicle_"}, .after = "_Engine__Acceleration_"};
inline constexpr Family<FloatKey> EngineBrakes{.each = {.name = "Vehicle_"}, .after = "_Engine__Brakes_"};
inline constexpr Family<FloatKey> EngineHandling{.each = {.name = "Vehicle_"}, .after = "_Engine__Handling_"};
inline constexpr Family<FloatKey> EngineMileage{.each = {.name = "Vehicle_"}, .after = "_Engine__Mileage_"};
inline constexpr Family<FloatKey> EngineTopSpeed{.each = {.name = "Vehicle_"}, .after = "_Engine__Top_Speed_"};
inline constexpr Family<FloatKey> EngineToughness{.each = {.name = "Vehicle_"}, .after = "_Engine__Toughness_"};

// ---- Scene-configured -------------------------------------------------------------------------------------------
// `MultiStageButton.playerPrefsKey` (its starting picture) and `Unlockingfreeroam.unlock` name their keys in the
// scene: see configuredInt. Input bindings ("Input.Bind.<Action>.<slot>", "Input.Axis.<axis>.*") are the engine's
// own, declared in engine/input/ActionMap.

}  // namespace wh::prefs
