// A level's rack luggage hangs on the player's roof rack: the spawn points and volumes move under it and the bags
// are placed there; a vehicle without a rack leaves them where the file put them and says so.
#include <gtest/gtest.h>

#include "content/levels/LevelFileError.h"
#include "content/levels/luggage/LuggageRackMount.h"
#include "content/vehicles/LuggageRack.h"
#include "game/play/luggageDetect.h"
#include "game/play/luggageReturn.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// The fleet name is spliced between two raw strings, the first ending on the opening quote and the
// second starting with the closing one, so it must be a plain word that needs no JSON escaping.
// The two luggage points are what make the mounting test below expect two bags.
std::string rackLevel(const std::string& fleet) {
  return R"({
  "name": "Rack", "level": 11, "fleet": ")" +
         fleet + R"(",
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 120]}],
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "luggage": {"onRack": true, "placeAtStart": true, "points": [[-0.5, 0.3, 1], [0.5, 0.3, -1]],
              "drop": [{"position": [1.7, -1.2, 0], "size": [0.8, 1.6, 8]}], "return": [{"position": [0, 0.3, 0], "size": [2, 0.6, 6]}]},
  "destination": {"kind": "hold", "position": [0, 0, 100], "zoneSize": [5, 3, 14]}
})";
}

class RackMount : public test::LevelFixture {};

TEST_F(RackMount, PutsThePartsAndTheBagsOnTheBusRackWhateverVehicleWasChosen) {
  store->setInt("SelectedVehicle", 0);  // a truck: the fleet puts the bus out instead
  auto& gc = loadLevel(11, rackLevel("bus"));
  startPlaying(gc);
  // 75 steps of 0.02 s give 1.5 s of play, time for the bags to be placed and come to rest before
  // their positions are read.
  for (int i = 0; i < 75; ++i) engine.step(0.02);
  ASSERT_TRUE(gc.playerRef);
  Object* rack = gc.playerRef->findChild(kLuggageRackName);
  ASSERT_TRUE(rack);
  auto* mount = engine.findObjectOfType<LuggageRackMount>(true);
  ASSERT_TRUE(mount);
  EXPECT_TRUE(mount->mounted());
  auto* drop = engine.findObjectOfType<luggageDetect>();
  auto* back = engine.findObjectOfType<luggageReturn>();
  ASSERT_TRUE(drop && back);
  EXPECT_EQ(drop->gameObject().parent(), rack);
  EXPECT_EQ(back->gameObject().parent(), rack);
  const auto bags = engine.findAllWithTag("Luggage");
  ASSERT_EQ(bags.size(), 2u) << "the bags wait for the vehicle, then are placed";
  for (Object* bag : bags) {
    // Measured in the rack's own space, so the limits hold wherever the bus stands. The file's
    // points at x ±0.5 and z ±1 leave a bag half a metre to shift either way; the height must end
    // between 0.15 and 0.35.
    const Vec3 at = rack->transform().inverseTransformPoint(bag->transform().position());
    EXPECT_LT(std::fabs(at.x), 1.0f);
    EXPECT_LT(std::fabs(at.z), 1.5f);
    EXPECT_NEAR(at.y, 0.25f, 0.1f) << "resting on the roof";
  }
  EXPECT_FALSE(engine.log().containsPart("has no luggage rack"));
}

// The bus fleet is accepted with a rack level above, so what is wrong here is a stop asking for
// two bags in a level with no luggage block.
TEST(RackLuggage, AStopThatLoadsLuggageNeedsSomeToLoad) {
  const std::string level = R"({
  "name": "Stop", "level": 11, "fleet": "bus", "spawn": {"position": [0, 1.2, 0]},
  "checkpoints": {"points": [{"position": [0, 2, 40]}]},
  "busStops": [{"position": [0, 0, 20], "loadLuggage": 2}],
  "destination": {"kind": "hold", "position": [0, 0, 100], "zoneSize": [5, 3, 14]}
})";
  try {
    parseLevel(level, "stop.json");
    ADD_FAILURE() << "accepted";
  } catch (const LevelFileError& e) {
    EXPECT_NE(std::string(e.what()).find("busStops[0].loadLuggage"), std::string::npos) << e.what();
  }
}

TEST(RackLuggage, IsRefusedInALevelWhoseFleetHasNoRack) {
  // ADD_FAILURE records the failure without leaving the loop, so the second fleet is still tried
  // if the first is accepted.
  for (const char* fleet : {"any", "trailer"}) {
    try {
      parseLevel(rackLevel(fleet), "rack.json");
      ADD_FAILURE() << fleet << " was accepted";
    } catch (const LevelFileError& e) {
      EXPECT_NE(std::string(e.what()).find("luggage.onRack"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
