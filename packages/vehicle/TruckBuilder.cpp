/*
 * Assembles a truck, and a trailer if the plan has one, as a tree of objects under one root.
 * Components go on the roots and take their numbers from the plan, while wheels, markers and view
 * points become child objects that the components refer to. The trailer comes last because it
 * needs the truck's root as its parent and tractor. No joint is made here: the Trailer component
 * attaches it in its own FixedUpdate.
 */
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
  // The values are positional, and swapping two of the flags would still compile.
  return Wheel{ObjectRef(&o), w.radius, w.steer, w.drive, w.handbrake};
}

void buildTrailer(Engine& engine, Object& truck, const TruckSpec& plan) {
  // Needs a plan whose trailer is set; buildTruck checks this before the call.
  const TrailerSpec& t = *plan.trailer;
  // Placed so that the kingpin rests on the fifth wheel.
  Object& root = child(engine, truck, "Trailer", plan.fifthWheel - t.kingpin);
  root.setTag("Trailer");
  Object& body = child(engine, root, "TrailerBody", t.bodyCenter);
  body.setTag("Trailer");
  body.addComponent<BoxCollider>(t.bodySize);
  Object& com = child(engine, root, "TrailerCOM", t.centerOfMass);
  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = t.mass;
  // Same point as the TrailerCOM marker, which Trailer reads again at Start and before physics
  // steps, so a later change belongs on the marker.
  rb.centerOfMass = t.centerOfMass;
  auto& trailer = root.addComponent<Trailer>();
  trailer.tractor = ObjectRef(&truck);
  // With the default plan the trailer root sits at (0, 0.2, -5.8); adding the kingpin (0, 0.75,
  // 4.2) gives the fifth wheel (0, 0.95, -1.6), so the joint starts with no gap to close.
  trailer.hitchOnTractor = plan.fifthWheel;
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

Object& buildTruck(Engine& engine, const TruckSpec& plan) {
  Object& root = engine.createObject(plan.name);
  root.setTag(plan.tag);
  Object& body = child(engine, root, "Body", plan.bodyCenter);
  body.setTag(plan.tag);
  body.addComponent<BoxCollider>(plan.bodySize);
  Object& com = child(engine, root, "COM", plan.centerOfMass);

  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = plan.mass;
  rb.centerOfMass = plan.centerOfMass;
  rb.neverSleep = true;

  auto& car = root.addComponent<CarController>();
  car.centerOfMass = ObjectRef(&com);
  car.suspension = plan.suspension;
  car.drivetrain = plan.drivetrain;
  car.steering = plan.steering;
  car.readControls = plan.readControls;
  for (const WheelSpec& w : plan.wheels) car.wheels.push_back(wheelOn(engine, root, w));

  auto& cams = root.addComponent<CameraConfiguration>();
  cams.distance = plan.cameraDistance;
  cams.height = plan.cameraHeight;
  cams.driverView = ObjectRef(&child(engine, root, "DriverView", plan.driverView));
  cams.bonnetView = ObjectRef(&child(engine, root, "BonnetView", plan.bonnetView));

  if (plan.trailer) buildTrailer(engine, root, plan);
  return root;
}

}  // namespace wh::vehicle
