// What the shipped levels show of their animals, pens and water, built as the game builds them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "content/levels/LevelData.h"
#include "content/levels/markers/UpDownClip.h"
#include "content/models/AnimalModels.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/mesh/MeshOps.h"
#include "frontend/CameraView.h"
#include "packages/animal/AnimalLegs.h"
#include "packages/animal/WalkCamera.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

std::string levelText(int n) {
  std::ifstream in(levelFilePath(n));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LevelLooks : public test::LevelFixture {
 protected:
  std::vector<Object*> named(const std::string& name) {
    std::vector<Object*> out;
    for (Object* o : engine.liveObjects())
      if (o->name() == name) out.push_back(o);
    return out;
  }
};

// Every walked animal is the caged animal's model on its walker, legs and head on their joints.
TEST_F(LevelLooks, EveryWalkedAnimalIsItsKindsModel) {
  for (int level : {6, 7, 8, 9, 10, 13, 19}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelData L = loadLevelFile(levelFilePath(level));
    GameControllerScript& gc = loadLevel(level, levelText(level));
    Object* walker = gc.animalref.get();
    ASSERT_TRUE(walker);
    Object* model = walker->findChild("Model");
    ASSERT_TRUE(model) << "drawn by its model, not boxes";
    models::Animal kind{};
    for (models::Animal a : models::kAnimals)
      if (models::animalName(a) == L.animals.kind) kind = a;
    EXPECT_EQ(model->findChild("Body")->getComponent<Renderer>()->mesh, models::animalRig(kind).body);
    auto* legs = walker->getComponent<animal::AnimalLegs>();
    EXPECT_EQ(legs->legs.size(), 4u);
    EXPECT_TRUE(legs->head.get());
    EXPECT_EQ(named("WalkCamera").size(), 1u);
  }
}

// A level that opens on the animal draws it through the walk camera from the first frames.
TEST_F(LevelLooks, ALevelOpeningOnTheAnimalShowsItThroughTheWalkCamera) {
  for (int level : {8, 10}) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameControllerScript& gc = loadLevel(level, levelText(level));
    engine.runFor(1.0, 0.02);
    Camera* drawn = frontend::activeCamera(engine);
    ASSERT_TRUE(drawn);
    auto* walk = drawn->gameObject().getComponent<animal::WalkCamera>();
    ASSERT_TRUE(walk) << "drawn: " << drawn->gameObject().name();
    EXPECT_EQ(walk->subject(), gc.animalref.get());
    const Vec3 at = gc.animalref->transform().position();
    EXPECT_GT(glm::distance(drawn->transform().position(), at), 4.5f) << "far enough to hold the whole animal";
  }
}

// Pen sides and paddock edges are fences, the pen gate stands between posts, the pen holds a trough.
TEST_F(LevelLooks, PensAreFencedAndFurnished) {
  loadLevel(6, levelText(6));
  int walls = 0;
  for (Object* o : engine.liveObjects())
    if (o->name().rfind("Obstacle ", 0) == 0) {
      ++walls;
      EXPECT_FALSE(o->getComponent<Renderer>()->visible) << o->name() << ": no slab";
      EXPECT_TRUE(o->findChild("Fence")) << o->name();
    }
  EXPECT_EQ(walls, 5);
  EXPECT_EQ(named("Gate Post").size(), 2u);
  EXPECT_EQ(named("Feeding Trough").size(), 1u);
  EXPECT_EQ(named("Pen Tree").size(), 1u);
}

// Each lake is drawn once, and nothing of the scenery stands in one.
TEST_F(LevelLooks, EachLakeIsDrawnOnceWithNoTreesInIt) {
  struct Case {
    int level;
    size_t lakes;
  };
  // Level 3's second lake is both a water volume and a lake of the dressing; level 17's lakes are volumes only.
  for (const Case& c : {Case{3, 2}, Case{17, 2}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const LevelData L = loadLevelFile(levelFilePath(c.level));
    loadLevel(c.level, levelText(c.level));
    size_t surfaces = named("Surface").size();
    for (Object* o : named("Water"))
      if (o->getComponent<Renderer>()) ++surfaces;
    EXPECT_EQ(surfaces, c.lakes) << "one surface per lake";
    for (Object* tree : named("Tree")) {
      const Vec3 p = tree->transform().position();
      for (const BoxSpec& w : L.water) {
        const float a = glm::radians(w.yaw);
        const float dx = p.x - w.position.x, dz = p.z - w.position.z;
        const float x = dx * std::cos(a) - dz * std::sin(a), z = dx * std::sin(a) + dz * std::cos(a);
        EXPECT_FALSE(std::fabs(x) < w.size.x / 2 && std::fabs(z) < w.size.z / 2)
            << "a tree at " << p.x << ", " << p.z << " stands in the water";
      }
    }
  }
}

}  // namespace

namespace {

// Guide arrows are flat arrows bobbing just over the road: none rises to where a chase camera rides.
TEST_F(LevelLooks, GuideArrowsLieLowOnTheRoad) {
  loadLevel(8, levelText(8));
  int arrows = 0;
  for (Object* o : engine.liveObjects()) {
    if (o->name().rfind("GuideArrow ", 0) != 0) continue;
    ++arrows;
    const Renderer* r = o->getComponent<Renderer>();
    ASSERT_TRUE(r->mesh) << o->name() << ": an arrow, not a box";
    const auto [lo, hi] = mesh::bounds(*r->mesh);
    EXPECT_LT(hi.y - lo.y, 0.1f) << "flat";
    EXPECT_GT(hi.z - lo.z, 1.5f) << "long along the way";
    const float top = o->transform().position().y + o->getComponent<UpDownClip>()->amplitude + hi.y;
    EXPECT_LT(top, 1.3f) << o->name() << " stays low";
    EXPECT_GT(o->transform().position().y - o->getComponent<UpDownClip>()->amplitude + lo.y, 0.0f) << "over the road";
  }
  EXPECT_GT(arrows, 3);
}

// The bay's parking sign is a thin panel on a post standing on the ground, not a block in the air.
TEST_F(LevelLooks, TheBaysParkingSignStandsOnItsPost) {
  for (int level : {4, 8}) {
    SCOPED_TRACE("level " + std::to_string(level));
    loadLevel(level, levelText(level));
    const auto signs = named("ParkingSign");
    ASSERT_FALSE(signs.empty());
    for (Object* sign : signs) {
      const Renderer* r = sign->getComponent<Renderer>();
      ASSERT_TRUE(r->mesh);
      const auto [lo, hi] = mesh::bounds(*r->mesh);
      EXPECT_NEAR(sign->transform().position().y + lo.y, 0, 0.05f) << "its post reaches the ground";
      EXPECT_LT(hi.x - lo.x, 0.15f) << "a thin panel";
    }
  }
}

}  // namespace
