// The shared world's ground, measured through the road index, is the ground measured against every road.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>

#include "content/GameScenes.h"
#include "content/environment/EnvironmentData.h"
#include "content/levels/LevelData.h"
#include "content/levels/terrain/TerrainCutsReader.h"
#include "packages/terrain/TerrainBuilder.h"

using namespace wh;
using terrain::TerrainBuilder;

namespace {

terrain::TerrainSpec shippedWorld() {
  EnvironmentData world = loadEnvironmentFile(environmentFilePath());
  for (int n = 1; n < SceneIndex::MainMenu; ++n)
    if (std::filesystem::exists(levelFilePath(n))) addTerrainCuts(loadLevelFile(levelFilePath(n)), world.terrain);
  addTerrainCuts(loadLevelFile(levelFileOf(SceneIndex::Tutorial)), world.terrain);
  return world.terrain;
}

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

TEST(GroundIndex, ShippedWorldHasTheSameHeightsAndRoadDistancesBitForBit) {
  const terrain::TerrainSpec world = shippedWorld();
  ASSERT_GT(world.roads.size(), 10u);
  TerrainBuilder indexed(world, nullptr), everyRoad(world, nullptr, TerrainBuilder::RoadLookup::EveryRoad);
  // The whole grid the physics stands on.
  indexed.step(1 << 20), everyRoad.step(1 << 20);
  ASSERT_TRUE(indexed.done() && everyRoad.done());
  const auto& a = indexed.result()->heights;
  const auto& b = everyRoad.result()->heights;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(bits(a[i]), bits(b[i])) << "sample " << i;
  // Points between the samples, past the world's edge, and on and beside every road's ends and middle, where
  // the trees are planted and the tests measure.
  std::mt19937_64 rng(5);
  const float half = indexed.result()->size() / 2 + 300;
  std::uniform_real_distribution<float> u(-half, half), near(-30, 30);
  std::vector<Vec2> points;
  for (int i = 0; i < 20000; ++i) points.push_back({u(rng), u(rng)});
  for (const terrain::RoadCut& r : world.roads)
    for (const Vec2 p : {r.from, r.to, (r.from + r.to) * 0.5f})
      for (int i = 0; i < 20; ++i) points.push_back(p + Vec2(near(rng), near(rng)));
  for (const Vec2 p : points) {
    ASSERT_EQ(bits(indexed.heightAt(p.x, p.y)), bits(everyRoad.heightAt(p.x, p.y))) << p.x << ", " << p.y;
    ASSERT_EQ(bits(indexed.roadDistance(p.x, p.y)), bits(everyRoad.roadDistance(p.x, p.y))) << p.x << ", " << p.y;
  }
}
