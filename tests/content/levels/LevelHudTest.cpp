// What a driver reads on a level's screens: the speed, the labelled numbers of the dialogs and the switches.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "packages/localization/LocalizedText.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// Brings a loaded level into play, puts it into one state at a time and reads back what its
// labels, dialogs and switches hold. The helpers find an object by name and read one component of
// it, and an unknown name throws, so the test fails with that name. State reaches the screen only
// as the engine runs, so each test changes something, steps the engine and then looks.
class LevelHud : public test::LevelFixture {
 protected:
  Object& object(const std::string& name) {
    // Hidden objects have to be found too, because the switch test asks for the half that is not
    // showing. The first match wins.
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return *o;
    throw std::runtime_error("no object " + name);
  }
  std::string term(const std::string& name) { return object(name).getComponent<LocalizedText>()->term; }
  std::string text(const std::string& name) { return object(name).getComponent<Text>()->text; }
  bool press(const std::string& name) { return object(name).getComponent<Button>()->click(); }
};

TEST_F(LevelHud, TheSpeedometerShowsWholeKilometresPerHour) {
  auto& gc = loadLevel(3);
  EXPECT_EQ(text("Speed"), "0") << "no vehicle yet";
  engine.runFor(3);
  startPlaying(gc);
  engine.runFor(0.5);
  EXPECT_EQ(term("SpeedUnit"), "hud.speed_unit");
  gc.playerRef->getComponent<Rigidbody>()->setVelocity({0, 0, 12.5f});  // 45 km/h
  // One short step refreshes the label while the vehicle still has nearly the speed just set.
  engine.step(0.02);
  const int kmh = std::stoi(text("Speed"));
  // The tolerance allows for what that step does to the speed. The next check is exact: the label
  // must be the controller's speed rounded to nearest, so 44.7 has to read 45, not 44.
  EXPECT_NEAR(kmh, 45, 2);
  EXPECT_EQ(kmh, static_cast<int>(std::lround(gc.carController->speedKmh())));
}

TEST_F(LevelHud, DialogNumbersCarryTheirCaptions) {
  struct Case {
    const char* dialog;
    void (*open)(GameControllerScript&);
    const char *time, *score;
  };
  for (const Case& c :
       {Case{"PauseDialog", [](GameControllerScript& g) { g.pauseGame(); }, "PauseTime", "PauseScore"},
        Case{"LevelClearDialog", [](GameControllerScript& g) { g.LevelClear(); }, "ClearTime", "ClearScore"},
        Case{"GameOverDialog", [](GameControllerScript& g) { g.gameOver(); }, "OverTime", "OverScore"}}) {
    SCOPED_TRACE(c.dialog);
    // Loading afresh for each case keeps one open dialog from affecting the next.
    auto& gc = loadLevel(3);
    engine.runFor(3);
    startPlaying(gc);
    engine.runFor(1.1);
    c.open(gc);
    engine.step(0.02);
    ASSERT_TRUE(object(c.dialog).activeInHierarchy());
    for (auto [value, caption] : {std::pair{c.time, "common.time"}, std::pair{c.score, "common.score"}}) {
      Object& label = object(std::string(value) + "Label");
      EXPECT_TRUE(label.activeInHierarchy());
      EXPECT_EQ(label.parent(), &object(c.dialog));
      EXPECT_EQ(term(std::string(value) + "Label"), caption);
      EXPECT_FALSE(text(value).empty()) << "the number is filled in";
      // Caption and number side by side on one row, not over each other.
      const UIRect l = label.getComponent<Text>()->rect, v = object(value).getComponent<Text>()->rect;
      EXPECT_EQ(l.y, v.y);
      // The caption's right edge may touch the number's left edge but not pass it.
      EXPECT_LE(l.x + l.w, v.x);
    }
  }
}

TEST_F(LevelHud, ThePauseSwitchesShowAndFlipTheStoredState) {
  auto& gc = loadLevel(3);
  engine.runFor(3);
  startPlaying(gc);
  // The stored value counts as muted when it is 1: 0 shows the On half, and a press stores 1 and
  // shows Off.
  store->setInt("Sound", 0);
  store->setInt("Music", 0);
  gc.pauseGame();
  engine.step(0.02);
  EXPECT_TRUE(object("PauseSoundSwitchOn").activeInHierarchy());
  EXPECT_FALSE(object("PauseSoundSwitchOff").activeInHierarchy());
  ASSERT_TRUE(press("PauseMusicSwitch"));
  EXPECT_EQ(store->getInt("Music"), 1);
  EXPECT_FALSE(gc.bgMusic->isPlaying());
  EXPECT_TRUE(object("PauseMusicSwitchOff").activeInHierarchy());
  EXPECT_FALSE(object("PauseMusicSwitchOn").activeInHierarchy());
  ASSERT_TRUE(press("PauseSoundSwitch"));
  EXPECT_EQ(store->getInt("Sound"), 1);
  // Sound silences the whole listener, whereas the music switch above stops only the music source.
  EXPECT_EQ(engine.listenerVolume, 0);
  EXPECT_TRUE(object("PauseSoundSwitchOff").activeInHierarchy());
}

}  // namespace
