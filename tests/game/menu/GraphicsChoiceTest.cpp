// The quality at start: a stored "Graphics" is applied; without one the window's frames decide and it is stored.
#include "game/menu/GraphicsChoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

struct GraphicsChoiceTest : ::testing::Test {
  Engine engine;
  GraphicsChoice choice;
  void SetUp() override {
    engine.setStore(std::make_unique<test::MemoryStore>());
    engine.log().setVerbose(false);
  }
  // Frames shown at the rate this machine draws each quality (low, medium, high), until the choice is made.
  void run(const double fps[3], int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && choice.choosing(); ++i)
      choice.frameShown(engine, 1 / fps[engine.app().qualityLevel() > 2 ? 2 : engine.app().qualityLevel()]);
  }
  std::string choiceLine() {
    for (const auto& l : engine.log().lines())
      if (l.rfind("wildhaul: \"Graphics\" set to ", 0) == 0) return l;
    return "";
  }
};

TEST_F(GraphicsChoiceTest, TheStoredQualityIsAppliedAsTheSettingsScreenReadsIt) {
  struct Case {
    float stored;
    int quality;
  };
  for (const Case& c : {Case{0.0f, 0}, Case{1.0f, 1}, Case{2.0f, 2}, Case{1.5f, 0}}) {
    SCOPED_TRACE(c.stored);
    prefs::Graphics.set(engine.store(), c.stored);
    engine.app().setQualityLevel(5);
    choice.start(engine, true);
    EXPECT_EQ(engine.app().qualityLevel(), c.quality);
    EXPECT_FALSE(choice.choosing()) << "a stored choice is not measured again";
  }
  EXPECT_EQ(choiceLine(), "");
}

TEST_F(GraphicsChoiceTest, WithNothingStoredTheHighestQualityHolding55FpsIsChosenStoredAndLogged) {
  struct Case {
    double fps[3];  // low, medium, high
    int chosen;
    const char* line;
  };
  const Case cases[] = {
      {{60, 60, 60}, 2, "wildhaul: \"Graphics\" set to high, the highest quality holding 55 fps here (high 60 fps)"},
      {{60, 56, 31},
       1,
       "wildhaul: \"Graphics\" set to medium, the highest quality holding 55 fps here (high 31 fps, medium 56 fps)"},
      {{40, 30, 20},
       0,
       "wildhaul: \"Graphics\" set to low, the lowest quality (high 20 fps, medium 30 fps, low 40 fps)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    SetUp();
    engine.log().clear();
    choice.start(engine, true);
    EXPECT_EQ(engine.app().qualityLevel(), 2) << "measuring starts on high";
    ASSERT_TRUE(choice.choosing());
    run(c.fps);
    EXPECT_FALSE(choice.choosing());
    EXPECT_EQ(engine.app().qualityLevel(), c.chosen);
    ASSERT_TRUE(prefs::Graphics.exists(engine.store()));
    EXPECT_EQ(prefs::Graphics.get(engine.store()), static_cast<float>(c.chosen));
    EXPECT_EQ(choiceLine(), c.line);
  }
}

TEST_F(GraphicsChoiceTest, ALoadingHitchDoesNotCountAgainstAQualityThatHoldsItsPace) {
  choice.start(engine, true);
  for (int i = 0; i < GraphicsChoice::kSettleFrames + GraphicsChoice::kMeasureFrames && choice.choosing(); ++i)
    choice.frameShown(engine, i % 10 == 5 ? 0.8 : 1 / 60.0);  // a scene loads now and then
  EXPECT_FALSE(choice.choosing());
  EXPECT_EQ(engine.app().qualityLevel(), 2);
}

TEST_F(GraphicsChoiceTest, ThePlayersOwnChoiceMeanwhileStands) {
  const double slow[3] = {20, 20, 20};
  // The settings screen stores one while the game measures.
  choice.start(engine, true);
  choice.frameShown(engine, 0.05);
  prefs::Graphics.set(engine.store(), 1.0f);
  engine.app().setQualityLevel(1);
  run(slow);
  EXPECT_FALSE(choice.choosing());
  EXPECT_EQ(engine.app().qualityLevel(), 1);
  EXPECT_EQ(prefs::Graphics.get(engine.store()), 1.0f);
  EXPECT_EQ(choiceLine(), "");
  // The second menu's quality buttons set a level without storing it.
  SetUp();
  choice.start(engine, true);
  engine.app().setQualityLevel(2);
  run(slow, 10);
  engine.app().setQualityLevel(0);
  run(slow);
  EXPECT_EQ(engine.app().qualityLevel(), 0);
  EXPECT_FALSE(prefs::Graphics.exists(engine.store()));
  // Benchmarks and tests open windows that do not choose.
  SetUp();
  engine.app().setQualityLevel(1);
  choice.start(engine, false);
  EXPECT_FALSE(choice.choosing());
  EXPECT_EQ(engine.app().qualityLevel(), 1);
}

}  // namespace
