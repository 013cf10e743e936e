// Controls read from a save: a stored key that another control now takes where the action acts is left off,
// with a line in the debug log, and every other stored binding is read as it was.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "game/controls/KeyConsumers.h"
#include "game/controls/StoredControls.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

TEST(StoredControls, AStoredKeyThatWouldReachTwoControlsIsLeftOff) {
  Engine engine;
  auto store = std::make_unique<test::MemoryStore>();
  store->setString("Input.Bind.Horn.0", "key:e");     // the engine button's key
  store->setString("Input.Bind.Lights.1", "key:f2");  // the developer's traffic clock
  store->setString("Input.Bind.Horn.2", "pad:b");     // the back key, which pauses while driving
  store->setString("Input.Bind.Throttle.0", "key:i");
  engine.setStore(std::move(store));
  loadControls(engine);
  const ActionMap& map = engine.input().bindings();
  EXPECT_TRUE(map.binding(Action::Horn, 0).empty());
  EXPECT_TRUE(map.binding(Action::Lights, 1).empty());
  EXPECT_TRUE(map.binding(Action::Horn, 2).empty());
  EXPECT_EQ(map.binding(Action::Throttle, 0), Binding::key(Key::I));
  EXPECT_EQ(map.binding(Action::Horn, 1), Binding::key(Key::B)) << "the default of an unstored slot stays";
  EXPECT_TRUE(engine.log().containsPart(
      "controls: stored binding Input.Bind.Horn.0 = 'key:e' would reach two controls (key:e driving: horn button; "
      "engine button); leaving the slot empty"));
  for (Binding b : {Binding::key(Key::E), Binding::key(Key::F2), Binding::button(PadButton::B)})
    EXPECT_EQ(consumersOf(b, KeyContext::Driving, map).size(), 1u) << b.text();
}

}  // namespace
