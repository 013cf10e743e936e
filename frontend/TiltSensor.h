#pragma once
// The device's tilt sensor (an accelerometer) through SDL's sensor API, handed to the engine's input: whether
// there is one, and its reading turned from the device's own axes to the screen's. A desktop usually has none;
// then the engine hears of no sensor and the game does not offer tilt.
#include <optional>

#include "engine/Math.h"

union SDL_Event;
struct _SDL_Sensor;

namespace wh {
class Engine;
}

namespace wh::frontend {

class TiltSensor {
 public:
  TiltSensor() = default;
  ~TiltSensor();
  TiltSensor(const TiltSensor&) = delete;
  TiltSensor& operator=(const TiltSensor&) = delete;

  /// Starts SDL's sensor part and opens the first accelerometer; tells the engine whether there is one.
  void open(Engine& engine);
  /// Takes a reading of our sensor; false for other events.
  bool handle(const SDL_Event& ev);
  /// The newest reading since the last call, in the screen's axes (x right, y up, z out of the screen), m/s²;
  /// nothing when there is no new one. Readings come faster than frames: the game takes one a frame.
  std::optional<Vec3> takeReading();
  /// Closes the sensor.
  void close();
  /// True while a sensor is open.
  bool present() const { return sensor_ != nullptr; }

 private:
  _SDL_Sensor* sensor_ = nullptr;
  int id_ = -1;
  bool subsystem_ = false;
  std::optional<Vec3> pending_;
};

}  // namespace wh::frontend
