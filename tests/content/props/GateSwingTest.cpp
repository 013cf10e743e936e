// A gate leaf with a real collider, swung by its state machine, in the way of a walking animal.
#include <gtest/gtest.h>

#include <memory>

#include "content/props/GateSwing.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/animal/AnimalLocomotion.h"

using namespace wh;

TEST(GateSwing, TheLeafFollowsItsParametersAndOnlyAnOpenGateLetsTheAnimalThrough) {
  Engine engine;
  PhysicsWorld physics(engine);
  Object& field = engine.createObject("Field");
  // The slab is 1 m thick, so a centre at -0.5 puts its top at height 0.
  field.transform().setPosition({0, -0.5f, 0});
  field.addComponent<BoxCollider>(Vec3(40, 1, 40));
  // A fence across the field at z = 6 with a 3 m gate in the middle, hinged at x = -1.5.
  for (float x : {-11.5f, 11.5f}) {
    // Each panel is 20 m wide, so centres at -11.5 and 11.5 leave the gap from -1.5 to 1.5.
    Object& fence = engine.createObject("Fence");
    fence.transform().setPosition({x, 0.75f, 6});
    fence.addComponent<BoxCollider>(Vec3(20, 1.5f, 0.1f));
  }
  Object& gate = engine.createObject("Gate");
  gate.transform().setPosition({-1.5f, 0, 6});
  auto& states = gate.addComponent<Animator>();
  Object& hinge = engine.createObject("Hinge", &gate);
  Object& leaf = engine.createObject("Leaf", &hinge);
  // The leaf's centre lies half its 3 m width from the hinge, so it fills the gap when closed and
  // swings about its edge when the hinge turns.
  leaf.transform().setLocalPosition({1.5f, 0.75f, 0});
  leaf.addComponent<BoxCollider>(Vec3(3, 1.5f, 0.1f));
  auto& swing = gate.addComponent<GateSwing>();
  swing.opening = {"openzoocage", "FromCloseToOpencage"};
  swing.closing = {"FromOpenToClosecage"};
  swing.leaf = &hinge;

  animal::AnimalSpec desc;
  desc.bodySize = {0.8f, 0.8f, 1.6f};
  Object& lion = animal::buildAnimal(engine, desc);
  auto& walker = *lion.getComponent<animal::AnimalLocomotion>();
  // The animal takes manualInput instead of the controls, and forward stays held for the whole
  // test; only the gate decides how far it gets.
  walker.readsControls = false;
  walker.manualInput.forward = true;
  engine.runFor(5);
  EXPECT_LT(lion.transform().position().z, 6) << "the closed gate stops it";
  EXPECT_FALSE(swing.wantsOpen());

  states.SetBool("openzoocage", true);
  states.SetBool("FromCloseToOpencage", true);
  engine.runFor(1);
  // One second is enough for the full swing, which stops at exactly 100 degrees.
  EXPECT_FLOAT_EQ(swing.angle(), 100);
  engine.runFor(4);
  EXPECT_GT(lion.transform().position().z, 8) << "through the open gate";

  // The opening parameters are still set, and closezoocage is in neither of the swing's lists, so
  // FromOpenToClosecage alone has to bring the leaf back.
  states.SetBool("FromOpenToClosecage", true);
  states.SetBool("closezoocage", true);
  engine.runFor(1);
  EXPECT_FLOAT_EQ(swing.angle(), 0) << "the closing parameter wins";
}

TEST(GateSwing, ALeafAtRestTurnedByAnythingElseIsPutBack) {
  Engine engine;
  Object& gate = engine.createObject("Gate");
  auto& states = gate.addComponent<Animator>();
  Object& leaf = engine.createObject("Leaf", &gate);
  auto& swing = gate.addComponent<GateSwing>();
  swing.opening = {"open"};
  swing.leaf = &leaf;
  states.SetBool("open", true);
  engine.runFor(1.5);
  ASSERT_FLOAT_EQ(swing.angle(), 100);
  // The resting pose is the reference. The checks below compare it exactly, so the leaf must be
  // set to it within one step, not eased towards it.
  const Quat open = leaf.transform().localRotation();

  leaf.transform().setLocalEulerAngles({0, 10, 0});  // knocked while the gate rests open
  engine.step(0.02);
  EXPECT_EQ(leaf.transform().localRotation(), open);

  Object& other = engine.createObject("OtherLeaf", &gate);
  // The angle has not changed, so a swing that posed its leaf only on a change of angle would
  // leave this one unturned.
  swing.leaf = &other;  // a new leaf at the same angle is posed too
  engine.step(0.02);
  EXPECT_EQ(other.transform().localRotation(), open);
}
