#pragma once
// A small physics scene for trigger and ray tests: volumes and tagged bodies moved into them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace wh::test {

class TriggerScene : public ::testing::Test {
 protected:
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(engine);

  /// A trigger box at `pos`.
  Object& volume(const std::string& name, const Vec3& pos, const Vec3& size = {4, 4, 4}) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>(size).setTrigger(true);
    return o;
  }
  /// A kinematic box tagged `tag`, moved by setting its position.
  Object& body(const std::string& tag, const Vec3& pos, const Vec3& size = {1, 1, 1}) {
    Object& o = engine.createObject(tag + " body");
    o.setTag(tag);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>(size);
    o.addComponent<Rigidbody>().isKinematic = true;
    return o;
  }
  /// Moves a body and runs a frame, so the volumes see it there.
  void moveTo(Object& o, const Vec3& pos) {
    o.transform().setPosition(pos);
    engine.step(0.02);
  }
  void frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) engine.step(dt);
  }
};

}  // namespace wh::test
