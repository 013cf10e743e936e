// How the whole-game driver leaves a cleared level: home where the level list opens the next level, the level
// clear's next button where progress stops (14 to 15), home and the end of the game where there is no next level.
#include <gtest/gtest.h>

#include "app/lib/Autopilot.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

class WholeGameLeave : public test::LevelFixture {};

TEST_F(WholeGameLeave, HomeNextOrTheEndOfTheGame) {
  struct Case {
    int level;
    int unlocked;       // "LevelsCleared" before the clear
    const char* lands;  // the object of the scene the driver's tap loads
    bool gameCompleted;
  };
  const Case cases[] = {{13, 13, "Home", false}, {14, 14, "Next level", false}, {15, 14, "Home", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    store->setInt("LevelsCleared", c.unlocked);
    GameControllerScript& gc = loadLevel(c.level);
    Object& holder = engine.createObject("Autopilot");
    engine.dontDestroyOnLoad(holder);
    Autopilot& pilot = holder.addComponent<Autopilot>();
    pilot.playWholeGame();
    for (int i = 0; i < 150; ++i) engine.step(0.02);  // the loading screen goes; the driver starts the level
    gc.LevelClear();
    for (int i = 0; i < 500 && !engine.find(c.lands); ++i) engine.step(0.02);
    EXPECT_NE(engine.find(c.lands), nullptr) << pilot.phase();
    EXPECT_EQ(pilot.journey.gameCompleted, c.gameCompleted);
    engine.destroy(holder);
    engine.step(0.02);
  }
}

}  // namespace
