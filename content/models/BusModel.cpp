// The city bus: a long shell on skirts that leave the wheels free, a window band, and two doors on the
// kerb side (+X) whose leaves are their own meshes, hinged at their front edge.
#include <cmath>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"
#include "content/models/TruckParts.h"

namespace wh::models {

void buildBus(VehicleModel& out, const std::string& key, const vehicle::TruckSpec& plan) {
  const Vec3 half = plan.bodySize * 0.5f;
  const float front = plan.bodyCenter.z + half.z, back = plan.bodyCenter.z - half.z;
  const float hw = half.x - 0.03f;
  const float floorY = 0.75f, beltY = 1.3f, roofY = plan.bodyCenter.y + half.y - 0.05f;
  const float winTop = roofY - 0.45f;
  // Door openings on the kerb side: behind the front axle's arch at the front, and mid-way.
  const float frontDoor0 = front - 1.05f, frontDoor1 = front - 0.15f;
  const float midDoor0 = -0.6f, midDoor1 = 0.6f;
  const Vec3 shellAt{0, plan.bodyCenter.y, plan.bodyCenter.z};

  mesh::MeshBuilder b(key + "_shell");
  // The parts a paint shop colours on their own; in the shell they keep the bus's own colours.
  struct Paintable {
    const char* name;
    Mesh mesh;
    Paint own;
  };
  const Paintable paintable[] = {
      {"BusRoof",
       slab({-hw + 0.05f, roofY - 0.02f, back + 0.3f}, {hw - 0.05f, roofY + 0.04f, front - 0.5f}, kPaint, 0.03f),
       Paint::of({0.9f, 0.9f, 0.88f, 1})},
      {"BusStripe", slab({-hw - 0.015f, beltY - 0.08f, back + 0.3f}, {hw + 0.015f, beltY, front - 0.3f}, kPaint),
       kTrim},
      {"BusFront", slab({-0.9f, 0.7f, front - 0.01f}, {0.9f, 1.2f, front + 0.01f}, kPaint), kTrim},
      {"BusRear", slab({-0.9f, 0.7f, back - 0.02f}, {0.9f, 1.2f, back + 0.01f}, kPaint), kTrim},
  };
  b.add(slab({-hw, floorY, back}, {hw, roofY, front}, kPaint, 0.1f));
  b.add(slab({-0.6f, roofY + 0.04f, back + 0.6f}, {0.6f, roofY + 0.3f, back + 2.2f},
             Paint::of({0.75f, 0.76f, 0.78f, 1}), 0.05f));  // air con
  // Skirts between the wheel arches, and the floor pan between the wheels.
  std::vector<float> arches;
  for (const vehicle::WheelSpec& w : plan.wheels)
    if (w.position.x < 0) arches.push_back(w.position.z);
  std::sort(arches.begin(), arches.end());
  float z = back;
  const float skirtY = 0.3f;
  for (float a : arches) {
    if (a - 0.68f > z + 0.05f)
      b.addMirrored(slab({hw - 0.15f, skirtY, z}, {hw, floorY + 0.02f, a - 0.68f}, kPaintShade), glm::mat4(1));
    z = a + 0.68f;
  }
  if (front > z + 0.05f)
    b.addMirrored(slab({hw - 0.15f, skirtY, z}, {hw, floorY + 0.02f, front}, kPaintShade), glm::mat4(1));
  b.add(slab({-0.8f, skirtY + 0.05f, back + 0.1f}, {0.8f, floorY + 0.01f, front - 0.1f}, kTrim));
  // Pillars between the windows, outside the glass.
  for (float pz = back + 0.5f; pz < front - 0.6f; pz += 1.35f) {
    const bool inDoor =
        (pz > frontDoor0 - 0.1f && pz < frontDoor1 + 0.1f) || (pz > midDoor0 - 0.1f && pz < midDoor1 + 0.1f);
    b.add(slab({-hw - 0.02f, beltY, pz}, {-hw + 0.01f, winTop, pz + 0.12f}, kPaint));
    if (!inDoor) b.add(slab({hw - 0.01f, beltY, pz}, {hw + 0.02f, winTop, pz + 0.12f}, kPaint));
  }
  // Front: bumper, grille, lamp housings, a glowing destination sign; back: engine grille, tail lamps.
  b.add(slab({-hw - 0.02f, 0.3f, front - 0.1f}, {hw + 0.02f, 0.62f, front + 0.05f}, kTrim, 0.05f));
  b.addMirrored(slab({hw - 0.6f, 0.72f, front - 0.01f}, {hw - 0.12f, 0.98f, front + 0.03f}, kLens), glm::mat4(1));
  b.addMirrored(slab({hw - 0.11f, 0.72f, front - 0.01f}, {hw + 0.0f, 0.98f, front + 0.03f}, kAmber), glm::mat4(1));
  b.add(slab({-0.9f, winTop + 0.05f, front - 0.01f}, {0.9f, roofY - 0.08f, front + 0.03f},
             Paint::glowing({1.0f, 0.6f, 0.1f, 1})));
  b.addMirrored(slab({hw - 0.35f, 1.3f, back - 0.03f}, {hw - 0.08f, 1.9f, back + 0.01f}, kTail), glm::mat4(1));
  b.add(slab({-hw, 0.3f, back - 0.06f}, {hw, 0.55f, back + 0.1f}, kTrim, 0.04f));
  // Mirrors on stalks that reach forward of the windscreen.
  const Vec3 stalk0{hw, winTop, front - 0.2f}, stalk1{hw + 0.2f, winTop - 0.15f, front + 0.25f};
  b.addMirrored(mesh::tube(stalk0, stalk1, 0.03f, 0.03f, 5, kTrim), glm::mat4(1));
  b.addMirrored(slab(stalk1 + Vec3(-0.04f, -0.45f, -0.06f), stalk1 + Vec3(0.04f, 0.0f, 0.06f), kTrim, 0.02f),
                glm::mat4(1));
  out.paintParts.push_back({"BusBody", shellAt, share(relativeTo(b, shellAt), key + "_paint_body")});
  for (const Paintable& p : paintable) {
    out.paintParts.push_back(
        {p.name, shellAt, share(mesh::transformed(p.mesh, mesh::placement(-shellAt)), key + "_" + p.name)});
    Mesh own = p.mesh;
    mesh::repaint(own, p.own);
    b.add(own);
  }
  out.cab = {"Cab", shellAt, share(relativeTo(b, shellAt), key + "_shell")};

  mesh::MeshBuilder glass(key + "_glass");
  glass.add(slab({-hw + 0.1f, 1.22f, front + 0.0f}, {hw - 0.1f, winTop, front + 0.02f}, kGlass));  // windscreen
  glass.add(slab({-hw + 0.2f, beltY + 0.05f, back - 0.01f}, {hw - 0.2f, winTop - 0.05f, back + 0.01f}, kGlass));
  glass.add(slab({-hw - 0.01f, beltY, back + 0.3f}, {-hw + 0.005f, winTop, front - 0.3f}, kGlass));
  // Kerb side: glass either side of the doors (the door leaves carry their own).
  for (auto [z0, z1] : {std::pair{back + 0.3f, midDoor0}, {midDoor1, frontDoor0}})
    glass.add(slab({hw - 0.005f, beltY, z0}, {hw + 0.01f, winTop, z1}, kGlass));
  out.windows = {"Windows", shellAt, share(relativeTo(glass, shellAt), key + "_glass")};

  mesh::MeshBuilder chassis(key + "_chassis");
  addChassis(chassis, TruckFrame::of(plan), plan, BodyStyle::Bus);
  out.chassis = {"Chassis", {0, 0, 0}, share(Mesh(chassis.mesh()), key + "_chassis")};

  // The roof rack the cages ride on: rails and cross bars.
  const float rackY = roofY + 0.05f;
  const Vec3 rackAt{0, rackY, -1.2f};
  mesh::MeshBuilder rack(key + "_rack");
  rack.addMirrored(mesh::tube({0.95f, rackY + 0.1f, -3.6f}, {0.95f, rackY + 0.1f, 1.2f}, 0.035f, 0.035f, 6, kTrim),
                   glm::mat4(1));
  for (float rz = -3.6f; rz <= 1.21f; rz += 1.2f)
    rack.add(mesh::tube({-0.95f, rackY + 0.1f, rz}, {0.95f, rackY + 0.1f, rz}, 0.035f, 0.035f, 6, kTrim));
  rack.addMirrored(slab({0.9f, rackY - 0.02f, -3.7f}, {1.0f, rackY + 0.1f, -3.5f}, kTrim), glm::mat4(1));
  rack.addMirrored(slab({0.9f, rackY - 0.02f, 1.1f}, {1.0f, rackY + 0.1f, 1.3f}, kTrim), glm::mat4(1));
  out.bed = {"Bed", rackAt, share(relativeTo(rack, rackAt), key + "_rack")};
  out.cargoAt = {0, rackY + 0.15f + 0.7f, -1.2f};

  // Each door: two glazed leaves meeting in the middle, hinged at the door's ends.
  auto door = [&](const std::string& name, float z0, float z1) {
    const float w = (z1 - z0) / 2;
    for (int leaf = 0; leaf < 2; ++leaf) {
      const float hingeZ = leaf == 0 ? z1 : z0;
      const float dir = leaf == 0 ? -1.0f : 1.0f;
      const Vec3 hinge{hw + 0.03f, floorY - 0.35f, hingeZ};
      mesh::MeshBuilder d(key + "_" + name);
      const float zA = hingeZ, zB = hingeZ + dir * w;
      d.add(slab({hw, floorY - 0.4f, std::min(zA, zB)}, {hw + 0.05f, winTop + 0.05f, std::max(zA, zB)}, kPaint));
      d.add(slab({hw + 0.05f, floorY - 0.1f, std::min(zA, zB) + 0.08f},
                 {hw + 0.065f, winTop - 0.05f, std::max(zA, zB) - 0.08f}, kFixedGlass));
      out.doors.push_back(
          {name + (leaf == 0 ? " Front Leaf" : " Rear Leaf"), hinge, share(relativeTo(d, hinge), key + "_" + name)});
    }
  };
  door("Front Door", frontDoor0, frontDoor1);
  door("Middle Door", midDoor0, midDoor1);

  out.headLamp[0] = {-(hw - 0.36f), 0.85f, front + 0.05f};
  out.headLamp[1] = {hw - 0.36f, 0.85f, front + 0.05f};
  out.indicator[0] = {-(hw - 0.05f), 0.85f, front + 0.05f};
  out.indicator[1] = {hw - 0.05f, 0.85f, front + 0.05f};
  out.wiper[0] = {-0.5f, 0.8f, front + 0.04f};
  out.wiper[1] = {0.5f, 0.8f, front + 0.04f};
}

}  // namespace wh::models
