#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/mesh/MeshCheck.h"
#include "engine/physics/Collider.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/vehicle/LightController.h"
#include "game/vehicle/carInterior.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Trailer.h"

using namespace wh;

namespace {

// The vertex budget of one vehicle's own looks (cages excluded: at most one shows at a time), so a level with
// traffic stays cheap.
constexpr size_t kVehicleBudget = 9000;
constexpr size_t kCageBudget = 3000;

struct Box {
  Vec3 lo{1e9f}, hi{-1e9f};
  void add(const Vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bool contains(const Box& b, float margin) const {
    return glm::all(glm::greaterThanEqual(b.lo, lo - margin)) && glm::all(glm::lessThanEqual(b.hi, hi + margin));
  }
};

Box worldBounds(const Object& o, const Mesh& m) {
  Box b;
  const Transform& t = o.transform();
  for (const MeshVertex& v : m.vertices) b.add(t.position() + t.rotation() * (t.lossyScale() * v.position));
  return b;
}

void descendants(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (Object* c : o.children()) descendants(*c, out);
}

struct VehicleModelTest : ::testing::Test {
  Engine engine;
  std::vector<Template> templates = vehicleTemplates();
  Object& spawn(size_t i) { return engine.instantiate(templates[i], {0, 0, 0}, identityQuat()); }
};

// Every mesh of every vehicle is sound (indices in range, no slivers, normals with their faces), the looks stay
// within the budget, and each vehicle is whole: cab, bed, chassis and glass have meshes.
TEST_F(VehicleModelTest, EveryVehicleIsWholeSoundAndWithinBudget) {
  for (size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE(vehicleCatalogue()[i].name);
    Object& v = spawn(i);
    std::vector<Object*> all;
    descendants(v, all);
    size_t vertices = 0;
    for (Object* o : all) {
      const Renderer* r = o->getComponent<Renderer>();
      if (!r || !r->mesh) continue;
      const mesh::MeshReport rep = mesh::check(*r->mesh);
      EXPECT_TRUE(rep.clean()) << o->name() << ": " << rep.describe();
      const bool cage = o->name().rfind("Caged ", 0) == 0;
      if (cage)
        EXPECT_LE(r->mesh->vertices.size(), kCageBudget) << o->name();
      else
        vertices += r->mesh->vertices.size();
    }
    EXPECT_LE(vertices, kVehicleBudget);
    RecordProperty(vehicleCatalogue()[i].name + " vertices", static_cast<int>(vertices));
    for (const char* part : {"Cab", "Bed", "Chassis", "Windows"}) {
      Object* o = v.findChild(part);
      ASSERT_NE(o, nullptr) << part;
      EXPECT_TRUE(o->activeSelf()) << part;
      ASSERT_NE(o->getComponent<Renderer>(), nullptr) << part;
      EXPECT_NE(o->getComponent<Renderer>()->mesh, nullptr) << part;
    }
    // The cab view still swaps the glass's material.
    EXPECT_EQ(v.getComponent<carInterior>()->rend.get(), v.findChild("Windows")->getComponent<Renderer>());
  }
}

// Each physics wheel carries a wheel mesh centred on it, of its radius, and the wheel objects are the car
// controller's (and trailer's) own, so the visuals still spin and steer with them.
TEST_F(VehicleModelTest, WheelMeshesSitOnThePhysicsWheels) {
  for (size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE(vehicleCatalogue()[i].name);
    Object& v = spawn(i);
    std::vector<vehicle::Wheel> wheels = v.getComponent<vehicle::CarController>()->wheels;
    if (Object* t = v.findChild("Trailer"))
      for (const vehicle::Wheel& w : t->getComponent<vehicle::Trailer>()->wheels) wheels.push_back(w);
    ASSERT_GE(wheels.size(), 4u);
    for (const vehicle::Wheel& w : wheels) {
      SCOPED_TRACE(w.object->name());
      Object* tyre = w.object->findChild("Tyre/TyreMesh");
      ASSERT_NE(tyre, nullptr);
      const Renderer* r = tyre->getComponent<Renderer>();
      ASSERT_TRUE(r && r->mesh);
      RecordProperty("wheel vertices", static_cast<int>(r->mesh->vertices.size()));
      const Box b = worldBounds(*tyre, *r->mesh);
      const Vec3 centre = (b.lo + b.hi) * 0.5f, at = w.object->transform().position();
      EXPECT_NEAR(centre.y, at.y, 0.01f);
      EXPECT_NEAR(centre.z, at.z, 0.01f);
      EXPECT_NEAR(b.hi.y - b.lo.y, 2 * w.radius, 0.02f);
      // The rim's face looks outward: the hub (the mesh's +Y end) lies on the wheel's outer side.
      const Vec3 hubSide = tyre->transform().rotation() * Vec3(0, 1, 0);
      EXPECT_GT(hubSide.x * at.x, 0);
    }
  }
}

// The looks stay with the physics: everything but mirrors and trims lies inside the body collider and the
// wheels (the tractor's and the trailer's apart), grown a little; and no body is left without its looks.
TEST_F(VehicleModelTest, LooksFitTheBodies) {
  for (size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE(vehicleCatalogue()[i].name);
    Object& v = spawn(i);
    for (auto [bodyName, partNames] :
         {std::pair<const char*, std::vector<const char*>>{"Body", {"Cab", "Bed", "Chassis"}},
          {"Trailer/TrailerBody", {"Trailer/TrailerShell"}}}) {
      Object* body = v.findChild(bodyName);
      if (!body) continue;
      const Vec3 size = body->getComponent<BoxCollider>()->size(), at = body->transform().position();
      Box collider;
      collider.add(at - size * 0.5f);
      collider.add(at + size * 0.5f);
      Object* owner = body->parent();
      const std::vector<vehicle::Wheel>& wheels = owner->getComponent<vehicle::CarController>()
                                                      ? owner->getComponent<vehicle::CarController>()->wheels
                                                      : owner->getComponent<vehicle::Trailer>()->wheels;
      for (const vehicle::Wheel& w : wheels) {
        collider.add(w.object->transform().position() - Vec3(0.2f, w.radius, w.radius));
        collider.add(w.object->transform().position() + Vec3(0.2f, w.radius, w.radius));
      }
      // The cab and load may rise above the collider (roof, cages' rails), so only the sides, ends and floor
      // are held to it.
      collider.hi.y += 1.5f;
      Box looks;
      for (const char* name : partNames) {
        Object* o = v.findChild(name);
        ASSERT_NE(o, nullptr) << name;
        const Box b = worldBounds(*o, *o->getComponent<Renderer>()->mesh);
        EXPECT_TRUE(collider.contains(b, 0.45f)) << name << " reaches " << b.lo.x << "," << b.lo.y << "," << b.lo.z
                                                 << " .. " << b.hi.x << "," << b.hi.y << "," << b.hi.z;
        looks.add(b.lo);
        looks.add(b.hi);
      }
      // Whole: the looks span most of the collider's length and width.
      EXPECT_GT(looks.hi.z - looks.lo.z, size.z * 0.9f) << bodyName;
      EXPECT_GT(looks.hi.x - looks.lo.x, size.x * 0.9f) << bodyName;
    }
  }
}

// Lamps keep their own objects and emissive materials for the light controller; the bus's door leaves and the
// trailer's gate leaves are their own objects; every vehicle carries the six cages in the list's order.
TEST_F(VehicleModelTest, LampsDoorsAndCagesStaySeparateParts) {
  const char* cages[] = {"Caged Lion", "Caged Zebra", "Caged Elephant", "Caged Horse", "Caged Bear", "Caged Hippo"};
  for (size_t i = 0; i < templates.size(); ++i) {
    SCOPED_TRACE(vehicleCatalogue()[i].name);
    Object& v = spawn(i);
    auto* lights = v.getComponent<LightController>();
    for (Object* lamp : {lights->leftInd.get(), lights->rightInd.get(), v.findChild("Front Lights/Lamp L"),
                         v.findChild("Front Lights/Lamp R")}) {
      ASSERT_NE(lamp, nullptr);
      const Renderer* r = lamp->getComponent<Renderer>();
      ASSERT_TRUE(r && r->material && r->mesh);
      EXPECT_TRUE(r->material->emission);
      for (const MeshVertex& mv : r->mesh->vertices) EXPECT_EQ(mv.tint, 1);  // the lamp's material colours it
    }
    auto& animals = v.getComponent<AnimalsOpenInLevels>()->allAnimals;
    ASSERT_EQ(animals.size(), std::size(cages));
    for (size_t k = 0; k < animals.size(); ++k) {
      EXPECT_EQ(animals[k]->name(), cages[k]);
      EXPECT_FALSE(animals[k]->activeSelf());
    }
  }
  Object& bus = spawn(5);
  for (const char* leaf :
       {"Front Door Front Leaf", "Front Door Rear Leaf", "Middle Door Front Leaf", "Middle Door Rear Leaf"}) {
    Object* d = bus.findChild(leaf);
    ASSERT_NE(d, nullptr) << leaf;
    EXPECT_GT(d->transform().localPosition().x, 1.0f) << "doors are on the kerb side";
  }
  Object& liner = spawn(2);
  EXPECT_NE(liner.findChild("Trailer/Trailer Gate Left"), nullptr);
  EXPECT_NE(liner.findChild("Trailer/Trailer Gate Right"), nullptr);
}

}  // namespace
