// The storms of the shipped levels as heard: each flash brings one of the storm's thunders, and those are
// different thunders, not one sound three times.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/Audio.h"
#include "frontend/audio/ClipTable.h"
#include "game/vehicle/Lightning.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using namespace wh::frontend::audio;

namespace {

using StormThunder = test::LevelFixture;

// Loads each storm level, checks that its clips map to distinct variants of the thunder effect,
// then runs the storm and compares the flashes seen with the one-shots its source has played.
TEST_F(StormThunder, EachFlashBringsOneOfItsDifferentThunders) {
  for (int level : {10, 17}) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::ifstream in(levelFilePath(level));
    std::stringstream text;
    text << in.rdbuf();
    loadLevel(level, text.str());
    auto* storm = engine.findObjectOfType<Lightning>();
    ASSERT_TRUE(storm);
    std::set<uint32_t> variants;
    for (const ClipRef& c : storm->Thunder) {
      const ClipSound s = soundForClip(c->name);
      EXPECT_EQ(s.kind, ClipSound::Kind::Effect) << c->name;
      EXPECT_EQ(effectName(s.effect), effectName(Effect::Thunder)) << c->name;
      // A set keeps a repeated variant once, so two clips sharing a variant leave it smaller than
      // the clip list.
      variants.insert(s.variant);
    }
    EXPECT_EQ(variants.size(), storm->Thunder.size()) << "each clip a thunder of its own";

    auto* source = storm->gameObject().getComponent<AudioSource>();
    ASSERT_TRUE(source);
    int flashes = 0;
    bool lit = false;
    // 3000 steps of 0.02 s make one minute of storm.
    for (int i = 0; i < 50 * 60; ++i) {
      engine.step(0.02);
      // Counts only the step on which the light goes from off to on, so a flash lasting several
      // steps counts once.
      flashes += storm->Lightning->activeSelf() && !lit;
      lit = storm->Lightning->activeSelf();
    }
    EXPECT_GE(flashes, 2);
    // With five flashes seen, four or five thunders pass.
    EXPECT_GE(source->oneShotCount(), flashes - 1) << "the last flash's thunder may still be on its way";
    EXPECT_LE(source->oneShotCount(), flashes);
  }
}

}  // namespace
