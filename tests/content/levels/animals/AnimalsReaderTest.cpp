// The animal part of level files: the shipped animal levels, and bad parts named by their field path.
#include <gtest/gtest.h>

#include "content/levels/LevelData.h"

using namespace wh;

namespace {

// A level text the parser accepts, from which the refusal cases are made by swapping one fragment
// at a time. The fragments are searched for literally, so a change of spacing, order or value here
// has to be carried into the case table below. The shipped levels are checked separately, straight
// from their files.
const std::string kGood = R"({
  "name": "T", "level": 6, "mode": "onlyTruck", "spawn": {"position": [0, 1, 0]},
  "checkpoints": {"points": [{"position": [0, 2, 20]}]},
  "destination": {"position": [0, 0, 50], "counters": [[0,1,0],[-0.7,1,-1.6],[0.7,1,-1.6],[-0.7,1,1.6],[0.7,1,1.6]]},
  "animals": {"animalIndex": 0, "startWithAnimalTruck": true,
    "release": {"volume": {"position": [0, 0, 60]}, "animalAt": {"position": [8, 0, 60], "yaw": 90}},
    "path": [[10, 0, 60], [20, 0, 60]],
    "gates": [{"kind": "lion", "position": [25, 0, 60], "yaw": 90, "open": {"position": [22, 1, 60]},
               "close": {"position": [28, 1, 60]}}],
    "pen": {"volume": {"position": [35, 1, 60]}, "blinkGate": "liongate"},
    "zoo": {"on": {"position": [0, 2, 30]}, "off": {"position": [0, 2, 10]}}}
})";

// The mode decides which walks a level has: the onlyTruck rows have a release and no start, the
// OnlyAnimal rows a start and no release, and the dual rows both.
TEST(AnimalsReader, TheShippedAnimalLevelsDescribeTheirWalks) {
  struct Case {
    int level;
    LevelMode mode;
    int animalIndex;
    bool starts, releases, toOpenBack;
    size_t gates;
  };
  for (const Case& c :
       {Case{6, LevelMode::onlyTruck, 0, false, true, false, 1},
        Case{7, LevelMode::onlyTruck, 1, false, true, false, 1},
        Case{13, LevelMode::onlyTruck, 5, false, true, false, 1},
        Case{8, LevelMode::OnlyAnimal, 3, true, false, false, 0},
        Case{9, LevelMode::OnlyAnimal, 2, true, false, false, 0}, Case{10, LevelMode::dual, 4, true, true, false, 1},
        Case{19, LevelMode::dual, 0, true, true, true, 4}}) {
    const LevelData L = loadLevelFile(levelFilePath(c.level));
    const AnimalsSpec& A = L.animals;
    EXPECT_TRUE(A.present) << c.level;
    EXPECT_EQ(L.mode, c.mode) << c.level;
    EXPECT_EQ(A.animalIndex, c.animalIndex) << c.level;
    // The expected kind is looked up by the index, so a file whose kind and index disagree fails
    // here even when both are valid alone.
    EXPECT_EQ(A.kind, animalKinds()[static_cast<size_t>(c.animalIndex)]) << c.level << ": it walks what it carries";
    EXPECT_EQ(A.start.has_value(), c.starts) << c.level;
    EXPECT_EQ(A.release.has_value(), c.releases) << c.level;
    // The pen shares the release's flag: a freed animal needs somewhere to go, and a level without
    // a release has no pen.
    EXPECT_EQ(A.pen.has_value(), c.releases) << c.level;
    EXPECT_EQ(A.ToOpenBack, c.toOpenBack) << c.level;
    EXPECT_EQ(A.gates.size(), c.gates) << c.level;
  }
  EXPECT_EQ(loadLevelFile(levelFilePath(8)).animals.tag, "horse") << "the checkpoints count the horse";
  // The animal part may be present in levels outside the table above, so present alone does not
  // mean that an animal is walked.
  for (int level : {1, 2, 3, 4}) EXPECT_TRUE(loadLevelFile(levelFilePath(level)).animals.present) << level;
  EXPECT_TRUE(loadLevelFile(levelFilePath(2)).animals.zoo.has_value());
  const AnimalsSpec bear = loadLevelFile(levelFilePath(10)).animals;
  EXPECT_TRUE(bear.release->byRamp) << "the bear comes down the trailer's ramp";
  EXPECT_EQ(bear.pen->blinkGate, "bearGate");
  for (int level : {7, 13}) EXPECT_TRUE(loadLevelFile(levelFilePath(level)).animals.release->dropAt) << level;
}

// Each case replaces the first occurrence of one fragment in a fresh copy of kGood and expects a
// LevelFileError carrying exactly the given field path. Indices in the path count from zero, so
// the two-number point [20, 0] is reported as animals.path[1].
TEST(AnimalsReader, BadAnimalPartsNameTheFieldAndTheReason) {
  struct Case {
    std::string from, to, field;
  };
  // Some edits break a rule between fields rather than the edited value: switching the mode to
  // OnlyAnimal is reported at the missing animals.start, and turning the lion gate into a bear
  // gate is reported at its close volume, which the lion gate may have.
  for (const Case& c : {
           Case{R"("animalIndex": 0)", R"("animalIndex": 6)", "animals.animalIndex"},
           Case{R"("animalIndex": 0)", R"("animalIndex": 1.5)", "animals.animalIndex"},
           Case{R"("animalIndex": 0)", R"("animalIndex": 0, "kind": "tiger")", "animals.kind"},
           Case{R"("startWithAnimalTruck": true)", R"("startWithAnimalTruck": "yes")", "animals.startWithAnimalTruck"},
           Case{R"("mode": "onlyTruck")", R"("mode": "OnlyAnimal")", "animals.start"},
           Case{R"("volume": {"position": [0, 0, 60]}, )", "", "animals.release.volume"},
           Case{R"("animalAt": {"position": [8, 0, 60], "yaw": 90})", R"("animalAt": {"yaw": 90})",
                "animals.release.animalAt.position"},
           Case{R"([20, 0, 60]])", R"([20, 0]])", "animals.path[1]"},
           Case{R"("kind": "lion")", R"("kind": "wolf")", "animals.gates[0].kind"},
           Case{R"("kind": "lion")", R"("kind": "bear")", "animals.gates[0].close"},
           Case{R"("open": {"position": [22, 1, 60]},)", "", "animals.gates[0].open"},
           Case{R"("pen": {"volume": {"position": [35, 1, 60]}, "blinkGate": "liongate"},)", "", "animals.pen"},
           Case{R"("blinkGate": "liongate")", R"("blinkGate": "")", "animals.pen.blinkGate"},
           Case{R"(, "off": {"position": [0, 2, 10]})", "", "animals.zoo.off"},
       }) {
    std::string text = kGood;
    const size_t at = text.find(c.from);
    // Stops when kGood no longer holds the fragment; replacing at npos would throw out_of_range
    // instead of saying which case is stale.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    try {
      parseLevel(text, "levelX.json");
      // Reached only when parseLevel returns normally, which means the bad text was accepted.
      ADD_FAILURE() << "accepted: " << c.field;
    } catch (const LevelFileError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
      EXPECT_FALSE(e.reason.empty());
    }
  }
  std::string walking = kGood;
  // 19 is the length of the fragment "mode": "onlyTruck" with its quotes, and 12 below is that of
  // "animals": { with its brace. Both counts must follow any change to the searched text.
  walking.replace(walking.find(R"("mode": "onlyTruck")"), 19, R"("mode": "dual")");
  // Renaming the key takes the animal part away while the braces stay balanced, so the error comes
  // from the missing part and not from broken JSON.
  walking.replace(walking.find(R"("animals": {)"), 12, R"("noAnimals": {)");
  try {
    parseLevel(walking, "levelX.json");
    ADD_FAILURE() << "a level that starts on the animal needs its animal part";
  } catch (const LevelFileError& e) {
    EXPECT_EQ(e.field, "animals");
  }
  // The unedited text parses, so the refusals above come from the edits alone.
  EXPECT_NO_THROW(parseLevel(kGood, "levelX.json"));
}

}  // namespace
