// Every key, pad button and bound pad axis, in every place the player can be, reaches at most one consumer; and
// the controls screen's rule refuses exactly the rebindings that would make a second one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/controls/KeyConsumers.h"

using namespace wh;

namespace {

// Every key and pad button, and every pad axis half some action is bound to.
std::vector<Binding> everyBinding(const ActionMap& map) {
  std::vector<Binding> all;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) all.push_back(Binding::key(static_cast<Key>(k)));
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    all.push_back(Binding::button(static_cast<PadButton>(b)));
  for (int a = 0; a < kActionCount; ++a)
    for (const Binding& b : map.slotsOf(static_cast<Action>(a)))
      if (b.kind == Binding::Kind::Axis) all.push_back(b);
  return all;
}

std::string names(const std::vector<const KeyConsumer*>& takers) {
  std::string s;
  for (const KeyConsumer* k : takers) s += std::string(s.empty() ? "" : ", ") + k->name;
  return s;
}

TEST(KeyConsumers, EveryBindingReachesOneConsumerInEveryContext) {
  const ActionMap map = ActionMap::defaults();
  for (int c = 0; c < static_cast<int>(KeyContext::Count); ++c) {
    const auto context = static_cast<KeyContext>(c);
    for (const Binding& b : everyBinding(map)) {
      const auto takers = consumersOf(b, context, map);
      EXPECT_LE(takers.size(), 1u) << b.text() << " while " << keyContextName(context) << ": " << names(takers);
    }
  }
  // Each action is somebody's, and each of its bindings reaches that consumer where it acts.
  for (int a = 0; a < kActionCount; ++a) {
    const auto action = static_cast<Action>(a);
    bool owned = false;
    for (const KeyConsumer& k : keyConsumers())
      for (Action mine : k.actions)
        if (mine == action) {
          owned = true;
          for (KeyContext c : k.contexts)
            for (const Binding& b : map.slotsOf(action))
              if (!b.empty()) {
                const auto takers = consumersOf(b, c, map);
                EXPECT_TRUE(takers.size() == 1 && takers.front() == &k)
                    << b.text() << " while " << keyContextName(c) << " must reach the " << k.name << ", reaches "
                    << names(takers);
              }
        }
    EXPECT_TRUE(owned) << actionName(action) << " has no consumer";
  }
}

TEST(KeyConsumers, PauseAndTheDevelopersTrafficClockNeverShareAKey) {
  const ActionMap map = ActionMap::defaults();
  const auto takers = consumersOf(Binding::key(Key::P), KeyContext::Driving, map);
  ASSERT_EQ(takers.size(), 1u) << names(takers);
  EXPECT_STREQ(takers.front()->name, "pause button");
  // The traffic clock's key is on no player's control anywhere.
  const Key dev = fixedKey("traffic clock");
  for (int a = 0; a < kActionCount; ++a) {
    for (const Binding& b : map.slotsOf(static_cast<Action>(a)))
      EXPECT_NE(b, Binding::key(dev)) << actionName(static_cast<Action>(a));
  }
  for (const KeyConsumer& k : keyConsumers()) {
    if (std::string(k.name) == "traffic clock" || k.everything) continue;
    for (const Binding& b : k.fixed) EXPECT_NE(b, Binding::key(dev)) << k.name;
  }
}

TEST(KeyConsumers, RebindingOntoAKeyAnotherControlTakesThereClashes) {
  const ActionMap map = ActionMap::defaults();
  struct Case {
    Action action;
    int slot;
    Binding b;
    bool clashes;
  };
  const Case cases[] = {
      {Action::Throttle, 0, Binding::key(Key::I), false},                   // a free key
      {Action::Horn, 1, Binding::key(Key::C), false},                       // moves off the camera: still one consumer
      {Action::FocusUp, 0, Binding::key(Key::E), false},                    // E taps the engine only while driving
      {Action::Horn, 0, Binding::key(Key::E), true},                        // the engine button's key
      {Action::Lights, 0, Binding::key(Key::Z), true},                      // the hazard button's key
      {Action::Camera, 0, Binding::key(Key::F2), true},                     // the developer's traffic clock
      {Action::Horn, 2, Binding::button(PadButton::B), true},               // the back key pauses while driving
      {Action::Pause, 2, Binding::button(PadButton::RightShoulder), true},  // the gear lever's button
      {Action::Throttle, 2, Binding::button(PadButton::Guide), false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(bindingClashes(map, c.action, c.slot, c.b, &why), c.clashes)
        << actionName(c.action) << " " << c.slot << " <- " << c.b.text() << ": " << why;
  }
}

}  // namespace
