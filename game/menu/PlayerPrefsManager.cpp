/*
 * Reads and writes saved options, counters, mission results and vehicle data through the key
 * objects in game/PrefKeys.h, keeping no copy of a value in this class. Per-level and per-vehicle
 * entries first resolve a key from the number, then get or set it. Cash, stars and distance take a
 * signed change, while the plain setters replace the stored value. Star awards depend on the
 * mission flag, so `MissionComplete` has to run before `AwardStarsForLevel`.
 */
#include "game/menu/PlayerPrefsManager.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "game/Amount.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "packages/prefs/PlayerPrefsX.h"

namespace wh {

namespace {
std::string n(int v) { return std::to_string(v); }
}  // namespace

void PlayerPrefsManager::SetCurrentLanguage(int language) { prefs::Language.set(language); }
int PlayerPrefsManager::GetCurrentLanguage() { return prefs::Language.get(); }
// A second name for the same entry: both language pairs go to `prefs::Language`, so they cannot
// disagree.
void PlayerPrefsManager::setLanguage(int language) { SetCurrentLanguage(language); }
int PlayerPrefsManager::GetLanguage() { return GetCurrentLanguage(); }

void PlayerPrefsManager::SetMasterVolume(float v) { prefs::MasterVolume.set(v); }
float PlayerPrefsManager::GetMasterVolume() { return prefs::MasterVolume.get(); }
// The switches the menus and levels use: true is on ("Sound" 0), so a level never hears "on" as off.
void PlayerPrefsManager::ToggleSound(bool on) { kSound.setOn(on); }
bool PlayerPrefsManager::IsSoundOn() { return kSound.on(); }
void PlayerPrefsManager::ToggleMusic(bool on) { kMusic.setOn(on); }
bool PlayerPrefsManager::IsMusicOn() { return kMusic.on(); }
void PlayerPrefsManager::setControls(int v) { prefs::Controls.set(v); }
int PlayerPrefsManager::GetControls() { return prefs::Controls.get(); }
void PlayerPrefsManager::setMetrics(int v) { prefs::Metrics.set(v); }
int PlayerPrefsManager::GetMetrics() { return prefs::Metrics.get(); }
void PlayerPrefsManager::setGraphics(int v) { prefs::VeloraGraphicsQuality.set(v); }
int PlayerPrefsManager::GetGraphics() { return prefs::VeloraGraphicsQuality.get(); }
void PlayerPrefsManager::setSensitivity(int v) { prefs::Sensitivity.set(v); }
int PlayerPrefsManager::GetSensitivity() { return prefs::Sensitivity.get(); }
void PlayerPrefsManager::SetDriveMode(int v) { prefs::DriveMode.set(v); }
int PlayerPrefsManager::GetDriveMode() { return prefs::DriveMode.get(); }

// `change` is a difference, not a new balance. The sum goes through `amount::add` rather than a
// plain `+`, as it does for stars, so both totals follow the same arithmetic.
void PlayerPrefsManager::ChangeCash(int change) { prefs::Cash.set(amount::add(prefs::Cash.get(), change)); }
int PlayerPrefsManager::GetCash() { return prefs::Cash.get(); }
void PlayerPrefsManager::ChangeStars(int change) { prefs::Stars.set(amount::add(prefs::Stars.get(), change)); }
int PlayerPrefsManager::GetStars() { return prefs::Stars.get(); }

void PlayerPrefsManager::MissionComplete(int level) {
  // Written as a bool by key name but read back in `IsMissionCompleted` as an integer equal to 1,
  // so both sides must agree on the name and on how true is stored.
  PlayerPrefsX::SetBool(prefs::MissionCompleted.name(level), true);
}
bool PlayerPrefsManager::IsMissionCompleted(int level) { return prefs::MissionCompleted.at(level).get() == 1; }

// Keeps the best result per level: with 2 stored, an award of 3 writes 3, while 1 or 2 leaves the
// 2 in place. The `Stars` total is a separate entry and does not change here.
void PlayerPrefsManager::AwardStarsForLevel(int level, int stars) {
  if (!IsMissionCompleted(level)) return;
  const auto key = prefs::MissionStars.at(level);
  // A first award is stored whatever its size, even 0; testing for existence avoids weighing it
  // against the key's default.
  if (!key.exists()) {
    key.set(stars);
    debugLog("Awarded Stars, New " + n(key.get()));
    return;
  }
  const int stored = key.get();
  if (stored < stars) {
    key.set(stars);
    debugLog("Awarded Stars, New More " + n(key.get()));
  } else {
    debugLog("Awarded Stars, NOT OLD WERE MORE " + n(stored));
  }
}
int PlayerPrefsManager::GetStarsForLevel(int level) { return prefs::MissionStars.at(level).get(); }

void PlayerPrefsManager::SetPlayerTime(float seconds) { prefs::TimePlayed.set(seconds); }
float PlayerPrefsManager::GetTimePlayed() { return prefs::TimePlayed.get(); }
void PlayerPrefsManager::ChangeDistanceTravelled(float change) {
  // Never below zero: write the sum, read it back, clamp.
  prefs::DistanceTotal.set(prefs::DistanceTotal.get() + change);
  // With 5 stored and a change of -8, -3 is written first and then replaced by 0.
  if (prefs::DistanceTotal.get() < 0.0f) prefs::DistanceTotal.set(0.0f);
}
float PlayerPrefsManager::GetDistanceTravelled() { return prefs::DistanceTotal.get(); }

void PlayerPrefsManager::UnlockVehicle(int vehicle) {
  PlayerPrefsX::SetBool(prefs::VehicleUnlocked.name(vehicle), true);
  debugLog("VEHICLE " + n(vehicle) + " Has Been Unlocked");
}
bool PlayerPrefsManager::IsVehicleUnlocked(int vehicle) {
  const auto key = prefs::VehicleUnlocked.at(vehicle);
  const bool unlocked = key.get() == 1;
  // Each query writes a log line, so asking every frame would fill the log.
  debugLog(key.name + (unlocked ? "True" : "False"));
  return unlocked;
}
void PlayerPrefsManager::SelectVehicle(int vehicle) { prefs::SelectedVehicleOfManager.set(vehicle); }
int PlayerPrefsManager::GetSelectedVehicle() { return prefs::SelectedVehicleOfManager.get(); }

std::string PlayerPrefsManager::ModificationToString(Modification cuModification) {
  switch (cuModification) {
    case Modification::Engine: return ENGINE;
    case Modification::Wheels: return WHEELS;
    case Modification::Paint: return PAINT;
    case Modification::Spoilers: return SPOILERS;
  }
  // Reached only when an integer outside 0..3 was cast to `Modification`. The switch has no
  // default, so a compiler can warn when a new enumerator lacks a case.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'cuModification')");
}

bool PlayerPrefsManager::IsModificationUnlocked(Modification mod, int vehicle, int index) {
  // Vehicle 2, `Wheels` and index 1 give the key part "2_Wheels_1"; the text in the middle keeps
  // the two numbers apart.
  return prefs::ModificationUnlocked.at(n(vehicle) + ModificationToString(mod) + n(index)).get() == 1;
}

// The 1 is only a marker: `IsFirstEngineStats` tests whether the entry exists, so storing 0 would
// not undo it.
void PlayerPrefsManager::FirstEngineStats(int vehicle) { prefs::FirstEngineStats.at(vehicle).set(1); }
bool PlayerPrefsManager::IsFirstEngineStats(int vehicle) { return prefs::FirstEngineStats.at(vehicle).exists(); }

void PlayerPrefsManager::SetAccleration(float value, int vehicle) { prefs::EngineAcceleration.at(vehicle).set(value); }
float PlayerPrefsManager::GetAcceleration(int vehicle) { return prefs::EngineAcceleration.at(vehicle).get(); }
void PlayerPrefsManager::SetBrakes(float value, int vehicle) { prefs::EngineBrakes.at(vehicle).set(value); }
float PlayerPrefsManager::GetBrakes(int vehicle) { return prefs::EngineBrakes.at(vehicle).get(); }
void PlayerPrefsManager::SetHandling(float value, int vehicle) { prefs::EngineHandling.at(vehicle).set(value); }
float PlayerPrefsManager::GetHandling(int vehicle) { return prefs::EngineHandling.at(vehicle).get(); }
void PlayerPrefsManager::SetMileage(float value, int vehicle) { prefs::EngineMileage.at(vehicle).set(value); }
float PlayerPrefsManager::GetMileage(int vehicle) { return prefs::EngineMileage.at(vehicle).get(); }
void PlayerPrefsManager::SetTopSpeed(float value, int vehicle) { prefs::EngineTopSpeed.at(vehicle).set(value); }
float PlayerPrefsManager::GetTopSpeed(int vehicle) { return prefs::EngineTopSpeed.at(vehicle).get(); }
void PlayerPrefsManager::SetToughness(float value, int vehicle) { prefs::EngineToughness.at(vehicle).set(value); }
float PlayerPrefsManager::GetToughness(int vehicle) { return prefs::EngineToughness.at(vehicle).get(); }

}  // namespace wh
