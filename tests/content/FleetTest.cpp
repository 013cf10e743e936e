// A level's fleet decides which vehicle is placed, whatever the player chose in the showroom.
#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "content/menu/FleetNotice.h"
#include "engine/PlayerPrefs.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// Puts the fleet in as the first key, straight after the opening brace: "bus" turns `{...` into
// `{"fleet": "bus", ...`. The trailing comma needs kSmallLevel to have at least one member of its
// own.
std::string withFleet(const std::string& fleet) {
  std::string json = test::kSmallLevel;
  return json.insert(json.find('{') + 1, "\"fleet\": \"" + fleet + "\", ");
}

class Fleets : public test::LevelFixture {};

TEST_F(Fleets, EveryShowroomChoiceGivesAVehicleOfTheLevelsKind) {
  const auto& catalogue = vehicleCatalogue();
  struct Case {
    const char* fleet;
    bool (*kind)(const VehicleInfo&);
  };
  for (const Case& c : {Case{"bus", [](const VehicleInfo& v) { return v.isBus; }},
                        Case{"trailer", [](const VehicleInfo& v) { return v.hasTrailer; }},
                        Case{"any", [](const VehicleInfo&) { return true; }}}) {
    for (int chosen = 0; chosen < static_cast<int>(catalogue.size()); ++chosen) {
      // The choice has to be stored before the level loads, because the vehicle is already placed
      // when loadLevel returns.
      store->setInt("SelectedVehicle", chosen);
      GameControllerScript& gc = loadLevel(2, withFleet(c.fleet));
      ASSERT_TRUE(gc.playerRef) << c.fleet << " " << chosen;
      // The placed copy carries its vehicle's name.
      int placed = -1;
      // Turns the placed object's name back into a catalogue index. This relies on the names being
      // distinct, since the last match wins.
      for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (catalogue[static_cast<size_t>(i)].name == gc.playerRef->name()) placed = i;
      // Stops here on an unknown name, as -1 would otherwise be used as an index below.
      ASSERT_NE(placed, -1) << gc.playerRef->name();
      EXPECT_TRUE(c.kind(catalogue[static_cast<size_t>(placed)]))
          << c.fleet << ": choice " << chosen << " placed " << gc.playerRef->name();
      // A choice of the wrong kind may be replaced by any vehicle of the right kind. A fitting one
      // must stay, so for "any" every choice has to come back unchanged.
      if (c.kind(catalogue[static_cast<size_t>(chosen)])) {
        EXPECT_EQ(placed, chosen) << "a choice of the right kind is kept";
      }
    }
  }
}

TEST(FleetFile, AnUnknownFleetNamesTheField) {
  try {
    parseLevel(withFleet("boat"), "bad.json");
    FAIL() << "accepted";
  } catch (const LevelFileError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("fleet"), std::string::npos) << e.what();
  }
}

TEST(FleetFile, TheTutorialIsABusLevel) {
  EXPECT_EQ(loadLevelFile(levelFileOf(29)).fleet, FleetKind::bus);
  EXPECT_EQ(loadLevelFile(levelFilePath(1)).fleet, FleetKind::any);
}

TEST(FleetNoticeTest, TheShowroomSaysWhichKindTheChosenLevelNeeds) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  Object& o = engine.createObject("FleetNotice");
  auto& text = o.addComponent<Text>();
  auto& localized = o.addComponent<LocalizedText>();
  o.addComponent<FleetNotice>();
  PlayerPrefs::SetInt("LoadLevel", 29);
  engine.step(0.02);
  EXPECT_TRUE(text.enabled());
  EXPECT_EQ(localized.term, "fleet.bus");
  PlayerPrefs::SetInt("LoadLevel", 1);
  engine.step(0.02);
  EXPECT_FALSE(text.enabled()) << "nothing to say where any vehicle will do";
  PlayerPrefs::SetInt("LoadLevel", 77);  // no such level file
  engine.step(0.02);
  EXPECT_FALSE(text.enabled());
}

}  // namespace

namespace {

TEST(BusTemplate, CarriesTheDoorsTheStopsAndArrivalsLookFor) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  PhysicsWorld physics(engine);
  const auto& catalogue = vehicleCatalogue();
  for (size_t i = 0; i < catalogue.size(); ++i) {
    // Templates and catalogue are parallel lists: entry i of one builds the vehicle that entry i
    // of the other describes.
    Object& v = vehicleTemplates()[i](engine);
    for (const char* tag : {"door", "LeftDoor", "RightDoor"}) {
      int found = 0;
      // Walks the whole object tree with an explicit stack, the vehicle's root included, so a
      // tagged door is found at any depth.
      std::vector<Object*> stack{&v};
      while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->tag() == tag) ++found;
        for (Object* c : o->children()) stack.push_back(c);
      }
      // Exactly one object per tag on a bus, so a second "LeftDoor" fails just as a missing one
      // does, and none on any other vehicle.
      EXPECT_EQ(found, catalogue[i].isBus ? 1 : 0) << catalogue[i].name << " " << tag;
    }
    engine.destroy(v);
    engine.step(0.02);
  }
}

}  // namespace
