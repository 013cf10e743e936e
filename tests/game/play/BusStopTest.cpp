// The bus stop, the arrival at a bus level's destination and the markers, with a real trigger volume and a
// kinematic "Player" body standing in for the bus.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/parkingSpot.h"
#include "game/play/ObjectiveProjectorScript.h"
#include "game/play/PlayArrowAnimation.h"
#include "game/play/destinationAnimation.h"
#include "game/play/remove_arrowpointers.h"
#include "game/play/subObjective.h"
#include "game/play/subObjectiveAnimationActivate.h"
#include "game/play/textDeactivate.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/minimap/MiniMap.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// A scene with the bus and the parts of the interface that the scripts under test hide. The memory
// store is set and the physics world built before the first collider and body are added. The
// destination test uses it as it stands, and Stop adds a bus stop to it.
struct BusScene {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics;
  Object* bus = nullptr;
  Object* door = nullptr;
  Object* canvas = nullptr;
  Object* minimap = nullptr;
  BusScene() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    physics = std::make_unique<PhysicsWorld>(engine);
    bus = &engine.createObject("Bus");
    bus->setTag("Player");  // as the vehicle templates tag the root and its body
    Object& body = engine.createObject("Body", bus);
    body.setTag("Player");
    body.addComponent<BoxCollider>(Vec3(2.5f, 3, 10));
    // The rigidbody sits on the root while the collider sits on the child, so moving the root
    // carries the box along. Being kinematic, the bus stays where a test puts it: gravity cannot
    // drop it out of a trigger volume during a long wait.
    bus->addComponent<Rigidbody>().isKinematic = true;
    door = &engine.createObject("Front door", bus);
    door->setTag("door");
    canvas = &engine.createObject("Driving canvas");
    minimap = &engine.createObject("MiniMap");
    // The scripts under test are never handed the minimap or the front door, so both tags must
    // stay as they are for them to be found.
    minimap->setTag("MiniMap");
    away();
  }
  Object& hidden(const char* name) {
    Object& o = engine.createObject(name);
    o.setActive(false);
    return o;
  }
  // The distance of 60 is more than the zone's length of 14 and the body's length of 10 together,
  // so the two boxes cannot touch.
  void away() { bus->transform().setPosition({0, 1.5f, -60}); }
  void atStop() { bus->transform().setPosition({0, 1.5f, 0}); }
};

// A fully wired bus stop at the origin. What the stop must show starts hidden and what it must
// hide starts active, so each later check proves a change and not a starting value.
struct Stop : BusScene {
  subObjective* stop = nullptr;
  // Outlives the object it names and turns false once that object is destroyed. The raw pointer
  // `stop` gives no such sign, so the end of a stop's life is checked through this reference.
  ObjectRef stopRef;
  Object *sign, *characters, *arrows, *camera, *next, *ownMarker, *mapProjection, *cube;
  cutscene::Cutscene* airport = nullptr;
  cutscene::ActorTrackGroup* doorTrack = nullptr;
  explicit Stop(bool reverse = false) {
    sign = &hidden("Stop sign");
    characters = &hidden("Passengers");
    camera = &hidden("Stop camera");
    next = &hidden("Hotel");
    mapProjection = &hidden("Hotel marker");
    ownMarker = &engine.createObject("Stop marker");
    cube = &engine.createObject("Floating marker");
    arrows = &engine.createObject("Arrows");
    airport = &engine.createObject("Airport").addComponent<cutscene::Cutscene>();
    airport->duration = 8;
    Object& track = engine.createObject("Left door track");
    doorTrack = &track.addComponent<cutscene::ActorTrackGroup>();
    // The track has its keys but no actor, so an actor found there later can only have been bound
    // when the stop completed.
    doorTrack->keys = {{0, {}, {}}, {1, {}, {0, -80, 0}}};
    airport->trackGroups = {doorTrack};
    auto& anim = engine.createObject("Stop characters").addComponent<subObjectiveAnimationActivate>();
    anim.animationCharacters = characters;
    // Disabled at first, so that the passengers stay hidden until the stop reaches this component
    // through `script`.
    anim.setEnabled(false);

    Object& zone = engine.createObject("Bus stop");
    zone.addComponent<BoxCollider>(Vec3(5, 4, 14)).setTrigger(true);
    zone.addComponent<minimap::MapItem>();
    stop = &zone.addComponent<subObjective>();
    stopRef = &zone;
    stop->reverseParking = reverse;
    stop->parkingSign = sign;
    stop->upDownCubes = {ObjectRef(cube)};
    stop->Airport = airport;
    stop->animationCamera = camera;
    stop->minimap_projection = mapProjection;
    stop->final_distination = next;
    stop->subObjective_minimap_projection = ownMarker;
    stop->busDoorAnimationLeft = &track;
    stop->drivingCanvas = canvas;
    stop->drivingCanvasDeactivateTime = 8;
    // Differs from the place and heading that atStop() gives, so the test can tell that the bus
    // was moved and turned.
    stop->busPosition = {3, 1.5f, 4};
    stop->busRotation = {0, 90, 0};
    stop->script = &anim;
    engine.createObject("Arrow remover").addComponent<remove_arrowpointers>();
    auto* remover = engine.findObjectOfType<remove_arrowpointers>();
    remover->arrows = arrows;
    remover->aro = stop;
    // One step with the bus still away lets the new components start before a test drives the bus
    // into the zone. The timings in the tests begin after it.
    engine.step(0.02);
  }
  // Runs until the stop completes; the seconds it took.
  double untilComplete(double limit) {
    double t = 0;
    // The flag is read before each step, so a stop that is already complete gives 0. The limit
    // ends the wait for a stop that never completes: with a limit of 10 the result is about 10,
    // which a check against 6 s rejects.
    for (; t < limit && !stop->remove_pointers_activate; t += 0.02) engine.step(0.02);
    return t;
  }
};

// Leaves once just short of the six seconds, then stays, and follows everything that hangs on the
// completion: what changes at once, what is undone 7 s and 8 s later, and the removal of the stop
// itself after 10 s.
TEST(BusStop, SixSecondsWithoutLeavingCompleteTheStop) {
  Stop s;
  s.atStop();
  s.engine.runFor(5.9);
  s.away();
  s.engine.runFor(0.1);
  EXPECT_EQ(s.stop->timer, 0) << "leaving before 6 s resets the stop";
  EXPECT_FALSE(s.stop->remove_pointers_activate);
  s.atStop();
  // Counts from the second arrival. Had the first 5.9 s been kept, this would come out near 0.1.
  // The tolerance of 0.05 allows for the step length of 0.02.
  const double took = s.untilComplete(10);
  EXPECT_NEAR(took, 6.0, 0.05);
  // The remover is a separate component that reads the flag from the stop, so it gets one more
  // step to react.
  s.engine.step(0.02);
  EXPECT_FALSE(s.arrows->activeSelf()) << "the arrows go within a frame";
  EXPECT_TRUE(s.airport->isPlaying());
  EXPECT_TRUE(s.camera->activeSelf());
  EXPECT_FALSE(s.canvas->activeSelf()) << "the driving interface is hidden";
  EXPECT_FALSE(s.minimap->activeSelf());
  EXPECT_TRUE(s.mapProjection->activeSelf());
  EXPECT_FALSE(s.ownMarker->activeSelf());
  EXPECT_FALSE(s.stopRef->getComponent<minimap::MapItem>()->shown());
  EXPECT_EQ(s.stop->doorOne.get(), s.door);
  // An assertion and not an expectation, because the next check indexes the first actor.
  ASSERT_EQ(s.doorTrack->actors.size(), 1u);
  EXPECT_EQ(s.doorTrack->actors[0].get(), s.door) << "the door is bound to the cutscene's door track";
  EXPECT_NEAR(glm::distance(s.bus->transform().position(), Vec3(3, 1.5f, 4)), 0, 1e-3);
  EXPECT_NEAR(s.bus->transform().eulerAngles().y, 90, 0.1);
  EXPECT_TRUE(s.characters->activeSelf());
  EXPECT_FALSE(s.next->activeSelf());

  // Counted from completion, the checks fall at 0.02 + 6.9 = 6.92 s, then 7.12 s, 8.12 s and 10.12
  // s. They stand just before and after the 7 s mark, then just past the 8 s and 10 s marks.
  s.engine.runFor(6.9);
  EXPECT_TRUE(s.characters->activeSelf());
  s.engine.runFor(0.2);
  EXPECT_FALSE(s.characters->activeSelf()) << "the characters go 7 s after the stop";
  s.engine.runFor(1.0);
  EXPECT_TRUE(s.canvas->activeSelf()) << "the interface returns after its 8 s";
  EXPECT_TRUE(s.minimap->activeSelf());
  EXPECT_TRUE(s.next->activeSelf()) << "and the next objective shows";
  EXPECT_FALSE(s.camera->activeSelf());
  EXPECT_TRUE(s.stopRef);
  s.engine.runFor(2.0);
  EXPECT_FALSE(s.stopRef) << "the stop is gone 10 s after completing";
}

// The sign is switched at fixed checks and not at the moment the bus enters or leaves. The bus
// stays about 5.1 s, short of the six that would complete the stop and change the scene.
TEST(BusStop, TheSignFollowsTheBusAtEachCheck) {
  Stop s;
  s.atStop();
  s.engine.runFor(4.8);
  EXPECT_FALSE(s.sign->activeSelf()) << "the first check is 5 s after the start";
  s.engine.runFor(0.3);
  EXPECT_TRUE(s.sign->activeSelf());
  EXPECT_FALSE(s.cube->activeSelf());
  // The bus leaves at about 5.12 s. At 5.62 s no new check has come, so the sign still stands, and
  // at 6.22 s the check at 6 s has taken it away.
  s.away();
  s.engine.runFor(0.5);
  EXPECT_TRUE(s.sign->activeSelf());
  s.engine.runFor(0.6);
  EXPECT_FALSE(s.sign->activeSelf()) << "and the next a second later";
}

// Twelve seconds is twice what a normal stop needs, so a reverse stop that counted at all would
// have completed.
TEST(BusStop, OtherBodiesAndAReverseStopNeverStartIt) {
  Stop reverse(true);
  reverse.atStop();
  reverse.engine.runFor(12);
  EXPECT_FALSE(reverse.stop->remove_pointers_activate);

  Stop s;
  Object& car = s.engine.createObject("Traffic car");
  car.setTag("Traffic");
  car.addComponent<BoxCollider>(Vec3(2, 1, 4));
  car.addComponent<Rigidbody>().isKinematic = true;
  // The car stands in the middle of the zone while the bus is still away, so a started timer could
  // only come from the car.
  car.transform().setPosition({0, 1, 0});
  s.engine.runFor(7);
  EXPECT_FALSE(s.stop->startTimer);
  // One entry after seven seconds inside: the tag is logged once for the visit, not at each step.
  EXPECT_EQ(s.engine.log().count("Traffic"), 1u) << "its tag is logged";
}

// The arrival script sits on a hidden object and begins when that object is shown, which is how
// the test sets the starting moment. The cutscene's 6 s and the interface's 5 s differ on purpose:
// the interface must follow its own time.
TEST(DestinationAnimation, PlacesTheBusOpensBothDoorsAndHidesTheInterfaceForItsTime) {
  BusScene s;
  s.atStop();
  Object& left = s.engine.createObject("Left", s.bus);
  // The doors are children of the bus and are told apart by tag alone. Swapped tags would bind
  // each door to the other side's track.
  left.setTag("LeftDoor");
  Object& right = s.engine.createObject("Right", s.bus);
  right.setTag("RightDoor");
  auto& cut = s.engine.createObject("Arrival").addComponent<cutscene::Cutscene>();
  cut.duration = 6;
  Object& lt = s.engine.createObject("Left track");
  Object& rt = s.engine.createObject("Right track");
  lt.addComponent<cutscene::ActorTrackGroup>();
  rt.addComponent<cutscene::ActorTrackGroup>();
  Object& spot = s.engine.createObject("Hotel front");
  spot.transform().setPosition({20, 1.5f, 30});
  spot.transform().setEulerAngles({0, 180, 0});
  Object& people = s.hidden("Guests");
  Object& camera = s.hidden("Arrival camera");
  Object& holder = s.hidden("Arrival");
  auto& arrival = holder.addComponent<destinationAnimation>();
  arrival.animationCharaters = &people;
  arrival.busPosition = &spot;
  arrival.destination_cutscene = &cut;
  arrival.destinationAnimationCamera = &camera;
  arrival.busDoorAnimationLeft = &lt;
  arrival.busDoorAnimationRight = &rt;
  arrival.drivingCanvas = s.canvas;
  arrival.drivingCanvasDeactivateTime = 5;
  s.engine.runFor(1);
  EXPECT_TRUE(s.canvas->activeSelf()) << "nothing happens before its object shows";
  holder.setActive(true);
  s.engine.step(0.02);
  EXPECT_NEAR(glm::distance(s.bus->transform().position(), spot.transform().position()), 0, 1e-3);
  EXPECT_TRUE(cut.isPlaying());
  EXPECT_TRUE(people.activeSelf());
  EXPECT_TRUE(camera.activeSelf());
  // at() throws on an empty list, so a door that was never bound fails the test instead of reading
  // past the end.
  EXPECT_EQ(lt.getComponent<cutscene::ActorTrackGroup>()->actors.at(0).get(), &left);
  EXPECT_EQ(rt.getComponent<cutscene::ActorTrackGroup>()->actors.at(0).get(), &right);
  // With the first step this makes 4.92 s, just before the interface's 5 s. The next 0.2 s reach
  // 5.12 s, when the interface is back although the cutscene has not reached its 6 s.
  s.engine.runFor(4.9);
  EXPECT_FALSE(s.canvas->activeSelf());
  s.engine.runFor(0.2);
  EXPECT_TRUE(s.canvas->activeSelf());
  EXPECT_FALSE(camera.activeSelf());
  EXPECT_FALSE(arrival.drivingCanvasDeactivate);
}

TEST(Markers, TheProjectorStandsOverItsObjectiveAndTheMarkersBobSlowly) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  Object& goal = engine.createObject("Bay");
  goal.transform().setPosition({12, 0, -40});
  Object& projector = engine.createObject("Projector");
  projector.transform().setPosition({0, 25, 0});
  projector.addComponent<ObjectiveProjectorScript>().objectiveTransform = &goal;
  Object& arrow = engine.createObject("Arrow");
  auto& arrowAnim = arrow.addComponent<Animation>();
  // The wanted clip is second here and first on the park marker, so a script that simply played
  // the first clip would fail.
  arrowAnim.clips = {"Idle", "UpDownAnim"};
  arrow.addComponent<PlayArrowAnimation>();
  Object& park = engine.createObject("Park marker");
  auto& parkAnim = park.addComponent<Animation>();
  parkAnim.clips = {"UpDownAnim"};
  park.addComponent<PlayParkAnimation>();
  engine.step(0.02);
  // Only x and z come from the objective. The projector keeps its own height of 25, from which it
  // stands over the spot.
  EXPECT_EQ(projector.transform().position(), Vec3(12, 25, -40));
  for (Animation* a : {&arrowAnim, &parkAnim}) {
    EXPECT_EQ(a->current(), "UpDownAnim");
    EXPECT_FLOAT_EQ(a->speed("UpDownAnim"), 0.25f);
  }
}

}  // namespace

namespace {

class LevelMarkers : public test::LevelFixture {};

TEST_F(LevelMarkers, EveryObjectiveHasAProjectorAndTheWayHasBobbingArrows) {
  loadLevel(2);
  int projectors = 0;
  for (auto* p : engine.findObjectsOfType<ObjectiveProjectorScript>(true)) {
    ++projectors;
    const Object* objective = p->gameObject().parent();
    ASSERT_NE(objective, nullptr);
    // rfind with position 0 can match only at the start of the name, so this is a prefix test:
    // "Checkpoint 1" passes, "Old Checkpoint 1" does not.
    EXPECT_TRUE(objective->name().rfind("Checkpoint ", 0) == 0 || objective->name() == "Destination")
        << objective->name();
  }
  EXPECT_EQ(projectors, 5) << "four gates and the bay";
  auto arrows = engine.findObjectsOfType<PlayArrowAnimation>(true);
  EXPECT_GE(arrows.size(), 3u) << "the small level's 100 m of road between its stops";
  ASSERT_FALSE(arrows.empty());
  Object& arrow = arrows.front()->gameObject();
  // The starting extremes lie outside any real height, so the first sample replaces both.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 250; ++i) {  // 5 s: over one bob at a quarter speed (4 s)
    engine.step(0.02);
    low = std::min(low, arrow.transform().position().y);
    high = std::max(high, arrow.transform().position().y);
  }
  EXPECT_NEAR(high - low, 1.0f, 0.05f) << "the arrow bobs half a metre each way";
  EXPECT_EQ(engine.findObjectsOfType<PlayParkAnimation>(true).size(), 1u) << "the bay's marker bobs too";
  EXPECT_EQ(engine.findObjectsOfType<parkingSpot>(true).size(), 1u);
}

}  // namespace

namespace {

TEST(TextDeactivate, ShowsTheRampsWhenTheChallengeIsDoneAndGoesFiveSecondsLater) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  auto& flags = engine.createObject("Arena").addComponent<Arena_CubeControls>();
  Object& a = engine.createObject("Ramp A");
  Object& b = engine.createObject("Ramp B");
  a.setActive(false);
  b.setActive(false);
  Object& o = engine.createObject("Reveal");
  auto& reveal = o.addComponent<textDeactivate>();
  reveal.flags = &flags;
  reveal.cube1 = &a;
  reveal.cube2 = &b;
  // Watches the object that the script destroys. `o` and `reveal` must not be used after that
  // moment, so the last check asks only this reference.
  ObjectRef self(&o);
  engine.runFor(1);
  EXPECT_FALSE(a.activeSelf());
  flags.textDeactivate = true;
  engine.step(0.02);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  // The flag stays set all this time. The checks fall at 4.92 s and 5.12 s after it was seen,
  // either side of the five seconds.
  engine.runFor(4.9);
  EXPECT_TRUE(self);
  engine.runFor(0.2);
  EXPECT_FALSE(self) << "gone 5 s after the challenge, not 5 s after every frame";
}

}  // namespace
