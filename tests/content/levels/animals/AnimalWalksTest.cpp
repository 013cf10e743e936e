// The walks of the shipped animal levels over the shared terrain (every level's cuts in it): an animal standing
// on the ground reaches into its pen and its gates' volumes, and nowhere along a walk is the ground steeper than
// a walking animal climbs. A walk laid out at road height on a rise leaves the animal walking over its pen
// (or, before, frozen under the ground), and the clock runs out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/environment/EnvironmentData.h"
#include "content/levels/LevelData.h"
#include "content/levels/terrain/TerrainCutsReader.h"
#include "packages/animal/AnimalLocomotion.h"
#include "packages/terrain/TerrainBuilder.h"

using namespace wh;

namespace {

std::vector<LevelData> shippedLevels() {
  std::vector<LevelData> out;
  for (int n = 1; n < SceneIndex::MainMenu; ++n)
    if (std::filesystem::exists(levelFilePath(n))) out.push_back(loadLevelFile(levelFilePath(n)));
  return out;
}

// Steepest slope (degrees) of the ground at a point, from the heights half a metre either side.
float slopeAt(const terrain::TerrainBuilder& t, Vec2 p) {
  const float gx = (t.heightAt(p.x + 0.5f, p.y) - t.heightAt(p.x - 0.5f, p.y));
  const float gz = (t.heightAt(p.x, p.y + 0.5f) - t.heightAt(p.x, p.y - 0.5f));
  return glm::degrees(std::atan(std::sqrt(gx * gx + gz * gz)));
}

// The ways the animal is walked: from its start along the load path; from where it is freed along the path to
// the pen.
std::vector<std::vector<Vec3>> walksOf(const AnimalsSpec& A) {
  std::vector<std::vector<Vec3>> out;
  if (A.start) {
    std::vector<Vec3> w{A.start->position};
    w.insert(w.end(), A.loadPath.begin(), A.loadPath.end());
    out.push_back(w);
  }
  if (A.release && A.pen) {
    std::vector<Vec3> w{A.release->dropAt ? A.release->dropAt->position : A.release->animalAt.position};
    w.insert(w.end(), A.path.begin(), A.path.end());
    w.push_back(A.pen->volume.position);
    out.push_back(w);
  }
  return out;
}

TEST(AnimalWalks, EveryWalkReachesItsPenAndGatesOverGroundTheAnimalCanClimb) {
  const std::vector<LevelData> levels = shippedLevels();
  EnvironmentData world = loadEnvironmentFile(environmentFilePath());
  for (const LevelData& L : levels) addTerrainCuts(L, world.terrain);
  addTerrainCuts(loadLevelFile(levelFileOf(SceneIndex::Tutorial)), world.terrain);
  const terrain::TerrainBuilder ground(world.terrain, nullptr);
  const float limit = animal::BodySettings{}.maxSlope - 5;  // a margin for the collider's coarser grid
  const float height = animal::BodySettings{}.height;
  // The volumes the animal has to walk into, by an animal standing on the ground at their middle.
  for (const LevelData& L : levels) {
    std::vector<BoxSpec> goals;
    if (L.animals.pen) goals.push_back(L.animals.pen->volume);
    for (const ZooGateSpec& g : L.animals.gates)
      if (g.tagToDetect == L.animals.tag) goals.push_back(g.openVolume);
    for (const BoxSpec& v : goals) {
      const float feet = ground.heightAt(v.position.x, v.position.z);
      const std::string at = "level " + std::to_string(L.level) + ", the volume at (" + std::to_string(v.position.x) +
                             ", " + std::to_string(v.position.z) + ")";
      EXPECT_LT(feet, v.position.y + v.size.y / 2) << at << ": the animal walks over it";
      EXPECT_GT(feet + height, v.position.y - v.size.y / 2) << at << ": the animal walks under it";
    }
  }
  int walks = 0;
  for (const LevelData& L : levels)
    for (const std::vector<Vec3>& w : walksOf(L.animals)) {
      ++walks;
      float steepest = 0;
      Vec2 where{0, 0};
      for (size_t i = 0; i + 1 < w.size(); ++i) {
        const Vec2 a(w[i].x, w[i].z), b(w[i + 1].x, w[i + 1].z);
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a))));
        for (int s = 0; s <= steps; ++s) {
          const Vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
          if (const float slope = slopeAt(ground, p); slope > steepest) steepest = slope, where = p;
        }
      }
      EXPECT_LT(steepest, limit) << "level " << L.level << ": " << steepest << " degrees at (" << where.x << ", "
                                 << where.y << ")";
    }
  EXPECT_GE(walks, 9) << "the walks in, and the walks to the pens, of levels 6 to 10, 13 and 19";
}

}  // namespace
