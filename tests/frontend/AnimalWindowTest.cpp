// The walked animal, its hand-over camera and a pen in a real window: what a player sees, read from screenshots
// (set WILDHAUL_SCREENSHOT_DIR to a folder to keep them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/Materials.h"
#include "content/models/AnimalModels.h"
#include "content/props/GateSwing.h"
#include "content/props/PenLooks.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/CameraView.h"
#include "frontend/Window.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/animal/AnimalInput.h"
#include "packages/animal/WalkCamera.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using wh::test::exitWithFailures;
using AnimalWindowTest = wh::test::DisplayTest;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

// Where pixels of one kind lie in a shot: how many, and their bounding box.
struct Region {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
Region find(const Pixels& p, const std::function<bool(Rgb)>& is, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  Region r;
  if (x1 < 0) x1 = p.width;
  if (y1 < 0) y1 = p.height;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (is(rgbAt(p, x, y))) {
        ++r.count;
        r.left = std::min(r.left, x);
        r.right = std::max(r.right, x);
        r.top = std::min(r.top, y);
        r.bottom = std::max(r.bottom, y);
      }
  return r;
}
// A lion's tawny coat and brown mane, however lit; not the field's green nor the sky's blue.
bool lionColoured(Rgb c) { return c.r > 70 && c.r > c.g + 12 && c.g > c.b + 18; }
bool truckRed(Rgb c) { return c.r > 110 && c.g < 70 && c.b < 70; }
bool fieldOrSky(Rgb c) { return c.g > c.r + 8 || c.b > c.r + 15; }
bool wooden(Rgb c) { return c.r > c.g && c.g > c.b && c.r - c.b > 22 && c.r < 200; }

struct Scene {
  Engine engine;
  PhysicsWorld physics{engine};
  Window window;
  Scene() {
    Object& field = engine.createObject("Field");
    field.transform().setPosition({0, -0.5f, 0});
    field.addComponent<BoxCollider>(Vec3(200, 1, 200));
    auto& look = field.addComponent<Renderer>();
    look.size = {200, 1, 200};
    look.material = material("field", {0.3f, 0.5f, 0.25f, 1});
  }
  bool open() {
    WindowOptions options;
    options.sound = false;
    return window.open(engine, options);
  }
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) {
      window.pollEvents(engine);
      engine.step(0.02);
    }
  }
  Pixels shot() {
    Pixels p;
    window.draw(engine, &p);
    return p;
  }
};

// The level's walking lion (the cage's model, at the walker's height) and the cameras the level builds for it: the
// chase camera as the hand-over leaves it (2 m behind, 2 m up) and the walk camera over it.
void seeTheWalkedLionAndItsHandOver() {
  Scene s;
  Engine& e = s.engine;
  animal::AnimalSpec desc;
  desc.name = "Lion";
  desc.bodySize = {0.8f, 0.8f, 1.8f};
  desc.legLength = 0.7f;
  desc.model = models::walkerModel(models::Animal::Lion, desc.legLength + desc.bodySize.y);
  Object& lion = animal::buildAnimal(e, desc);
  Object& forward = e.createObject("AnimalForward");
  auto& walk = forward.addComponent<animal::AnimalInputControl>(animal::AnimalControlKind::Forward);
  Object& truck = e.createObject("Truck");
  truck.transform().setPosition({5, 1.5f, -14});
  truck.addComponent<BoxCollider>(Vec3(2.5f, 3, 8));
  truck.addComponent<Rigidbody>().isKinematic = true;
  auto& paint = truck.addComponent<Renderer>();
  paint.size = {2.5f, 3, 8};
  paint.material = material("truck", {0.8f, 0.1f, 0.1f, 1});
  Object& cam = e.createObject("Main Camera");
  cam.addComponent<Camera>();
  auto& chase = cam.addComponent<vehicle::ChaseCamera>();
  chase.setTarget(&truck);
  Object& view = e.createObject("WalkCamera");
  view.addComponent<Camera>().depth = 4;
  view.getComponent<Camera>()->setEnabled(false);
  view.addComponent<animal::WalkCamera>();
  ASSERT_TRUE(s.open()) << s.window.error();

  s.run(0.5);
  const Pixels onTruck = s.shot();
  test::keepShot(onTruck, "handover_0_truck");
  EXPECT_GT(find(onTruck, truckRed).count, 2000) << "the truck's view";

  // The hand-over: the chase camera is turned on the animal; the drawn view moves over to it.
  chase.setTarget(&lion);
  chase.distance = 2;
  chase.height = 2;
  s.run(0.34);
  const Pixels between = s.shot();
  test::keepShot(between, "handover_1_between");
  s.run(1.0);
  walk.setPressed(true);  // it walks off, legs swinging
  s.run(1.2);
  const Pixels walking = s.shot();
  test::keepShot(walking, "walked_lion");
  const Vec3 eye = activeCamera(e)->transform().position();
  EXPECT_GT(eye.y, 2.0f);

  const int w = walking.width, h = walking.height;
  const Region coat = find(walking, lionColoured);
  EXPECT_GT(coat.count, w * h / 200) << "the lion's colours fill a good part of the frame";
  EXPECT_LT(coat.count, w * h / 5) << "not a slab across it";
  EXPECT_GT(coat.height(), h / 8);
  EXPECT_LT(coat.height(), h * 6 / 10);
  EXPECT_LT(coat.width(), w / 2);
  EXPECT_LT(coat.width(), coat.height() * 2) << "seen from behind and above, an animal's outline, not a wide box";
  EXPECT_GT(coat.left, 0);
  EXPECT_GT(coat.top, 0);
  EXPECT_LT(coat.right, w - 1);
  EXPECT_LT(coat.bottom, h - 1) << "the whole animal is in the frame";
  EXPECT_GT(find(walking, fieldOrSky).count, w * h / 2) << "and the way ahead around it";

  // Half-way through, the view is neither the truck's nor the animal's: a move, not a cut.
  int fromTruck = 0, fromAnimal = 0;
  const Pixels settled = walking;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) {
      fromTruck += between.at(x, y) != onTruck.at(x, y);
      fromAnimal += between.at(x, y) != settled.at(x, y);
    }
  EXPECT_GT(fromTruck, w * h / 40);
  EXPECT_GT(fromAnimal, w * h / 40);
  s.window.close();
}

// A pen side and its gate: fence posts and rails with the field seen between them, and a barred gate that swings
// open where the animal goes in.
void seeAPenAndItsGateOpen() {
  Scene s;
  Engine& e = s.engine;
  const MaterialRef barrier = material("barrier", {0.8f, 0.2f, 0.2f, 1});
  for (float x : {-6.5f, 6.5f}) {
    Object& wall = e.createObject("Obstacle");
    wall.transform().setPosition({x, 1, 0});
    auto& r = wall.addComponent<Renderer>();
    r.size = {10, 2, 0.3f};
    r.material = barrier;
    wall.addComponent<BoxCollider>(r.size);
    EXPECT_TRUE(dressAsFence(wall, r.size));
  }
  Object& gate = e.createObject("lion gate");
  gate.addComponent<Animator>();
  Object& hinge = e.createObject("Hinge", &gate);
  hinge.transform().setLocalPosition({-1.5f, 0, 0});
  Object& leaf = e.createObject("Gate Leaf", &hinge);
  leaf.transform().setLocalPosition({1.5f, 1, 0});
  auto& lr = leaf.addComponent<Renderer>();
  lr.size = {3, 2, 0.12f};
  lr.material = material("zoo_gate", {0.35f, 0.25f, 0.15f, 1});
  dressZooGate(e, gate, leaf, 3, 2);
  auto& swing = gate.addComponent<GateSwing>();
  swing.opening = {"openzoocage"};
  swing.leaf = &hinge;
  Object& cam = e.createObject("Camera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 2.2f, -9});
  cam.transform().lookAt({0, 1, 0});
  ASSERT_TRUE(s.open()) << s.window.error();

  s.run(0.2);
  const Pixels shut = s.shot();
  test::keepShot(shut, "pen_gate_shut");
  const Region fence = find(shut, wooden);
  const int w = shut.width, h = shut.height;
  EXPECT_GT(fence.count, w * h / 200) << "posts and rails";
  EXPECT_GT(fence.width(), w / 2) << "along the pen's side";
  EXPECT_EQ(find(shut, truckRed).count, 0) << "no red slab";
  const Region through = find(shut, fieldOrSky, fence.left, fence.top, fence.right, fence.bottom);
  EXPECT_GT(through.count, fence.width() * fence.height() / 3) << "the field shows between the rails";

  gate.getComponent<Animator>()->SetBool("openzoocage", true);
  s.run(1.5);
  const Pixels open = s.shot();
  test::keepShot(open, "pen_gate_open");
  EXPECT_GT(swing.angle(), 90);
  int changed = 0;
  for (int y = 0; y < h; ++y)
    for (int x = w / 3; x < 2 * w / 3; ++x) changed += open.at(x, y) != shut.at(x, y);
  EXPECT_GT(changed, w * h / 60) << "the gate is seen to swing open";
  s.window.close();
}

// A zoo entrance over the road: two pillars and a beam the way runs under, and its sign's pale letters on the
// green board, read from the road and from inside.
void seeTheZooEntrance() {
  Scene s;
  Engine& e = s.engine;
  buildZooEntrance(e, nullptr, {0, 0, 0}, 0, 9);
  Object& cam = e.createObject("Camera");
  cam.addComponent<Camera>();
  ASSERT_TRUE(s.open()) << s.window.error();
  auto letters = [](Rgb c) { return c.r > 95 && c.g > 95 && c.b < c.r + 15; };  // pale, not the sky
  auto board = [](Rgb c) { return c.g > c.r + 20 && c.g > c.b + 8 && c.r < 110; };
  for (float side : {-1.0f, 1.0f}) {
    cam.transform().setPosition({0, 2.5f, side * 16});
    cam.transform().lookAt({0, 3.5f, 0});
    s.run(0.1);
    const Pixels shot = s.shot();
    test::keepShot(shot, side < 0 ? "zoo_entrance" : "zoo_entrance_inside");
    const Region plate = find(shot, board, 0, 0, shot.width, shot.height / 2);  // above the field's horizon
    ASSERT_GT(plate.count, 2000) << "the sign board";
    const Region sign = find(shot, letters, plate.left, plate.top, plate.right, plate.bottom);
    EXPECT_GT(sign.count, plate.count / 8) << "its letters";
    EXPECT_GT(sign.width(), sign.height() * 2) << "a word across the board";
    EXPECT_GT(plate.width(), shot.width / 5) << "across the way";
  }
  s.window.close();
}

}  // namespace

TEST_F(AnimalWindowTest, AZooEntranceIsAGatewayWithItsSign) {
  EXPECT_EXIT(
      {
        seeTheZooEntrance();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(AnimalWindowTest, TheWalkedAnimalIsItsModelSeenWholeAfterAMoveFromTheTruck) {
  EXPECT_EXIT(
      {
        seeTheWalkedLionAndItsHandOver();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(AnimalWindowTest, APenIsAFenceWithAGateThatSwingsOpen) {
  EXPECT_EXIT(
      {
        seeAPenAndItsGateOpen();
        exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}
