#include "packages/vehicle/CarController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wh::vehicle {

namespace {
constexpr float kStandstillKmh = 1.0f;  // slower than this counts as standing for pedal direction changes

float moveTowards(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// 1 below the limit, fading to 0 over the last 5 % so the speed settles instead of oscillating.
float limiter(float speed, float limit) {
  return limit > 0 ? std::clamp((limit - speed) / (0.05f * limit), 0.0f, 1.0f) : 0.0f;
}
}  // namespace

CarController::CarController() {
  bindMethod("startEngine", [this] { startEngine(); });
  bindMethod("stopEngine", [this] { stopEngine(); });
}

Routine CarController::startEngineDelayed(double seconds) {
  // The routine belongs to whoever runs it and may outlive this vehicle: hold it by handle only.
  const Ref<CarController> self(this);
  co_await wait::seconds(seconds);
  if (CarController* car = self.get()) car->engineRunning = true;
}

void CarController::setGearPosition(int position) { position_ = static_cast<GearPosition>(std::clamp(position, 0, 2)); }

Rigidbody* CarController::body() const {
  // While the object is being destroyed its components drop out one by one: ask it then.
  if (gameObject().destroyed()) return gameObject().getComponent<Rigidbody>();
  if (!body_) body_ = gameObject().getComponent<Rigidbody>();
  return body_;
}

float CarController::speedKmh() const {
  const Rigidbody* rb = body();
  if (!rb) return 0;
  // Along the ground only: the springs' last push would otherwise show as speed while standing.
  const Vec3 v = rb->velocity(), up = transform().up();
  return glm::length(v - up * glm::dot(v, up)) * 3.6f;
}

float CarController::forwardSpeed() const {
  const Rigidbody* rb = body();
  return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.0f;
}

int CarController::wheelsOnGround() const { return rig_.wheelsOnGround(PhysicsWorld::of(engine())); }

bool CarController::wheelOnGround(size_t i) const { return rig_.wheelOnGround(PhysicsWorld::of(engine()), i); }

void CarController::takeCenterOfMass(Rigidbody& rb) {
  if (const Object* marker = centerOfMass.get()) rb.centerOfMass = positionIn(*marker, gameObject());
}

void CarController::Start() {
  if (Rigidbody* rb = body()) {
    rb->neverSleep = true;  // a sleeping chassis would leave its wheels unsimulated
    takeCenterOfMass(*rb);
  }
}

void CarController::FixedUpdate() {
  PhysicsWorld* world = PhysicsWorld::of(engine());
  Rigidbody* rb = body();
  if (!world || !rb) return;
  if (rb->isKinematic) {
    // Frozen by the game: Bullet's raycast vehicle divides by the chassis's mass, which a kinematic body lacks.
    rig_.release(world);
    return;
  }
  takeCenterOfMass(*rb);
  btRaycastVehicle* v = rig_.vehicle(world);
  if (!v || rebuildPending_ || rig_.builtCenterOfMass() != rb->centerOfMass) {
    world->syncNow();  // the body must exist, with its current centre of mass
    rebuildPending_ = false;
    if (!rig_.build(*world, *rb, wheels, suspension)) return;
    v = rig_.vehicle(world);
  }
  if (v) drive(*v, *rb, static_cast<float>(engine().time().fixedDeltaTime));
}

float CarController::gearTopSpeed(int forwardGear) const {
  const auto& r = drivetrain.gearRatios;
  if (r.empty()) return drivetrain.maxSpeedKmh;
  const size_t g = static_cast<size_t>(std::clamp(forwardGear, 1, static_cast<int>(r.size())) - 1);
  return drivetrain.maxSpeedKmh * r.back() / r[g];
}

void CarController::shiftAutomatic(float kmh) {
  const int top = std::max(1, static_cast<int>(drivetrain.gearRatios.size()));
  if (gear_ < 1) gear_ = 1;
  while (gear_ < top && kmh > gearTopSpeed(gear_) * drivetrain.upshiftAt) ++gear_;
  while (gear_ > 1 && kmh < gearTopSpeed(gear_ - 1) * drivetrain.downshiftAt) --gear_;
}

float CarController::rpmFor(float kmh, float push) const {
  if (!engineRunning) return 0;
  const float idle = drivetrain.idleRpm, span = std::max(0.0f, drivetrain.maxRpm - drivetrain.idleRpm);
  float share = 0;  // of the way from idle to the top of the gear
  if (gear_ > 0)
    share = std::fabs(kmh) / std::max(1.0f, gearTopSpeed(gear_));
  else if (gear_ < 0)
    share = std::fabs(kmh) / std::max(1.0f, drivetrain.maxReverseSpeedKmh);
  // Pulling away, the clutch slips: the engine revs up before the wheels catch up.
  const float slip = 0.35f * std::fabs(push);
  return idle + span * std::clamp(std::max(share, slip), 0.0f, 1.05f);
}

void CarController::drive(btRaycastVehicle& v, Rigidbody& rb, float dt) {
  VehicleInput in = input;
  if (readControls) in |= VehicleInputControl::read(engine());
  const float kmh = forwardSpeed() * 3.6f;

  // Steering: buttons ramp the wheels over; tilt and the steering wheel set them directly.
  const Input& axes = engine().input();
  float target = 0;
  bool analog = true;
  if (settings.steeringWheelControl)
    target = axes.getAxis("Wheel") * settings.wheelSensitivity;
  else if (settings.useAccelerometerForSteering)
    target = axes.getAxis("Tilt") * settings.tiltSensitivity;
  else if (in.steerAxis != 0)
    target = in.steerAxis;
  else {
    target = (in.right ? 1.0f : 0.0f) - (in.left ? 1.0f : 0.0f);
    analog = false;
  }
  target = std::clamp(target + aids.steerNudge, -1.0f, 1.0f);
  if (analog) {
    steer_ = target;
  } else {
    const bool returning = target == 0 || target * steer_ < 0;
    steer_ = moveTowards(steer_, target, (returning ? steering.returnSpeed : steering.speed) * dt);
  }
  const float fast = std::clamp(std::fabs(kmh) / std::max(1.0f, drivetrain.maxSpeedKmh), 0.0f, 1.0f);
  steerAngle_ = steer_ * (steering.maxAngle + (steering.highSpeedAngle - steering.maxAngle) * fast);

  // Pedals: which way the engine pushes and how hard the brakes hold.
  // A pedal that asks for the other direction brakes until the vehicle stands.
  float push = 0, brake = 0;
  auto forward = [&] { (kmh < -kStandstillKmh ? brake : push) = 1; };
  auto backward = [&] {
    if (kmh > kStandstillKmh)
      brake = 1;
    else
      push = -1;
  };
  standing_ = std::fabs(kmh) < kStandstillKmh ? standing_ + dt : 0.0f;
  if (in.gas && in.brake) {
    brake = 1;
  } else if (in.gas) {
    position_ == GearPosition::Reverse ? backward() : forward();
  } else if (in.brake) {
    // The automatic reverses once the vehicle has stood for a moment, so braking to a stop stays a stop.
    if (position_ == GearPosition::Drive && (gear_ < 0 || standing_ >= drivetrain.reverseDelay))
      backward();
    else
      brake = 1;
  }
  // An aid's brake overrides the gas forwards; backing away from what it braked for stays possible.
  if (aids.brake > 0) {
    if (push > 0) push = 0;
    if (push == 0) brake = std::max(brake, std::min(aids.brake, 1.0f));
  }
  if (!engineRunning) {
    push = 0;
    gear_ = 0;
  } else if (push < 0) {
    gear_ = -1;
  } else if (position_ == GearPosition::Low) {
    gear_ = 1;
  } else if (push > 0 || gear_ > 0) {
    shiftAutomatic(kmh);
  }

  float force = 0;
  const auto& ratios = drivetrain.gearRatios;
  const float first = ratios.empty() ? 1.0f : ratios.front();
  if (push > 0) {
    const size_t g = static_cast<size_t>(std::clamp(gear_, 1, std::max(1, static_cast<int>(ratios.size()))) - 1);
    const float ratio = ratios.empty() ? 1.0f : ratios[g] / first;
    float limit = position_ == GearPosition::Low ? gearTopSpeed(1) : drivetrain.maxSpeedKmh;
    if (aids.speedCapKmh > 0) limit = std::min(limit, aids.speedCapKmh);
    force = drivetrain.maxEngineForce * ratio * limiter(kmh, limit);
  } else if (push < 0) {
    force =
        -drivetrain.maxEngineForce * (drivetrain.reverseRatio / first) * limiter(-kmh, drivetrain.maxReverseSpeedKmh);
  }
  // Rolling downhill past the cap with the gas held: brake just enough to hold it.
  if (aids.speedCapKmh > 0 && in.gas && kmh > aids.speedCapKmh * 1.03f)
    brake = std::max(brake, std::clamp((kmh - aids.speedCapKmh * 1.03f) / (0.1f * aids.speedCapKmh), 0.0f, 1.0f));
  // Standing without a pedal: hold the vehicle where it stopped.
  if (push == 0 && brake == 0 && std::fabs(kmh) < kStandstillKmh && !in.gas) brake = 0.3f;
  throttle_ = push;
  brake_ = brake;
  rpm_ = rpmFor(kmh, push);

  int driven = 0, handbraked = 0, count = 0;
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (rig_.index(i) < 0) continue;
    ++count;
    driven += wheels[i].drive ? 1 : 0;
    handbraked += wheels[i].handbrake ? 1 : 0;
  }
  if (count == 0) return;
  const float weight = rb.mass * glm::length(PhysicsWorld::of(engine())->gravity());
  const float rolling = drivetrain.rollingResistance * weight / static_cast<float>(count);
  for (size_t i = 0; i < wheels.size(); ++i) {
    const int w = rig_.index(i);
    if (w < 0) continue;
    float engineForce = wheels[i].drive && driven ? force / static_cast<float>(driven) : 0.0f;
    float brakeForce = brake * drivetrain.maxBrakeForce / static_cast<float>(count);
    if (in.handbrake && wheels[i].handbrake) {
      engineForce = 0;
      brakeForce = std::max(brakeForce, drivetrain.handbrakeForce / static_cast<float>(handbraked));
    }
    // Bullet brakes only wheels without engine force, and lets a free wheel roll for ever.
    if (engineForce == 0) brakeForce = std::max(brakeForce, rolling);
    v.applyEngineForce(engineForce, w);
    v.setBrake(brakeForce * dt, w);  // Bullet takes the brake as the largest impulse per step
    if (wheels[i].steer) v.setSteeringValue(glm::radians(steerAngle_), w);
  }
}

void CarController::LateUpdate() { rig_.updateVisuals(PhysicsWorld::of(engine()), wheels, transform()); }

void CarController::OnDisable() {
  rig_.release(PhysicsWorld::of(engine()));
  rpm_ = 0;
}

void CarController::OnDestroy() { rig_.release(PhysicsWorld::of(engine())); }

}  // namespace wh::vehicle
