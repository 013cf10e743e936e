/*
 * Plays a four-second cutscene frame by frame and checks what it drives: an actor turned by keyed
 * offsets, a camera switched on for its duration, and cues run as time passes them. The scene
 * struct wires the same track, camera and cues for both tests. The first plays to the end and then
 * under a zero time scale; the second compares stopping with skipping.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "packages/cutscene/Cutscene.h"
#include "tests/support/MemoryStore.h"

using namespace wh;
using namespace wh::cutscene;

namespace {

struct Scene {
  Engine engine;
  Cutscene* cut = nullptr;
  ActorTrackGroup* door = nullptr;
  Object* camera = nullptr;
  std::vector<std::string> ran;
  Scene() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    cut = &engine.createObject("Cutscene").addComponent<Cutscene>();
    cut->duration = 4;
    door = &engine.createObject("Door track").addComponent<ActorTrackGroup>();
    door->trackName = "Door";
    door->keys = {{0, {0, 0, 0}, {0, 0, 0}}, {2, {0, 0, 0}, {0, 90, 0}}};
    cut->trackGroups = {door};
    camera = &engine.createObject("Cutscene camera");
    camera->addComponent<Camera>().depth = 10;
    // Off at the start, so finding it on later shows that Play switched it on.
    camera->setActive(false);
    cut->camera = camera;
    // Listed out of time order on purpose: the run must follow the times, not the list.
    cut->cues = {{3, [this] { ran.push_back("at 3"); }}, {1, [this] { ran.push_back("at 1"); }}};
  }
};

TEST(Cutscene, MovesActorsBoundAtRunTimeAndHandsTheCameraBack) {
  Scene s;
  Object& bus = s.engine.createObject("Bus");
  Object& leaf = s.engine.createObject("Left door", &bus);
  leaf.transform().setLocalPosition({1, 0, 2});
  s.cut->Play();
  EXPECT_TRUE(s.camera->activeSelf()) << "its camera takes over while it plays";
  s.engine.runFor(0.5);
  s.door->actors = {ObjectRef(&leaf)};  // the game binds the door after the play started
  s.engine.runFor(0.5);
  // One second in is halfway between the keys at 0 and 2 s, so half of 90 degrees. The tolerance
  // is about a thirtieth of a second of turning.
  EXPECT_NEAR(leaf.transform().localEulerAngles().y, 45, 1.5);
  EXPECT_EQ(leaf.transform().localPosition(), Vec3(1, 0, 2)) << "offsets are from the actor's own rest pose";
  s.engine.runFor(1.2);
  EXPECT_NEAR(leaf.transform().localEulerAngles().y, 90, 0.5) << "the last key holds";
  EXPECT_EQ(s.ran, std::vector<std::string>({"at 1"}));
  s.engine.runFor(2);
  EXPECT_FALSE(s.cut->isPlaying());
  EXPECT_FALSE(s.camera->activeSelf());
  EXPECT_EQ(s.ran, std::vector<std::string>({"at 1", "at 3"})) << "each cue once, in time order";

  s.engine.time().timeScale = 0;  // a paused game holds the timeline
  s.cut->Play();
  s.engine.runFor(2);
  EXPECT_DOUBLE_EQ(s.cut->elapsed(), 0);
}

TEST(Cutscene, ASkipRunsWhatIsLeftAndAStopDoesNot) {
  Scene s;
  s.cut->Play();
  s.engine.runFor(0.5);
  s.cut->Stop();
  EXPECT_FALSE(s.camera->activeSelf());
  // As long as the whole cutscene, so a cue left pending by the stop would have shown up.
  s.engine.runFor(4);
  EXPECT_TRUE(s.ran.empty());
  s.cut->Play();
  // Past the cue at 1 and short of the one at 3: Skip must run the second without repeating the
  // first.
  s.engine.runFor(1.5);
  s.cut->Skip();
  EXPECT_FALSE(s.cut->isPlaying());
  EXPECT_FALSE(s.camera->activeSelf());
  EXPECT_EQ(s.ran, std::vector<std::string>({"at 1", "at 3"}));
  EXPECT_EQ(s.cut->playCount(), 2);
}

}  // namespace
