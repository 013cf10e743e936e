/*
 * Checks how level files are read: what parseLevel and loadLevelFile accept, and what a rejected
 * file reports. The failing cases start from one small valid text, kGood, change a single piece of
 * it and expect a LevelFileError carrying the file, the exact path of the field and a reason. The
 * list limits are tested on both sides of each ceiling, and the shipped files are loaded as they
 * are.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/levels/LevelData.h"
#include "content/levels/LevelJson.h"

using namespace wh;

namespace {

// The tests below search this text for exact fragments, so its spacing and key order matter: a
// reformatted line leaves their replacements without a match.
const std::string kGood = R"({
  "name": "T", "level": 1, "spawn": {"position": [0, 1, 0]},
  "checkpoints": {"points": [{"position": [0, 2, 20]}]},
  "destination": {"position": [0, 0, 50], "counters": [[0,1,0],[-0.7,1,-1.6],[0.7,1,-1.6],[-0.7,1,1.6],[0.7,1,1.6]]}
})";

TEST(LevelData, ShippedLevelOneIsValid) {
  const LevelData L = loadLevelFile(levelFilePath(1));
  EXPECT_EQ(L.level, 1);
  EXPECT_EQ(L.checkpoints.points.size(), 4u);
  EXPECT_EQ(L.destination.counters.size(), 5u);
}

TEST(LevelData, BadFilesNameTheFieldAndTheReason) {
  struct Case {
    std::string from, to, field;
  };
  // The first occurrence of `from` becomes `to`, and `field` must match in full, indexes included.
  // Dropping the last counter leaves four and names the list itself, while a bad number inside an
  // entry names that entry's place, as in "checkpoints.points[0].size[1]".
  for (const Case& c : {
           Case{R"("level": 1)", R"("level": "one")", "level"},
           Case{R"("spawn": {"position": [0, 1, 0]})", R"("spawn": {"position": [0, 1]})", "spawn.position"},
           Case{R"({"position": [0, 2, 20]})", R"({"position": [0, 2, 20], "size": [1, -2, 1]})",
                "checkpoints.points[0].size[1]"},
           Case{R"("points": [{"position": [0, 2, 20]}])", R"("points": [])", "checkpoints.points"},
           Case{R"(,[0.7,1,1.6]])", R"(])", "destination.counters"},
           Case{R"([0,1,0],)", R"([0,1,9],)", "destination.counters[0]"},
           Case{R"("name": "T", )", "", "name"},
           Case{R"("level": 1)", R"("level": 1, "mode": "flying")", "mode"},
           // Whole numbers stay whole, and numbers too large for the parser still name their field.
           Case{R"("level": 1)", R"("level": 1.9)", "level"},
           Case{R"("level": 1)", R"("level": 1e400)", "level"},
           Case{R"([0, 2, 20])", R"([0, 2, -1e400])", "checkpoints.points[0].position[2]"},
           Case{R"([0,1,0],)", R"([0,1e999,0],)", "destination.counters[0][1]"},
           Case{R"("level": 1)", R"("level": 1, "level": 2)", "level"},
           Case{R"("level": 1)", R"("level": 1, "obstacles": {})", "obstacles"},
           Case{R"("name": "T")", R"("name": ")" + std::string(81, 'x') + "\"", "name"},
           Case{R"("level": 1)", R"("level": 1, "extra": )" + std::string(20, '[') + std::string(20, ']'),
                // the top level and "extra" are two of the sixteen levels allowed
                "extra[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"},
       }) {
    std::string text = kGood;
    const size_t at = text.find(c.from);
    // Without this, a fragment that no longer occurs in kGood would make replace throw instead of
    // naming the stale case.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    try {
      parseLevel(text, "levelX.json");
      ADD_FAILURE() << "accepted: " << c.field;
    } catch (const LevelFileError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
      EXPECT_EQ(e.file, "levelX.json");
      EXPECT_FALSE(e.reason.empty());
    }
  }
  EXPECT_THROW(parseLevel("{not json", "broken.json"), LevelFileError);
  // Trailing spaces are valid JSON, so only the size can be the reason for rejecting this text.
  EXPECT_THROW(parseLevel(kGood + std::string(kMaxLevelFileBytes, ' '), "huge.json"), LevelFileError);
  // The first "1," in kGood is the level's value. Written as 2.0 it still counts as whole and
  // reads as 2, unlike 1.9 above.
  EXPECT_EQ(parseLevel(std::string(kGood).replace(kGood.find("1,"), 1, "2.0"), "two.json").level, 2);
  EXPECT_THROW(loadLevelFile("/nonexistent/level.json"), LevelFileError);
}

// Each list has a ceiling: at the ceiling the file loads, one more names the list.
TEST(LevelData, ListsHaveLimits) {
  struct Case {
    std::string field, anchor;  // the list, and where the generated list goes in kGood
    size_t limit;
    std::string entry, prefix;
  };
  const std::string gate = R"({"position": [0, 2, 20]})";
  for (const Case& c : {
           Case{"checkpoints.points", R"("points": [{"position": [0, 2, 20]}])", kMaxCheckpoints, gate, "\"points\": "},
           Case{"roads", R"("name": "T", )", kMaxRoads, R"({"from": [0, 0], "to": [0, 10]})", "\"roads\": "},
           Case{"obstacles", R"("name": "T", )", kMaxObstacles, gate, "\"obstacles\": "},
       }) {
    auto withCount = [&](size_t n) {
      std::string list = "[";
      for (size_t i = 0; i < n; ++i) list += (i ? "," : "") + c.entry;
      list += "]";
      std::string text = kGood;
      // kGood already has checkpoints, so that list takes the old one's place, as a second key
      // would be an error of its own. Roads and obstacles are new keys and go in after the name,
      // with a comma to follow.
      const bool replaces = c.anchor.rfind("\"points\"", 0) == 0;
      const std::string repl = replaces ? c.prefix + list : c.anchor + c.prefix + list + ", ";
      return text.replace(text.find(c.anchor), c.anchor.size(), repl);
    };
    EXPECT_NO_THROW(parseLevel(withCount(c.limit), "full.json")) << c.field;
    try {
      parseLevel(withCount(c.limit + 1), "over.json");
      ADD_FAILURE() << "accepted " << c.limit + 1 << " " << c.field;
    } catch (const LevelFileError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
      // The reason has to contain the limit itself, so the reader of the message learns how many
      // entries are allowed.
      EXPECT_NE(e.reason.find(std::to_string(c.limit)), std::string::npos) << e.what();
    }
  }
}

TEST(LevelData, EveryShippedLevelLoads) {
  // Goes through the directory instead of a list of numbers, so a new .json file there is covered
  // without a change here.
  for (const auto& f : std::filesystem::directory_iterator(levelFilePath(1).parent_path()))
    if (f.path().extension() == ".json") {
      EXPECT_NO_THROW(loadLevelFile(f.path())) << f.path();
    }
}

// The bonus tiles name their levels by what the files call them.
TEST(LevelData, NamesALevelByItsFileAndNothingWithoutOne) {
  for (int n : {16, 17, 18, 19, 20}) EXPECT_EQ(levelName(n), loadLevelFile(levelFilePath(n)).name) << n;
  // The loop compares two readings of the same file and would hold if both were wrong in the same
  // way. This fixed name rules that out.
  EXPECT_EQ(levelName(16), "Night Roadworks");
  EXPECT_EQ(levelName(98), "");
}

}  // namespace
