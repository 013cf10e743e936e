#include "packages/vehicle/TruckBuilder.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CameraConfiguration.h"
#include "packages/vehicle/Trailer.h"

namespace wh::vehicle {

namespace {

Object& child(Engine& engine, Object& parent, const std::string& name, const Vec3& at) {
  Object& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

Wheel wheelOn(Engine& engine, Object& parent, const WheelSpec& w) {
  Object& o = child(engine, parent, w.name, w.position);
  return Wheel{ObjectRef(&o), w.radius, w.steer, w.drive, w.handbrake};
}

void buildTrailer(Engine& engine, Object& truck, const TruckSpec& spec) {
  const TrailerSpec& t = *spec.trailer;
  // Placed so that the kingpin rests on the fifth wheel.
  Object& root = child(engine, truck, "Trailer", spec.fifthWheel - t.kingpin);
  root.setTag("Trailer");
  Object& body = child(engine, root, "TrailerBody", t.bodyCenter);
  body.setTag("Trailer");
  body.addComponent<BoxCollider>(t.bodySize);
  Object& com = child(engine, root, "TrailerCOM", t.centerOfMass);
  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = t.mass;
  rb.centerOfMass = t.centerOfMass;
  auto& trailer = root.addComponent<Trailer>();
  trailer.tractor = ObjectRef(&truck);
  trailer.hitchOnTractor = spec.fifthWheel;
  trailer.kingpin = t.kingpin;
  trailer.maxYaw = t.maxYaw;
  trailer.maxPitch = t.maxPitch;
  trailer.maxRoll = t.maxRoll;
  trailer.suspension = t.suspension;
  trailer.centerOfMass = ObjectRef(&com);
  trailer.brakeForce = t.brakeForce;
  for (const WheelSpec& w : t.wheels) trailer.wheels.push_back(wheelOn(engine, root, w));
}

}  // namespace

Object& buildTruck(Engine& engine, const TruckSpec& spec) {
  Object& root = engine.createObject(spec.name);
  root.setTag(spec.tag);
  Object& body = child(engine, root, "Body", spec.bodyCenter);
  body.setTag(spec.tag);
  body.addComponent<BoxCollider>(spec.bodySize);
  Object& com = child(engine, root, "COM", spec.centerOfMass);

  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = spec.mass;
  rb.centerOfMass = spec.centerOfMass;
  rb.neverSleep = true;

  auto& car = root.addComponent<CarController>();
  car.centerOfMass = ObjectRef(&com);
  car.suspension = spec.suspension;
  car.drivetrain = spec.drivetrain;
  car.steering = spec.steering;
  car.readControls = spec.readControls;
  for (const WheelSpec& w : spec.wheels) car.wheels.push_back(wheelOn(engine, root, w));

  auto& cams = root.addComponent<CameraConfiguration>();
  cams.distance = spec.cameraDistance;
  cams.height = spec.cameraHeight;
  cams.driverView = ObjectRef(&child(engine, root, "DriverView", spec.driverView));
  cams.bonnetView = ObjectRef(&child(engine, root, "BonnetView", spec.bonnetView));

  if (spec.trailer) buildTrailer(engine, root, spec);
  return root;
}

}  // namespace wh::vehicle
