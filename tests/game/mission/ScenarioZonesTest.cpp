/*
 * Builds a small scene for each mission trigger component, wires the component's references, and
 * checks what it shows, hides, plays or counts. Volumes and bodies are placed apart and a frame is
 * run before the first move, so components have started by the time a "Player" body touches them.
 * The Zones fixture holds the four animal groups that the road and zoo tests share, while
 * CubeArena sets up the arena controller with its cubes. The cube counters are static and outlive
 * a scene, so that fixture plants a stale value to see it reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/PeopleActive.h"
#include "game/mission/cheeringSound.h"
#include "game/mission/loinWalking.h"
#include "game/mission/roadAnimals.h"
#include "game/mission/scriptforCutscene.h"
#include "game/mission/toggleActivation.h"
#include "game/mission/triggerStone.h"
#include "game/mission/weatherEffects.h"
#include "game/mission/zooApproach.h"
#include "packages/cutscene/Cutscene.h"
#include "tests/support/TriggerScene.h"

using namespace wh;

namespace {

class Zones : public test::TriggerScene {
 protected:
  // The index carries meaning: wire() gives groups[0] to road 1 and so on up to groups[3] for road
  // 4, and shown() reports in the same order. An expected {false, false, true, false} therefore
  // reads as "only road 3".
  ObjectRef groups[4];
  void makeGroups() {
    for (auto& g : groups) g = &engine.createObject("Animals");
  }
  std::vector<bool> shown() {
    std::vector<bool> v;
    for (auto& g : groups) v.push_back(g->activeSelf());
    return v;
  }
  // A template because the road and zoo components need nothing in common except these four field
  // names.
  template <class T>
  void wire(T& c) {
    c.road_1_animals = groups[0];
    c.road_2_animals = groups[1];
    c.road_3_animals = groups[2];
    c.road_4_animals = groups[3];
  }
};

TEST_F(Zones, RoadGroupsShowOnlyTheStretchBeingDriven) {
  makeGroups();
  Object& a = volume("Road1", {0, 0, 0});
  wire(a.addComponent<road1ON>());
  Object& c = volume("Road3", {0, 0, 20});
  wire(c.addComponent<road3ON>());
  Object& d = volume("Road4", {0, 0, 40});
  wire(d.addComponent<road4ON>());
  Object& off = volume("Road4Off", {0, 0, 60});
  // This volume gets the fourth group alone. Road 4 has already hidden the other three by the time
  // the truck arrives, so the final all-false result rests on this one group.
  off.addComponent<road4off>().road_4_animals = groups[3];
  Object& truck = body("Player", {0, 0, -20});
  Object& other = body("Traffic", {0, 0, -20});
  frames(1);
  // Traffic enters Road3 before the truck has touched anything, while all four groups are still
  // on, so a reaction to it would show. It then stays parked there, and the truck's later entry
  // has to work with another body already inside.
  moveTo(other, {0, 0, 20});
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true})) << "only the tagged body counts";
  moveTo(truck, {0, 0, 0});
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
  moveTo(truck, {0, 0, 20});
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
  moveTo(truck, {0, 0, 40});
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
  moveTo(truck, {0, 0, 60});
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Zones, ZooApproachShowsTheZooByTheDirectionOfTravel) {
  makeGroups();
  Object& heading = engine.createObject("Cube1");
  Object& zoo = engine.createObject("Zoo");
  Object& forestVol = volume("Forest", {0, 0, 0});
  auto& forest = forestVol.addComponent<ExternalCubeForest>();
  wire(forest);
  forest.cube1 = &heading;
  forest.zoo = &zoo;
  forest.tagtodetect = "Player";
  Object& cityVol = volume("City", {100, 0, 0});
  auto& city = cityVol.addComponent<ExternalCubecity>();
  wire(city);
  city.cube1 = &heading;
  city.zoo = &zoo;
  city.tagtodetect = "Player";
  // The city compares the vehicle's yaw minus the cube's yaw with this. Yaw 120 against 0 gives
  // 120 and shows the zoo, while 45 against 0 gives 45 and hides it.
  city.angleCheck = 90;
  Object& truck = body("Player", {0, 0, -50});
  frames(1);
  struct Case {
    Vec3 at;
    float yaw, cubeYaw;
    bool zooShown;
  };
  for (const Case& c :
       {Case{{0, 0, 0}, 190, 0, true}, Case{{0, 0, 0}, 170, 0, false}, Case{{100, 0, 0}, 315, 0, true} /* 315 >= 90 */,
        Case{{100, 0, 0}, 15, 60, true}, Case{{100, 0, 0}, 45, 0, false}, Case{{100, 0, 0}, 120, 0, true}}) {
    // Leaving first makes every case a fresh entry, even when consecutive cases use the same
    // volume.
    moveTo(truck, {0, 0, -50});
    for (auto& g : groups) g->setActive(false);
    // The zoo starts opposite to the expected result and the groups start hidden, so a volume that
    // did nothing would fail both checks.
    zoo.setActive(!c.zooShown);
    heading.transform().setEulerAngles({0, c.cubeYaw, 0});
    truck.transform().setEulerAngles({0, c.yaw, 0});
    moveTo(truck, c.at);
    EXPECT_EQ(zoo.activeSelf(), c.zooShown) << c.yaw << " vs " << c.cubeYaw;
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  }
  // The difference is logged raw, not wrapped into 0..360: yaw 15 against cube yaw 60 gives -45.
  // That case shows the zoo although +45 hides it, so the sign must be kept.
  EXPECT_TRUE(engine.log().contains("angle is-45"));
  EXPECT_TRUE(engine.log().contains("angle is120"));
  // Left at its default lower-case tag, the forest volume never reacts to the vehicle.
  forest.tagtodetect = "player";
  // Yaw 190 showed the zoo in the first case, so the changed tag is what keeps it hidden now.
  moveTo(truck, {0, 0, -50});
  zoo.setActive(false);
  truck.transform().setEulerAngles({0, 190, 0});
  moveTo(truck, {0, 0, 0});
  EXPECT_FALSE(zoo.activeSelf());
}

TEST_F(Zones, CheeringTwiceReturnsToItsStartAndTheOffVolumeSilencesBothCrowds) {
  for (bool initially : {false, true}) {
    Object& crowd = engine.createObject("Crowd");
    auto& src = crowd.addComponent<AudioSource>();
    src.clip = makeClip("cheer", 30);
    // Looping keeps the clip from ending by itself, so isPlaying() changes only through the
    // volume.
    src.loop = true;
    Object& vol = volume("Cheer", {0, 0, 0});
    auto& cheer = vol.addComponent<cheeringSound>();
    cheer.cheering = &src;
    cheer.soundactivate = initially;
    Object& truck = body("Player", {0, 0, -20});
    frames(1);
    EXPECT_EQ(src.isPlaying(), initially);
    moveTo(truck, {0, 0, 0});
    EXPECT_EQ(src.isPlaying(), !initially);
    // Only an entry toggles. Starting silent, the first entry plays, leaving changes nothing and
    // the second entry silences; if leaving toggled too, the crowd would end up playing.
    moveTo(truck, {0, 0, -20});
    moveTo(truck, {0, 0, 0});
    EXPECT_EQ(src.isPlaying(), initially);
    EXPECT_EQ(cheer.soundactivate, initially);
    // The next pass puts a volume at the same spot and another "Player", so the old pair must be
    // gone before it starts.
    engine.destroy(vol);
    engine.destroy(truck);
    frames(1);
  }
  auto& a = engine.createObject("A").addComponent<AudioSource>();
  auto& b = engine.createObject("B").addComponent<AudioSource>();
  a.clip = b.clip = makeClip("cheer", 30);
  a.Play();
  b.Play();
  auto& off = volume("Off", {0, 0, 50}).addComponent<cheeringSoundOff>();
  off.cube1 = &a;
  off.cube2 = &b;
  Object& truck = body("Player", {0, 0, 30});
  frames(1);
  moveTo(truck, {0, 0, 50});
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(Zones, CutsceneWeatherAndRockslideVolumes) {
  auto& in = engine.createObject("In").addComponent<cutscene::Cutscene>();
  auto& out = engine.createObject("Out").addComponent<cutscene::Cutscene>();
  auto& spot = volume("Spot", {0, 0, 0}).addComponent<scriptforCutscene>();
  spot.cutscene = &in;
  spot.close = &out;
  Object& leaves = engine.createObject("Leaves");
  leaves.setActive(false);
  volume("LeavesOn", {0, 0, 20}).addComponent<effect_activate>().leaves = &leaves;
  Object& snow = engine.createObject("Snow");
  volume("SnowOff", {0, 0, 40}).addComponent<effect_deactivate>().snow = &snow;
  std::vector<ObjectRef> stones;
  for (int i = 0; i < 3; ++i) {
    Object& s = engine.createObject("Stone");
    // The stones stand at x 20, 23 and 26. With a radius of 0.8 the gaps keep them from touching,
    // so each one falls freely.
    s.transform().setPosition({float(i) * 3 + 20, 8, 60});
    s.addComponent<SphereCollider>(0.8f);
    s.addComponent<Rigidbody>().isKinematic = true;
    stones.emplace_back(&s);
  }
  volume("Slide", {0, 0, 60}).addComponent<triggerStone>().SnowStone = stones;
  Object& truck = body("Player", {0, 0, -20});
  frames(1);
  moveTo(truck, {0, 0, 0});
  EXPECT_EQ(in.playCount(), 1);
  EXPECT_EQ(out.playCount(), 0);
  // One move does two jobs: it leaves the cutscene spot, which plays the closing cutscene, and it
  // enters the leaves volume.
  moveTo(truck, {0, 0, 20});
  EXPECT_EQ(out.playCount(), 1);
  EXPECT_TRUE(leaves.activeSelf());
  moveTo(truck, {0, 0, 40});
  EXPECT_FALSE(snow.activeSelf());
  frames(10);
  EXPECT_FLOAT_EQ(stones[0]->transform().position().y, 8) << "held until the vehicle arrives";
  moveTo(truck, {0, 0, 60});
  // The stones need time to fall from 8 to below 5; one left kinematic would still hang at 8.
  frames(50);
  for (ObjectRef& s : stones) EXPECT_LT(s->transform().position().y, 5);
}

class CubeArena : public test::TriggerScene {
 protected:
  Object* blue = nullptr;
  Object* objective = nullptr;
  Arena_CubeControls* arena = nullptr;
  std::vector<ObjectRef> cubes;

  void SetUp() override {
    // The counter is static, so it survives from one scene to the next. The test expects 0 after
    // the first frame, which shows that the controller's start clears it.
    Arena_CubeControls::green_count = 7;  // left over from an earlier level
    blue = &engine.createObject("BlueCubes");
    objective = &engine.createObject("Objective");
    auto& a = engine.createObject("Arena").addComponent<Arena_CubeControls>();
    a.blueCubes = blue;
    a.gameObjective = objective;
    arena = &a;
  }
  void cube(const char* tag, float x) {
    Object& c = volume(std::string("Cube ") + tag, {x, 0, 0}, {2, 2, 2});
    c.setTag(tag);
    c.addComponent<Level5_Rounds>();
    // Creation order is kept, so cubes[0] is the first green and back() is the red one. A
    // reference tests false once its cube has been destroyed.
    cubes.emplace_back(&c);
  }
};

TEST_F(CubeArena, EachCubeCountsOnceFourGreenShowBlueFourOfEachShowTheObjective) {
  for (int i = 0; i < 5; ++i) cube("green", float(i) * 10);
  for (int i = 0; i < 4; ++i) cube("blue", 100 + float(i) * 10);
  cube("red", 200);
  blue->setActive(false);
  objective->setActive(false);
  frames(1);
  EXPECT_EQ(Arena_CubeControls::green_count, 0);
  EXPECT_FALSE(arena->textDeactivate);

  // A truck of two "Player" bodies drives through: both touch each cube in the same step.
  Object& cab = body("Player", {0, 0, -20});
  Object& bed = body("Player", {0, 0.5f, -20});
  // Both bodies go in together, stay two frames, then leave for one, so the next visit begins
  // outside every cube.
  auto visit = [&](float x) {
    cab.transform().setPosition({x, 0, 0});
    bed.transform().setPosition({x, 0.5f, 0});
    frames(2);
    cab.transform().setPosition({x, 0, -20});
    bed.transform().setPosition({x, 0.5f, -20});
    frames(1);
  };
  // Three visits must give 3. If each body counted separately, the result would be 6.
  for (int i = 0; i < 3; ++i) visit(float(i) * 10);
  EXPECT_EQ(Arena_CubeControls::green_count, 3);
  EXPECT_FALSE(blue->activeSelf());
  EXPECT_FALSE(cubes[0]) << "a counted cube is gone";
  visit(200);
  EXPECT_TRUE(cubes.back()) << "a cube of another colour stays";
  visit(30);
  EXPECT_EQ(Arena_CubeControls::green_count, 4);
  EXPECT_TRUE(blue->activeSelf());
  for (int i = 0; i < 4; ++i) visit(100 + float(i) * 10);
  EXPECT_EQ(Arena_CubeControls::blue_count, 4);
  EXPECT_TRUE(objective->activeSelf());
  EXPECT_TRUE(arena->textDeactivate);

  // A fifth green cube: the count is 5 and the step no longer fires.
  objective->setActive(false);
  blue->setActive(false);
  arena->textDeactivate = false;
  // The flags were reset by hand, so a second firing would be visible. With green at 5 and blue
  // still at 4, nothing may fire: the step needs exactly four, not four or more.
  visit(40);
  EXPECT_EQ(Arena_CubeControls::green_count, 5);
  frames(3);
  EXPECT_FALSE(objective->activeSelf());
  EXPECT_FALSE(blue->activeSelf());
  EXPECT_FALSE(arena->textDeactivate);
}

TEST_F(Zones, BlinkersShowAtAFifthOfASecondThenEveryDelay) {
  Object& a = engine.createObject("LightA");
  Object& b = engine.createObject("LightB");
  a.setActive(false);
  b.setActive(false);
  auto& t = engine.createObject("Blink").addComponent<toggleActivation>();
  t.delay = 1;
  t.obj = {&a, &b};
  struct Sample {
    double at;
    bool shown;
  };
  double now = 0;
  // Toggles fall at 0.2, 1.2 and 2.2 s, and the samples lie 0.1 s to either side of each: hidden,
  // shown, hidden, shown.
  for (const Sample& s : {Sample{0.1, false}, Sample{0.3, true}, Sample{1.1, true}, Sample{1.3, false},
                          Sample{2.1, false}, Sample{2.3, true}}) {
    // Sample times are absolute, so only the difference is run. The 0.01 step keeps a toggle well
    // inside the 0.1 s margin.
    engine.runFor(s.at - now, 0.01);
    now = s.at;
    EXPECT_EQ(a.activeSelf(), s.shown) << s.at;
    EXPECT_EQ(b.activeSelf(), s.shown) << s.at;
  }
}

TEST_F(Zones, WalkingLionAndBystanders) {
  Object& parent = engine.createObject("Cutscene");
  parent.transform().setEulerAngles({0, 90, 0});
  Object& lion = engine.createObject("Lion", &parent);
  lion.transform().setLocalPosition({1, 0.5f, 3});
  lion.addComponent<loinWalking>();
  frames(3);
  // The result is in the parent's space: x gains 6, y is kept and z is cleared. The parent's 90
  // degree yaw makes local and world axes differ, so a walk along world axes would not end here.
  EXPECT_EQ(lion.transform().localPosition(), Vec3(7, 0.5f, 0));

  Object& spot = engine.createObject("Crossing");
  Object& people = engine.createObject("People", &spot);
  auto& p = spot.addComponent<PeopleActive>();  // starts before the vehicle is placed
  p.people = &people;
  p.distanceFromGangster = 30;
  frames(1);
  Object& truck = body("Player", {0, 0, 50});
  frames(1);
  EXPECT_FALSE(people.activeSelf());
  // The limit is 30: at 50 the people are hidden, at 20 they show. They are a child of the
  // crossing, so hiding them leaves the component's own object active.
  moveTo(truck, {0, 0, 20});
  EXPECT_TRUE(people.activeSelf());
}

}  // namespace
