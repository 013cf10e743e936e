// The walking animal on real Bullet bodies: a finite field, a ramp up to a trailer deck, a fence and a gate.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/animal/AnimalInput.h"
#include "packages/animal/AnimalLegs.h"
#include "packages/animal/AnimalLocomotion.h"

using namespace wh;
using namespace wh::animal;

namespace {

// Drives a built animal through its on-screen controls on real colliders and checks where it ends
// up and what its legs and head do. The fixture lays a bounded field, makes five controls and
// drops the animal just above the ground; tests then press controls, advance the engine in 0.02 s
// steps and read the animal's position. Presses persist until released, so later steps of a test
// build on earlier ones. Extra ground and walls are added per test, and the field's limits at 20 m
// from the origin matter to several of them. The model test stands apart, comparing two freshly
// built animals without stepping.
class Walker : public ::testing::Test {
 protected:
  Engine engine;
  // Declared after the engine it is built on, so it is destroyed before it.
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(engine);
  Object* animal = nullptr;
  AnimalLocomotion* walker = nullptr;
  std::map<AnimalControlKind, AnimalInputControl*> controls;

  // The position is the box's centre, not its foot: a 1 m thick slab at y = -0.5 has its top at 0.
  Object& solid(const std::string& name, Vec3 pos, Vec3 size, Vec3 euler = {0, 0, 0}) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(pos);
    o.transform().setEulerAngles(euler);
    o.addComponent<BoxCollider>(size);
    return o;
  }
  void SetUp() override {
    // A 40 x 40 m field, 1 m thick, its top at y = 0; nothing beyond it.
    solid("Field", {0, -0.5f, 0}, {40, 1, 40});
    Object& pad = engine.createObject("AnimalControls");
    for (AnimalControlKind k : {AnimalControlKind::Forward, AnimalControlKind::Back, AnimalControlKind::Left,
                                AnimalControlKind::Right, AnimalControlKind::Run})
      controls[k] = &engine.createObject("control", &pad).addComponent<AnimalInputControl>(k);
    AnimalSpec desc;
    desc.name = "Horse";
    desc.tag = "horse";
    animal = &buildAnimal(engine, desc);
    // Half a metre up, so that the first steps have to bring it down onto the field.
    animal->transform().setPosition({0, 0.5f, 0});
    walker = animal->getComponent<AnimalLocomotion>();
  }
  void hold(AnimalControlKind k, bool on = true) { controls[k]->setPressed(on); }
  void run(double s) { engine.runFor(s, 0.02); }
  Vec3 at() const { return animal->transform().position(); }
};

TEST_F(Walker, WalksRunsAndTurnsFromItsControlsWithTheLegsFollowing) {
  run(0.5);
  EXPECT_NEAR(at().y, 0, 1e-3) << "dropped onto the field";
  EXPECT_EQ(animal->getComponent<AnimalLegs>()->gait(), AnimalLegs::Gait::Stand);
  hold(AnimalControlKind::Forward);
  run(2);
  const float walked = at().z;
  EXPECT_NEAR(walker->speed(), walker->gait.walkSpeed, 1e-3);
  EXPECT_GT(walked, 2.8f);
  EXPECT_EQ(animal->getComponent<AnimalLegs>()->gait(), AnimalLegs::Gait::Walk);
  EXPECT_NE(animal->getComponent<AnimalLegs>()->swingOf(0), 0);
  hold(AnimalControlKind::Run);
  run(1);
  // Forward is still held, and the distance counts from the end of the walk, so only the running
  // second is measured.
  EXPECT_GT(at().z - walked, 3.5f);
  EXPECT_EQ(animal->getComponent<AnimalLegs>()->gait(), AnimalLegs::Gait::Run);
  hold(AnimalControlKind::Run, false);
  hold(AnimalControlKind::Forward, false);
  hold(AnimalControlKind::Right);
  // Forward x is the sine of the heading, so 0.95 accepts roughly 72 to 108 degrees.
  run(0.9);  // about 90 degrees at 100 per second
  EXPECT_GT(animal->transform().forward().x, 0.95f);
  hold(AnimalControlKind::Right, false);
  run(1);
  EXPECT_EQ(animal->getComponent<AnimalLegs>()->gait(), AnimalLegs::Gait::Stand);
}

TEST_F(Walker, HiddenControlsAndKeysOnlyCountWhileShown) {
  hold(AnimalControlKind::Forward);
  // Deactivating the shared parent hides all five controls at once, though Forward itself stays
  // active under it.
  controls[AnimalControlKind::Forward]->gameObject().parent()->setActive(false);
  run(1);
  EXPECT_NEAR(at().z, 0, 1e-3) << "the game hid the controls: the animal stands";
  controls[AnimalControlKind::Forward]->gameObject().parent()->setActive(true);
  engine.input().setKeyHeld(Key::Up, true);
  run(1);
  EXPECT_GT(at().z, 1.0f) << "the arrow key touches the shown forward control";
}

TEST_F(Walker, ClimbsARampOntoTheDeckAndDropsOffItsEnd) {
  // A deck 1.2 m high from z = 8 to 12, reached by a 20-degree ramp from z = 4.7.
  solid("Deck", {0, 0.6f, 10}, {3, 1.2f, 4});
  // The slope's length for a 1.2 m rise: 1.2 / sin 20° is about 3.51 m, which covers 3.30 m of
  // ground, hence the start at z = 4.7.
  const float len = 1.2f / std::sin(glm::radians(20.0f));
  // Centred halfway along the slope and lowered by half its thickness, so its upper face, not its
  // middle, meets the deck's edge. The negative pitch lifts the far end.
  solid("Ramp", {0, 0.6f - 0.05f, 8 - std::cos(glm::radians(20.0f)) * len / 2}, {2.6f, 0.1f, len}, {-20, 0, 0});
  hold(AnimalControlKind::Forward);
  float highest = 0;
  // Single steps let the height be checked all the way up. The loop ends at the middle of the
  // deck, or after 6 s if the animal gets stuck.
  for (int i = 0; i < 300 && at().z < 10; ++i) {
    run(0.02);
    highest = std::max(highest, at().y);
    ASSERT_GE(at().y, -0.01f) << "sank through the ramp at z " << at().z;
  }
  EXPECT_NEAR(at().y, 1.2f, 0.05f) << "on the deck";
  run(3);
  EXPECT_GT(at().z, 12.5f);
  EXPECT_NEAR(at().y, 0, 1e-3) << "jumped down behind the deck";
}

TEST_F(Walker, FencesClosedGatesAndTheFieldsEdgeStopIt) {
  struct Case {
    const char* what;
    Vec3 wall;  // size of a wall 4 m ahead; zero: none
    bool leaveOpen;
  };
  for (const Case& c : {Case{"fence", {6, 1.2f, 0.1f}, false}, Case{"closed gate", {3, 2, 0.15f}, false},
                        Case{"gate opened", {3, 2, 0.15f}, true}, Case{"edge of the field", {0, 0, 0}, false}}) {
    // Raised by half its height so that it stands on the field. A zero width means no wall,
    // leaving the way clear to the edge at z = 20.
    Object* wall = c.wall.x > 0 ? &solid(c.what, {0, c.wall.y / 2, 4}, c.wall) : nullptr;
    if (wall && c.leaveOpen) wall->getComponent<BoxCollider>()->setEnabled(false);
    // The cases share one animal, so each starts it again from the origin, facing along z.
    animal->transform().setPosition({0, 0, 0});
    animal->transform().setRotation(identityQuat());
    hold(AnimalControlKind::Forward);
    hold(AnimalControlKind::Run);
    run(8);
    const float reach = walker->body.halfLength;
    if (!wall) {
      EXPECT_GT(at().z, 19) << c.what;
      EXPECT_LT(at().z, 20) << c.what << ": its feet stay on the field";
    } else if (c.leaveOpen) {
      EXPECT_GT(at().z, 10) << c.what;
    } else {
      // The animal's centre stops half its length short of the near face: for the fence that face
      // is at 4 - 0.05 = 3.95.
      EXPECT_NEAR(at().z, 4 - c.wall.z / 2 - reach, 0.3f) << c.what;
    }
    EXPECT_NEAR(at().y, 0, 1e-3) << c.what;
    // Not asked of the open gate, where the run may or may not have reached the field's edge by
    // now.
    EXPECT_TRUE(walker->blocked() || c.leaveOpen) << c.what;
    // Removed before the next case, which needs the way ahead free for its own wall or for none.
    if (wall) engine.destroy(*wall);
    engine.step(0.02);
  }
}

TEST_F(Walker, AnAnimalPlacedUnderTheGroundsSurfaceClimbsOntoItAndWalksOn) {
  // Ground whose surface is 2.3 m over the feet with nothing below them, as a terrain's hill is to a release
  // point laid out at road height (a ray from under a surface does not meet it): a plate beyond the field.
  solid("Hillside", {0, 2.2f, 35}, {20, 0.2f, 20});
  run(0.5);
  // The plate spans z = 25 to 45 and the field ends at 20, so at z = 35 there is only the surface
  // overhead, at 2.2 + 0.1 = 2.3.
  animal->transform().setPosition({0, 0, 35});
  run(0.1);
  EXPECT_NEAR(at().y, 2.3f, 0.05f) << "stands on the surface, not frozen under it";
  hold(AnimalControlKind::Forward);
  run(1);
  EXPECT_GT(at().z, 36) << "and walks on";
  EXPECT_NEAR(at().y, 2.3f, 0.05f);
}

TEST_F(Walker, AnAnimalPutIntoTheVoidComesBackToItsLastGround) {
  hold(AnimalControlKind::Forward);
  run(1);
  // The walk gives it a last ground away from the origin, so a return to its starting point would
  // not pass.
  const Vec3 safe = at();
  animal->transform().setPosition({100, -5, 100});
  run(0.1);
  // Forward is still held, so the margin leaves room for a little walking after the return.
  EXPECT_LT(glm::length(at() - safe), 0.3f);
}

// A level's builder places the animal after making it, and its first steps may come before the ground it is
// placed on is there (the shared world loads a frame later): it waits there, not where it was made.
TEST_F(Walker, AnAnimalPlacedBeforeItsGroundIsThereWaitsForIt) {
  // Outside the field, and set before any step has run, so the animal has no earlier ground to be
  // sent back to.
  const Vec3 placed{60, 0, -50};
  animal->transform().setPosition(placed);
  run(0.1);
  EXPECT_LT(glm::length(at() - placed), 1e-3f) << "it was made at the origin, which it never stood on";
  solid("Paddock", {60, -0.5f, -50}, {20, 1, 20});
  hold(AnimalControlKind::Forward);
  run(1);
  EXPECT_NEAR(at().x, placed.x, 1e-3f);
  EXPECT_GT(at().z, placed.z + 1) << "and walks on from there once the ground is in";
  EXPECT_NEAR(at().y, 0, 1e-3f);
}

}  // namespace

namespace {

// A model changes only what is drawn: the walker's collider and body are the same with or without it.
TEST(AnimalModel, IsDrawnInItsPartsWhileTheBodyStaysTheSame) {
  Engine engine;
  PhysicsWorld physics(engine);
  AnimalSpec plain;
  Object& boxes = buildAnimal(engine, plain);
  AnimalSpec dressed = plain;
  AnimalModel m;
  // One empty mesh serves for every part, since only which mesh is attached is compared, never its
  // shape.
  m.body = m.head = std::make_shared<const Mesh>();
  for (size_t i = 0; i < 4; ++i) {
    m.legs[i] = m.body;
    // Odd legs are on the +x side and the first two are in front, so leg 2 is rear, at x = -0.3.
    m.hips[i] = {i % 2 ? 0.3f : -0.3f, 0.8f, i < 2 ? 0.6f : -0.6f};
  }
  m.neck = {0, 1.2f, 0.7f};
  m.scale = 1.25f;
  dressed.model = m;
  Object& modelled = buildAnimal(engine, dressed);

  const auto* a = boxes.getComponent<BoxCollider>();
  const auto* b = modelled.getComponent<BoxCollider>();
  EXPECT_EQ(a->size(), b->size());
  EXPECT_EQ(a->center(), b->center());
  const auto& wa = boxes.getComponent<AnimalLocomotion>()->body;
  const auto& wb = modelled.getComponent<AnimalLocomotion>()->body;
  EXPECT_EQ(wa.halfWidth, wb.halfWidth);
  EXPECT_EQ(wa.halfLength, wb.halfLength);
  EXPECT_EQ(wa.height, wb.height);
  EXPECT_EQ(wa.stepHeight, wb.stepHeight);
  EXPECT_EQ(boxes.getComponent<Rigidbody>()->mass, modelled.getComponent<Rigidbody>()->mass);

  Object* model = modelled.findChild("Model");
  ASSERT_TRUE(model);
  EXPECT_FLOAT_EQ(model->transform().localScale().x, 1.25f);
  auto* legs = modelled.getComponent<AnimalLegs>();
  ASSERT_EQ(legs->legs.size(), 4u);
  // Compared unscaled: the 1.25 is on the Model object's own scale, not multiplied into the hip
  // and neck offsets.
  EXPECT_EQ(legs->legs[2]->transform().localPosition(), m.hips[2]);
  EXPECT_EQ(legs->head.get(), model->findChild("Head"));
  EXPECT_EQ(legs->head->transform().localPosition(), m.neck);
  // The mesh hangs on a child, leaving the head object itself at the neck as the point it turns
  // about.
  EXPECT_EQ(legs->head->findChild("Face")->getComponent<Renderer>()->mesh, m.head);
  // Hip height times scale gives a drawn leg of 0.8 * 1.25 = 1 m, and so a stride of 1.5 m.
  EXPECT_FLOAT_EQ(legs->stride, 0.8f * 1.25f * 1.5f) << "the stride of the drawn legs";
}

}  // namespace

TEST_F(Walker, TheHeadLooksIntoATurnAndStraightAgainAfter) {
  auto* legs = animal->getComponent<AnimalLegs>();
  ASSERT_TRUE(legs->head.get());
  run(0.5);
  EXPECT_NEAR(legs->headTurn(), 0, 0.01f);
  hold(AnimalControlKind::Forward);
  hold(AnimalControlKind::Right);
  const float before = animal->transform().yaw();
  run(1.5);
  // Wraps the difference into -180 to 180: from 350 to 20 is -330, plus 540 is 210, less 180 is
  // 30. The turn must stay under half a circle or its sign flips; 1.5 s at about 100 degrees per
  // second makes 150.
  float turned = std::fmod(animal->transform().yaw() - before + 540.0f, 360.0f) - 180.0f;
  ASSERT_GT(std::fabs(turned), 10.0f);
  // The product is positive only when both turns have the same sign, so the check holds for either
  // direction.
  EXPECT_GT(legs->headTurn() * turned, 0) << "the head turns the way the body goes";
  EXPECT_GT(std::fabs(legs->headTurn()), 5.0f);
  EXPECT_LE(std::fabs(legs->headTurn()), legs->headMost + 1e-3f);
  // Wrapped the same way, because the head's angle may read as 350 where the reported turn is -10.
  EXPECT_NEAR(std::fmod(legs->head->transform().localEulerAngles().y - legs->headTurn() + 540.0f, 360.0f) - 180.0f, 0,
              0.5f);
  hold(AnimalControlKind::Right, false);
  run(1.5);
  EXPECT_NEAR(legs->headTurn(), 0, 1.0f) << "walking straight, it looks ahead";
}
