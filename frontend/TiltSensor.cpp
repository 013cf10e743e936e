#include "frontend/TiltSensor.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace wh::frontend {

namespace {
// SDL reads the sensor in the device's natural (portrait) axes whatever way the screen is turned; the game steers
// by the screen's axes.
Vec3 toScreen(Vec3 d) {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return {-d.y, d.x, d.z};          // the device's right side up
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {d.y, -d.x, d.z};  // its left side up
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-d.x, -d.y, d.z};
    default: return d;
  }
}
}  // namespace

TiltSensor::~TiltSensor() { close(); }

void TiltSensor::open(Engine& engine) {
  close();
  subsystem_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (subsystem_)
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) id_ = SDL_SensorGetInstanceID(sensor_);
      }
  engine.input().setAccelerometerPresent(sensor_ != nullptr);
  engine.log().write(sensor_ ? std::string("wildhaul: tilt sensor: ") + SDL_SensorGetName(sensor_)
                             : std::string("wildhaul: no tilt sensor; tilt steering is not offered"));
}

bool TiltSensor::handle(const SDL_Event& ev) {
  if (ev.type != SDL_SENSORUPDATE || !sensor_ || ev.sensor.which != id_) return false;
  pending_ = toScreen({ev.sensor.data[0], ev.sensor.data[1], ev.sensor.data[2]});
  return true;
}

std::optional<Vec3> TiltSensor::takeReading() {
  std::optional<Vec3> r = pending_;
  pending_.reset();
  return r;
}

void TiltSensor::close() {
  if (sensor_) SDL_SensorClose(sensor_);
  sensor_ = nullptr;
  id_ = -1;
  pending_.reset();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  subsystem_ = false;
}

}  // namespace wh::frontend
