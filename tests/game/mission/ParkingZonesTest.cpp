// The self-contained parking volume and the two gauges.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/checkPercentage.h"
#include "game/mission/distanceChecker.h"
#include "game/mission/finalParking.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// The engine is declared before the physics world built on it. Members are destroyed in reverse
// order, so the physics world goes first.
struct Scene {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  Scene() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    physics = std::make_unique<PhysicsWorld>(engine);
  }
  Image& image(const char* name) { return engine.createObject(name).addComponent<Image>(); }
};

// A parking zone and a tagged car that in() and out() put inside it or well clear of it. They only
// set the position; the zone notices at the next engine step.
struct Volume : Scene {
  finalParking* park = nullptr;
  Object* car = nullptr;
  int completions = 0;
  explicit Volume(float timeToStay) {
    Object& zone = engine.createObject("Parking");
    zone.addComponent<BoxCollider>(Vec3(4, 3, 8)).setTrigger(true);
    park = &zone.addComponent<finalParking>();
    park->tagToDetect = "Player";
    park->timeToStay = timeToStay;
    park->backgroundImage = &image("Back");
    park->progressBarImage = &image("Fill");
    park->backgroundImage->gameObject().setActive(false);
    park->progressBarImage->gameObject().setActive(false);
    // The listener keeps a pointer to this object, so a Volume must stay where it was built and
    // not be copied.
    park->onParkingComplete.addListener([this] { ++completions; });
    car = &engine.createObject("Car");
    car->setTag("Player");
    car->addComponent<BoxCollider>(Vec3(2, 1, 4));
    // Kinematic, so gravity does not move the car and it stays where the test puts it.
    car->addComponent<Rigidbody>().isKinematic = true;
    // The car starts outside and one step runs, so that the first in() counts as an entry.
    out();
    engine.step(0.02);
  }
  void in() { car->transform().setPosition({0, 0.5f, 0}); }
  void out() { car->transform().setPosition({0, 0.5f, -30}); }
  float fill() const { return park->progressBarImage->fillAmount(); }
  // Runs physics steps until the event list has run, and returns the counter then.
  float counterAtCompletion() {
    // Gives up after 1000 steps, or 20 s, so a list that never runs fails the test instead of
    // hanging it. A stay of 20 s or more would need a higher limit.
    for (int i = 0; i < 1000 && completions == 0; ++i) engine.step(0.02);
    return park->counterValue();
  }
};

TEST(FinalParking, RunsItsEventListOnceWhenTheStayIsExceeded) {
  Volume v(3);
  v.in();
  const float counter = v.counterAtCompletion();
  EXPECT_EQ(v.completions, 1);
  EXPECT_GT(counter, 3.0f);
  // The bar is measured against 5 s, not against the 3 s stay. The first step past 3 s gives at
  // most about 3.02, and 3.02 / 5 = 0.604, which lies between the two limits below.
  EXPECT_NEAR(v.fill(), counter / 5, 1e-5) << "just over 0.6 when the list runs";
  EXPECT_GT(v.fill(), 0.6f);
  EXPECT_LT(v.fill(), 0.62f);
  EXPECT_TRUE(v.park->backgroundImage->gameObject().activeSelf());
  // About 6 s in total, past the 5 s that fill the bar, so the fill has to stop at 1.
  v.engine.runFor(3);
  EXPECT_EQ(v.fill(), 1) << "staying on fills the bar";
  v.out();
  v.engine.runFor(0.1);
  EXPECT_FALSE(v.park->backgroundImage->gameObject().activeSelf());
  EXPECT_FALSE(v.park->progressBarImage->gameObject().activeSelf());
  EXPECT_EQ(v.park->counterValue(), 0);
  v.in();
  // Longer than the 3 s stay, so the threshold is passed a second time and only the count of
  // completions shows that the list was not run again.
  v.engine.runFor(4);
  EXPECT_EQ(v.completions, 1) << "a second stay counts from 0 and does not run the list again";
  EXPECT_GT(v.park->counterValue(), 3.0f);
}

TEST(FinalParking, ExactlyTheStayIsNotEnough) {
  Volume v(5);
  v.in();
  const float counter = v.counterAtCompletion();
  EXPECT_GT(counter, 5.0f);
  EXPECT_LT(counter, 5.0f + 0.021f) << "the first step past 5 s, not later";
  EXPECT_EQ(v.completions, 1);
}

TEST(DistanceChecker, GaugeIsFullAtTheTargetAndEmptyAHundredMetresAway) {
  Scene s;
  Object& target = s.engine.createObject("Target");
  Object& car = s.engine.createObject("Car");
  car.setTag("Player");
  auto& gauge = s.engine.createObject("Gauge").addComponent<distanceChecker>();
  gauge.distanceB = &target;
  // The fill is 1 minus 0.01 per metre: 25 m gives 0.75, 100 m gives 0, and 140 m would give -0.4
  // but is held at 0.
  gauge.fill_value = 0.01f;
  gauge.safe_L_empty = &s.image("Safe");
  // A value the gauge would not produce at distance 0, so an early write would be noticed.
  gauge.safe_L_empty->setFillAmount(0.5f);
  s.engine.runFor(0.5);
  EXPECT_FALSE(gauge.player) << "the vehicle is looked up after a second";
  EXPECT_EQ(gauge.safe_L_empty->fillAmount(), 0.5f);
  // Now 1.1 s in, past the lookup. Car and target both still stand at the origin, so the gauge
  // reads full.
  s.engine.runFor(0.6);
  EXPECT_EQ(gauge.safe_L_empty->fillAmount(), 1);
  struct Case {
    float metres, fill;
  };
  for (const Case& c : {Case{0, 1}, Case{25, 0.75f}, Case{100, 0}, Case{140, 0}}) {
    car.transform().setPosition({0, 0, c.metres});
    s.engine.step(0.02);
    EXPECT_NEAR(gauge.distanceIs, c.metres, 1e-4);
    EXPECT_NEAR(gauge.safe_L_empty->fillAmount(), c.fill, 1e-5) << c.metres;
  }
}

TEST(CheckPercentage, ShowsTheShareOfTheGroupThatIsGone) {
  Scene s;
  Object& group = s.engine.createObject("Cubes");
  std::vector<Object*> cubes;
  for (int i = 0; i < 3; ++i) cubes.push_back(&s.engine.createObject("Cube", &group));
  auto& gauge = s.engine.createObject("Gauge").addComponent<checkPercentage>();
  gauge.cultivationObject = &group;
  gauge.percentageText = &s.engine.createObject("Text").addComponent<Text>();
  s.engine.step(0.02);
  EXPECT_EQ(gauge.percentageText->text, "0%");
  s.engine.destroy(*cubes[0]);
  // Two steps, so that a gauge update is sure to follow the removal of the cube. Two of three
  // cubes are then left: 66.67 is cut to 66, and 100 - 66 = 34.
  s.engine.step(0.02);
  s.engine.step(0.02);
  EXPECT_EQ(gauge.percentageText->text, "34%") << "100 minus the truncated 66.67";
  s.engine.destroy(*cubes[1]);
  s.engine.destroy(*cubes[2]);
  s.engine.step(0.02);
  s.engine.step(0.02);
  EXPECT_EQ(gauge.percentageText->text, "100%");
}

}  // namespace
