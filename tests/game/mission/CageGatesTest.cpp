// Zoo gates, the pen, the hand-over prompts, the animal's call and the zoo scenery volumes, with real bodies
// moved through real trigger volumes of a small level.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/LevelClearAnimal.h"
#include "game/mission/ZebraSound.h"
#include "game/mission/ZooGates.h"
#include "game/mission/ZooOffONCube.h"
#include "game/mission/ZooOncube.h"
#include "game/mission/animalDestroy.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckCubeScript.h"
#include "game/mission/truckToAnimalChange.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

// Each test here runs in level 6 with volumes and bodies of its own. It adds the component under
// test to a volume, then drives a tagged body in and out with moveTo, which also advances the
// engine clock. The gates and the release side do their lookups about a second after creation, so
// the order of creating objects, running time and moving bodies decides what a test sees.
class Zoo : public test::LevelFixture {
 protected:
  GameControllerScript* gc = nullptr;

  void SetUp() override {
    LevelFixture::SetUp();
    gc = &loadLevel(6);
  }
  // A trigger volume 4 m wide far from the road.
  Object& volume(const std::string& name, Vec3 at) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>(Vec3(4, 3, 4)).setTrigger(true);
    return o;
  }
  // A kinematic body with a tag, parked well away until it is moved.
  Object& body(const std::string& tag) {
    Object& o = engine.createObject(tag + " body");
    o.setTag(tag);
    o.transform().setPosition({-200, 1, -200});
    o.addComponent<BoxCollider>(Vec3(1, 1, 1));
    // Kinematic, so the body stays where the test puts it: gravity does not drop it, and bodies
    // parked on the same spot do not push each other apart.
    o.addComponent<Rigidbody>().isKinematic = true;
    return o;
  }
  // Teleports the body and then runs 0.1 s, so that the trigger's enter or exit has been delivered
  // when the caller checks. This time counts towards any timed call that is pending. A body gives
  // a new entry only after it has left the volume.
  void moveTo(Object& o, Vec3 at) {
    o.transform().setPosition(at);
    engine.runFor(0.1);
  }
  Animator& gate(const std::string& tag) {
    Object& g = engine.createObject(tag);
    g.setTag(tag);
    return g.addComponent<Animator>();
  }
};

// Lists the gate parameters that are true, in the fixed order below and separated by one space;
// with none true the result is empty. Comparing the whole string therefore also fails when a
// parameter of the opposite movement was left on.
std::string params(const Animator& a) {
  std::string s;
  for (const char* p : {"openzoocage", "closezoocage", "FromOpenToClosecage", "FromCloseToOpencage"})
    if (a.GetBool(p)) s += std::string(s.empty() ? "" : " ") + p;
  return s;
}

TEST_F(Zoo, GatesOpenAndCloseForTheTaggedBodyOnlyAfterTheirLookup) {
  Animator& lion = gate("liongate");
  Animator& bear = gate("bearGate");
  Animator& hippo = gate("hippoGate");
  Animator& zebra = gate("zebraGate");
  auto& opener = volume("Lion Gate Open", {-40, 1, 0}).addComponent<OpenGate>();
  opener.tagToDetect = "animals";
  volume("Lion Gate Close", {-40, 1, 20}).addComponent<closeGate>().tagToDetect = "animals";
  volume("Bear Gate", {-60, 1, 0}).addComponent<BearGate>().tagToDetect = "Player";
  volume("Hippo Gate", {-60, 1, 20}).addComponent<hippoGate>().tagToDetect = "Player";
  volume("Zebra Gate", {-60, 1, 40}).addComponent<zebraGate>().tagToDetect = "Player";
  Object& animal = body("animals");
  Object& truck = body("Player");

  moveTo(animal, {-40, 1, 0});
  EXPECT_EQ(params(lion), "") << "before the lookup a second after creation nothing happens";
  // The animal has to leave here: a body already standing in the volume would give no fresh entry
  // once the lookup is done.
  moveTo(animal, {-200, 1, -200});
  engine.runFor(1);
  moveTo(truck, {-40, 1, 0});
  EXPECT_EQ(params(lion), "") << "a body without the gate's tag";
  moveTo(animal, {-40, 1, 0});
  EXPECT_EQ(params(lion), "openzoocage FromCloseToOpencage");
  moveTo(animal, {-40, 1, 20});
  EXPECT_EQ(params(lion), "closezoocage FromOpenToClosecage") << "the closing volume works the same gate";
  // The first element names std::pair and so fixes the element type; the braced elements after it
  // convert to that type.
  for (auto [at, g] : {std::pair{Vec3(-60, 1, 0), &bear}, {Vec3(-60, 1, 20), &hippo}, {Vec3(-60, 1, 40), &zebra}}) {
    // The animal enters first and stays inside, so the empty result shows that the tag decides and
    // not mere presence. The truck then opens the gate with the animal still in the volume.
    moveTo(animal, at);
    EXPECT_EQ(params(*g), "") << "these gates wait for the truck";
    moveTo(truck, at);
    EXPECT_EQ(params(*g), "openzoocage FromCloseToOpencage");
  }
  // The test never assigns lionCageGate, so a match means the component found the gate through its
  // own lookup.
  EXPECT_EQ(opener.lionCageGate.get(), &lion);
}

TEST_F(Zoo, ThePenEndsTheLevelOnceAndBlinksItsGateUntilThen) {
  startPlaying(*gc);
  Object& penGate = engine.createObject("Pen Gate");
  penGate.setTag("liongate");
  auto& look = penGate.addComponent<Renderer>();
  auto own = std::make_shared<Material>();
  // A set colour that the check at 2.1 s expects to find copied onto the outline material.
  own->color = {0.3f, 0.3f, 0.3f, 1};
  look.material = own;
  Object& released = engine.createObject("Released Lion");
  released.setActive(false);
  auto& side = engine.createObject("Release").addComponent<truckToAnimalChange>();
  auto& pen = volume("Pen", {-40, 1, 0}).addComponent<LevelClearAnimal>();
  pen.TagToDetect = "animals";
  pen.isGateToBeOpened = true;
  pen.tagOfGate = "liongate";
  pen.outlineMaterial = std::make_shared<Material>();
  int listened = 0;
  pen.ontriggerEvent.addListener([&] { ++listened; });
  engine.runFor(1.1);
  // The release side does its own lookup a second after creation. Assigning the animal only at 1.1
  // s keeps that lookup from replacing it.
  side.animal = &released;
  released.setActive(true);

  engine.runFor(1.0);  // 2.1 s: the gate wears the outline
  // This compares pointers: the gate must wear the very material given to the pen, because the
  // blink is read from that object below.
  EXPECT_EQ(look.material, pen.outlineMaterial);
  EXPECT_EQ(pen.outlineMaterial->color, own->color) << "the outline keeps the gate's own look";
  // The clock reads 2.6 s when the loop starts, so the samples fall at 3.1, 3.6, 4.1 and 4.6 s.
  // Each lies 0.1 s after a switch, which keeps the result independent of the exact step in which
  // the switch happens.
  std::vector<float> blinks;
  engine.runFor(0.5);
  for (int i = 0; i < 4; ++i) {
    engine.runFor(0.5);
    blinks.push_back(pen.outlineMaterial->floats["_Outline"]);
  }
  EXPECT_EQ(blinks, (std::vector<float>{1, 0, 1, 0})) << "from 3 s on, every half second";

  // The score is compared with its value before the entry, so the test does not depend on what the
  // store already holds or on the size of the reward.
  const int scoreBefore = PlayerPrefs::GetInt("Score");
  Object& walker = body("animals");
  // A weak handle that turns false once the object is destroyed. The plain reference must not be
  // used after the entry below.
  ObjectRef walkerRef(&walker);
  moveTo(walker, {-40, 1, 0});
  EXPECT_EQ(gc->currentState, State::isLevelClear);
  EXPECT_EQ(listened, 1);
  EXPECT_FALSE(released.activeSelf());
  EXPECT_FALSE(walkerRef) << "the animal that entered is gone";
  const int scoreAfter = PlayerPrefs::GetInt("Score");
  EXPECT_GT(scoreAfter, scoreBefore);

  engine.time().timeScale = 1;  // even if something ran the clock again, a second animal changes nothing
  moveTo(body("animals"), {-40, 1, 0});
  EXPECT_EQ(PlayerPrefs::GetInt("Score"), scoreAfter);
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(std::count(events().begin(), events().end(), "Level_Complete_6"), 1);
}

// The pen gets a gate tag and an outline material, but isGateToBeOpened is not set. The 5 s run
// goes well past 2.1 s and 3 s, when the other pen's gate wears the outline and blinks.
TEST_F(Zoo, AGateLeftAloneKeepsItsMaterial) {
  Object& penGate = engine.createObject("Pen Gate");
  penGate.setTag("liongate");
  auto& look = penGate.addComponent<Renderer>();
  auto own = std::make_shared<Material>();
  look.material = own;
  auto& pen = volume("Pen", {-40, 1, 0}).addComponent<LevelClearAnimal>();
  pen.tagOfGate = "liongate";
  pen.outlineMaterial = std::make_shared<Material>();
  engine.runFor(5);
  EXPECT_EQ(look.material, own);
}

TEST_F(Zoo, PromptsShowForTheirTagAndHideWhenTheirBodyLeaves) {
  Object& prompts = engine.createObject("Prompts");
  auto& trailer = prompts.addComponent<scriptForGameobjects>();
  auto& release = prompts.addComponent<truckToAnimalChange>();
  Object& handBack = engine.createObject("HandBackPrompt");
  trailer.parkingImage = &handBack.addComponent<Image>();
  Object& releasePrompt = engine.createObject("ReleasePrompt");
  release.parkingImage = &releasePrompt.addComponent<Image>();
  // Both prompts start hidden, so one that is seen later was shown by its volume.
  handBack.setActive(false);
  releasePrompt.setActive(false);
  volume("Release Point", {-40, 1, 0}).addComponent<truckCubeScript>();
  volume("Trailer Door", {-40, 1, 20}).addComponent<animalDestroy>();
  Object& truck = body("Player");
  Object& animal = body("animals");
  Object& cone = body("obs");

  moveTo(cone, {-40, 1, 0});
  EXPECT_FALSE(releasePrompt.activeSelf());
  // The cone is still in the volume when the truck enters, so its later exit happens while the
  // truck remains inside.
  moveTo(truck, {-40, 1, 0});
  EXPECT_TRUE(releasePrompt.activeSelf());
  moveTo(cone, {-200, 1, -200});
  EXPECT_TRUE(releasePrompt.activeSelf()) << "a cone (or a traffic car) driving out leaves the truck's prompt up";

  moveTo(animal, {-40, 1, 20});
  EXPECT_TRUE(handBack.activeSelf());
  EXPECT_FALSE(engine.log().contains("Called Here at AnimalDestroy")) << "only levels that load the cage late";
  moveTo(animal, {-200, 1, -200});
  EXPECT_FALSE(handBack.activeSelf());

  // A level that keeps the caged animal hidden until it walks in.
  auto& cage = *gc->playerRef->getComponent<AnimalsOpenInLevels>();
  gc->animalInTruckButLater = true;
  gc->animalIndex = 3;
  // While OpenHidden is set, the delayed show step leaves a cage hidden. The animal's entry
  // therefore has to clear it before cage 3 can appear.
  cage.OpenHidden = true;
  moveTo(animal, {-40, 1, 20});
  EXPECT_TRUE(engine.log().contains("Called Here at AnimalDestroy"));
  EXPECT_FALSE(cage.OpenHidden);
  // Only the 0.1 s of moveTo has passed since the entry, so the show step is still pending; the
  // next run takes the clock past one second.
  EXPECT_FALSE(cage.allAnimals[3]->activeSelf());
  engine.runFor(1.0);
  EXPECT_TRUE(cage.allAnimals[3]->activeSelf()) << "the caged horse shows a second later";

  // Only the tagged body's leaving hides a prompt: anything else passing through leaves it up.
  moveTo(cone, {-40, 1, 20});
  // The animal has stood in the door volume since its last entry, so the prompt must survive the
  // cone's exit.
  moveTo(cone, {-200, 1, -200});
  EXPECT_TRUE(handBack.activeSelf()) << "another body passing the trailer door leaves the hand-back prompt up";
  moveTo(truck, {-200, 1, -200});
  EXPECT_FALSE(releasePrompt.activeSelf()) << "the truck leaving hides its prompt";
}

TEST_F(Zoo, TheAnimalCallsEveryFifteenSecondsWhileItsObjectIsActive) {
  auto& trailer = engine.createObject("Trailer Side").addComponent<scriptForGameobjects>();
  auto& voice = engine.createObject("Zebra Voice").addComponent<AudioSource>();
  voice.clip = makeClip("zebra_call", 2);
  // The caller has no audio source and gets no reference from the test; its calls are heard
  // through the AnimalSound of the trailer side.
  trailer.AnimalSound = &voice;
  Object& caller = engine.createObject("Zebra Caller");
  caller.addComponent<ZebraSound>();
  // Logged as soon as the component is added, before the engine has run at all.
  EXPECT_TRUE(engine.log().contains("call animal sound function"));
  engine.runFor(4.9);
  EXPECT_EQ(voice.playCount(), 0);
  engine.runFor(0.2);
  EXPECT_TRUE(engine.log().contains("in call animal sound function"));
  EXPECT_EQ(voice.playCount(), 1) << "the first call at 5 s";
  engine.runFor(30);
  EXPECT_EQ(voice.playCount(), 3) << "then at 20 s and 35 s";

  // Off and on again within 15 s: a second series starts 5 s later; the first tick that finds the object
  // inactive ends both.
  caller.setActive(false);
  engine.runFor(1);
  // The clock reads 36.1 s here, so the new series calls at 41.1 s and next at 56.1 s, while the
  // old one still ticks at 50 s. That makes four calls after the next run and five after the one
  // that follows.
  caller.setActive(true);
  engine.runFor(9);  // 46 s: the new series has called once
  EXPECT_EQ(voice.playCount(), 4);
  engine.runFor(5.5);  // 50.6 s: the old series' tick at 50 s played too
  EXPECT_EQ(voice.playCount(), 5);
  caller.setActive(false);
  engine.runFor(40);
  EXPECT_EQ(voice.playCount(), 5);
  // Silence alone would also fit a series that keeps ticking on an inactive object; this checks
  // that the repeating call itself has ended.
  EXPECT_FALSE(caller.getComponent<ZebraSound>()->isInvoking("PlayAnimalSound"));
}

TEST_F(Zoo, TheSceneryCubesReArmEachOtherEvenWhenTheyAreThemselvesHidden) {
  Object& zooScenery = engine.createObject("Zoo");
  Object& exitCube = volume("Zoo Off", {-40, 1, 0});
  Object& entryCube = volume("Zoo On", {-40, 1, 20});
  std::vector<Object*> roads;
  for (int i = 1; i <= 4; ++i) {
    roads.push_back(&engine.createObject("road_" + std::to_string(i) + "_animals"));
    roads.back()->setActive(false);
  }
  auto& off = exitCube.addComponent<ZooOffONCube>();
  // Both components get the same pair: CubeOff is the exit volume and CubeOn the entry volume.
  // Each cube hides itself when the truck enters and shows the other 3 s later, so only one is
  // armed at a time.
  off.CubeOff = &exitCube;
  off.CubeOn = &entryCube;
  off.zoo = &zooScenery;
  auto& on = entryCube.addComponent<ZooOncube>();
  on.CubeOff = &exitCube;
  on.CubeOn = &entryCube;
  on.zoo = &zooScenery;
  on.road_1_animals = roads[0];
  on.road_2_animals = roads[1];
  on.road_3_animals = roads[2];
  on.road_4_animals = roads[3];
  entryCube.setActive(false);
  Object& truck = body("Player");

  moveTo(truck, {-40, 1, 0});
  EXPECT_FALSE(exitCube.activeSelf());
  EXPECT_FALSE(zooScenery.activeSelf());
  EXPECT_FALSE(entryCube.activeSelf());
  // The truck still stands in the exit volume, 20 m from the entry cube, so the re-armed cube is
  // not triggered until the truck is moved there.
  engine.runFor(3);
  EXPECT_TRUE(entryCube.activeSelf()) << "the hidden exit cube's timed call re-armed the entry";
  moveTo(truck, {-40, 1, 20});
  EXPECT_FALSE(entryCube.activeSelf());
  EXPECT_TRUE(zooScenery.activeSelf());
  for (Object* r : roads) EXPECT_TRUE(r->activeSelf()) << r->name();
  engine.runFor(3);
  EXPECT_TRUE(exitCube.activeSelf());
}

}  // namespace
