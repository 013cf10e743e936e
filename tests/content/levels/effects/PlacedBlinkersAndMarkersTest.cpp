// The shipped levels that place the roadworks' warning lights (level 16) and the free-standing markers (the
// tutorial): built from their files, they blink and go as their components say.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/GameScenes.h"
#include "engine/Audio.h"
#include "game/play/Checkpoint.h"
#include "game/play/checkpoints.h"
#include "game/vehicle/blinkidicator.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// Builds shipped levels from their own files and steps the engine by hand in steps of 0.02 s, so
// that what is seen depends on game time alone. One test samples the warning lights on either side
// of their switching times; the other puts the vehicle on a marker and watches what goes and what
// stays.
class PlacedParts : public test::LevelFixture {
 protected:
  GameControllerScript& openShipped(int level) {
    std::ifstream in(levelFileOf(level));
    std::stringstream s;
    s << in.rdbuf();
    return loadLevel(level, s.str());
  }
  // Matches the whole name and gives the first live object that has it, or null.
  Object* named(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
};

// With a first flash at 2 s and a change every 0.8 s, the lights go on at 2.0, off at 2.8 and on
// at 3.6; the samples at 2.1, 2.85 and 3.65 fall just after each change.
TEST_F(PlacedParts, TheRoadworksWarningLightsFlashTogetherTwoSecondsInThenEveryPointEight) {
  openShipped(16);
  auto blinkers = engine.findObjectsOfType<blinkidicator>();
  ASSERT_EQ(blinkers.size(), 1u);
  const blinkidicator& b = *blinkers.front();
  ASSERT_EQ(b.lights.size(), 3u);
  auto lit = [&](bool on) {
    for (const ObjectRef& l : b.lights) EXPECT_EQ(l->activeSelf(), on) << engine.time().time;
  };
  const double start = engine.time().time;
  // Times count from start, so calls must go forward. The small tolerance keeps rounding in the
  // summed steps from adding one step too many.
  auto runTo = [&](double t) {
    while (engine.time().time < start + t - 1e-9) engine.step(0.02);
  };
  runTo(1.9);
  lit(false);
  runTo(2.1);
  lit(true);
  runTo(2.85);
  lit(false);
  runTo(3.65);
  lit(true);
}

TEST_F(PlacedParts, TheTutorialsMarkersGoWithAChimeWhenTheVehicleTouchesThem) {
  auto& gc = openShipped(SceneIndex::Tutorial);
  startPlaying(gc);
  ASSERT_EQ(engine.findObjectsOfType<checkpoints>().size(), 3u);
  Object* marker = named("Marker 2");
  ASSERT_NE(marker, nullptr);
  const Vec3 at = marker->transform().position();
  // The reference turns false once the object is destroyed, which the raw pointer cannot show.
  const ObjectRef markerRef(marker);
  auto* chime = named("MarkerChime")->getComponent<AudioSource>();
  ASSERT_NE(chime, nullptr);
  EXPECT_FALSE(chime->isPlaying());
  const int cleared = Checkpoint::checkpointsCleared;
  gc.playerRef->transform().setPosition(at + Vec3(0, 0.3f, 0));  // the vehicle on the marker
  // Gives the touch up to 50 steps, one second of game time, and ends early when the marker goes.
  for (int i = 0; i < 50 && markerRef; ++i) engine.step(0.02);
  EXPECT_FALSE(markerRef) << "the touched marker is gone";
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ(engine.findObjectsOfType<checkpoints>().size(), 2u) << "the others stay";
  EXPECT_EQ(Checkpoint::checkpointsCleared, cleared) << "no gate of the chain counts it";
}

}  // namespace
