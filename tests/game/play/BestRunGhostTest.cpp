/*
 * Records cleared runs of level 3 and checks the ghost that replays the fastest one. A test first
 * drives and clears the level, which leaves a track on disk, then loads the level again and
 * watches the ghost built from that track. The fixture points the engine at a temporary directory,
 * so a track carries over between drives within one test but not between tests. Recording and
 * replay use the same 0.02 s step, which is what lets positions be compared frame by frame.
 */
#include "game/play/BestRunGhost.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/PrefKeys.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/Run.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

using namespace wh;

namespace {

class BestRun : public test::LevelFixture {
 protected:
  test::TempDir dir;
  void SetUp() override {
    LevelFixture::SetUp();
    engine.dataDir = dir.path;
  }
  // Tied to level 3, the level that drive() loads; the two must change together.
  std::filesystem::path file() const { return GhostTrack::fileFor(dir.path, 3); }
  // Looked up on each call because every drive() loads the level again. It needs a loaded level,
  // as the result is dereferenced unchecked.
  BestRunGhost& keeper() { return *engine.findObjectOfType<BestRunGhost>(); }
  // Into the drive, as a player starts it; returns once the drive has begun.
  GameControllerScript& drive() {
    auto& gc = loadLevel(3);
    startPlaying(gc);
    while (gc.currentState != GameControllerScript::GameState::isGamePlay) engine.step(0.02);
    // Recording and comparison both begin counting after this step, so index 0 means the same
    // moment in either drive.
    engine.step(0.02);
    return gc;
  }
  // A drive of `seconds` on the gas, then the bay's clear.
  void clearAfter(double seconds) {
    auto& gc = drive();
    engine.input().setKeyHeld(Key::Up, true);
    engine.runFor(seconds, 0.02);
    // Released before the clear so the next drive doesn't start with the gas held down.
    engine.input().setKeyHeld(Key::Up, false);
    gc.LevelClear();
    engine.step(0.02);
  }
  // Gives -1 when no usable track can be loaded, so a positive value means that a readable run is
  // on disk.
  float kept() {
    auto g = GhostTrack::load(file());
    return std::holds_alternative<GhostTrack>(g) ? std::get<GhostTrack>(g).clearSeconds : -1.0f;
  }
};

TEST_F(BestRun, KeepsAClearedRunOnlyWhenItIsTheFastest) {
  struct Case {
    const char* what;
    const char* before;  // the file there first: "" none, "damaged", or "kept" (the previous case's)
    double drive;
    bool replaced;
  };
  // The cases share one track and depend on their order: 4 s is kept, 6 s is refused, 2 s replaces
  // the 4. The last 6 s run is slower than 2, yet it is kept because the damaged track no longer
  // counts.
  for (const Case& c : {Case{"first clear", "", 4, true}, Case{"slower clear", "kept", 6, false},
                        Case{"faster clear", "kept", 2, true}, Case{"damaged file", "damaged", 6, true}}) {
    SCOPED_TRACE(c.what);
    // Only "damaged" changes anything here; the other two values leave the disk as it is. The text
    // claims a clear in 1 s, which would beat the 6 s drive if it were believed.
    if (std::string(c.before) == "damaged") test::writeFile(file(), "wildhaul-ghost 1\nlevel 3\nclear 1\n");
    const float before = kept();
    engine.log().clear();
    clearAfter(c.drive);
    const float after = kept();
    if (c.replaced) {
      // The clear time includes the one step that drive() runs after play begins, so a 4 s drive
      // is kept as about 4.02.
      EXPECT_NEAR(after, c.drive + 0.02, 0.05);
      EXPECT_TRUE(engine.log().containsPart("kept the best run of level 3"));
    } else {
      EXPECT_EQ(after, before);
    }
    if (std::string(c.before) == "damaged") {
      EXPECT_TRUE(engine.log().containsPart("is ignored (damaged")) << "the damaged file is said, never a crash";
    }
    EXPECT_EQ(kept() > 0, true);
  }
}

TEST_F(BestRun, TheGhostDrivesTheBestRunsPathAndAddsNothingToThePhysicsWorld) {
  // The best run: on the gas for 5 s; where the vehicle was at each frame of it.
  std::vector<Vec3> path;
  {
    auto& gc = drive();
    engine.input().setKeyHeld(Key::Up, true);
    for (int i = 0; i < 250; ++i) {
      // The position is taken before the step, and the ghost is compared before its step too.
      // Swapping the order in one loop would shift the paths by a frame.
      path.push_back(gc.playerRef->transform().position());
      engine.step(0.02);
    }
    engine.input().setKeyHeld(Key::Up, false);
    gc.LevelClear();
    engine.step(0.02);
  }
  ASSERT_GT(kept(), 0);
  EXPECT_GT(glm::distance(path.front(), path.back()), 10) << "the best run went somewhere";

  // Again, standing still at the start: the ghost goes the best run's way, frame for frame.
  auto& gc = drive();
  ASSERT_NE(keeper().ghost(), nullptr);
  const Object& ghost = *keeper().ghost();
  PhysicsWorld::of(engine)->syncNow();
  // The ghost already exists when this baseline is taken, so equal counts only show that driving
  // adds no bodies. The walk over its parts below checks that it brought none itself.
  const int bodies = PhysicsWorld::of(engine)->bullet().getNumCollisionObjects();
  float worst = 0;
  for (int i = 0; i < 250; ++i) {
    worst = std::max(worst, glm::distance(ghost.transform().position(), path[static_cast<size_t>(i)]));
    engine.step(0.02);
  }
  EXPECT_LT(worst, 0.15f) << "within a few centimetres of the best run at every frame";
  EXPECT_GT(glm::distance(ghost.transform().position(), gc.playerRef->transform().position()), 10)
      << "the player stood still";
  PhysicsWorld::of(engine)->syncNow();
  EXPECT_EQ(PhysicsWorld::of(engine)->bullet().getNumCollisionObjects(), bodies);
  std::vector<const Object*> open{&ghost};
  size_t parts = 0;
  while (!open.empty()) {
    const Object* o = open.back();
    open.pop_back();
    parts += o->getComponents<Renderer>().size();
    EXPECT_EQ(o->getComponent<Collider>(), nullptr) << o->name();
    EXPECT_EQ(o->getComponent<Rigidbody>(), nullptr) << o->name();
    for (const Object* c : o->children()) open.push_back(c);
  }
  // Without drawn parts the absence of colliders would mean nothing, since an empty ghost would
  // pass too.
  EXPECT_GT(parts, 3u) << "the vehicle's drawn parts";
  // A ray down through the ghost meets the road, not the ghost.
  const auto hit = PhysicsWorld::of(engine)->raycast(ghost.transform().position() + Vec3(0, 5, 0), {0, -1, 0});
  ASSERT_TRUE(hit);
  // A hit may land on a child part, so the whole parent chain is climbed in search of the ghost.
  for (const Object* o = hit->object; o; o = o->parent()) EXPECT_NE(o, &ghost);
}

TEST_F(BestRun, TheGhostsTyresRollAsItDrives) {
  clearAfter(4);
  drive();
  Object* ghost = keeper().ghost();
  ASSERT_TRUE(ghost);
  std::vector<Object*> tyres;
  for (Object* c : ghost->children())
    if (c->name() == "TyreMesh") tyres.push_back(c);
  ASSERT_GE(tyres.size(), 4u);
  std::vector<Quat> before;
  for (Object* t : tyres) before.push_back(t->transform().localRotation());
  const Vec3 from = ghost->transform().position();
  engine.runFor(2.0, 0.02);
  const Vec3 to = ghost->transform().position();
  ASSERT_GT(glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)), 1.0f) << "the ghost drove on";
  for (size_t i = 0; i < tyres.size(); ++i) {
    // Multiplying by the inverse of the old rotation leaves just the turn made in these two
    // seconds, expressed in the ghost's own space, where x is the axle.
    const Quat turn = tyres[i]->transform().localRotation() * glm::inverse(before[i]);
    EXPECT_GT(glm::angle(turn), 0.2f) << "tyre " << i << " turned";
    // The absolute value accepts an axis pointing either way, since one rotation can be written
    // with its axis reversed.
    EXPECT_GT(std::fabs(glm::axis(turn).x), 0.95f) << "about the axle";
  }
}

TEST_F(BestRun, TheSwitchInTheSaveHidesTheGhost) {
  clearAfter(3);
  store->setInt(prefs::Ghost.name, 1);
  drive();
  engine.runFor(1, 0.02);
  // Either outcome counts as hidden: no ghost was built, or it exists but is inactive. Setting the
  // switch back to 0 must then show it within one step, without a reload.
  EXPECT_TRUE(keeper().ghost() == nullptr || !keeper().ghost()->activeInHierarchy());
  store->setInt(prefs::Ghost.name, 0);
  engine.step(0.02);
  ASSERT_NE(keeper().ghost(), nullptr);
  EXPECT_TRUE(keeper().ghost()->activeInHierarchy());
}

}  // namespace

TEST_F(BestRun, TheGhostFadesWhereTheCameraPassesThroughIt) {
  clearAfter(4);
  drive();
  Object* ghost = keeper().ghost();
  ASSERT_TRUE(ghost);
  // A camera of our own over every other, put where the chase camera would meet the ghost, then far off.
  Object& eye = engine.createObject("Eye");
  // The high depth makes this the camera that counts for the fade instead of the chase camera.
  eye.addComponent<Camera>().depth = 1000;
  engine.runFor(0.6, 0.02);  // the ghost looks for the drawn camera twice a second
  // Places the eye behind the ghost's current position on each call, because the ghost keeps
  // driving between samples.
  const auto drawnAt = [&](float metres) {
    eye.transform().setPosition(ghost->transform().position() + Vec3(0, 1.5f, -metres));
    engine.step(0.02);
    return keeper().drawnOpacity();
  };
  EXPECT_NEAR(drawnAt(40), keeper().opacity, 1e-4) << "far off: as see-through as ever";
  EXPECT_LT(drawnAt(8), keeper().opacity) << "nearing it: fading";
  EXPECT_EQ(drawnAt(2), 0.0f) << "inside it: gone";
  bool allGone = true;
  for (const Object* o : ghost->children())
    for (const Renderer* r : o->getComponents<Renderer>())
      if (r->material && r->material->opacity > 0) allGone = false;
  EXPECT_TRUE(allGone) << "every part's material";
  // Going far off again shows that the opacity follows the present distance and that fading out
  // isn't permanent.
  EXPECT_NEAR(drawnAt(40), keeper().opacity, 1e-4) << "and back";
}
