// A level never strands the player: a level that cannot be loaded brings the menu back with a notice, the ground
// has a solid rim, and an overturned or fallen vehicle is put back on the road. Real vehicles on real Bullet bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/menu/MenuNotice.h"
#include "game/play/Checkpoint.h"
#include "game/play/VehicleRecovery.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class NoDeadEnd : public test::LevelFixture {
 protected:
  /// Level `index` with vehicle `vehicle`, engine running, driven by nobody.
  Object& drive(int vehicle, int index = 3) {
    store->setInt("SelectedVehicle", vehicle);
    auto& gc = loadLevel(index);
    engine.runFor(3);
    startPlaying(gc);
    engine.runFor(0.5);
    Object* player = gc.playerRef.get();
    if (!player) throw std::runtime_error("no vehicle");
    return *player;
  }
  void place(Object& v, Vec3 at, Vec3 euler) {
    v.transform().setPosition(at);
    v.transform().setEulerAngles(euler);
    v.getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  }
  static float yawOf(const Object& v) {
    const Vec3 f = v.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

TEST_F(NoDeadEnd, NextAfterTheLastBuiltLevelGoesHomeWithANotice) {
  auto& gc = loadLevel(4, test::kSmallLevel, false);  // the last built level: no scene 5
  gc.LevelClear();
  Object* next = engine.find("ClearNext");
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->getComponent<Button>()->click());
  engine.step(0.02);
  EXPECT_TRUE(engine.log().contains(
      "Scene with build index 5 couldn't be loaded because it has not been added to the build list"));
  EXPECT_TRUE(sent("Level_Complete_Next_4"));
  EXPECT_EQ(engine.activeSceneIndex(), 0) << "home, not a loading screen for ever";
  EXPECT_NE(engine.find("Home"), nullptr);
  MenuNotice* notice = MenuNotice::current(engine);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->gameObject().getComponent<LocalizedText>()->term, "notice.level_unavailable");
  // The notice outlives the start-up scene's own load into the menu, then goes.
  engine.loadSceneNow(0);
  engine.runFor(1);
  EXPECT_NE(MenuNotice::current(engine), nullptr);
  engine.runFor(4);
  EXPECT_EQ(MenuNotice::current(engine), nullptr);
}

TEST_F(NoDeadEnd, TheRimStopsAVehicleAtTheEdgeOfTheGround) {
  for (int vehicle : {0, 2}) {
    SCOPED_TRACE(vehicle);
    Object& v = drive(vehicle);
    // 30 m/s (108 km/h) straight at the north rim, 400 m out on the default 800 m ground.
    place(v, {0, 1.2f, 360}, {0, 0, 0});
    v.getComponent<Rigidbody>()->setVelocity({0, 0, 30});
    engine.runFor(4);
    EXPECT_LT(v.transform().position().z, 400.0f);
    EXPECT_GT(v.transform().position().y, -1.0f) << "still on the ground";
  }
}

TEST_F(NoDeadEnd, AStrandedVehicleIsPutBackAtTheLastClearedGateFacingTheNext) {
  struct Case {
    const char* what;
    int vehicle;
    int gatesCleared;
    Vec3 at, euler;
    const char* logged;
  };
  // Gates of the small level stand at z = 20, 40, 60, 80 on x = 0; the bay at z = 100.
  for (const Case& c : {
           // clang-format off
           Case{"on its roof at the start", 0, 0, {30, 3, 10}, {0, 90, 180},
                // clang-format on
                "Vehicle recovered: overturned for 5 s, put back at the spawn facing checkpoint 1"},
           // clang-format off
           Case{"on its side after gate 1, with a trailer", 2, 1, {-25, 3, 30}, {0, 0, 90},
                // clang-format on
                "Vehicle recovered: overturned for 5 s, put back at checkpoint 1 facing checkpoint 2"},
           // clang-format off
           Case{"fallen through the ground after gate 2", 0, 2, {0, -3, 50}, {0, 180, 0},
                // clang-format on
                "Vehicle recovered: below the ground for 5 s, put back at checkpoint 2 facing checkpoint 3"},
       }) {
    SCOPED_TRACE(c.what);
    Object& v = drive(c.vehicle);
    auto* chain = engine.findObjectOfType<Checkpoint>();
    for (int i = 0; i < c.gatesCleared; ++i) {
      // Roll through the gate nose first, so the tractor and not its trailer takes it.
      place(v, {0, 1.2f, 20.0f * static_cast<float>(i + 1) - 10}, {0, 0, 0});
      v.getComponent<Rigidbody>()->setVelocity({0, 0, 10});
      if (Object* trailer = v.findChild("Trailer")) trailer->getComponent<Rigidbody>()->setVelocity({0, 0, 10});
      engine.runFor(1.2);
    }
    ASSERT_EQ(chain->CPIndex, c.gatesCleared) << "the vehicle drove through the gates";
    engine.log().clear();
    // Below the ground: a hole in it (the plane switched off) stands in for a vehicle that fell through terrain.
    Collider* ground = engine.find("Ground")->getComponent<PlaneCollider>();
    if (c.at.y < 0) ground->setEnabled(false);
    place(v, c.at, c.euler);
    engine.runFor(4.5);
    EXPECT_FALSE(engine.log().containsPart("Vehicle recovered")) << "not before 5 s";
    for (int i = 0; i < 60 && !engine.log().containsPart("Vehicle recovered"); ++i) engine.step(0.02);
    ground->setEnabled(true);
    EXPECT_TRUE(engine.log().contains(c.logged));
    engine.runFor(2);
    const Vec3 p = v.transform().position();
    const Vec3 want = c.gatesCleared == 0 ? Vec3(0, 1.2f, 0) : Vec3(0, 0, 20.0f * static_cast<float>(c.gatesCleared));
    EXPECT_NEAR(p.x, want.x, 0.5f);
    EXPECT_NEAR(p.z, want.z, 1.0f);
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 3.0f);
    EXPECT_GT(v.transform().up().y, 0.95f) << "upright";
    EXPECT_NEAR(yawOf(v), 0, 3) << "facing the next gate, down the road";
    EXPECT_LT(glm::length(v.getComponent<Rigidbody>()->velocity()), 1.0f) << "at rest";
    if (Object* trailer = v.findChild("Trailer")) {
      EXPECT_GT(trailer->transform().up().y, 0.95f);
      EXPECT_LT(trailer->transform().position().z, p.z) << "behind the tractor";
    }
  }
}

TEST_F(NoDeadEnd, TheCountStopsWhileTheGameIsPaused) {
  Object& v = drive(0);
  place(v, {30, 3, 10}, {0, 0, 180});
  engine.runFor(3);
  controller().pauseGame();
  engine.runFor(10);
  EXPECT_FALSE(engine.log().containsPart("Vehicle recovered"));
  controller().pauseElements(2);
  engine.runFor(2.5);
  EXPECT_TRUE(engine.log().containsPart("Vehicle recovered: overturned"));
}

}  // namespace
