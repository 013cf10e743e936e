// The hand-over between truck and animal on a real level with a real vehicle: the trailer set-up of each level
// the check names, the release and the return with camera, minimap, marker, path and gate per step.
#include <gtest/gtest.h>

#include "game/mission/AnimalsOpenInLevels.h"
#include "game/mission/ChangePositionAnimal.h"
#include "game/mission/animalParking.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckToAnimalChange.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/CameraConfiguration.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// A snapshot of the four parameters of the trailer gate. The defaulted comparison covers all of
// them, so an expectation also fails when a parameter that should be off is still on.
struct Gate {
  bool open, close, openToClose, closeToOpen;
  bool operator==(const Gate&) const = default;
};
// GoogleTest uses this operator to print a readable value when a comparison fails. It has to stay
// in the namespace of Gate to be found.
std::ostream& operator<<(std::ostream& o, const Gate& g) {
  return o << "{open " << g.open << ", close " << g.close << ", FromOpenToClose " << g.openToClose
           << ", FromCloseToOpen " << g.closeToOpen << "}";
}

// Builds an animal level around a real truck and keeps pointers to its parts. open must come
// first, as it fills the pointers; the trailer side is then ready, while a release also needs
// readyToRelease. Calling open again replaces the pointers, so none may be kept from the level
// before.
class HandOver : public test::LevelFixture {
 protected:
  GameControllerScript* gc = nullptr;
  scriptForGameobjects* trailer = nullptr;
  truckToAnimalChange* release = nullptr;
  ChangePositionAnimal* drop = nullptr;
  Object* walker = nullptr;
  Object* releasePoint = nullptr;
  Object* idol = nullptr;

  // Level `level` with the hand-over objects of an animal level added once the truck stands at the spawn.
  void open(int level, int animalNumber = 0, bool toOpenBack = false) {
    gc = &loadLevel(level);
    Object& forest = engine.createObject("Forest Animals");
    // The forest, the release point and the idle lion are linked to the hand-over only by their
    // tags, which are set before the components that look for them are added.
    forest.setTag("forestAnimal");
    animal::AnimalSpec desc;
    desc.name = "Lion";
    walker = &animal::buildAnimal(engine, desc, &forest);
    // The walking animal starts hidden, so that seeing it active later proves a release.
    walker->setActive(false);
    gc->animalref = walker;
    releasePoint = &engine.createObject("Release Point");
    releasePoint->setTag("Animalposition");
    releasePoint->transform().setPosition({6, 0, 30});
    releasePoint->transform().setEulerAngles({0, 90, 0});
    idol = &engine.createObject("Idle Lion");
    idol->setTag("idolAnimals");
    Object& side = engine.createObject("Hand-over");
    // A turn of 30 degrees lets the camera check tell this object's rotation from no rotation at
    // all.
    side.transform().setEulerAngles({0, 30, 0});
    trailer = &side.addComponent<scriptForGameobjects>();
    // These settings must be in place before the engine runs below, because the trailer side uses
    // them in its first lookup.
    trailer->animalNumber = animalNumber;
    trailer->ToOpenBack = toOpenBack;
    release = &side.addComponent<truckToAnimalChange>();
    drop = &side.addComponent<ChangePositionAnimal>();
    side.addComponent<animalParking>();
    engine.runFor(0.1);  // the trailer side looks up at once
  }
  /// The release side looks up a second after creation.
  void readyToRelease() { engine.runFor(1.0); }
  // Reads the animator that the trailer side found, so it may be called only after open.
  Gate gate() const {
    const Animator& a = *trailer->trailerCageGate;
    return {a.GetBool("open"), a.GetBool("close"), a.GetBool("FromOpenToClose"), a.GetBool("FromCloseToOpen")};
  }
  // Searches hidden objects too, since a caged animal may be inactive. Comparing the root keeps
  // out objects of the same name that are not on the vehicle; a missing part throws, which fails
  // the test with its name.
  Object& carrierPart(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name && &o->root() == gc->playerRef.get()) return *o;
    throw std::runtime_error("no " + name + " on the vehicle");
  }
  vehicle::ChaseCamera& camera() { return *gc->cameraObj->getComponent<vehicle::ChaseCamera>(); }
};

TEST_F(HandOver, TheLevelCheckSetsTheTrailerUpForEachLevelItNames) {
  struct Case {
    int level;
    bool toOpenBack;
    Gate gate;
    bool animalShown;
    const char* shownPath;  // the object truckpath ends on
  };
  const Gate none{false, false, false, false}, opened{true, false, false, false}, closed{false, true, false, false};
  // Without ToOpenBack, levels 1, 9 and 10 open the gate, levels 2, 4, 6 and 7 close it and show
  // the animal, and levels 3 and 8 leave it alone. ToOpenBack sets open as well, so level 2 ends
  // with both flags on, and it moves truckpath one object further: from Guide Path to Guide on
  // level 2.
  for (const Case& c :
       {Case{1, false, opened, false, "Guide Path"}, Case{2, false, closed, true, "Guide Path"},
        Case{3, false, none, false, "Guide Path"}, Case{4, false, closed, true, "Guide Path"},
        Case{6, false, closed, true, "Guide Path"}, Case{7, false, closed, true, "Guide Path"},
        Case{8, false, none, false, "Guide Path"}, Case{9, false, opened, false, "Guide"},
        Case{10, false, opened, false, "Guide"}, Case{19, true, opened, false, "Guide"},
        // The path is replaced twice: the guide's own first child ends up shown.
        Case{9, true, opened, false, "Guide Arrow"}, Case{2, true, {true, true, false, false}, true, "Guide"}}) {
    // An old line containing the same digit would otherwise satisfy the check for the logged level
    // number.
    engine.log().clear();
    open(c.level, 0, c.toOpenBack);
    const std::string what = "level " + std::to_string(c.level) + (c.toOpenBack ? " ToOpenBack" : "");
    EXPECT_EQ(trailer->animal.get(), &carrierPart("Caged Lion")) << what;
    EXPECT_EQ(gate(), c.gate) << what;
    EXPECT_EQ(trailer->animal->activeSelf(), c.animalShown) << what;
    EXPECT_EQ(trailer->truckpath->name(), c.shownPath) << what;
    EXPECT_TRUE(trailer->truckpath->activeInHierarchy()) << what;
    EXPECT_TRUE(engine.log().contains(std::to_string(c.level))) << what << ": the level number is logged";
    EXPECT_FALSE(trailer->truckmap->activeSelf()) << what << ": an ordinary driving level hides the truck's marker";
  }
}

TEST_F(HandOver, AnAnimalNumberOutsideTheCagesWorksTheWholeGroup) {
  for (int number : {-1, 6}) {
    open(8, number);
    EXPECT_EQ(trailer->animal.get(), &carrierPart("Trailer Animals")) << number;
    EXPECT_FALSE(trailer->animal->activeSelf()) << "level 8 hides the whole group";
    open(2, number);
    EXPECT_TRUE(trailer->animal->activeSelf()) << "level 2 shows the whole group";
  }
  open(6);
  readyToRelease();
  // open puts a single animal under the forest object, so index 3 is outside the group. The timed
  // lookup is already over, hence the direct call to findAnimal.
  release->animalNumber = 3;
  release->findAnimal();
  EXPECT_EQ(release->animal->tag(), "forestAnimal") << "the release side keeps its group too";
}

TEST_F(HandOver, ReleaseAndReturnSwitchCameraMinimapMarkerPathAndGateInOrder) {
  open(6);
  readyToRelease();
  Object& caged = carrierPart("Caged Lion");
  Object& guide = carrierPart("Guide");
  ASSERT_EQ(release->truckpath.get(), &guide);
  // Starts as true and is overwritten by the listener. The check below therefore fails both when
  // the listener runs too late and when it does not run at all.
  bool animalShownWhenListenersRan = true;
  release->onTriggerEvent.addListener([&] { animalShownWhenListenersRan = walker->activeSelf(); });

  // Called directly, the release takes effect at once, so the checks follow without an engine
  // step.
  drop->switchPosition();
  EXPECT_FALSE(animalShownWhenListenersRan) << "the listeners run first";
  // Level 6 had left only close set. The release clears it and sets FromCloseToOpen; the return at
  // the end of this test sets close and FromOpenToClose and clears FromCloseToOpen again.
  EXPECT_EQ(gate(), (Gate{false, false, false, true}));
  EXPECT_TRUE(walker->activeSelf());
  EXPECT_FALSE(caged.activeSelf()) << "the trailer's animal left its cage";
  EXPECT_FALSE(idol->activeSelf());
  EXPECT_EQ(gc->miniMapScript->followTarget.get(), walker);
  EXPECT_TRUE(trailer->truckmap->activeSelf());
  EXPECT_EQ(camera().target.get(), walker);
  EXPECT_EQ(camera().distance, 2);
  EXPECT_EQ(camera().height, 2);
  EXPECT_TRUE(guide.activeSelf());
  EXPECT_LT(glm::length(walker->transform().position() - releasePoint->transform().position()), 1e-4f);
  const Quat tilted = trailer->transform().rotation() * eulerToQuat({1, 0, 1});
  // A quaternion and its negative are the same rotation, hence the absolute value. The bound
  // allows about half a degree, while leaving out the tilt would be off by about 1.4 degrees and
  // give 0.99992, so a missing tilt is caught.
  EXPECT_GT(std::abs(glm::dot(gc->cameraObj->transform().rotation(), tilted)), 0.99999f)
      << "the camera object takes the release's rotation tilted by a degree about x and z";

  engine.runFor(0.5);
  bool cageShownWhenListenersRan = true;
  trailer->onTriggerEvent.addListener([&] { cageShownWhenListenersRan = caged.activeSelf(); });
  engine.findObjectOfType<animalParking>()->callAnimalEvent();
  EXPECT_FALSE(cageShownWhenListenersRan);
  EXPECT_TRUE(caged.activeSelf());
  EXPECT_EQ(gc->miniMapScript->followTarget.get(), gc->playerRef.get());
  EXPECT_EQ(camera().target.get(), gc->playerRef.get());
  auto* config = gc->playerRef->getComponent<vehicle::CameraConfiguration>();
  EXPECT_EQ(camera().driverView.get(), config->driverView.get());
  EXPECT_EQ(camera().bonnetView.get(), config->bonnetView.get());
  EXPECT_EQ(camera().distance, 2) << "the animal's close-up distance is not restored";
  EXPECT_EQ(camera().height, 2);
  EXPECT_FALSE(trailer->truckmap->activeSelf());
  EXPECT_FALSE(trailer->truckpath->activeSelf());
  EXPECT_EQ(gate(), (Gate{false, true, true, false}));
}

TEST_F(HandOver, ADropReleasePutsTheAnimalAtTheDropPointAndEmptiesTheCage) {
  open(6);
  readyToRelease();
  auto& cage = *gc->playerRef->getComponent<AnimalsOpenInLevels>();
  // Cage 0 is shown by a step one second later, so the run of 1.1 s is needed before the cage can
  // be seen to be emptied.
  cage.Initiate(true, 0);
  engine.runFor(1.1);
  ASSERT_TRUE(cage.AnimalSelected->activeSelf());
  Object& dropAt = engine.createObject("Drop");
  dropAt.transform().setPosition({-4, 0, 12});
  // With MoveToDrop set, the animal goes to ToDropAt at (-4, 0, 12) instead of the release point
  // at (6, 0, 30).
  drop->MoveToDrop = true;
  drop->ToDropAt = &dropAt;
  int drops = 0;
  drop->onNewDrop.addListener([&] { ++drops; });
  drop->changeAnimalPosition();
  EXPECT_FALSE(walker->activeSelf()) << "the release runs as a timed call";
  engine.step(0.02);
  EXPECT_LT(glm::length(walker->transform().position() - Vec3(-4, 0, 12)), 0.05f);
  EXPECT_FALSE(cage.AnimalSelected->activeSelf());
  EXPECT_EQ(drops, 1);
}

TEST_F(HandOver, ASecondReleaseTapLeavesTheWalkingAnimalWhereItIs) {
  open(6);
  readyToRelease();
  drop->changeAnimalPosition();
  engine.step(0.02);
  walker->transform().setPosition({20, 0, 50});  // walked on
  camera().distance = 7;                         // the player zoomed out
  // Running the release again would put the animal back at (6, 0, 30) and the camera distance back
  // to 2. The step after the call is needed because the release is a timed call.
  drop->changeAnimalPosition();
  engine.step(0.02);
  EXPECT_LT(glm::length(walker->transform().position() - Vec3(20, 0, 50)), 0.1f);
  EXPECT_EQ(camera().distance, 7);
  EXPECT_TRUE(engine.log().contains("The animal is already released"));
}

}  // namespace
