/*
 * Checks that level files are read and that bad ones are refused with an error naming the file,
 * the field and a reason. The bad files are made from one good text by swapping a single piece, so
 * the error can only come from that piece.
 */
#include <gtest/gtest.h>

#include "content/levels/LevelData.h"

using namespace wh;

namespace {

// The pieces swapped below are found by exact text, so spacing matters: the spawn is written [0,
// 1, 0] and the first counter [0,1,0], which keeps a search for one from hitting the other.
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
  // Fields are named by their full path with indexes from zero: a second size of -2 gives
  // checkpoints.points[0].size[1]. Taking out the last of the five counters blames the whole list.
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
       }) {
    std::string text = kGood;
    const size_t at = text.find(c.from);
    // A piece no longer in kGood would leave the text valid and test nothing.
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
  EXPECT_THROW(loadLevelFile("/nonexistent/level.json"), LevelFileError);
}

}  // namespace
