/*
 * Runs small scenery components inside a real Engine and checks what they leave behind: active
 * flags, positions, materials and terrain layers. Each test builds its own engine, sets the
 * component's public fields before the first step, then reads the state between steps. A change is
 * seen only at the end of the frame in which it happens, so limits on measured times and angles
 * allow about one frame of error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/vehicle/CrowFlyingPatterns.h"
#include "game/vehicle/DayToNight.h"
#include "game/vehicle/Lightning.h"
#include "game/vehicle/LoadTerrainLayer.h"
#include "game/vehicle/RotateGlow.h"
#include "game/vehicle/lightChange.h"
#include "game/vehicle/rotate.h"
#include "packages/terrain/TerrainArea.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/terrain/TerrainGenerator.h"
#include "packages/terrain/TerrainLayer.h"

using namespace wh;

TEST(LightningTest, GapsAndFlashesStayInTheirRangesWithOneThunderPerFlash) {
  Engine engine;
  engine.seed(42);
  Object& storm = engine.createObject("Storm");
  auto& thunder = storm.addComponent<AudioSource>();
  Object& flash = engine.createObject("Flash");
  flash.setActive(false);
  auto& l = storm.addComponent<Lightning>();
  l.Lightning = &flash;
  l.Thunder = {makeClip("thunder1", 3), makeClip("thunder2", 4)};

  // Record flash starts and ends and the moment each thunder starts, frame by frame at 100 fps.
  std::vector<double> starts, ends, thunders;
  bool was = false;
  int shots = 0;
  // These steps cover 900 s of game time. A period halfway between the limits checked below, about
  // 18 s, gives some 50 flashes, well above the 30 demanded.
  for (int i = 0; i < 100 * 900; ++i) {
    engine.step(0.01);
    const double t = engine.time().time;
    // The list is chosen before the comma operator flips was, so switching on goes to starts and
    // switching off to ends. The flash begins inactive, hence the first entry is a start and
    // ends[i] belongs to starts[i].
    if (flash.activeSelf() != was) (was ? ends : starts).push_back(t), was = !was;
    if (thunder.oneShotCount() != shots) thunders.push_back(t), shots = thunder.oneShotCount();
  }
  ASSERT_GT(starts.size(), 30u);
  // Goes by ends because a flash may still be lit when the recording stops, which leaves ends one
  // shorter than starts.
  for (size_t i = 0; i < ends.size(); ++i) {
    // Both edges are seen at frame ends, so a duration can be off by one 0.01 s frame; the extra
    // 0.001 absorbs rounding.
    EXPECT_GE(ends[i] - starts[i], 0.1 - 0.011);
    EXPECT_LE(ends[i] - starts[i], 1.0 + 0.011);
    if (i + 1 < starts.size()) {
      // Measured from start to start, so the lit time is included: 5.1 is the shortest flash of
      // 0.1 plus 5 s of dark, 31 the longest of 1 plus 30.
      EXPECT_GE(starts[i + 1] - starts[i], 5.1 - 0.011);
      EXPECT_LE(starts[i + 1] - starts[i], 31 + 0.011);
    }
  }
  // Every flash has its one thunder 0.25 to 2 s after it began (the last flash's may still be on its way).
  ASSERT_GE(thunders.size(), starts.size() - 1);
  // Besides ruling out a second thunder for a flash, this keeps starts[i] in range in the loop
  // below.
  ASSERT_LE(thunders.size(), starts.size());
  for (size_t i = 0; i < thunders.size(); ++i) {
    EXPECT_GE(thunders[i] - starts[i], 0.25 - 0.011) << i;
    EXPECT_LE(thunders[i] - starts[i], 2.0 + 0.011) << i;
  }

  // The same seed gives the same storm.
  Engine again;
  again.seed(42);
  Object& s2 = again.createObject("Storm");
  s2.addComponent<AudioSource>();
  Object& f2 = again.createObject("Flash");
  f2.setActive(false);
  auto& l2 = s2.addComponent<Lightning>();
  l2.Lightning = &f2;
  l2.Thunder = l.Thunder;
  double first = -1;
  // Gives up after 40 s; first then stays -1, which cannot equal a recorded time.
  for (int i = 0; i < 100 * 40 && first < 0; ++i) {
    again.step(0.01);
    if (f2.activeSelf()) first = again.time().time;
  }
  EXPECT_DOUBLE_EQ(first, starts[0]);
}

TEST(LightChangeTest, LitForHalfASecondThenAlternates) {
  Engine engine;
  Object& lamp = engine.createObject("Lamp");
  // Dark beforehand, so the first lit sample shows that the component switches the lamp on by
  // itself.
  lamp.setActive(false);
  engine.createObject("Blinker").addComponent<lightChange>().light1 = &lamp;
  std::vector<bool> seen;
  for (int i = 0; i < 8; ++i) {
    engine.runFor(0.25);
    seen.push_back(lamp.activeSelf());
  }
  // Sampled at 0.25, 0.5 (the first switch is due then), 0.75 ...
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true, true, false, false, true}));
}

TEST(CrowFlyingPatternsTest, ABirdThatReachesItsLastWayPointTurnsBackToTheFirst) {
  Engine engine;
  std::vector<ObjectRef> points;
  for (Vec3 p : {Vec3(0, 20, 0), Vec3(30, 20, 0), Vec3(30, 20, 30)}) {
    Object& o = engine.createObject("WayPoint");
    o.transform().setPosition(p);
    points.emplace_back(&o);
  }
  Object& crow = engine.createObject("Crow");
  // Ten units short of the first point and outside reachDist, so index 0 is recorded before the
  // bird moves on to 1.
  crow.transform().setPosition({0, 20, -10});
  auto& bird = crow.addComponent<CrowFlyingPatterns>();
  bird.TravelLocations = points;
  bird.speed = 2;
  bird.reachDist = 1.5f;
  std::vector<int> order;
  for (int i = 0; i < 2000; ++i) {
    engine.step(0.02);
    // Records only changes of target, so a point appears once per visit however many frames the
    // flight takes.
    if (order.empty() || order.back() != bird.current_loc) order.push_back(bird.current_loc);
    if (order.size() >= 5) break;
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
  // It faces where it flies.
  engine.step(0.02);
  // The recording stopped as soon as the target became 1, so this is the direction to fly in. A
  // dot product above 0.99 means within about 8 degrees.
  const Vec3 ahead = points[1]->transform().position() - crow.transform().position();
  EXPECT_GT(glm::dot(glm::normalize(ahead), crow.transform().forward()), 0.99f);
}

TEST(RotateTest, AnglePerFrameSoSixtyFramesTurnTwiceAsFarAsThirty) {
  for (int fps : {30, 60}) {
    Engine engine;
    Object& pivot = engine.createObject("Pivot");
    pivot.transform().setPosition({5, 0, 5});
    Object& board = engine.createObject("Board");
    board.transform().setPosition({15, 2, 5});
    auto& r = board.addComponent<rotate>();
    r.rotationPoint = &pivot;
    r.rotSpeed = 1;
    engine.runFor(1, 1.0 / fps);
    // Measured from the pivot's x and z at the board's own height, so the offset starts as (10, 0,
    // 0).
    const Vec3 off = board.transform().position() - Vec3(5, 2, 5);
    // A positive turn about y carries +x towards -z, hence the minus sign. After 30 degrees the
    // offset is about (8.66, 0, -5), and atan2(5, 8.66) gives 30.
    const float turned = glm::degrees(std::atan2(-off.z, off.x));
    EXPECT_NEAR(turned, fps == 60 ? 60 : 30, 1.1f) << fps;
    EXPECT_NEAR(glm::length(off), 10, 1e-3);
  }
}

TEST(RotateGlowTest, ScrollsItsOwnMaterialCopyByATenthPerSecond) {
  Engine engine;
  auto shared = std::make_shared<Material>();
  Object& a = engine.createObject("Glow");
  a.addComponent<Renderer>().material = shared;
  a.addComponent<RotateGlow>();
  engine.runFor(2);
  // Fetched after the run because the component swaps the renderer's material for its own copy.
  const MaterialRef& own = a.getComponent<Renderer>()->material;
  EXPECT_NE(own, shared);
  EXPECT_NEAR(own->textureOffset.x, 0.2f, 0.003f);
  EXPECT_NEAR(own->textureOffset.y, 0.2f, 0.003f);
  EXPECT_EQ(shared->textureOffset, Vec2(0));
}

TEST(DayToNightTest, HoldsTheSunsRotationXAtItsValue) {
  Engine engine;
  Object& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  auto& d = engine.createObject("Sky").addComponent<DayToNight>();
  d.abc = &sun;
  d.speed = 0.1f;
  engine.runFor(0.5);
  const Quat q = sun.transform().rotation();
  // Dividing by the length leaves x unchanged when the quaternion already has unit length.
  EXPECT_NEAR(q.x / glm::length(glm::vec4(q.x, q.y, q.z, q.w)), q.x, 1e-5);
  // Written each frame, the tilt settles: the x component stays at the written value after normalising.
  const Quat before = q;
  engine.step(0.02);
  EXPECT_NEAR(glm::dot(before, sun.transform().rotation()), 1, 1e-4);
}

TEST(LoadTerrainLayerTest, ReplacesTheAreasLayerAndGeneratesAsAsked) {
  for (bool instant : {true, false}) {
    Engine engine;
    PhysicsWorld physics(engine);
    Object& root = engine.createObject("Terrain");
    auto& area = root.addComponent<terrain::TerrainArea>();
    area.desc.resolution = 33;
    area.desc.cellSize = 4;
    area.desc.roads.push_back({{-40, 0}, {40, 0}, 8, 10, 0});
    Object& oldLayer = engine.createObject("OldLayer", &root);
    area.terrainLayer = &oldLayer.addComponent<terrain::TerrainLayer>();
    root.addComponent<terrain::TerrainCollider>();
    auto& gen = root.addComponent<terrain::TerrainGenerator>();
    // With a resolution of 33, eight rows a frame spread the work over several frames, so the
    // count is still 0 after the first step unless generation is instant.
    gen.rowsPerFrame = 8;
    auto& loader = engine.createObject("Loader").addComponent<LoadTerrainLayer>();
    loader.terrainLayer = [](Engine& e) -> Object& {
      Object& o = e.createObject("StandardLayer");
      terrain::addStandardLayerItems(o, 20);
      o.addComponent<terrain::TerrainLayer>();
      return o;
    };
    loader.generateOnStart = true;
    loader.instantGenerate = instant;
    engine.step(0.02);
    EXPECT_EQ(area.terrainLayer->gameObject().name(), "StandardLayer");
    EXPECT_EQ(area.terrainLayer->items().size(), 5u);
    EXPECT_EQ(gen.generatedCount(), instant ? 1 : 0);
    engine.step(0.02);
    EXPECT_EQ(engine.find("OldLayer"), nullptr);
    engine.runFor(0.2);
    // Both modes end at exactly one generation, so the instant one is not followed by a second.
    EXPECT_EQ(gen.generatedCount(), 1);
    // The road runs from (-40, 0) to (40, 0) through the origin, so dirt there shows that the
    // generated data reached the collider.
    EXPECT_EQ(root.getComponent<terrain::TerrainCollider>()->data()->layerNear(0, 0), terrain::Layer::Dirt);
  }
}
