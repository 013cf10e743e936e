// The level controller's animal branches on the shipped animal levels: a level that opens on the animal, the
// hand-back to the truck tapped through the hit test, the dual start, the release and the animal's pause.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Render.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Tap.h"
#include "game/mission/AnimalsOpenInLevels.h"
#include "game/vehicle/LightController.h"
#include "packages/animal/AnimalInput.h"
#include "packages/localization/LocalizedText.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using State = GameControllerScript::GameState;

namespace {

class AnimalModes : public test::LevelFixture {
 protected:
  // Feeds the shipped level text to the fixture's loader, so these tests depend on the real level
  // content: its animals, zones and positions. A path that can't be opened gives an empty string,
  // not an error here.
  GameControllerScript& openShipped(int level) {
    std::ifstream in(levelFilePath(level));
    std::stringstream s;
    s << in.rdbuf();
    return loadLevel(level, s.str());
  }
  // Finds hidden objects as well, which the prompts rely on because they are looked up before they
  // show. With several objects of one name the first wins, and null comes back when none matches.
  Object* named(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
  // The reference must be set and its object must carry a ChaseCamera, since both are dereferenced
  // unchecked.
  vehicle::ChaseCamera& chase(ObjectRef& o) { return *o->getComponent<vehicle::ChaseCamera>(); }
  // ASSERT_TRUE leaves only this helper. After a failed tap the calling test carries on, so later
  // failures in the same test may just follow from it.
  void tap(const std::string& button) {
    const ButtonTap t = tapButton(engine, button);
    ASSERT_TRUE(t.tapped) << button << ": " << t.problem;
  }
};

TEST_F(AnimalModes, ALevelOpeningOnTheAnimalHandsBackToTheTruckWhenItIsLoaded) {
  auto& gc = openShipped(8);
  Object& horse = *gc.animalref;
  EXPECT_FALSE(gc.GameCanvas->activeSelf());
  EXPECT_TRUE(gc.AnimalController->activeSelf());
  EXPECT_TRUE(horse.activeSelf());
  EXPECT_EQ(chase(gc.AnimalCamera).target.get(), &horse);
  EXPECT_EQ(chase(gc.AnimalCamera).distance, 2);
  EXPECT_TRUE(gc.playerRef);
  EXPECT_FALSE(gc.carController) << "looked up only when the truck takes over";
  auto& cage = *gc.playerRef->getComponent<AnimalsOpenInLevels>();
  EXPECT_TRUE(cage.OpenHidden);
  // At 0.4 s the fade still covers the screen and the map has no icon of its own yet. The next 1.8
  // s bring the total to 2.2 s, by which time the map follows the horse.
  engine.runFor(0.4);
  EXPECT_TRUE(named("FadeImage")->activeSelf());
  EXPECT_FALSE(gc.miniMapScript->playerIcon) << "the map shows the vehicle's arrow until it takes up the horse";
  engine.runFor(1.8);
  EXPECT_EQ(gc.miniMapScript->followTarget.get(), &horse);
  ASSERT_TRUE(gc.AnimalSpriteMinimap);
  EXPECT_EQ(gc.miniMapScript->playerIcon, gc.AnimalSpriteMinimap) << "the animal's icon while the player walks it";
  // Index 3 in allAnimals is the horse in the trailer, a separate object from the horse the player
  // walks. The two are swapped on loading and must be checked apart.
  EXPECT_FALSE(cage.allAnimals[3]->activeSelf()) << "the caged horse waits until it walks in";
  engine.runFor(4);
  EXPECT_EQ(gc.currentState, State::isObjective) << "the walk-in opens no control dialog by itself";
  EXPECT_TRUE(gc.playerRef->getComponent<Rigidbody>()->isKinematic) << "the truck waits, held still";

  // Walk in (the loading volume stands behind whatever vehicle was placed).
  Object* zone = named("Load Zone");
  ASSERT_NE(zone, nullptr);
  // Places the horse 3 units short of the zone on the world z axis and turns it the zone's way, so
  // that holding Forward walks it in.
  horse.transform().setPosition(zone->transform().position() + Vec3(0, 0, -3));
  horse.transform().setRotation(zone->transform().rotation());
  animal::AnimalInputControl* forward = nullptr;
  for (auto* c : engine.findObjectsOfType<animal::AnimalInputControl>())
    if (c->kind == animal::AnimalControlKind::Forward) forward = c;
  forward->setPressed(true);
  // Walks for at most 200 steps of 0.02 s, which is 4 s, and stops as soon as the prompt shows.
  // Forward is then released so the horse doesn't walk on.
  for (int i = 0; i < 200 && !named("LoadPrompt")->activeSelf(); ++i) engine.step(0.02);
  forward->setPressed(false);
  ASSERT_TRUE(named("LoadPrompt")->activeSelf());
  EXPECT_TRUE(engine.log().contains("Called Here at AnimalDestroy"));
  // The caged horse appears a second after the walk-in; the extra 0.1 s keeps the check clear of
  // that moment.
  engine.runFor(1.1);
  EXPECT_TRUE(cage.allAnimals[3]->activeSelf()) << "the caged horse shows a second after it walked in";

  tap("LoadAnimal");
  // One step after the tap, the whole hand-over must be complete: the animal, its controls and its
  // camera are off, the truck's camera and canvas are on, and the map and chase target point at
  // the truck.
  engine.step(0.02);
  EXPECT_FALSE(horse.activeSelf());
  EXPECT_FALSE(gc.AnimalController->activeSelf());
  EXPECT_FALSE(gc.AnimalCamera->activeSelf());
  EXPECT_TRUE(gc.cameraObj->activeSelf());
  EXPECT_TRUE(gc.GameCanvas->activeSelf());
  EXPECT_EQ(chase(gc.cameraObj).target.get(), gc.playerRef.get());
  EXPECT_EQ(gc.miniMapScript->followTarget.get(), gc.playerRef.get());
  EXPECT_FALSE(gc.miniMapScript->playerIcon) << "back in the truck: the vehicle's arrow";
  EXPECT_TRUE(gc.carController);
  EXPECT_FALSE(gc.playerRef->getComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(gc.currentState, State::isControlSelection);
  EXPECT_TRUE(gc.controlDialogue->activeSelf());
  // The hand-over stops at control selection, so the player still has to pick a control and start
  // the engine before play begins.
  tap("ControlButtons");
  tap("Engine ON/OFF");
  EXPECT_EQ(gc.currentState, State::isGamePlay);
}

TEST_F(AnimalModes, ADualLevelOpensOnTheAnimalWithTheTruckReady) {
  auto& gc = openShipped(19);
  // Unlike level 8, the truck's canvas stays on beside the animal's controls, and the car
  // controller is found at load instead of at the hand-over.
  EXPECT_TRUE(gc.GameCanvas->activeSelf());
  EXPECT_TRUE(gc.AnimalController->activeSelf());
  EXPECT_TRUE(gc.animalref->activeSelf());
  EXPECT_EQ(chase(gc.AnimalCamera).target.get(), gc.animalref.get());
  EXPECT_TRUE(gc.carController);
  EXPECT_TRUE(gc.playerLights);
  engine.runFor(2.1);
  EXPECT_EQ(gc.miniMapScript->followTarget.get(), gc.animalref.get());
  ASSERT_TRUE(gc.AnimalSpriteMinimap);
  EXPECT_EQ(gc.miniMapScript->playerIcon, gc.AnimalSpriteMinimap) << "the dual level opens on the animal";
}

// Until the vehicle has settled the loading volume stands at the level's origin: a horse there then is not in
// the trailer, and the volume counts it only once it stands behind the vehicle.
TEST_F(AnimalModes, TheLoadingVolumeCountsTheHorseOnlyOnceItStandsBehindTheVehicle) {
  auto& gc = openShipped(8);
  Object& horse = *gc.animalref;
  Object* zone = named("Load Zone");
  ASSERT_NE(zone, nullptr);
  horse.transform().setPosition(zone->transform().position());
  // Half a second is too early for the vehicle to have settled, so a horse standing right on the
  // volume must trigger neither the prompt nor the log line.
  engine.runFor(0.5);
  EXPECT_FALSE(named("LoadPrompt")->activeSelf());
  EXPECT_FALSE(engine.log().contains("Called Here at AnimalDestroy"));
  engine.runFor(1.5);  // settled: the volume stands behind the vehicle
  // The position is read again because the volume has moved since the first placement; the old
  // coordinates would leave the horse outside it.
  horse.transform().setPosition(zone->transform().position());
  engine.step(0.02);
  engine.step(0.02);
  EXPECT_TRUE(named("LoadPrompt")->activeSelf());
  EXPECT_TRUE(engine.log().contains("Called Here at AnimalDestroy"));
}

TEST_F(AnimalModes, TheAnimalsPauseButtonPausesAndItsDialogResumes) {
  auto& gc = openShipped(8);
  engine.runFor(2.1);  // the loading screen is gone
  tap("AnimalPauseButton");
  EXPECT_EQ(gc.currentState, State::isPause);
  EXPECT_TRUE(gc.animalPauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0);
  // This tap arrives while timeScale is 0, so the resume button has to work with game time
  // stopped.
  tap("AnimalPauseResume");
  EXPECT_FALSE(gc.animalPauseDialogue->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_TRUE(gc.AnimalController->activeSelf()) << "the animal's controls stay as they were";
}

TEST_F(AnimalModes, TheReleaseTappedAtTheReleasePointHandsTheLevelToTheAnimal) {
  auto& gc = openShipped(6);
  startPlaying(gc);
  engine.runFor(2.1);
  tap("ButtonsTutorialClose");  // the first drive's tutorial panel, as a player closes it
  Object* zone = named("Release Zone");
  ASSERT_NE(zone, nullptr);
  zone->setActive(true);  // as the chain's last gate does
  Object& truck = *gc.playerRef;
  // The truck is put 1.2 above the zone's position and given a second to come to rest and be
  // noticed.
  truck.transform().setPosition(zone->transform().position() + Vec3(0, 1.2f, 0));
  engine.runFor(1);
  ASSERT_TRUE(named("ReleasePrompt")->activeSelf());
  // The icon is empty before the release, so the lion's icon further down is a real change.
  EXPECT_FALSE(gc.miniMapScript->playerIcon);
  tap("ReleaseAnimal");
  engine.step(0.02);
  Object& lion = *gc.animalref;
  ASSERT_TRUE(gc.AnimalSpriteMinimap);
  EXPECT_EQ(gc.miniMapScript->playerIcon, gc.AnimalSpriteMinimap) << "the minimap shows the released lion";
  EXPECT_TRUE(lion.activeSelf());
  EXPECT_LT(glm::length(lion.transform().position() - Vec3(42, 0, 384.5f)), 0.1f) << "at the drop point";
  EXPECT_FALSE(gc.GameCanvas->activeSelf());
  EXPECT_TRUE(gc.AnimalController->activeSelf());
  EXPECT_TRUE(gc.Animaltext->activeSelf());
  EXPECT_TRUE(truck.getComponent<Rigidbody>()->isKinematic);
  // Here the truck's own camera is turned to the lion. Level 8, which opens on the animal, uses
  // AnimalCamera for this instead.
  EXPECT_EQ(chase(gc.cameraObj).target.get(), &lion);
  EXPECT_FALSE(gc.playerRef->getComponent<AnimalsOpenInLevels>()->AnimalSelected->activeSelf());
  engine.runFor(5.1);
  EXPECT_FALSE(gc.Animaltext->activeSelf()) << "the hint goes after 5 s";
}

TEST_F(AnimalModes, TheRampReleaseFreesTheLoadedBearOnceAtTheRamp) {
  auto& gc = openShipped(10);
  engine.runFor(2.1);
  Object& bear = *gc.animalref;
  Object* zone = named("Load Zone");
  bear.transform().setPosition(zone->transform().position() + Vec3(0, 0, -3));
  bear.transform().setRotation(zone->transform().rotation());
  // Loads the bear by the same walk-in as the horse in level 8. Releasing it at the ramp needs a
  // loaded bear, and the steps up to the tutorial's close bring the level to that state.
  for (auto* c : engine.findObjectsOfType<animal::AnimalInputControl>())
    if (c->kind == animal::AnimalControlKind::Forward) c->setPressed(true);
  for (int i = 0; i < 200 && !named("LoadPrompt")->activeSelf(); ++i) engine.step(0.02);
  for (auto* c : engine.findObjectsOfType<animal::AnimalInputControl>()) c->setPressed(false);
  tap("LoadAnimal");
  engine.step(0.02);
  tap("ControlButtons");
  tap("Engine ON/OFF");
  engine.runFor(1.1);
  tap("ButtonsTutorialClose");
  ASSERT_FALSE(bear.activeSelf()) << "loaded";
  // The cage's list holds the bear at index 4. It must be showing before the release, or finding
  // it hidden afterwards would prove nothing.
  auto& cage = *gc.playerRef->getComponent<AnimalsOpenInLevels>();
  ASSERT_TRUE(cage.allAnimals[4]->activeSelf()) << "the bear shows in the trailer";

  Object* release = named("Release Zone");
  release->setActive(true);
  gc.playerRef->transform().setPosition(release->transform().position() + Vec3(0, 1.2f, 0));
  engine.runFor(1);
  tap("ReleaseAnimal");
  engine.step(0.02);
  EXPECT_TRUE(bear.activeSelf());
  EXPECT_LT(glm::length(bear.transform().position() - Vec3(-632, 0, 428)), 0.1f) << "where the ramp comes down";
  EXPECT_FALSE(cage.allAnimals[4]->activeSelf()) << "the ramp's list empties the trailer";
  EXPECT_TRUE(gc.AnimalController->activeSelf());
  EXPECT_EQ(chase(gc.cameraObj).target.get(), &bear);
  // Moves the bear 22 units from the release point and shows the prompt by hand, so the button can
  // be tapped again. A second release would put the bear back at x -632; it has to stay at -610.
  bear.transform().setPosition({-610, 0, 428});  // walked on
  named("ReleasePrompt")->setActive(true);
  tap("ReleaseAnimal");
  engine.step(0.02);
  EXPECT_LT(glm::length(bear.transform().position() - Vec3(-610, 0, 428)), 0.1f);
  EXPECT_TRUE(engine.log().contains("The animal is already released"));
}

TEST_F(AnimalModes, TheObjectiveSaysTheLevelsOwnObjective) {
  struct Case {
    int level;
    const char* term;
  };
  for (const Case& c : {Case{6, "menu2.mission_6"}, Case{8, "menu2.mission_8"}, Case{10, "menu2.mission_10"},
                        Case{13, "menu2.mission_13"}}) {
    auto& gc = openShipped(c.level);
    // Looks at the term, not at the displayed text, so the check holds in whatever language is
    // set.
    Object* text = gc.objectiveElements.front()->findChild("ObjectiveText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<LocalizedText>()->term, c.term) << "level " << c.level;
  }
}

TEST_F(AnimalModes, TheDrivingLevelsSetTheirTrailerUp) {
  // The gate has two separate flags, so a row can ask for open, closed or neither. Levels 3 and 13
  // expect both to be false.
  struct Case {
    int level;
    int shown;  // caged animal shown after the first second, -1 none
    bool open, close;
  };
  // Level 3 and 13 leave the trailer's gate to the scene: the level check sets neither.
  for (const Case& c : {Case{1, -1, true, false}, Case{2, 0, false, true}, Case{3, 1, false, false},
                        Case{4, 2, false, true}, Case{7, 1, false, true}, Case{13, 5, false, false}}) {
    auto& gc = openShipped(c.level);
    engine.runFor(1.1);
    auto& cage = *gc.playerRef->getComponent<AnimalsOpenInLevels>();
    // Every caged animal is checked, not just the expected one. For level 3 only index 1 may be
    // active, and -1 matches no index, so level 1 needs them all hidden.
    for (int i = 0; i < static_cast<int>(cage.allAnimals.size()); ++i)
      EXPECT_EQ(cage.allAnimals[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << "level " << c.level;
    const Animator& gate = *engine.findWithTag("CageGate")->getComponent<Animator>();
    EXPECT_EQ(gate.GetBool("open"), c.open) << "level " << c.level;
    EXPECT_EQ(gate.GetBool("close"), c.close) << "level " << c.level;
    EXPECT_FALSE(engine.findWithTag("Truckmap")) << "a driving level hides the truck's marker";
  }
}

}  // namespace
