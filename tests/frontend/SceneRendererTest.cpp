// What the renderer draws, read back from a real window under a private X server (Mesa's software renderer):
// checked for what a player would see, never pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Render.h"
#include "frontend/CameraView.h"
#include "frontend/Window.h"
#include "frontend/render/RenderSettings.h"
#include "game/PrefKeys.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

using SceneRendererTest = test::DisplayTest;

// Mean over a small square, so one dithered or aliased pixel does not decide.
Rgb meanAt(const Pixels& p, Vec2 at, int half = 3) {
  Rgb sum{0, 0, 0};
  int n = 0;
  for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
    for (int x = int(at.x) - half; x <= int(at.x) + half; ++x, ++n) {
      const Rgb c = rgbAt(p, x, y);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
    }
  return {sum.r / n, sum.g / n, sum.b / n};
}

void addBox(Mesh& m, Vec3 lo, Vec3 hi, Color c, float tint, float emissive) {
  const Vec3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = side;
      u[(axis + 1) % 3] = half[(axis + 1) % 3];
      v[(axis + 2) % 3] = half[(axis + 2) % 3];
      const Vec3 f = mid + n * half;
      const auto first = static_cast<uint32_t>(m.vertices.size());
      for (Vec3 p : {f - u - v, f + u - v, f + u + v, f - u + v}) m.vertices.push_back({p, n, c, tint, emissive});
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(first + i);
    }
}

// A small truck as one model: a painted body and cab (tint 1), black tyres, and a glowing tail lamp facing back.
MeshRef truckModel() {
  auto m = std::make_shared<Mesh>();
  m->name = "test truck";
  addBox(*m, {-1.1f, 0.6f, -2.5f}, {1.1f, 2.2f, 1.2f}, {1, 1, 1, 1}, 1, 0);  // body, in the paint
  addBox(*m, {-1.1f, 0.6f, 1.2f}, {1.1f, 2.6f, 2.5f}, {1, 1, 1, 1}, 1, 0);   // cab
  for (float x : {-1.15f, 0.85f})
    for (float z : {-1.8f, 1.6f}) addBox(*m, {x, 0, z - 0.5f}, {x + 0.3f, 1, z + 0.5f}, {0.02f, 0.02f, 0.02f, 1}, 0, 0);
  addBox(*m, {0.3f, 0.9f, -2.56f}, {0.9f, 1.3f, -2.5f}, {1, 0.55f, 0.1f, 1}, 0, 1);  // tail lamp
  return m;
}

struct Scene {
  Engine engine;
  Camera* camera = nullptr;
  Object* truck = nullptr;
  MeshRef model = truckModel();
  Scene() {
    Object& ground = engine.createObject("Ground");
    auto& g = ground.addComponent<Renderer>();
    g.shape = Shape::Plane;
    g.size = {400, 0, 400};
    g.material = std::make_shared<Material>();
    g.material->color = {0.40f, 0.62f, 0.30f, 1};
    g.material->texture = "grass";
    Object& road = engine.createObject("Road");
    road.transform().setPosition({-9, 0.02f, 40});
    auto& rr = road.addComponent<Renderer>();
    rr.size = {7, 0.02f, 120};
    rr.material = std::make_shared<Material>();
    rr.material->color = {0.24f, 0.24f, 0.26f, 1};
    rr.material->texture = "asphalt";
    // The truck, and a second copy far ahead sharing the same model.
    for (float z : {0.0f, 60.0f}) {
      Object& t = engine.createObject("Truck");
      t.transform().setPosition({0, 0, z});
      auto& r = t.addComponent<Renderer>();
      r.mesh = model;
      r.material = std::make_shared<Material>();
      r.material->color = {0.85f, 0.12f, 0.10f, 1};
      if (!truck) truck = &t;
    }
    Object& cam = engine.createObject("Camera");
    camera = &cam.addComponent<Camera>();
    cam.transform().setPosition({0, 5, -11});
    cam.transform().lookAt({0, 1.2f, 0});
  }
  // Where a world point lands in the 800x480 picture.
  Vec2 pixel(const Vec3& world) const {
    const View v = makeView(camera, 800.0f / 480.0f);
    const glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1) * 400, (1 - ndc.y) * 240};
  }
};

struct Shots {
  Pixels low, high, sun;
  Scene scene;
  int models = 0;
};

void takeShots(Shots& s) {
  Window window;
  WindowOptions options;
  options.sound = false;
  EXPECT_TRUE(window.open(s.scene.engine, options)) << window.error();
  window.setPaced(false);
  for (auto [level, shot] : {std::pair{0, &s.low}, std::pair{2, &s.high}}) {
    s.scene.engine.app().setQualityLevel(level);
    s.scene.engine.step(0.02);
    window.draw(s.scene.engine, shot);
    test::keepShot(*shot, "scene-" + std::to_string(level));
  }
  s.models = window.sceneStats().models;
  // Looking up at the sun.
  Transform& eye = s.scene.camera->gameObject().transform();
  const Quat ahead = eye.rotation();
  eye.lookAt(eye.position() + towardSun());
  window.draw(s.scene.engine, &s.sun);
  eye.setRotation(ahead);  // the checks below place points through the first view
}

void drawsWhatMatters() {
  Shots s;
  takeShots(s);
  ASSERT_EQ(s.high.width, 800);
  ASSERT_EQ(s.low.height, 480);
  const Scene& sc = s.scene;
  EXPECT_EQ(s.models, 1) << "two trucks share one model, uploaded once";

  for (const Pixels* shot : {&s.low, &s.high}) {
    SCOPED_TRACE(shot == &s.low ? "low" : "high");
    // The truck is in the middle of the view in its paint: red well above green and blue.
    const Rgb body = meanAt(*shot, sc.pixel({-0.4f, 1.6f, -2.5f}));
    EXPECT_GT(body.r, 60);
    EXPECT_GT(body.r, 2.2f * body.g) << "painted red";
    EXPECT_GT(body.r, 2.2f * body.b);
    const Rgb tyre = meanAt(*shot, sc.pixel({-1.0f, 0.4f, -2.3f}), 1);
    EXPECT_LT(tyre.luma(), 40) << "unpainted black tyres";
    // The tail lamp faces away from the sun and still reads as lit.
    const Rgb lamp = meanAt(*shot, sc.pixel({0.6f, 1.1f, -2.56f}), 2);
    EXPECT_GT(lamp.r, 220);
    EXPECT_GT(lamp.g, 120);
    // The sky is a gradient: lighter toward the horizon than straight up.
    const float top = rgbAt(*shot, 60, 2).luma(), upper = rgbAt(*shot, 60, 40).luma();
    const Vec2 horizon = sc.pixel({-300, 5, 1000});  // at the eye's height, far away
    const float nearHorizon = meanAt(*shot, horizon - Vec2(0, 8), 1).luma();
    EXPECT_GT(rgbAt(*shot, 60, 2).b, rgbAt(*shot, 60, 2).r) << "blue above";
    EXPECT_LT(top, upper);
    EXPECT_LT(upper + 10, nearHorizon);
  }

  // The sun is a disc, brighter than the sky beside it.
  const Rgb disc = meanAt(s.sun, {400, 240}, 1), beside = meanAt(s.sun, {400, 60}, 1);
  EXPECT_GT(disc.r, 245);
  EXPECT_GT(disc.g, 235);
  EXPECT_GT(disc.luma(), beside.luma() + 30);

  // The grass has texture: its brightness varies over a patch in the open, around the material's colour.
  {
    float sum = 0, sq = 0;
    int n = 0;
    for (int y = 400; y < 440; ++y)
      for (int x = 600; x < 700; ++x, ++n) {
        const float l = rgbAt(s.low, x, y).luma();
        sum += l;
        sq += l * l;
      }
    const float mean = sum / n;
    EXPECT_GT(std::sqrt(sq / n - mean * mean), 1.5f) << "a grass surface, not a flat colour";
  }

  // The truck's shadow: where the sun's ray past the body's middle meets the ground, against the same distance
  // on the sunny side.
  const Vec3 sun = towardSun();
  const Vec3 middle{0, 1.4f, -0.6f};
  const Vec3 shade = middle - sun * (middle.y / sun.y);
  const Vec3 sunny{-shade.x - 2.5f, 0, shade.z};
  const float highRatio = meanAt(s.high, sc.pixel(shade)).luma() / meanAt(s.high, sc.pixel(sunny)).luma();
  const float lowRatio = meanAt(s.low, sc.pixel(shade)).luma() / meanAt(s.low, sc.pixel(sunny)).luma();
  EXPECT_LT(highRatio, 0.8f) << "the ground under the truck's shadow is darker on high";
  EXPECT_GT(lowRatio, 0.92f) << "and not on low, which has no shadows";
  EXPECT_LT(lowRatio, 1.08f);
}

TEST_F(SceneRendererTest, TruckInItsColoursShadowOnHighOnlyAndSkyGradient) {
  EXPECT_EXIT(
      {
        drawsWhatMatters();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

// Driving, the chase camera looks a little down and never sees the sun's disc; the sky low on the sun's side
// still shows where it stands, against the same sky across the picture and behind the driver.
void chaseViewSeesTheSunsSide() {
  Scene sc;
  Object& rig = sc.engine.createObject("Rig");
  const auto& chase = rig.addComponent<vehicle::ChaseCamera>();  // its default distance, height and aim
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(sc.engine, options)) << window.error();
  window.setPaced(false);
  sc.engine.app().setQualityLevel(2);
  sc.engine.step(0.02);
  const Vec3 sun = towardSun();
  const float sunHeading = std::atan2(sun.x, sun.z);
  Transform& eye = sc.camera->gameObject().transform();
  auto chaseHeading = [&](float heading, Pixels& shot) {
    const Vec3 ahead{std::sin(heading), 0, std::cos(heading)};
    eye.setPosition(Vec3(0, chase.height, 0) - ahead * chase.distance);
    eye.lookAt({0, chase.lookHeight, 0});
    window.draw(sc.engine, &shot);
  };
  // Heading a little right of the sun: it stands left of the middle, out of sight above the picture.
  Pixels toward, away;
  chaseHeading(sunHeading + glm::radians(20.0f), toward);
  const Vec3 flatSun = glm::normalize(Vec3(sun.x, 0, sun.z));
  const Vec2 below = sc.pixel(eye.position() + flatSun * 2000.0f);  // the horizon under the sun
  const Vec2 aboveDisc = sc.pixel(eye.position() + sun * 2000.0f);
  chaseHeading(sunHeading + glm::radians(200.0f), away);
  if (const char* dir = std::getenv("WILDHAUL_SCREENSHOT_DIR")) {
    std::string error;
    EXPECT_TRUE(writePng(std::string(dir) + "/chase-sun.png", toward, error)) << error;
    EXPECT_TRUE(writePng(std::string(dir) + "/chase-away.png", away, error)) << error;
  }
  ASSERT_GT(below.x, 100);
  ASSERT_LT(below.x, 400);
  EXPECT_LT(aboveDisc.y, 0) << "the disc itself is out of the chase view";
  // A band of sky between the top of the picture and just over the horizon.
  for (float y : {8.0f, below.y * 0.5f, below.y - 12}) {
    SCOPED_TRACE(y);
    const float sunSide = meanAt(toward, {below.x, y}, 2).luma();
    EXPECT_GT(sunSide, meanAt(toward, {790, y}, 2).luma() + 8) << "brighter toward the sun than across the picture";
    EXPECT_GT(sunSide, meanAt(away, {below.x, y}, 2).luma() + 8) << "and than the sky behind the driver";
  }
}

TEST_F(SceneRendererTest, ChaseViewSkyIsBrighterTowardTheSun) {
  EXPECT_EXIT(
      {
        chaseViewSeesTheSunsSide();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

// The corner map draws the level from above, turned with the map: a road running ahead, water to the right.
void mapShowsTheLevel() {
  Engine e;
  auto flat = [&](const char* name, Vec3 at, Vec3 size, Color c) {
    Object& o = e.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<Renderer>();
    r.size = size;
    r.material = std::make_shared<Material>();
    r.material->color = c;
  };
  flat("Ground", {0, 0, 0}, {400, 0.01f, 400}, {0.35f, 0.6f, 0.25f, 1});
  flat("Road", {0, 0.05f, 40}, {8, 0.02f, 100}, {0.25f, 0.25f, 0.27f, 1});
  flat("Water", {35, 0.05f, 0}, {20, 0.02f, 60}, {0.1f, 0.3f, 0.8f, 1});
  Object& cam = e.createObject("Camera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 30, -40});
  Object& mapObject = e.createObject("MiniMap");
  auto& image = mapObject.addComponent<Image>();
  image.rect = {600, 20, 160, 160};
  image.color = {0.1f, 0.15f, 0.1f, 0.8f};
  auto& map = mapObject.addComponent<minimap::MiniMap>();
  map.mapSize = 120;
  map.rotateWithTarget = false;

  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(e, options)) << window.error();
  e.step(0.02);
  Pixels shot;
  window.draw(e, &shot);
  // 160 pixels for 120 metres, centred on the origin, ahead (+Z) up.
  auto at = [&](float x, float z) { return meanAt(shot, {680 + x * 160 / 120, 100 - z * 160 / 120}, 2); };
  const Rgb road = at(0, 30), water = at(35, 0), grass = at(-30, -20);
  EXPECT_LT(std::abs(road.r - road.b), 20) << "grey road ahead";
  EXPECT_LT(road.g, grass.g);
  EXPECT_GT(water.b, water.r + 60) << "water to the right";
  EXPECT_GT(grass.g, grass.r + 30) << "grass elsewhere";
  EXPECT_GT(grass.g, grass.b + 30);
}

// A truck beside a lake on high: its shadow falls on the water as on the ground, the water darker where it lies.
void shadowFallsOnTheWater() {
  Scene sc;
  Object& lake = sc.engine.createObject("Water");
  lake.transform().setPosition({0, 0.05f, 0});
  auto& w = lake.addComponent<Renderer>();
  w.shape = Shape::Plane;
  w.size = {60, 0, 60};
  w.material = std::make_shared<Material>();
  w.material->color = {0.16f, 0.38f, 0.62f, 1};  // opaque: the shaded ground under it does not show through
  w.material->texture = "water";
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(sc.engine, options)) << window.error();
  window.setPaced(false);
  sc.engine.app().setQualityLevel(2);
  sc.engine.step(0.02);
  Pixels shot;
  window.draw(sc.engine, &shot);
  if (const char* dir = std::getenv("WILDHAUL_SCREENSHOT_DIR")) {
    std::string error;
    EXPECT_TRUE(writePng(std::string(dir) + "/water-shadow.png", shot, error)) << error;
  }
  const Vec3 sun = towardSun();
  const Vec3 middle{0, 1.4f, -0.6f};
  const Vec3 shade = middle - sun * ((middle.y - 0.05f) / sun.y);
  const Vec3 sunny{-shade.x - 2.5f, 0.05f, shade.z};
  const Rgb inShade = meanAt(shot, sc.pixel(shade)), inSun = meanAt(shot, sc.pixel(sunny));
  EXPECT_GT(inSun.b, inSun.r + 20) << "water there";
  EXPECT_GT(inShade.b, inShade.r) << "water in the shade too";
  EXPECT_LT(inShade.luma() / inSun.luma(), 0.8f) << "the truck's shadow darkens the water";
}

TEST_F(SceneRendererTest, TheTrucksShadowFallsOnTheWater) {
  EXPECT_EXIT(
      {
        shadowFallsOnTheWater();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SceneRendererTest, MinimapDrawsTheLevelFromAbove) {
  EXPECT_EXIT(
      {
        mapShowsTheLevel();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

// The stored "Graphics" decides the very first frame the window draws; and what each frame asked of the rasteriser
// is counted.
void storedQualityFromTheFirstFrame() {
  for (float stored : {0.0f, 2.0f}) {
    SCOPED_TRACE(stored);
    Scene sc;
    sc.engine.setStore(std::make_unique<test::MemoryStore>());
    prefs::Graphics.set(sc.engine.store(), stored);
    sc.engine.app().setQualityLevel(1);  // what was live before the window opened does not count
    Window window;
    WindowOptions options;
    options.sound = false;
    ASSERT_TRUE(window.open(sc.engine, options)) << window.error();
    window.setPaced(false);
    sc.engine.step(0.02);
    window.draw(sc.engine);
    EXPECT_EQ(sc.engine.app().qualityLevel(), stored == 0 ? 0 : 2);
    if (stored == 0)
      EXPECT_EQ(window.sceneStats().shadowCasters, 0) << "low from the first frame: no sun's map";
    else
      EXPECT_GT(window.sceneStats().shadowCasters, 0);
    // The count is read once the rasteriser has finished the frame before, which a busy machine may delay.
    for (int i = 0; i < 60 && window.sceneStats().fragments == 0; ++i) window.draw(sc.engine);
    const RenderStats& st = window.sceneStats();
    EXPECT_GT(st.vertices, 3 * st.drawCalls / 2) << "every draw's vertices counted";
    // The ground, the truck and the sky cover the picture about once; the count comes from the frame before.
    EXPECT_GT(st.fragments, 800 * 480 / 2);
    EXPECT_LT(st.fragments, 800 * 480 * 4);
  }
}

TEST_F(SceneRendererTest, TheStoredGraphicsDrawsFromTheFirstFrameAndFramesAreCounted) {
  EXPECT_EXIT(
      {
        storedQualityFromTheFirstFrame();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
