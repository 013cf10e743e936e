#include "content/vehicles/TrafficCar.h"

#include "content/Materials.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/Traffic.h"
#include "packages/ai/AgentRig.h"

namespace wh {

Traffic& buildTrafficCar(Engine& e, Object* parent, const std::string& name, const TrafficCarLook& look) {
  Object& car = e.createObject(name, parent);
  car.setTag("Traffic");
  // The box also holds the agent's ground probe (1 m up), which must start inside the car's own shape.
  auto& box = car.addComponent<BoxCollider>(Vec3(look.width, look.height - 0.3f, look.length));
  box.setCenter({0, 0.3f + (look.height - 0.3f) / 2, 0});
  auto& rb = car.addComponent<Rigidbody>();
  rb.isKinematic = true;
  rb.mass = 1200;

  const MaterialRef body = material("traffic_paint", look.paint);
  shapePart(e, car, "Body", Shape::Box, {0, 0.35f + 0.3f, 0}, {look.width, 0.6f, look.length}, body);
  shapePart(e, car, "Cabin", Shape::Box, {0, 1.2f, -0.2f}, {look.width * 0.9f, 0.55f, look.length * 0.5f},
            material("traffic_glass", {0.25f, 0.35f, 0.45f, 0.85f}));

  auto& traffic = car.addComponent<Traffic>();
  traffic.WheelSpeed = 720;
  const MaterialRef tyre = material("tyre", {0.08f, 0.08f, 0.08f, 1});
  const float wx = look.width / 2 - 0.1f, wz = look.length / 2 - 0.75f;
  for (Vec3 at : {Vec3(-wx, 0.35f, wz), Vec3(wx, 0.35f, wz), Vec3(-wx, 0.35f, -wz), Vec3(wx, 0.35f, -wz)}) {
    Object& pivot = e.createObject("Wheel", &car);
    pivot.transform().setLocalPosition(at);
    Object& w = shapePart(e, pivot, "Tyre", Shape::Cylinder, {0, 0, 0}, {0.7f, 0.25f, 0.7f}, tyre);
    w.transform().setLocalEulerAngles({0, 0, 90});
    traffic.WheelArrays.emplace_back(&pivot);
  }
  // One look-out in the middle of the bumper, as wide as the car: a ray from the middle alone misses a long
  // vehicle whose middle is off the car's centre line, and the car drives into its side.
  Object& eye = e.createObject("LookOut", &car);
  eye.transform().setLocalPosition({0, 0.8f, look.length / 2 + 0.05f});
  traffic.raycastPoint.emplace_back(&eye);
  traffic.lookOutWidth = look.width;
  Object& ai = e.createObject("AI", &car);
  ai.addComponent<ai::AgentRig>().agent().body = &car;
  traffic.AI = &ai;
  return traffic;
}

}  // namespace wh
