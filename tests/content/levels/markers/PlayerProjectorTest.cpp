// The player's marker in the shipped levels: a projector 350 m over whatever the player controls, its picture's
// top the way the player faces, following the truck and, after a hand-over, the animal (and back), five times a
// second.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "engine/Render.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckToAnimalChange.h"
#include "game/vehicle/ProjectorScript.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class PlayerProjectorTest : public test::LevelFixture {
 protected:
  GameControllerScript& build(int n) {
    GameControllerScript& gc = loadShippedLevel(n);
    auto* follower = engine.findObjectOfType<ProjectorScript>(true);
    if (!follower) throw std::runtime_error("no player projector");
    rig = &follower->gameObject();
    return gc;
  }
  const Projector* lamp() const {
    auto* p = rig->getComponentInChildren<Projector>(true);
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // The marker lies over `player`: its x and z, 350 m up from where it was first followed, the picture's top
  // along the player's heading and the lamp looking straight down.
  void expectOver(const Object& player, float height) {
    SCOPED_TRACE(player.name());
    ASSERT_NE(lamp(), nullptr) << "the projector is dark";
    const Vec3 at = rig->transform().position(), p = player.transform().position();
    EXPECT_NEAR(at.x, p.x, 1e-3f);
    EXPECT_NEAR(at.z, p.z, 1e-3f);
    EXPECT_NEAR(at.y, height, 1e-3f);
    const Transform& t = lamp()->gameObject().transform();
    EXPECT_GT(glm::dot(t.forward(), Vec3(0, -1, 0)), 0.98f) << "looks down";
    Vec3 heading = player.transform().forward();
    heading.y = 0;
    Vec3 top = t.up();
    top.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(top), glm::normalize(heading)), 0.99f) << "its pointer shows the heading";
  }
  Object* rig = nullptr;
};

TEST_F(PlayerProjectorTest, FollowsTheTruckThenTheReleasedAnimal) {
  GameControllerScript& gc = build(6);
  engine.step(0.02);  // the first timed call
  Object& truck = *gc.playerRef;
  // Taken up 350 m over the truck as it was then (it has settled on its springs a little since).
  const float height = rig->transform().position().y;
  EXPECT_NEAR(height, truck.transform().position().y + 350, 0.05f);
  expectOver(truck, height);

  // The truck turns and drives on: the marker catches up within a fifth of a second, at its own height.
  gc.toggleKinematics();
  truck.transform().setPosition(truck.transform().position() + Vec3(12, 3, 30));
  truck.transform().setEulerAngles({0, 75, 0});
  engine.runFor(0.1);
  engine.runFor(0.12);
  expectOver(truck, height);

  // The hand-over at the release: the lion the player now walks.
  auto* release = engine.findObjectOfType<truckToAnimalChange>(true);
  ASSERT_NE(release, nullptr);
  release->CalltruckEvent();
  Object& lion = *gc.animalref;
  const float lionHeight = lion.transform().position().y + 350;  // taken up where the lion stood
  EXPECT_NEAR(rig->transform().position().y, lionHeight, 1e-3f);
  lion.transform().setPosition(lion.transform().position() + Vec3(-4, 0, 6));
  lion.transform().setEulerAngles({0, 200, 0});
  engine.runFor(0.22);
  expectOver(lion, lionHeight);
}

TEST_F(PlayerProjectorTest, FollowsTheWalkedAnimalThenTheTruckItIsLoadedInto) {
  GameControllerScript& gc = build(9);
  engine.step(0.02);
  Object& elephant = *gc.animalref;
  ASSERT_TRUE(gc.AnimalController->activeInHierarchy()) << "the level opens on the animal";
  const float height = rig->transform().position().y;
  EXPECT_NEAR(height, elephant.transform().position().y + 350, 0.05f);
  expectOver(elephant, height);

  auto* trailer = engine.findObjectOfType<scriptForGameobjects>(true);
  ASSERT_NE(trailer, nullptr);
  Object& truck = *gc.playerRef;
  trailer->callOnTriggerEvent();  // loaded: the truck is driven again
  const float truckHeight = rig->transform().position().y;
  EXPECT_NEAR(truckHeight, truck.transform().position().y + 350, 1e-3f);
  engine.runFor(0.22);
  expectOver(truck, truckHeight);
  EXPECT_FALSE(engine.log().containsPart("Error in ProjectorScript")) << engine.log().lines().back();
}

}  // namespace
