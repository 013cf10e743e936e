/*
 * Gives callers a static front to saved settings and progress: strings for code that needs a raw
 * key name, and accessors for code that wants the value. Where a string copies its name from a key
 * object, both routes lead to the same entry. No object needs to be created, and the values live
 * in the store, so a write through one accessor is seen by the next read.
 */
#pragma once
// The design's names for a set of stored keys (declared in game/PrefKeys.h) and typed accessors for options, counters,
// missions and vehicles.
#include <string>

#include "game/PrefKeys.h"

namespace wh {

class PlayerPrefsManager {
 public:
  // The name is copied from the key object when statics are initialized, so a rename in
  // game/PrefKeys.h carries over here. Renaming a key makes values saved under the old name
  // unreachable.
  static inline const std::string MASTER_VOLUME_KEY = prefs::MasterVolume.name;
  static inline const std::string MUSIC_KEY = prefs::Music.name;
  static inline const std::string SOUND_KEY = prefs::Sound.name;
  static inline const std::string CONTROL_KEY = prefs::Controls.name;
  static inline const std::string METRICS_KEY = prefs::Metrics.name;
  static inline const std::string GRAPHICS_KEY = prefs::VeloraGraphicsQuality.name;
  static inline const std::string SENSITIVITY_KEY = prefs::Sensitivity.name;
  static inline const std::string LANGUAGE_KEY = prefs::Language.name;
  static inline const std::string DISTANCE_TRAVELED = prefs::DistanceTotal.name;
  static inline const std::string TIME_PLAYED = prefs::TimePlayed.name;
  // Comes from a family with one entry per vehicle, so it is not a complete key: the accessors
  // resolve the entry with `name(vehicle)` or `at(vehicle)`.
  static inline const std::string VEHICLE_UNLOCKED = prefs::VehicleUnlocked.each.name;
  static inline const std::string SELECTED_VEHICLE = prefs::SelectedVehicleOfManager.name;
  static inline const std::string DRIVEMODE_KEY = prefs::DriveMode.name;
  static inline const std::string ADS_ENABLED = "Ads_enabled";
  static inline const std::string MISSION_STATUS_KEY = prefs::MissionCompleted.each.name;
  static inline const std::string VEHICLE_NO = "Vehicle_";
  // This and the next three texts become the middle of a modification's key in
  // `IsModificationUnlocked`, so changing one would lose the unlocks already stored under it.
  static inline const std::string PAINT = "_Paint_";
  static inline const std::string WHEELS = "_Wheels_";
  static inline const std::string SPOILERS = "_Spoilers_";
  static inline const std::string ENGINE = "_Engine_";
  static inline const std::string SELECTED_MOD = "Selected_Mod_";
  static inline const std::string ACCELERATION = "_Acceleration_";
  static inline const std::string BRAKES = "_Brakes_";
  static inline const std::string HANDLING = "_Handling_";
  static inline const std::string MILEAGE = "_Mileage_";
  static inline const std::string TOPSPEED = "_Top_Speed_";
  static inline const std::string TOUGHNESS = "_Toughness_";
  static inline const std::string CASH_KEY = prefs::Cash.name;
  static inline const std::string STARS_KEY = prefs::Stars.name;
  static inline const std::string MISSION_STARS = prefs::MissionStars.each.name;

  // Only the text from `ModificationToString` enters a key, not the number, so the numeric values
  // can change without touching saved unlocks. A new enumerator needs a case there.
  enum class Modification { Engine = 0, Wheels = 1, Paint = 2, Spoilers = 3 };
  // Counts up from English at 0 to Italian at 9. The language accessors take and return a plain
  // int, so a caller using these names has to convert.
  enum class Language { English = 0, Chinese, Spanish, Arabic, German, Korean, French, Russian, Japanese, Italian };

  static void SetCurrentLanguage(int language);
  static int GetCurrentLanguage();
  static void setLanguage(int language);
  static int GetLanguage();

  static void SetMasterVolume(float v);
  static float GetMasterVolume();
  // Sets the switch to `on` rather than flipping it, so calling it twice with the same value has
  // no further effect.
  static void ToggleSound(bool on);
  static bool IsSoundOn();
  static void ToggleMusic(bool on);
  static bool IsMusicOn();
  static void setControls(int v);
  static int GetControls();
  static void setMetrics(int v);
  static int GetMetrics();
  static void setGraphics(int v);
  static int GetGraphics();
  static void setSensitivity(int v);
  static int GetSensitivity();
  static void SetDriveMode(int v);
  static int GetDriveMode();

  static void ChangeCash(int change);
  static int GetCash();
  static void ChangeStars(int change);
  static int GetStars();

  static void MissionComplete(int level);
  static bool IsMissionCompleted(int level);
  // Does nothing until the level's mission is marked complete, and never lowers a stored result.
  static void AwardStarsForLevel(int level, int stars);
  static int GetStarsForLevel(int level);

  // Replaces the stored time, unlike `ChangeDistanceTravelled`, which adds; a caller that
  // accumulates must add to `GetTimePlayed` itself.
  static void SetPlayerTime(float seconds);
  static float GetTimePlayed();
  static void ChangeDistanceTravelled(float change);
  static float GetDistanceTravelled();

  static void UnlockVehicle(int vehicle);
  static bool IsVehicleUnlocked(int vehicle);
  // Stores the choice only; the unlock flag is a separate entry that this call does not consult.
  static void SelectVehicle(int vehicle);
  static int GetSelectedVehicle();

  /// Key part of a modification; throws std::out_of_range naming "cuModification" for other values.
  static std::string ModificationToString(Modification cuModification);
  static bool IsModificationUnlocked(Modification mod, int vehicle, int index);

  static void FirstEngineStats(int vehicle);
  static bool IsFirstEngineStats(int vehicle);
  static void SetAccleration(float value, int vehicle);
  static float GetAcceleration(int vehicle);
  static void SetBrakes(float value, int vehicle);
  static float GetBrakes(int vehicle);
  static void SetHandling(float value, int vehicle);
  static float GetHandling(int vehicle);
  static void SetMileage(float value, int vehicle);
  static float GetMileage(int vehicle);
  static void SetTopSpeed(float value, int vehicle);
  static float GetTopSpeed(int vehicle);
  static void SetToughness(float value, int vehicle);
  static float GetToughness(int vehicle);
};

}  // namespace wh
