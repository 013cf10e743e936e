/*
 * Reads and writes player settings and progress straight through PlayerPrefs, keeping no copy, so
 * each getter sees the latest stored value. Keys come from the header's constants, joined with a
 * level or vehicle number where there is one entry per level or vehicle. Switches are written with
 * PlayerPrefsX::SetBool and read back as an integer compared with 1. One order matters: a mission
 * has to be marked complete before stars for it are accepted.
 */
#include "game/menu/PlayerPrefsManager.h"

#include <stdexcept>

#include "engine/PlayerPrefs.h"
#include "packages/prefs/PlayerPrefsX.h"
#include "game/Amount.h"

namespace wh {

namespace {
std::string n(int v) { return std::to_string(v); }
// Counters never go below zero: write the sum, read it back, clamp.
template <class T, class Get, class Set>
void changeClamped(const std::string& key, T change, Get get, Set set) {
  set(key, get(key) + change);
  // With 5 stored and a change of -8, -3 is written first and then replaced by 0.
  if (get(key) < T(0)) set(key, T(0));
}
}  // namespace

void PlayerPrefsManager::SetCurrentLanguage(int language) { PlayerPrefs::SetInt(LANGUAGE_KEY, language); }
int PlayerPrefsManager::GetCurrentLanguage() { return PlayerPrefs::GetInt(LANGUAGE_KEY); }
// A second name for SetCurrentLanguage; both end up writing the same key, so they can be mixed
// freely.
void PlayerPrefsManager::setLanguage(int language) { SetCurrentLanguage(language); }
int PlayerPrefsManager::GetLanguage() { return GetCurrentLanguage(); }

void PlayerPrefsManager::SetMasterVolume(float v) { PlayerPrefs::SetFloat(MASTER_VOLUME_KEY, v); }
float PlayerPrefsManager::GetMasterVolume() { return PlayerPrefs::GetFloat(MASTER_VOLUME_KEY); }
void PlayerPrefsManager::ToggleSound(bool on) { PlayerPrefsX::SetBool(SOUND_KEY, on); }
// Only a stored 1 counts as on; any other integer reads as off.
bool PlayerPrefsManager::IsSoundOn() { return PlayerPrefs::GetInt(SOUND_KEY) == 1; }
void PlayerPrefsManager::ToggleMusic(bool on) { PlayerPrefsX::SetBool(MUSIC_KEY, on); }
bool PlayerPrefsManager::IsMusicOn() { return PlayerPrefs::GetInt(MUSIC_KEY) == 1; }
void PlayerPrefsManager::setControls(int v) { PlayerPrefs::SetInt(CONTROL_KEY, v); }
int PlayerPrefsManager::GetControls() { return PlayerPrefs::GetInt(CONTROL_KEY); }
void PlayerPrefsManager::setMetrics(int v) { PlayerPrefs::SetInt(METRICS_KEY, v); }
int PlayerPrefsManager::GetMetrics() { return PlayerPrefs::GetInt(METRICS_KEY); }
void PlayerPrefsManager::setGraphics(int v) { PlayerPrefs::SetInt(GRAPHICS_KEY, v); }
int PlayerPrefsManager::GetGraphics() { return PlayerPrefs::GetInt(GRAPHICS_KEY); }
void PlayerPrefsManager::setSensitivity(int v) { PlayerPrefs::SetInt(SENSITIVITY_KEY, v); }
int PlayerPrefsManager::GetSensitivity() { return PlayerPrefs::GetInt(SENSITIVITY_KEY); }
void PlayerPrefsManager::SetDriveMode(int v) { PlayerPrefs::SetInt(DRIVEMODE_KEY, v); }
int PlayerPrefsManager::GetDriveMode() { return PlayerPrefs::GetInt(DRIVEMODE_KEY); }

// Reads the balance, applies the signed change and writes the result back. CASH_KEY is "Cash", the
// same entry the showroom reads and reduces on a purchase. This method adds no limit of its own to
// what amount::add returns.
void PlayerPrefsManager::ChangeCash(int change) {
  PlayerPrefs::SetInt(CASH_KEY, amount::add(PlayerPrefs::GetInt(CASH_KEY), change));
}
int PlayerPrefsManager::GetCash() { return PlayerPrefs::GetInt(CASH_KEY); }
void PlayerPrefsManager::ChangeStars(int change) {
  PlayerPrefs::SetInt(STARS_KEY, amount::add(PlayerPrefs::GetInt(STARS_KEY), change));
}
int PlayerPrefsManager::GetStars() { return PlayerPrefs::GetInt(STARS_KEY); }

// Level 4 is recorded under "Mission_Completed_4". No method of this class clears the mark again.
void PlayerPrefsManager::MissionComplete(int level) { PlayerPrefsX::SetBool(MISSION_STATUS_KEY + n(level), true); }
bool PlayerPrefsManager::IsMissionCompleted(int level) { return PlayerPrefs::GetInt(MISSION_STATUS_KEY + n(level)) == 1; }

// Keeps the best result per level. Stars for a level not yet marked complete are dropped without a
// log line, so MissionComplete has to come first.
void PlayerPrefsManager::AwardStarsForLevel(int level, int stars) {
  if (!IsMissionCompleted(level)) return;
  const std::string key = MISSION_STARS + n(level);
  // The first result is stored whatever it is, even 0, which creates the key; later awards go
  // through the comparison below.
  if (!PlayerPrefs::HasKey(key)) {
    PlayerPrefs::SetInt(key, stars);
    debugLog("Awarded Stars, New " + n(PlayerPrefs::GetInt(key)));
    return;
  }
  const int stored = PlayerPrefs::GetInt(key);
  // With 2 stored, an award of 3 replaces it, while 2 or 1 leaves it unchanged.
  if (stored < stars) {
    PlayerPrefs::SetInt(key, stars);
    debugLog("Awarded Stars, New More " + n(PlayerPrefs::GetInt(key)));
  } else {
    debugLog("Awarded Stars, NOT OLD WERE MORE " + n(stored));
  }
}
int PlayerPrefsManager::GetStarsForLevel(int level) { return PlayerPrefs::GetInt(MISSION_STARS + n(level)); }

void PlayerPrefsManager::SetPlayerTime(float seconds) { PlayerPrefs::SetFloat(TIME_PLAYED, seconds); }
float PlayerPrefsManager::GetTimePlayed() { return PlayerPrefs::GetFloat(TIME_PLAYED); }
void PlayerPrefsManager::ChangeDistanceTravelled(float change) {
  changeClamped<float>(DISTANCE_TRAVELED, change, PlayerPrefs::GetFloat, PlayerPrefs::SetFloat);
}
float PlayerPrefsManager::GetDistanceTravelled() { return PlayerPrefs::GetFloat(DISTANCE_TRAVELED); }

// For vehicle 2 this writes "Vehicle_Unlocked_2", a separate entry from the "Vehicle 2" key that
// the showroom uses.
void PlayerPrefsManager::UnlockVehicle(int vehicle) {
  PlayerPrefsX::SetBool(VEHICLE_UNLOCKED + n(vehicle), true);
  debugLog("VEHICLE " + n(vehicle) + " Has Been Unlocked");
}
bool PlayerPrefsManager::IsVehicleUnlocked(int vehicle) {
  const std::string key = VEHICLE_UNLOCKED + n(vehicle);
  const bool unlocked = PlayerPrefs::GetInt(key) == 1;
  // The key and the result are joined without a space, so the log reads like
  // "Vehicle_Unlocked_2True".
  debugLog(key + (unlocked ? "True" : "False"));
  return unlocked;
}
void PlayerPrefsManager::SelectVehicle(int vehicle) { PlayerPrefs::SetInt(SELECTED_VEHICLE, vehicle); }
int PlayerPrefsManager::GetSelectedVehicle() { return PlayerPrefs::GetInt(SELECTED_VEHICLE); }

// The switch has no default label, so a compiler can warn when a new enumerator is added without a
// case.
std::string PlayerPrefsManager::ModificationToString(Modification cuModification) {
  switch (cuModification) {
    case Modification::Engine: return ENGINE;
    case Modification::Wheels: return WHEELS;
    case Modification::Paint: return PAINT;
    case Modification::Spoilers: return SPOILERS;
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'cuModification')");
}

// Paint number 3 of vehicle 2 is looked up as "Vehicle_" + "2" + "_Paint_" + "3", which is
// "Vehicle_2_Paint_3".
bool PlayerPrefsManager::IsModificationUnlocked(Modification mod, int vehicle, int index) {
  return PlayerPrefs::GetInt(VEHICLE_NO + n(vehicle) + ModificationToString(mod) + n(index)) == 1;
}

// Leaves a marker under "Vehicle_2_Engine_" for vehicle 2. With no index at the end, it cannot
// collide with an engine modification key such as "Vehicle_2_Engine_0".
void PlayerPrefsManager::FirstEngineStats(int vehicle) { PlayerPrefs::SetInt(VEHICLE_NO + n(vehicle) + ENGINE, 1); }
// Tests that the key exists, not what it holds, so the 1 written above matters only by being
// there.
bool PlayerPrefsManager::IsFirstEngineStats(int vehicle) { return PlayerPrefs::HasKey(VEHICLE_NO + n(vehicle) + ENGINE); }

// The stat accessors from here on share one pattern: a float under statKey, overwritten as given
// with no range check. A setter and its getter must name the same constant, or the value is
// written to one entry and read from another.
void PlayerPrefsManager::SetAccleration(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, ACCELERATION), value); }
float PlayerPrefsManager::GetAcceleration(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, ACCELERATION)); }
void PlayerPrefsManager::SetBrakes(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, BRAKES), value); }
float PlayerPrefsManager::GetBrakes(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, BRAKES)); }
void PlayerPrefsManager::SetHandling(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, HANDLING), value); }
float PlayerPrefsManager::GetHandling(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, HANDLING)); }
void PlayerPrefsManager::SetMileage(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, MILEAGE), value); }
float PlayerPrefsManager::GetMileage(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, MILEAGE)); }
void PlayerPrefsManager::SetTopSpeed(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, TOPSPEED), value); }
float PlayerPrefsManager::GetTopSpeed(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, TOPSPEED)); }
void PlayerPrefsManager::SetToughness(float value, int vehicle) { PlayerPrefs::SetFloat(statKey(vehicle, TOUGHNESS), value); }
float PlayerPrefsManager::GetToughness(int vehicle) { return PlayerPrefs::GetFloat(statKey(vehicle, TOUGHNESS)); }

}  // namespace wh
