#pragma once
// The driving aids a player can switch on in the controls screen, as stored ("Assist.*", the game's own keys).
// All are off, and the steering speed neutral, until the player changes them.
#include <functional>
#include <string>

namespace wh {

class Store;

/// Name of the object that carries the built-in driver: the aids stay out of its way, so its runs (and their
/// scores) are the same whatever the player switched on.
inline constexpr const char* kBuiltInDriverObject = "Autopilot";

/// The player's choice of driving aids.
struct AssistSettings {
  bool autoBrake = false;      ///< "Assist.AutoBrake": brakes before an obstacle or a stopped car ahead
  bool steering = false;       ///< "Assist.Steering": nudges the steering towards the road's centre line
  bool limiter = false;        ///< "Assist.Limiter": the gas stops pushing at limitKmh
  int limitKmh = 50;           ///< "Assist.LimitKmh": the limiter's speed, kLimitMin..kLimitMax
  float keyboardSteer = 1.0f;  ///< "Assist.KeyboardSteer": speed of key steering, share of normal (0.5..1.5)

  static constexpr int kLimitMin = 20, kLimitMax = 90, kLimitStep = 10;
  static constexpr float kSteerMin = 0.5f, kSteerMax = 1.5f, kSteerStep = 0.25f;

  /// The stored choice; values out of range are brought back into range and reported through `report`.
  static AssistSettings load(const Store& store, const std::function<void(const std::string&)>& report = {});
  /// Stores the choice.
  void save(Store& store) const;
  /// The "easy" preset: the gentle aids on (auto-brake, steering, limiter at 50 km/h, slower key steering).
  void applyEasy();
  /// Next limiter speed, round to the lowest after the highest.
  void stepLimit();
  /// Next key steering speed, round to the slowest after the fastest.
  void stepKeyboardSteer();
  bool operator==(const AssistSettings&) const = default;
};

}  // namespace wh
