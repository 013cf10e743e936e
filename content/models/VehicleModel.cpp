/*
 * Assembles a vehicle's meshes and mounting points from its plan and keeps the finished result in
 * a cache shared by later callers. On a miss, vehicleModel either has the bus builder fill the
 * model or goes through buildTruck, which derives one TruckFrame and measures cab, glass, chassis
 * and bed from it so that they line up. The lock is held through the build, so two threads asking
 * for the same key cannot both build it.
 */
#include "content/models/VehicleModel.h"

#include <map>
#include <mutex>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"
#include "content/models/TruckParts.h"

namespace wh::models {

namespace {

MeshRef lens(const std::string& name, Vec3 size) {
  // The bevel follows the smaller face dimension: a 0.1 by 0.2 indicator gets 0.1 * 0.15 = 0.015.
  return share(mesh::bevelledBox(size, std::min(size.x, size.y) * 0.15f, kLampLit), name);
}

VehicleModel buildTruck(const std::string& key, BodyStyle style, const vehicle::TruckSpec& plan) {
  VehicleModel out;
  const TruckFrame f = TruckFrame::of(plan);
  const Vec3 cabAt{0, (0.55f + f.cabTop) / 2, (f.cabRear + f.cabFront) / 2};

  mesh::MeshBuilder cab(key + "_cab");
  addCab(cab, f, style);
  out.cab = {"Cab", cabAt, share(relativeTo(cab, cabAt), key + "_cab")};

  mesh::MeshBuilder glass(key + "_glass");
  addCabGlass(glass, f);
  out.windows = {"Windows", cabAt, share(relativeTo(glass, cabAt), key + "_glass")};

  mesh::MeshBuilder chassis(key + "_chassis");
  addChassis(chassis, f, plan, style);
  out.chassis = {"Chassis", {0, 0, 0}, share(Mesh(chassis.mesh()), key + "_chassis")};

  const Vec3 bedAt{0, f.deckTop, (f.deckBack + f.deckFront) / 2};
  mesh::MeshBuilder bed(key + "_bed");
  addBed(bed, f, style);
  out.bed = {"Bed", bedAt, share(relativeTo(bed, bedAt), key + "_bed")};
  out.cargoAt = {0, f.deckTop + 0.72f, bedAt.z};

  // With a half width of 1.25 the head lamps centre on x = ±0.93 and the indicators on ±1.22,
  // which leaves 0.04 between the two lenses.
  const float hw = f.halfWidth;
  out.headLamp[0] = {-(hw - 0.32f), 0.9f, f.cabFront + 0.06f};
  out.headLamp[1] = {hw - 0.32f, 0.9f, f.cabFront + 0.06f};
  out.indicator[0] = {-(hw - 0.03f), 0.9f, f.cabFront + 0.05f};
  out.indicator[1] = {hw - 0.03f, 0.9f, f.cabFront + 0.05f};
  out.wiper[0] = {-0.5f, f.beltY + 0.1f, f.cabFront + 0.02f};
  out.wiper[1] = {0.5f, f.beltY + 0.1f, f.cabFront + 0.02f};
  out.headLampMesh = lens(key + "_head_lamp", {0.4f, 0.2f, 0.03f});
  out.indicatorMesh = lens(key + "_indicator", {0.1f, 0.2f, 0.12f});
  return out;
}

}  // namespace

const VehicleModel& vehicleModel(const std::string& key, BodyStyle style, const vehicle::TruckSpec& plan) {
  static std::mutex mu;
  static std::map<std::string, VehicleModel> cache;
  std::lock_guard lock(mu);
  // The key alone decides a hit; style and plan are not compared, so a key must stand for one
  // combination of them.
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  VehicleModel m;
  if (style == BodyStyle::Bus) {
    buildBus(m, key, plan);
    m.headLampMesh = lens(key + "_head_lamp", {0.4f, 0.2f, 0.03f});
    m.indicatorMesh = lens(key + "_indicator", {0.12f, 0.2f, 0.12f});
  } else {
    m = buildTruck(key, style, plan);
  }
  // Map nodes do not move on later insertions, so the returned reference stays valid as the cache
  // grows.
  return cache.emplace(key, std::move(m)).first->second;
}

}  // namespace wh::models
