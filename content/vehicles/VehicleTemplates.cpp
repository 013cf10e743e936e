#include "content/vehicles/VehicleTemplates.h"

#include <map>

#include "content/models/AnimalModels.h"
#include "content/models/VehicleModel.h"
#include "content/models/WheelModel.h"
#include "content/vehicles/CageCarrier.h"
#include "content/vehicles/LuggageRack.h"
#include "engine/Audio.h"
#include "engine/Render.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/vehicle/LightController.h"
#include "game/vehicle/carInterior.h"
#include "game/vehicle/wheelMove.h"
#include "packages/vehicle/Trailer.h"
#include "packages/vehicle/TruckBuilder.h"

namespace wh {

namespace {

struct Look {
  Color paint;
  Color cargo;
  models::BodyStyle style = models::BodyStyle::StakeBed;
};

MaterialRef mat(const std::string& name, Color c, bool emission = false) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = c;
  m->emission = emission;
  return m;
}

Object& part(Engine& e, Object& parent, const std::string& name, Vec3 pos, Vec3 size, const MaterialRef& m,
             Shape shape = Shape::Box) {
  Object& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(pos);
  auto& r = o.addComponent<Renderer>();
  r.shape = shape;
  r.size = size;
  r.material = m;
  return o;
}

// An object drawn by a model mesh; its material colours the mesh's painted (tinted) parts.
Object& meshPart(Engine& e, Object& parent, const models::PlacedMesh& p, const MaterialRef& m) {
  Object& o = part(e, parent, p.name, p.at, {1, 1, 1}, m);
  o.getComponent<Renderer>()->mesh = p.mesh;
  return o;
}

// A wheel's looks under its wheel object: a pivot that turns about the axle, holding the tyre and rim with the
// rim's face outward (the model's axle is +Y; a left wheel turns it to -X, a right one to +X).
ObjectRef tyre(Engine& e, Object& wheel, float radius, const MaterialRef& rubber) {
  Object& pivot = e.createObject("Tyre", &wheel);
  Object& mesh = part(e, pivot, "TyreMesh", {0, 0, 0}, {2 * radius, 0.4f, 2 * radius}, rubber, Shape::Cylinder);
  mesh.getComponent<Renderer>()->mesh = models::wheelMesh(radius, 0.4f);
  const bool left = wheel.transform().localPosition().x < 0;
  mesh.transform().setLocalEulerAngles({0, 0, left ? 90.0f : -90.0f});
  return ObjectRef(&pivot);
}

// Windows that swap to their inside set in the driver's view, and tyres that spin on their own while the vehicle
// is on show. On the road the car controller poses the wheels, so the spinner stays off there.
void fitCabin(Engine& e, Object& root, const models::VehicleModel& model) {
  Object& windows = meshPart(e, root, model.windows, mat("glass_outside", {0.15f, 0.2f, 0.25f, 0.85f}));
  auto& glass = root.addComponent<carInterior>();
  glass.rend = windows.getComponent<Renderer>();
  glass.glassMaterial_0 = {windows.getComponent<Renderer>()->material};
  glass.glassMaterial_1 = {mat("glass_inside", {0.8f, 0.9f, 1.0f, 0.15f})};

  const auto rubber = mat("tyre", {0.08f, 0.08f, 0.08f, 1});
  auto& spinner = root.addComponent<wheelMove>();
  spinner.WheelSpeed = 360;
  spinner.setEnabled(false);
  if (auto* car = root.getComponent<vehicle::CarController>())
    for (const vehicle::Wheel& w : car->wheels) spinner.Wheels.push_back(tyre(e, *w.object, w.radius, rubber));
  if (Object* bed = root.findChild("Trailer"))
    if (auto* trailer = bed->getComponent<vehicle::Trailer>())
      for (const vehicle::Wheel& w : trailer->wheels) tyre(e, *w.object, w.radius, rubber);
}

// Looks shared by every vehicle, all from its model: cab, bed, chassis, doors, lamps, wipers, the trailer, sounds
// and caged animals.
void equip(Engine& e, Object& root, const vehicle::TruckSpec& s, const Look& look, const std::string& key) {
  const models::VehicleModel& model = models::vehicleModel(key, look.style, s);
  const auto paint = mat(key + "_paint", look.paint);
  meshPart(e, root, model.cab, paint);
  meshPart(e, root, model.bed, mat(key + "_cargo", look.cargo));
  meshPart(e, root, model.chassis, mat(key + "_chassis", {0.3f, 0.3f, 0.32f, 1}));
  // Door leaves stay their own objects, hinged at their origin, so the bus stop and the arrival cutscenes can find
  // them by tag and swing them.
  static const std::map<std::string, std::string> kDoorTags = {{"Front Door Front Leaf", "door"},
                                                               {"Middle Door Front Leaf", "LeftDoor"},
                                                               {"Middle Door Rear Leaf", "RightDoor"}};
  for (const models::PlacedMesh& d : model.doors) {
    Object& leaf = meshPart(e, root, d, paint);
    if (auto tag = kDoorTags.find(d.name); tag != kDoorTags.end()) leaf.setTag(tag->second);
  }
  fitCabin(e, root, model);
  Object* trailerObj = s.trailer ? root.findChild("Trailer") : nullptr;
  if (trailerObj) {
    const models::TrailerModel& tm = models::trailerModel(key + "_trailer", *s.trailer);
    const auto trailerPaint = mat(key + "_trailer", look.cargo);
    meshPart(e, *trailerObj, tm.shell, trailerPaint);
    for (const models::PlacedMesh& d : tm.doors) meshPart(e, *trailerObj, d, trailerPaint);
  }

  auto& lights = root.addComponent<LightController>();
  const auto lampOff = mat("indicator_lamp", {1.0f, 0.6f, 0.0f, 1}, true);
  auto lamp = [&](Object& parent, const std::string& name, Vec3 at, const MeshRef& lens,
                  const MaterialRef& m) -> Object& {
    Object& o = part(e, parent, name, at, {0.2f, 0.15f, 0.05f}, m);
    o.getComponent<Renderer>()->mesh = lens;
    return o;
  };
  lights.leftInd = &lamp(root, "Indicator L", model.indicator[0], model.indicatorMesh, lampOff);
  lights.rightInd = &lamp(root, "Indicator R", model.indicator[1], model.indicatorMesh, lampOff);
  lights.leftInd->setActive(false);
  lights.rightInd->setActive(false);
  Object& beams = e.createObject("Front Lights", &root);
  const auto beam = mat("head_lamp", {1, 1, 0.85f, 1}, true);
  lamp(beams, "Lamp L", model.headLamp[0], model.headLampMesh, beam);
  lamp(beams, "Lamp R", model.headLamp[1], model.headLampMesh, beam);
  beams.setActive(false);
  lights.frontLights = &beams;
  for (const char* side : {"Wiper L", "Wiper R"}) {
    Object& w = part(e, root, side, model.wiper[side[6] == 'L' ? 0 : 1], {0.8f, 0.04f, 0.04f},
                     mat("wiper", {0.05f, 0.05f, 0.05f, 1}));
    w.addComponent<Animator>();
    lights.wipers.push_back(ObjectRef(&w));
  }
  lights.reverseClip = makeClip("reverse_beep", 1.0);
  lights.brakeClip = makeClip("air_brake", 1.2);
  lights.windShieldClip = makeClip("wiper_loop", 1.5);
  lights.hornClip = makeClip("horn", 1.0);
  lights.indicatorClip = makeClip("indicator_tick", 0.5);
  lights.lightsOnClip = makeClip("light_switch", 0.2);
  lights.parkClip = makeClip("park_chime", 1.5);
  lights.hornClips = {makeClip("horn_low", 1.2), makeClip("horn_high", 0.9), makeClip("horn_double", 1.4)};
  for (int i = 1; i <= 5; ++i) lights.radioChatterClips.push_back(makeClip("radio_chatter_" + std::to_string(i), 3.0));

  // Caged animals ride on the load bed (or the trailer, where there is one), with the gate, guide path, marker
  // and load point the hand-over finds by their tags.
  auto& animals = root.addComponent<AnimalsOpenInLevels>();
  CagePlacement at;
  at.cageAt = trailerObj ? models::trailerModel(key + "_trailer", *s.trailer).cargoAt : model.cargoAt;
  at.rearZ = trailerObj ? s.trailer->bodyCenter.z - s.trailer->bodySize.z / 2 : s.bodyCenter.z - s.bodySize.z / 2;
  at.groundY = -1.0f;  // about the ground under the wheels; the level puts its loading volume on the real ground
  buildCageCarrier(e, trailerObj ? *trailerObj : root, at, animals);
}

vehicle::TruckSpec baseSpec(const std::string& name) {
  vehicle::TruckSpec s;
  s.name = name;
  return s;
}

struct Entry {
  VehicleInfo info;
  vehicle::TruckSpec plan;
  Look look;
};

void add(std::vector<Entry>& v, const char* name, int price, float length, const vehicle::TruckSpec& plan, Color paint,
         Color cargo, models::BodyStyle style) {
  Entry en;
  en.info.name = name;
  en.info.price = price;
  en.info.hasTrailer = plan.trailer.has_value();
  en.info.length = length;
  en.plan = plan;
  en.look.paint = paint;
  en.look.cargo = cargo;
  en.look.style = style;
  v.push_back(std::move(en));
}

const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = [] {
    std::vector<Entry> v;
    // 0: the starter truck.
    add(v, "Ranger", 0, 6.4f, baseSpec("Ranger"), {0.85f, 0.15f, 0.1f, 1}, {0.4f, 0.3f, 0.2f, 1},
        models::BodyStyle::StakeBed);
    // 1: a heavier box truck.
    {
      auto s = baseSpec("Hauler");
      s.mass = 10000;
      s.bodySize = {2.5f, 2.2f, 7.0f};
      s.bodyCenter = {0, 1.2f, 0.3f};
      s.drivetrain.maxEngineForce = 19000;
      s.drivetrain.maxBrakeForce = 60000;
      add(v, "Hauler", 1500, 7.0f, s, {0.1f, 0.35f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, models::BodyStyle::DropSide);
    }
    // 2: tractor with a semi-trailer.
    {
      auto s = baseSpec("Zoo Liner");
      s.bodySize = {2.5f, 1.8f, 5.6f};
      s.bodyCenter = {0, 1.0f, 0.8f};
      s.mass = 7000;
      s.drivetrain.maxEngineForce = 22000;
      s.drivetrain.maxBrakeForce = 70000;
      s.trailer = vehicle::TrailerSpec{};
      add(v, "Zoo Liner", 3000, 5.6f, s, {0.1f, 0.6f, 0.25f, 1}, {0.9f, 0.85f, 0.6f, 1}, models::BodyStyle::Tractor);
    }
    // 3: a mountain truck with more pull.
    {
      auto s = baseSpec("Summit");
      s.mass = 9000;
      s.drivetrain.maxEngineForce = 21000;
      s.drivetrain.maxBrakeForce = 56000;
      add(v, "Summit", 4500, 6.4f, s, {0.95f, 0.75f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}, models::BodyStyle::Tipper);
    }
    // 4: the safari truck, light and quick.
    {
      auto s = baseSpec("Safari");
      s.mass = 6500;
      s.drivetrain.maxSpeedKmh = 100;
      add(v, "Safari", 6000, 6.4f, s, {0.75f, 0.6f, 0.35f, 1}, {0.35f, 0.45f, 0.25f, 1},
          models::BodyStyle::SafariFrame);
    }
    // 5: the city bus: long wheelbase, three axles.
    {
      auto s = baseSpec("City Bus");
      s.mass = 12000;
      s.bodySize = {2.5f, 2.6f, 11.0f};
      s.bodyCenter = {0, 1.5f, 0.0f};
      s.centerOfMass = {0, 0.3f, 0};
      s.wheels = {{"Wheel FL", {-1.05f, 0, 4.0f}, 0.5f, true, false, false},
                  {"Wheel FR", {1.05f, 0, 4.0f}, 0.5f, true, false, false},
                  {"Wheel RL1", {-1.05f, 0, -2.6f}, 0.5f, false, true, true},
                  {"Wheel RR1", {1.05f, 0, -2.6f}, 0.5f, false, true, true},
                  {"Wheel RL2", {-1.05f, 0, -3.9f}, 0.5f, false, true, true},
                  {"Wheel RR2", {1.05f, 0, -3.9f}, 0.5f, false, true, true}};
      s.drivetrain.maxEngineForce = 24000;
      s.drivetrain.maxBrakeForce = 80000;
      s.driverView = {-0.7f, 2.4f, 5.0f};
      s.bonnetView = {0, 2.2f, 5.6f};
      s.cameraDistance = 16;
      s.cameraHeight = 5.5f;
      add(v, "City Bus", 8000, 11.0f, s, {0.95f, 0.55f, 0.1f, 1}, {0.95f, 0.95f, 0.9f, 1}, models::BodyStyle::Bus);
      v.back().info.isBus = true;
    }
    return v;
  }();
  return list;
}

}  // namespace

const std::vector<VehicleInfo>& vehicleCatalogue() {
  static const std::vector<VehicleInfo> infos = [] {
    std::vector<VehicleInfo> v;
    for (const Entry& en : entries()) v.push_back(en.info);
    return v;
  }();
  return infos;
}

VehicleLooks vehicleLooks(size_t index) {
  const Entry& en = entries().at(index);
  VehicleLooks out;
  out.model = &models::vehicleModel("vehicle" + std::to_string(index), en.look.style, en.plan);
  for (const vehicle::WheelSpec& w : en.plan.wheels) out.wheels.push_back({w.position, w.radius});
  return out;
}

std::vector<Template> vehicleTemplates() {
  std::vector<Template> out;
  for (size_t i = 0; i < entries().size(); ++i) {
    out.push_back([i](Engine& e) -> Object& {
      const Entry& en = entries()[i];
      Object& root = vehicle::buildTruck(e, en.plan);
      equip(e, root, en.plan, en.look, "vehicle" + std::to_string(i));
      // The bus carries its passengers' luggage on the roof.
      if (en.info.isBus) buildLuggageRack(e, root, en.plan.bodyCenter.y + en.plan.bodySize.y / 2, en.plan.bodyCenter.z);
      return root;
    });
  }
  return out;
}

}  // namespace wh
