/*
 * Checks how a level's optional scenery block is read, by splicing different blocks into one small
 * level and parsing the result. Accepted blocks are compared field by field with the scenery they
 * yield; refused ones must raise an error naming the exact field and the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelData.h"

using namespace wh;

namespace {

// SCENERY is a marker, not JSON: the text parses only once it is replaced. No comma precedes it,
// so an empty replacement still leaves a valid object.
const std::string kLevel = R"({
  "name": "T", "level": 7, "spawn": {"position": [0, 1, 0]},
  "checkpoints": {"points": [{"position": [0, 2, 20]}]},
  "destination": {"position": [0, 0, 50], "counters": [[0,1,0],[-0.7,1,-1.6],[0.7,1,-1.6],[-0.7,1,1.6],[0.7,1,1.6]]}
  SCENERY
})";

LevelData withScenery(const std::string& block) {
  std::string text = kLevel;
  text.replace(text.find("SCENERY"), 7, block.empty() ? "" : ", \"scenery\": " + block);
  return parseLevel(text, "t.json");
}

// Without the block a level still gets scenery, seeded by its number; with it, the fields say what grows.
TEST(ScenerySpec, OptionalBlockSeedsTheDressing) {
  const ScenerySpec plain = withScenery("").scenery;
  EXPECT_EQ(plain.seed, 7u);
  EXPECT_TRUE(plain.hills && plain.fences && plain.solid);
  // This seed exceeds 2147483647, the signed 32-bit limit, so it survives only if read as
  // unsigned.
  const ScenerySpec s =
      withScenery(R"({"seed": 4000000000, "trees": 2.5, "rocks": 0, "fences": false, "hills": false, "solid": false})")
          .scenery;
  EXPECT_EQ(s.seed, 4000000000u);
  EXPECT_FLOAT_EQ(s.trees, 2.5f);
  EXPECT_FLOAT_EQ(s.rocks, 0);
  EXPECT_FALSE(s.fences || s.hills || s.solid);
}

TEST(ScenerySpec, BadValuesNameTheField) {
  // 5000000000 is past the unsigned 32-bit limit of 4294967295, and "tress" is a misspelt key that
  // must be reported, not ignored.
  const std::pair<const char*, const char*> cases[] = {
      {R"([1, 2])", "scenery"},
      {R"({"seed": -1})", "scenery.seed"},
      {R"({"seed": 1.5})", "scenery.seed"},
      {R"({"seed": "abc"})", "scenery.seed"},
      {R"({"seed": 5000000000})", "scenery.seed"},
      {R"({"trees": 9})", "scenery.trees"},
      {R"({"hills": 1})", "scenery.hills"},
      {R"({"tress": 1})", "scenery.tress"},
      {R"({"water": {}})", "scenery.water"},
      {R"({"water": [{"x": 0, "z": 0, "width": 5}]})", "scenery.water[0].length"},
      {R"({"water": [{"x": 0, "z": 0, "width": 0, "length": 5}]})", "scenery.water[0].width"},
  };
  for (const auto& [block, field] : cases) {
    SCOPED_TRACE(block);
    try {
      withScenery(block);
      ADD_FAILURE() << "accepted";
    } catch (const LevelFileError& e) {
      EXPECT_EQ(e.field, field);
      EXPECT_EQ(e.file, "t.json");
    }
  }
}

}  // namespace
