#include "game/vehicle/ReversingKit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/ui/Tap.h"
#include "game/PrefKeys.h"
#include "game/vehicle/ParkingSensor.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WheelRig.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

TEST(ParkingSensorTest, BeepsQuickenAsTheDistanceCloses) {
  struct Case {
    float metres, interval;
  };
  for (const Case& c : {Case{50, 0}, Case{5.01f, 0}, Case{5, 1.0f}, Case{4, 0.8152f}, Case{3, 0.6304f},
                        Case{2, 0.4457f}, Case{1, 0.2609f}, Case{0.5f, 0.1685f}, Case{0.41f, 0.1518f}, Case{0.4f, 0.1f},
                        Case{0, 0.1f}, Case{-0.2f, 0.1f}})
    EXPECT_NEAR(parking::beepInterval(c.metres), c.interval, 1e-3) << c.metres << " m";
  EXPECT_EQ(parking::beepInterval(std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(parking::beepInterval(std::numeric_limits<float>::quiet_NaN()), 0);
  for (float d = 0.45f; d < 4.9f; d += 0.05f)
    EXPECT_LT(parking::beepInterval(d), parking::beepInterval(d + 0.05f)) << "slower farther away at " << d;
}

// The spawn faces +z; the bay lies behind it, its far end 28 m behind the spawn.
const char* kBayBehind = R"({
  "name": "Back Up", "level": 4,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -40], "to": [0, 60]}],
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "destination": {"position": [0, 0, -22], "reverseParking": true, "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

class ReversingKitTest : public test::LevelFixture {
 protected:
  ReversingKit* kit = nullptr;
  vehicle::CarController* car = nullptr;

  void play(const char* level = kBayBehind) {
    auto& gc = loadLevel(4, level);
    startPlaying(gc);
    engine.runFor(1.5);
    // Until the loading screen has gone and a finger reaches the HUD.
    for (int i = 0; i < 500 && named("LoadingScreen").activeInHierarchy(); ++i) engine.step(0.02);
    kit = engine.findObjectOfType<ReversingKit>();
    ASSERT_NE(kit, nullptr);
    car = gc.carController.get();
    ASSERT_NE(car, nullptr);
  }
  Object& named(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return *o;
    throw std::runtime_error("no " + name);
  }
  void tap(const char* button) {
    const ButtonTap t = tapButton(engine, button);
    ASSERT_TRUE(t.tapped) << button << ": " << t.problem;
  }
  // The back of the truck's body along z, as the sensor measures from it.
  float rearZ() {
    const Object& body = *car->gameObject().findChild("Body");
    const auto* box = body.getComponent<BoxCollider>();
    return car->gameObject()
        .transform()
        .transformPoint(vehicle::positionIn(body, car->gameObject()) + box->center() - Vec3(0, 0, box->size().z / 2))
        .z;
  }
  int beeps() { return kit->beeper->oneShotCount(); }
};

TEST_F(ReversingKitTest, BackingShowsGuidesInsetAndMeterAndBeepsFasterNearTheBayEnd) {
  play();
  EXPECT_FALSE(kit->reversing());
  EXPECT_EQ(kit->insetCamera(), nullptr);
  EXPECT_EQ(kit->guides().shown(), 0);
  EXPECT_FALSE(named("KitMeter").activeSelf());
  EXPECT_TRUE(named("RearViewButton").activeInHierarchy());

  // The brake held through the input layer: the automatic backs up once the truck stands.
  engine.input().setKeyHeld(Key::Down, true);
  struct Beep {
    double at;
    float interval, distance;
  };
  std::vector<Beep> heard;
  int count = beeps();
  bool checkedMeter = false;
  for (int i = 0; i < 3000 && (!kit->sensorDistance() || *kit->sensorDistance() > 0.3f); ++i) {
    engine.step(0.02);
    if (kit->sensorDistance() && !checkedMeter) {
      ASSERT_TRUE(kit->reversing());
      EXPECT_NE(kit->insetCamera(), nullptr);
      EXPECT_EQ(kit->guides().shown(), 2 * kit::PathGuides::kStrips) << "the truck's two tracks, no trailer's";
      EXPECT_TRUE(named("KitMeter").activeSelf());
      // Metres from the body's back to the bay's far end, 28 m behind the spawn.
      EXPECT_NEAR(*kit->sensorDistance(), rearZ() + 28, 0.05f);
      checkedMeter = true;
    }
    if (beeps() > count) heard.push_back({engine.time().time, kit->beepInterval(), *kit->sensorDistance()});
    count = beeps();
    // A careful driver: backing at a walking pace, the brake key let go whenever the truck rolls faster.
    const bool close = kit->sensorDistance() && *kit->sensorDistance() < 1.2f;
    engine.input().setKeyHeld(Key::Down, !close && car->speedKmh() < 4);
    if (close && car->speedKmh() < 0.5f) break;
  }
  engine.input().setKeyHeld(Key::Down, false);
  ASSERT_TRUE(checkedMeter);
  ASSERT_GE(heard.size(), 6u);
  EXPECT_GT(heard.front().distance, 4.0f) << "the first beep comes on entering the sensor's range";
  // Each gap is at least the interval at its end and at most the (longer) one at its start plus a frame.
  for (size_t i = 1; i < heard.size(); ++i) {
    const double gap = heard[i].at - heard[i - 1].at;
    EXPECT_GE(gap, heard[i].interval - 1e-3) << "beep " << i;
    EXPECT_LE(gap, heard[i - 1].interval + 0.021) << "beep " << i;
  }
  EXPECT_LT(heard.back().interval, heard.front().interval * 0.6f);
  // The HUD's number is the meter's, one decimal.
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(*kit->sensorDistance()));
  EXPECT_EQ(named("KitDistance").getComponent<Text>()->text, shown);
}

TEST_F(ReversingKitTest, PauseSwitchesAreStoredAndButtonsShowRearAndTopViews) {
  play();
  tap("PauseButton");
  tap("KitAidsSwitch");
  tap("KitRearViewSwitch");
  EXPECT_EQ(store->getInt(prefs::KitAids.name), 1);
  EXPECT_EQ(store->getInt(prefs::KitRearView.name), 1);
  tap("PauseResume");
  engine.input().setKeyHeld(Key::Down, true);
  const int before = beeps();
  engine.runFor(6);
  EXPECT_TRUE(kit->reversing());
  EXPECT_EQ(kit->guides().shown(), 0);
  EXPECT_FALSE(kit->sensorDistance());
  EXPECT_EQ(beeps(), before);
  EXPECT_EQ(kit->insetCamera(), nullptr) << "the inset no longer comes up by itself";
  engine.input().setKeyHeld(Key::Down, false);

  // The HUD buttons work whatever the switches: the rear view on demand, the bay from above and back.
  tap("RearViewButton");
  engine.step(0.02);
  EXPECT_NE(kit->insetCamera(), nullptr);
  Object& top = named("BayTopCamera");
  EXPECT_FALSE(top.activeSelf());
  tap("TopViewButton");
  engine.step(0.02);
  EXPECT_TRUE(top.activeSelf());
  EXPECT_NEAR(top.transform().position().z, -22, 0.01) << "over the bay";
  EXPECT_LT(top.transform().forward().y, -0.99f) << "looking straight down";
  tap("TopViewButton");
  engine.step(0.02);
  EXPECT_FALSE(top.activeSelf());
  EXPECT_TRUE(engine.log().contains("Reversing kit: back to the chase camera"));

  // Switched back on, the settings hold over a fresh level.
  tap("PauseButton");
  tap("KitAidsSwitch");
  EXPECT_EQ(store->getInt(prefs::KitAids.name), 0);
}

// The top view stays on until the player turns it off: a pause and its resume, the brake, reverse and a
// standstill leave it chosen; under the pause the chase camera's dialog view is not taken over.
TEST_F(ReversingKitTest, TheTopViewStaysOnUntilThePlayerTurnsItOff) {
  play();
  Object& top = named("BayTopCamera");
  tap("TopViewButton");
  engine.step(0.02);
  ASSERT_TRUE(top.activeSelf());
  engine.input().setKeyHeld(Key::Down, true);  // brake, stand, back up
  engine.runFor(5);
  EXPECT_TRUE(kit->reversing());
  EXPECT_EQ(kit->insetCamera(), nullptr) << "no rear inset over the truck seen from above";
  engine.input().setKeyHeld(Key::Down, false);
  engine.runFor(1);
  EXPECT_TRUE(kit->topView());
  EXPECT_TRUE(top.activeSelf());
  tap("PauseButton");
  engine.step(0.02);
  EXPECT_TRUE(kit->topView());
  EXPECT_FALSE(top.activeSelf()) << "the pause is drawn from the chase camera";
  tap("PauseResume");
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_TRUE(kit->topView());
  EXPECT_TRUE(top.activeSelf()) << "back with the driving controls";
  EXPECT_FALSE(engine.log().contains("Reversing kit: back to the chase camera"));
  tap("TopViewButton");
  engine.step(0.02);
  EXPECT_FALSE(kit->topView());
  EXPECT_FALSE(top.activeSelf());
}

TEST_F(ReversingKitTest, SensorHearsAnObstacleBehind) {
  const char* level = R"({
    "name": "Post", "level": 4,
    "spawn": {"position": [0, 1.2, 0]},
    "roads": [{"from": [0, -40], "to": [0, 60]}],
    "checkpoints": {"points": [{"position": [0, 2, 40]}]},
    "obstacles": [{"position": [0, 0.5, -9], "size": [3, 1.5, 1]}],
    "destination": {"position": [0, 0, 30], "zoneSize": [4.6, 3, 12],
                    "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
  })";
  play(level);
  engine.input().setKeyHeld(Key::Down, true);
  for (int i = 0; i < 1000 && !kit->sensorDistance(); ++i) engine.step(0.02);
  engine.input().setKeyHeld(Key::Down, false);
  ASSERT_TRUE(kit->sensorDistance());
  // The obstacle's near face is at z = -8.5.
  EXPECT_NEAR(*kit->sensorDistance(), rearZ() + 8.5f, 0.05f);
  EXPECT_LE(*kit->sensorDistance(), parking::kSensorRange);
}

TEST_F(ReversingKitTest, WithATrailerTheGuidesShowBothAndTheCameraSitsOnTheTrailersBack) {
  std::string level = kBayBehind;
  level.insert(level.find('{') + 1, R"("fleet": "trailer",)");
  play(level.c_str());
  const Object* trailer = car->gameObject().findChild("Trailer");
  ASSERT_NE(trailer, nullptr) << "the trailer fleet's vehicle";
  engine.input().setKeyHeld(Key::Down, true);
  for (int i = 0; i < 500 && !kit->reversing(); ++i) engine.step(0.02);
  engine.runFor(0.5);
  engine.input().setKeyHeld(Key::Down, false);
  ASSERT_TRUE(kit->reversing());
  EXPECT_EQ(kit->guides().shown(), 4 * kit::PathGuides::kStrips) << "the tractor's two tracks and the trailer's two";
  ASSERT_NE(kit->insetCamera(), nullptr);
  // Behind the trailer's axles, facing back: the rear view sees what the trailer will hit.
  const Transform& t = trailer->transform();
  const Vec3 cam = t.inverseTransformPoint(kit->insetCamera()->transform().position());
  EXPECT_LT(cam.z, -4.0f);
  EXPECT_LT(glm::dot(kit->insetCamera()->transform().forward(), t.forward()), -0.7f);

  const float behindTrailer = glm::length(kit->insetCamera()->transform().position() - car->transform().position());
  // The kit keeps the trailer it found only while that is still the truck's "Trailer": renamed, it is no trailer.
  Object& renamed = *car->gameObject().findChild("Trailer");
  renamed.setName("Load");
  engine.input().setKeyHeld(Key::Down, true);
  engine.step(0.02);
  EXPECT_EQ(kit->guides().shown(), 2 * kit::PathGuides::kStrips) << "the tractor's tracks only";
  const float onTruck = glm::length(kit->insetCamera()->transform().position() - car->transform().position());
  EXPECT_LT(onTruck, behindTrailer - 3) << "the camera on the truck's own back";
  renamed.setName("Trailer");
  engine.step(0.02);
  engine.input().setKeyHeld(Key::Down, false);
  EXPECT_EQ(kit->guides().shown(), 4 * kit::PathGuides::kStrips) << "found again";
}

}  // namespace
