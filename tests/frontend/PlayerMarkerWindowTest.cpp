// The player's marker in a real window: the projector over the truck throws a blue ring with a pointer onto the
// grass round it, seen from behind and above as the chase camera sees it and from straight above as the minimap
// does; the truck itself is never painted. A map-only projector, as the levels place it, shows on the minimap
// and nowhere in the camera's view (set WILDHAUL_SCREENSHOT_DIR to a folder to keep the shots).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Materials.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/ui/HitTest.h"
#include "frontend/Window.h"
#include "game/vehicle/ProjectorScript.h"
#include "packages/minimap/MiniMap.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using wh::test::exitWithFailures;
using wh::test::Rgb;
using wh::test::rgbAt;
using PlayerMarkerWindowTest = wh::test::DisplayTest;

namespace {

bool truckRed(Rgb c) { return c.r > 110 && c.g < 70 && c.b < 70; }

// Where the marker changed the picture: pixels turned bluer, their count, bounding box and middle.
struct Marked {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  double sumX = 0, sumY = 0;
  float middleX() const { return count ? static_cast<float>(sumX / count) : 0; }
  float middleY() const { return count ? static_cast<float>(sumY / count) : 0; }
};
Marked marked(const Pixels& with, const Pixels& without, UIRect in = {0, 0, 1e6f, 1e6f}) {
  Marked m;
  for (int y = std::max(0, static_cast<int>(in.y)); y < std::min(with.height, static_cast<int>(in.y + in.h)); ++y)
    for (int x = std::max(0, static_cast<int>(in.x)); x < std::min(with.width, static_cast<int>(in.x + in.w)); ++x) {
      const Rgb a = rgbAt(with, x, y), b = rgbAt(without, x, y);
      if (a.b < b.b + 40 || a.r > b.r + 10) continue;
      ++m.count;
      m.left = std::min(m.left, x);
      m.right = std::max(m.right, x);
      m.top = std::min(m.top, y);
      m.bottom = std::max(m.bottom, y);
      m.sumX += x;
      m.sumY += y;
    }
  return m;
}

// The truck's pixels: how many, and how far left and right they reach.
struct Red {
  int count = 0, left = 1 << 30, right = -1;
};
Red red(const Pixels& p) {
  Red r;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (truckRed(rgbAt(p, x, y))) {
        ++r.count;
        r.left = std::min(r.left, x);
        r.right = std::max(r.right, x);
      }
  return r;
}

// Grass, a red truck on it, the projector over the truck and a camera, in a real window.
struct MarkerScene {
  Engine engine;
  Object* truck = nullptr;
  Projector* projector = nullptr;
  Camera* camera = nullptr;
  Window window;

  // A fatal failure when the window does not open.
  void open(bool mapOnly) {
    Object& field = engine.createObject("GroundCover");
    auto& grass = field.addComponent<Renderer>();
    grass.shape = Shape::Plane;
    grass.size = {200, 1, 200};
    grass.material = material("grass", {0.35f, 0.55f, 0.25f, 1});
    grass.material->texture = "grass";  // a ground surface: what the marker lands on
    truck = &engine.createObject("Truck");
    truck->transform().setPosition({0, 1.5f, 0});
    auto& paint = truck->addComponent<Renderer>();
    paint.size = {2.5f, 3, 8};
    paint.material = material("truck", {0.8f, 0.1f, 0.1f, 1});
    Object& rig = engine.createObject("PlayerProjector");
    Object& lamp = engine.createObject("Projector", &rig);
    lamp.transform().setLocalEulerAngles({90, -90, 0});
    projector = &lamp.addComponent<Projector>();
    projector->mapOnly = mapOnly;
    rig.addComponent<ProjectorScript>().followPlayer(*truck);
    camera = &engine.createObject("Camera").addComponent<Camera>();
    WindowOptions options;
    options.sound = false;
    ASSERT_TRUE(window.open(engine, options)) << window.error();
  }
  void look(Vec3 at, Vec3 euler) {
    camera->transform().setPosition(at);
    camera->transform().setEulerAngles(euler);
  }
  Pixels shot(bool lit) {
    projector->setEnabled(lit);
    for (int i = 0; i < 5; ++i) {
      window.pollEvents(engine);
      engine.step(0.02);
    }
    Pixels p;
    window.draw(engine, &p);
    return p;
  }
};

void seeTheMarkerRoundTheTruck() {
  MarkerScene scene;
  scene.open(false);
  if (::testing::Test::HasFatalFailure()) return;
  struct View {
    const char* name;
    Vec3 at, euler;
  };
  // Behind and above, as the chase camera; straight above with the truck's heading up the picture, as the map.
  const View views[] = {{"marker_chase", {0, 6, -14}, {18, 0, 0}}, {"marker_above", {0, 30, 0}, {90, 0, 0}}};
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    scene.look(v.at, v.euler);
    const Pixels with = scene.shot(true), without = scene.shot(false);
    test::keepShot(with, v.name);
    const int w = with.width, h = with.height;
    const Marked m = marked(with, without);
    EXPECT_GT(m.count, w * h / 100) << "the ring is seen";
    EXPECT_LT(m.count, w * h / 4) << "a marker, not a slab";
    // The truck is not painted: only its outline's blended pixels may change.
    const Red truckSeen = red(without);
    ASSERT_GT(truckSeen.count, 1000);
    EXPECT_NEAR(red(with).count, truckSeen.count, truckSeen.count / 100);
    // Round the truck: the ring reaches out on both sides of it.
    EXPECT_LT(m.left, truckSeen.left - 20);
    EXPECT_GT(m.right, truckSeen.right + 20);
    if (v.euler.x == 90) {
      EXPECT_NEAR(m.middleX(), w / 2.0f, w / 40.0f) << "centred under the truck";
      EXPECT_LT(m.middleY(), h / 2.0f - 2) << "the pointer on the side the truck faces";
      EXPECT_NEAR(m.right - m.left, m.bottom - m.top, w / 20) << "a ring, as round across as along";
    }
  }
  scene.window.close();
}

void seeAMapOnlyMarkerOnTheMapAlone() {
  MarkerScene scene;
  scene.open(true);
  if (::testing::Test::HasFatalFailure()) return;
  scene.look({0, 6, -14}, {18, 0, 0});
  // The corner map, over the truck.
  const UIRect mapRect{20, 20, 160, 160};
  Object& mapObject = scene.engine.createObject("MiniMap");
  auto& picture = mapObject.addComponent<Image>();
  picture.rect = mapRect;
  auto& map = mapObject.addComponent<minimap::MiniMap>();
  map.followTarget = scene.truck;
  map.mapSize = 40;
  const Pixels with = scene.shot(true), without = scene.shot(false);
  test::keepShot(with, "marker_map_only");
  const CanvasMapping m = CanvasMapping::fit(static_cast<float>(with.width), static_cast<float>(with.height));
  const UIRect onScreen{mapRect.x * m.scale + m.offset.x, mapRect.y * m.scale + m.offset.y, mapRect.w * m.scale,
                        mapRect.h * m.scale};
  const Marked onMap = marked(with, without, onScreen);
  EXPECT_GT(onMap.count, static_cast<int>(onScreen.w * onScreen.h / 100)) << "the ring on the map";
  const UIRect view{0, onScreen.y + onScreen.h + 4, 1e6f, 1e6f};
  EXPECT_EQ(marked(with, without, view).count, 0) << "and none on the road in the chase view";
  scene.window.close();
}

}  // namespace

TEST_F(PlayerMarkerWindowTest, TheMarkerIsARingWithAPointerOnTheGroundRoundThePlayer) {
  EXPECT_EXIT(
      {
        seeTheMarkerRoundTheTruck();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PlayerMarkerWindowTest, AMapOnlyMarkerShowsOnTheMinimapAndNotInTheChaseView) {
  EXPECT_EXIT(
      {
        seeAMapOnlyMarkerOnTheMapAlone();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}
