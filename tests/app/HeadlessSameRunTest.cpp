// A headless run leaves out only what a player would see: the driver plays the same level to the same end, bit
// for bit, whether the display-only parts are kept up to date or not.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/Autopilot.h"
#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// What a run leaves behind: the stored progress, the poses of every vehicle and traffic car, the next draw of
// the random source, and where the chase camera stands.
struct Outcome {
  std::vector<uint32_t> poses;
  std::vector<std::string> stored;
  uint64_t nextDraw = 0;
  Vec3 camera{0, 0, 0};
};

void addBits(std::vector<uint32_t>& out, const Transform& t) {
  for (float f :
       {t.position().x, t.position().y, t.position().z, t.rotation().x, t.rotation().y, t.rotation().z, t.rotation().w})
    out.push_back(std::bit_cast<uint32_t>(f));
}

Outcome play(int level, double seconds, bool headless) {
  Engine engine;
  engine.setHeadless(headless);
  engine.setStore(std::make_unique<test::MemoryStore>());
  engine.log().setVerbose(false);
  engine.seed(4);
  PhysicsWorld physics(engine);
  Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json");
  registerGameScenes(engine);
  prefs::SelectedVehicle.set(engine.store(), 2);  // the tractor and its trailer
  prefs::FirstTimeUser.set(engine.store(), 1);
  Object& pilot = engine.createObject("Autopilot");
  engine.dontDestroyOnLoad(pilot);
  pilot.addComponent<Autopilot>().afterLevel = Autopilot::AfterLevel::Stay;
  engine.loadSceneNow(level);
  engine.runFor(seconds);
  Outcome o;
  for (const char* tag : {"Player", "Trailer", "Traffic"})
    for (Object* obj : engine.objectsWithTag(tag)) addBits(o.poses, obj->transform());
  Store& s = engine.store();
  for (const char* key : {"Cash", "Score", "LevelsCleared", "LevelClear", "GameOver", "LoadLevel"})
    o.stored.push_back(std::string(key) + "=" + std::to_string(s.getInt(key)) + "/" +
                       std::to_string(std::bit_cast<uint32_t>(s.getFloat(key))));
  o.nextDraw = engine.random()();
  if (Object* cam = engine.find("MainCamera")) o.camera = cam->transform().position();
  return o;
}

}  // namespace

TEST(HeadlessSameRun, DisplayOnlyPartsSkippedLeaveTheSameRunBitForBit) {
  struct Case {
    int level;
    double seconds;
  };
  for (const Case c : {Case{1, 70}, Case{21, 40}}) {
    const Outcome seen = play(c.level, c.seconds, false), unseen = play(c.level, c.seconds, true);
    ASSERT_FALSE(seen.poses.empty()) << "level " << c.level;
    EXPECT_EQ(seen.poses, unseen.poses) << "level " << c.level;
    EXPECT_EQ(seen.stored, unseen.stored) << "level " << c.level;
    EXPECT_EQ(seen.nextDraw, unseen.nextDraw) << "level " << c.level;
    // The skip did happen: the chase camera followed the vehicle only where someone could watch.
    EXPECT_NE(seen.camera, unseen.camera) << "level " << c.level;
  }
}
