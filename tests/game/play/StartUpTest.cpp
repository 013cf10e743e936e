/*
 * Runs the start-up scene in a bare engine with an in-memory store and checks what it leaves
 * behind: saved preferences, the screen size, the analytics event and the later switch to the
 * menu. Each test loads scene 0 directly and reads the results from PlayerPrefs, the SDK's event
 * list and the engine log.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/play/CustomAnalytics.h"
#include "game/play/startingLevel.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

struct StartUpTest : ::testing::Test {
  Engine engine;
  void SetUp() override {
    engine.setStore(std::make_unique<test::MemoryStore>());
    // The SDK is one instance shared by the whole process, so events from earlier tests have to be
    // wiped.
    AnalyticsSdk::instance().resetMemory();
    // Added first, so it gets index 0, which the tests load.
    engine.addScene(
        "StartUp", [](Engine& e) { e.createObject("StartUp").addComponent<startingLevel>().environmentName = "Menu"; });
    engine.addScene("Menu", [](Engine& e) { e.createObject("menu"); });
  }
  const std::vector<std::string>& events() { return AnalyticsSdk::instance().events(); }
};

TEST_F(StartUpTest, FirstStartRecordsScreenOnceAndLoadsTheMenuAfterTwoAndAHalfSeconds) {
  engine.screen().width = 1920;
  engine.screen().height = 1080;
  engine.loadSceneNow(0);
  EXPECT_EQ(PlayerPrefs::GetInt("OneTime"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("w"), 1920);
  EXPECT_EQ(PlayerPrefs::GetInt("h"), 1080);
  EXPECT_EQ(engine.screen().width, 800);
  EXPECT_EQ(engine.screen().height, 480);
  // 2.44 s and then 0.1 s more bracket the 2.5 s delay from both sides.
  engine.runFor(2.44);
  EXPECT_EQ(engine.find("menu"), nullptr);
  engine.runFor(0.1);
  EXPECT_NE(engine.find("menu"), nullptr);

  // A later start keeps the first screen size.
  engine.loadSceneNow(0);
  // The screen is 800 wide by now, so saving it again would show here.
  EXPECT_EQ(PlayerPrefs::GetInt("w"), 1920);
}

TEST_F(StartUpTest, FirstTimeUserChoosesTheEventForm) {
  struct Case {
    int levelsCleared, firstTimeUser;
    std::string event;
  };
  // The store carries over between rows, so the order matters: firstTimeUser stays 1 up to one
  // cleared level, then turns 2 and the event gains the count.
  for (const Case& c : {Case{0, 1, "Game_Starting_Scene"}, Case{1, 1, "Game_Starting_Scene"},
                        Case{2, 2, "Game_Starting_Scene_2"}, Case{5, 2, "Game_Starting_Scene_5"}}) {
    PlayerPrefs::SetInt("LevelsCleared", c.levelsCleared);
    AnalyticsSdk::instance().resetMemory();
    engine.loadSceneNow(0);
    EXPECT_EQ(PlayerPrefs::GetInt("firstTimeUser"), c.firstTimeUser);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0], c.event);
    EXPECT_TRUE(engine.log().contains("Analytics: " + c.event));
  }
}

TEST_F(StartUpTest, SenderReplacesSpacesAndSwallowsFailures) {
  CustomAnalytics::eventMessage("Level 3 Start");
  EXPECT_EQ(events().back(), "Level_3_Start");
  EXPECT_TRUE(engine.log().contains("Analytics: Level_3_Start"));
  AnalyticsSdk::instance().failSends = true;
  CustomAnalytics::eventMessage("Lost");
  // Switched back because the shared instance outlives this test.
  AnalyticsSdk::instance().failSends = false;
  EXPECT_TRUE(engine.log().contains("Analytics: Error in Analytics: analytics service unavailable"));
  EXPECT_FALSE(engine.log().contains("Analytics: Lost"));
}

}  // namespace
