/*
 * Builds small seeded terrains and checks their heights, road and flat cuts, layers and collision.
 * Some tests drive a TerrainBuilder directly, where step does the work and result gives the
 * finished grid. The TerrainScene tests go through a TerrainGenerator and read the ground back
 * from the TerrainCollider on the same object. Builds of one seed must match exactly, so splitting
 * the work over frames or changing the road lookup may not alter a single height.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/terrain/TerrainArea.h"
#include "packages/terrain/TerrainBuilder.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/terrain/TerrainGenerator.h"
#include "packages/terrain/TerrainLayer.h"

using namespace wh;
using namespace wh::terrain;

namespace {

TerrainSpec smallSpec(uint64_t seed) {
  TerrainSpec s;
  s.seed = seed;
  s.resolution = 65;
  s.cellSize = 4;  // 256 m square
  s.relief = 6;
  s.reliefScale = 60;
  s.edgeHeight = 40;
  s.edgeWidth = 50;
  s.roads.push_back({{-100, 0}, {100, 0}, 8, 10, 0});
  s.flats.push_back({{20, 30}, {60, 70}, -1.5f, 6});
  return s;
}

// The physics world is declared after the engine it is built on, so it is also destroyed before
// it.
struct TerrainScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(engine);

  // Only sets the objects up; nothing is built until the caller runs generate, which leaves room
  // to set rowsPerFrame first. Each call makes a separate terrain in the same engine.
  TerrainGenerator& makeTerrain(uint64_t seed) {
    Object& root = engine.createObject("Terrain");
    auto& area = root.addComponent<TerrainArea>();
    area.desc = smallSpec(seed);
    Object& layer = engine.createObject("Layer", &root);
    addStandardLayerItems(layer, 30);
    auto& tl = layer.addComponent<TerrainLayer>();
    tl.collectItems(false);
    area.terrainLayer = &tl;
    root.addComponent<TerrainCollider>();
    return root.addComponent<TerrainGenerator>();
  }
};

}  // namespace

TEST(TerrainBuilderTest, SameSeedSameGroundRoadsAndFlatsCutInHillsAtTheEdge) {
  TerrainBuilder a(smallSpec(7), nullptr), b(smallSpec(7), nullptr), c(smallSpec(8), nullptr);
  // One call with a budget of 1000 is enough to finish the 65 by 65 grid.
  a.step(1000), b.step(1000), c.step(1000);
  ASSERT_TRUE(a.done());
  EXPECT_EQ(a.result()->heights, b.result()->heights);
  EXPECT_NE(a.result()->heights, c.result()->heights);
  const TerrainData& d = *a.result();
  // On the road and in the flat: exactly their levels, whatever the relief does around them.
  for (float x : {-80.0f, -10.0f, 0.0f, 33.0f, 90.0f}) EXPECT_NEAR(d.heightAt(x, 0), 0, 1e-4) << x;
  // The middle of the flat that smallSpec lays from (20, 30) to (60, 70) at level -1.5.
  EXPECT_NEAR(d.heightAt(40, 50), -1.5f, 1e-4);
  // The rim rises well above anything inside.
  EXPECT_GT(d.at(0, 32), 18);
  // Grid indices run from 0 to 64, so this is a corner, and the point before it is the middle of a
  // side.
  EXPECT_GT(d.at(64, 64), 18);
  // Open ground clear of the road and the flat, where the relief of 6 stays within this looser
  // bound.
  EXPECT_LT(std::abs(d.heightAt(0, 60)), 8);
}

TEST(TerrainBuilderTest, LayersFollowHeightSlopeAndRoads) {
  Engine engine;
  Object& layerObj = engine.createObject("Layer");
  addStandardLayerItems(layerObj, 30);
  auto& layer = layerObj.addComponent<TerrainLayer>();
  layer.collectItems(false);
  ASSERT_EQ(layer.items().size(), 5u);
  struct Case {
    float h, slope, road;
    Layer expect;
  };
  // Height outranks steepness: a slope of 35 is Rock at height 10 but Snow at height 35.
  for (const Case& c : {Case{2, 5, 50, Layer::Grass}, Case{0, 2, 1, Layer::Dirt}, Case{-1, 3, 40, Layer::Sand},
                        Case{10, 35, 40, Layer::Rock}, Case{35, 35, 40, Layer::Snow}, Case{35, 5, 40, Layer::Snow}})
    EXPECT_EQ(layer.classify(c.h, c.slope, c.road), c.expect) << c.h << " " << c.slope << " " << c.road;
  // A refresh leaves out rules switched off; a plain collect keeps them.
  layerObj.children().back()->setActive(false);
  layer.collectItems(true);
  EXPECT_EQ(layer.items().size(), 4u);
  // The child switched off carried the snow rule, so the point that gave Snow above now comes out
  // as Grass.
  EXPECT_EQ(layer.classify(35, 5, 40), Layer::Grass);

  TerrainBuilder b(smallSpec(3), &layer);
  b.step(1000);
  const TerrainData& d = *b.result();
  EXPECT_EQ(d.layerNear(0, 0), Layer::Dirt);
  // The flat lies at -1.5, low enough for Sand like the -1 case above, while the origin is Dirt
  // because it is on the road.
  EXPECT_EQ(d.layerNear(40, 50), Layer::Sand);
}

TEST_F(TerrainScene, SpreadOverFramesGivesTheInstantGroundAndBodiesRestOnIt) {
  TerrainGenerator& gen = makeTerrain(11);
  // Small against the grid's 65 rows, so that one frame leaves the build well under half done.
  gen.rowsPerFrame = 10;
  // False spreads the build over engine steps; with true, as in the headless test, the data is
  // there when the call returns.
  gen.generate(false);
  engine.step(0.02);
  EXPECT_TRUE(gen.generating());
  EXPECT_EQ(gen.generatedCount(), 0);
  EXPECT_GT(gen.progress(), 0);
  EXPECT_LT(gen.progress(), 0.5f);
  // The limit of 20 frames keeps a stalled build from looping forever; the assertion after it then
  // fails.
  for (int i = 0; i < 20 && gen.generating(); ++i) engine.step(0.02);
  ASSERT_FALSE(gen.generating());
  EXPECT_EQ(gen.generatedCount(), 1);
  const TerrainDataRef spread = gen.gameObject().getComponent<TerrainCollider>()->data();
  ASSERT_TRUE(spread);
  EXPECT_TRUE(gen.gameObject().getComponent<Renderer>()->mesh);

  // Uses the generator's own layer rules, since the painted layers are compared as well as the
  // heights.
  TerrainBuilder instant(smallSpec(11), gen.gameObject().getComponent<TerrainArea>()->terrainLayer.get());
  instant.step(1000);
  EXPECT_EQ(instant.result()->heights, spread->heights);
  EXPECT_EQ(instant.result()->layers, spread->layers);

  // Rays and bodies meet the heightfield where the grid says the ground is, also off the flat road.
  for (Vec2 p : {Vec2(0, 0), Vec2(-30, 70), Vec2(70, -60), Vec2(40, 50)}) {
    // Starts far above the highest hills and reaches down to -200, so it crosses the ground at any
    // of these points.
    auto hit = physics->raycast({p.x, 200, p.y}, {0, -1, 0}, 400);
    ASSERT_TRUE(hit) << p.x << "," << p.y;
    EXPECT_NEAR(hit->point.y, spread->heightAt(p.x, p.y), 0.02f) << p.x << "," << p.y;
    EXPECT_EQ(hit->object, &gen.gameObject());
  }
  Object& crate = engine.createObject("Crate");
  // Dropped over the road, whose level is 0, so a crate 1 m high comes to rest with its centre at
  // 0.5.
  crate.transform().setPosition({5, 3, 0});
  crate.addComponent<BoxCollider>(Vec3(1, 1, 1));
  crate.addComponent<Rigidbody>().mass = 10;
  engine.runFor(3);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

// The road index gives every point exactly the numbers measuring every road gives, whatever the roads: none, one
// of no length, roads far outside the ground, crossing and overlapping ones, negative shoulders, a road so long it
// cannot be bucketed.
TEST(TerrainBuilderTest, RoadIndexMeasuresLikeEveryRoad) {
  struct Case {
    const char* what;
    std::vector<RoadCut> roads;
  };
  std::vector<RoadCut> crossing;
  // 0.157 rad is about a fortieth of a turn, so the 40 roads fan out all the way round and cross
  // near the middle. Widths run from 4 to 8, shoulders from 0 to 18 and levels from 0 to 2.
  for (int i = 0; i < 40; ++i) {
    const float a = 0.157f * static_cast<float>(i);
    crossing.push_back({{-120 * std::cos(a), -120 * std::sin(a)},
                        {130 * std::cos(a), 90 * std::sin(a)},
                        4.0f + static_cast<float>(i % 5),
                        static_cast<float>(i % 7) * 3,
                        static_cast<float>(i % 3)});
  }
  const Case cases[] = {
      {"no roads", {}},
      {"one of no length", {{{10, 10}, {10, 10}, 8, 12, 1}}},
      {"far outside the ground", {{{900, 900}, {1400, 700}, 8, 12, 2}, {{0, 0}, {5, 60}, 6, 9, -1}}},
      {"negative shoulder", {{{-50, 0}, {50, 10}, 8, -3, 2}}},
      {"crossing and overlapping", crossing},
      {"too long to bucket", {{{-1e7f, 0}, {1e7f, 3}, 8, 12, 0}, {{0, -40}, {0, 40}, 6, 10, 1}}},
  };
  // Comparing bit patterns tells 0 from -0 and lets identical NaNs match, neither of which a float
  // comparison does.
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<float> u(-400, 400);
  for (const Case& c : cases) {
    TerrainSpec s = smallSpec(9);
    s.roads = c.roads;
    // Neither builder is stepped: heights and road distances can be asked for at a point without
    // building the grid.
    const TerrainBuilder indexed(s, nullptr), everyRoad(s, nullptr, TerrainBuilder::RoadLookup::EveryRoad);
    for (int i = 0; i < 4000; ++i) {
      // The first 100 points walk x from -200 to 196 along z = 0.5; the rest are random up to 400
      // out, well beyond the 256 m ground. The fixed seed repeats the same points on each run.
      const float x = i < 100 ? 4.0f * static_cast<float>(i) - 200 : u(rng), z = i < 100 ? 0.5f : u(rng);
      ASSERT_EQ(bits(indexed.heightAt(x, z)), bits(everyRoad.heightAt(x, z))) << c.what << " at " << x << ", " << z;
      ASSERT_EQ(bits(indexed.roadDistance(x, z)), bits(everyRoad.roadDistance(x, z)))
          << c.what << " at " << x << ", " << z;
    }
  }
}

// A run with no window builds the same heights but neither paints nor draws them, and a second build of the
// same ground in the run reuses the first; another seed is built afresh.
TEST_F(TerrainScene, HeadlessGroundIsUnpaintedUndrawnAndBuiltOncePerRun) {
  engine.setHeadless(true);
  TerrainGenerator& gen = makeTerrain(21);
  gen.generate(true);
  const TerrainDataRef first = gen.gameObject().getComponent<TerrainCollider>()->data();
  ASSERT_TRUE(first);
  EXPECT_FALSE(gen.gameObject().getComponent<Renderer>());
  for (Layer l : first->layers) ASSERT_EQ(l, Layer::Grass);
  TerrainBuilder painted(smallSpec(21), gen.gameObject().getComponent<TerrainArea>()->terrainLayer.get());
  painted.step(1000);
  // Painting must not touch the heights, so a painted build of the same seed still equals the
  // headless one.
  EXPECT_EQ(painted.result()->heights, first->heights);

  TerrainGenerator& again = makeTerrain(21);
  again.generate(true);
  EXPECT_EQ(again.gameObject().getComponent<TerrainCollider>()->data(), first);
  // Reused ground still counts as a generation for the generator that asked for it.
  EXPECT_EQ(again.generatedCount(), 1);
  TerrainGenerator& other = makeTerrain(22);
  other.generate(true);
  EXPECT_NE(other.gameObject().getComponent<TerrainCollider>()->data()->heights, first->heights);
}
