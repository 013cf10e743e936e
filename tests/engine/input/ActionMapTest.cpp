// The rules of rebinding: a key moves rather than being bound twice, slots take only their kind, and stored
// bindings come back as they were or, when damaged, as the defaults with a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/input/ActionMap.h"
#include "engine/input/BindingCapture.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

TEST(ActionMap, DefaultsDriveWithArrowsOrWasdAndNoTwoActionsShareAnInput) {
  const ActionMap m = ActionMap::defaults();
  EXPECT_EQ(m.binding(Action::Throttle, 0), Binding::key(Key::Up));
  EXPECT_EQ(m.binding(Action::Throttle, 1), Binding::key(Key::W));
  EXPECT_EQ(m.binding(Action::Left, 1), Binding::key(Key::A));
  EXPECT_EQ(m.binding(Action::Back, 2), Binding::button(PadButton::B));
  for (int a = 0; a < kActionCount; ++a)
    for (int s = 0; s < ActionMap::kSlots; ++s) {
      const Binding& b = m.binding(static_cast<Action>(a), s);
      if (b.empty()) continue;
      EXPECT_EQ(m.find(b, actionGroup(static_cast<Action>(a))), (BindingSlot{static_cast<Action>(a), s}))
          << b.text() << " is bound twice";
    }
  // Keys held together while driving: pedal, steering and one extra. None of the default combinations puts three
  // keys on one row of the keyboard, where cheap keyboards ghost.
  auto row = [](Key k) {
    switch (k) {
      case Key::W:
      case Key::E:
      case Key::P: return 1;
      case Key::A:
      case Key::S:
      case Key::D:
      case Key::H:
      case Key::L: return 2;
      case Key::C:
      case Key::B:
      case Key::N: return 3;
      case Key::Space: return 4;
      default: return 10 + static_cast<int>(k);  // arrows and others: their own block
    }
  };
  // With W/A/S/D every extra action has a key of its own that never makes a third on a row.
  for (Action extra : {Action::Handbrake, Action::Horn, Action::Camera, Action::Lights, Action::Pause}) {
    bool clean = false;
    for (int s = 0; s < ActionMap::kFirstPadSlot && !clean; ++s) {
      const Binding& b = m.binding(extra, s);
      if (b.empty()) continue;
      bool ok = true;
      for (Action pedal : {Action::Throttle, Action::Brake})
        for (Action steer : {Action::Left, Action::Right}) {
          const int rows[] = {row(static_cast<Key>(m.binding(pedal, 1).code)),
                              row(static_cast<Key>(m.binding(steer, 1).code)), row(static_cast<Key>(b.code))};
          ok = ok && !(rows[0] == rows[1] && rows[1] == rows[2]);
        }
      clean = ok;
    }
    EXPECT_TRUE(clean) << actionName(extra) << " has no key that W/A/S/D can be held with";
  }
}

TEST(ActionMap, BindingMovesAKeyWithinItsGroupOnly) {
  struct Case {
    const char* what;
    Action action;
    int slot;
    Binding binding;
    std::optional<BindingSlot> movedFrom;
    std::vector<std::pair<BindingSlot, Binding>> after;  // slots and what they hold afterwards
  };
  const Binding none{};
  // clang-format off
  const std::vector<Case> cases = {
      {"a free key just binds", Action::Horn, 1, Binding::key(Key::J), std::nullopt,
       {{{Action::Horn, 0}, Binding::key(Key::H)}, {{Action::Horn, 1}, Binding::key(Key::J)}}},
      {"another driving action's key moves", Action::Horn, 0, Binding::key(Key::C), BindingSlot{Action::Camera, 0},
       {{{Action::Horn, 0}, Binding::key(Key::C)}, {{Action::Camera, 0}, none}}},
      {"a key moves between slots of one action", Action::Throttle, 1, Binding::key(Key::Up),
       BindingSlot{Action::Throttle, 0}, {{{Action::Throttle, 0}, none}, {{Action::Throttle, 1}, Binding::key(Key::Up)}}},
      {"the same key in a menu action stays", Action::Throttle, 0, Binding::key(Key::Return), std::nullopt,
       {{{Action::Throttle, 0}, Binding::key(Key::Return)}, {{Action::Press, 0}, Binding::key(Key::Return)}}},
      {"an axis half moves; the other half stays", Action::Horn, 2, Binding::axis(PadAxis::LeftX, -1),
       BindingSlot{Action::Left, 2},
       {{{Action::Left, 2}, none}, {{Action::Right, 2}, Binding::axis(PadAxis::LeftX, 1)}}},
      {"binding where it already is changes nothing", Action::Brake, 0, Binding::key(Key::Down), std::nullopt,
       {{{Action::Brake, 0}, Binding::key(Key::Down)}}},
      {"a key does not fit a pad slot", Action::Horn, 2, Binding::key(Key::J), std::nullopt,
       {{{Action::Horn, 2}, Binding::button(PadButton::LeftStick)}}},
      {"a pad button does not fit a key slot", Action::Horn, 0, Binding::button(PadButton::Y), std::nullopt,
       {{{Action::Horn, 0}, Binding::key(Key::H)}, {{Action::Lights, 2}, Binding::button(PadButton::Y)}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionMap m = ActionMap::defaults();
    EXPECT_EQ(m.bind(c.action, c.slot, c.binding), c.movedFrom);
    for (const auto& [at, want] : c.after)
      EXPECT_EQ(m.binding(at.action, at.slot), want) << actionName(at.action) << at.slot;
  }
}

TEST(ActionMap, StoredBindingsComeBackAndDamagedOnesFallBackToTheDefault) {
  ActionMap m = ActionMap::defaults();
  m.bind(Action::Throttle, 0, Binding::key(Key::I));
  m.bind(Action::Horn, 0, Binding::key(Key::W));  // taken from the throttle's second slot
  m.bind(Action::Camera, 3, Binding::axis(PadAxis::RightX, 1));
  m.response(PadAxis::LeftX) = {0.3f, 2.0f, true};
  test::MemoryStore store;
  m.save(store);
  EXPECT_EQ(store.getString("Input.Bind.Throttle.0"), "key:i");
  EXPECT_EQ(store.getString("Input.Bind.Throttle.1"), "");
  EXPECT_EQ(store.getString("Input.Bind.Camera.3"), "axis:rightx+");
  EXPECT_FLOAT_EQ(store.getFloat("Input.Axis.LeftX.DeadZone"), 0.3f);
  std::vector<std::string> said;
  ActionMap back;
  back.load(store, [&](const std::string& line) { said.push_back(line); });
  EXPECT_EQ(back, m);
  EXPECT_TRUE(said.empty());

  // Damage of every kind: unknown key, unknown form, a key in a pad slot, a shaping out of range.
  store.setString("Input.Bind.Brake.0", "key:nosuchkey");
  store.setString("Input.Bind.Left.1", "garbage");
  store.setString("Input.Bind.Right.2", "key:d");
  store.setFloat("Input.Axis.LeftY.DeadZone", 5.0f);
  said.clear();
  back.load(store, [&](const std::string& line) { said.push_back(line); });
  const ActionMap d = ActionMap::defaults();
  EXPECT_EQ(back.binding(Action::Brake, 0), d.binding(Action::Brake, 0));
  EXPECT_EQ(back.binding(Action::Left, 1), d.binding(Action::Left, 1));
  EXPECT_EQ(back.binding(Action::Right, 2), d.binding(Action::Right, 2));
  EXPECT_EQ(back.binding(Action::Throttle, 0), Binding::key(Key::I)) << "the sound entries are kept";
  EXPECT_FLOAT_EQ(back.response(PadAxis::LeftY).deadZone, 0.9f);
  ASSERT_EQ(said.size(), 4u);
  EXPECT_NE(said[0].find("Input.Bind.Brake.0"), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("keeping the default"), std::string::npos) << said[0];

  // A hand-edited store that gives one key to two actions: it ends up on one of them only.
  test::MemoryStore twice;
  twice.setString("Input.Bind.Horn.0", "key:x");
  twice.setString("Input.Bind.Lights.0", "key:x");
  said.clear();
  back.load(twice, [&](const std::string& line) { said.push_back(line); });
  EXPECT_EQ(back.binding(Action::Lights, 0), Binding::key(Key::X));
  EXPECT_TRUE(back.binding(Action::Horn, 0).empty());
  EXPECT_EQ(said.size(), 1u);
}

TEST(Binding, TextRoundTripsAndDamageIsRefused) {
  for (const Binding& b :
       {Binding{}, Binding::key(Key::Num7), Binding::key(Key::Escape), Binding::button(PadButton::DpadLeft),
        Binding::axis(PadAxis::TriggerLeft, 1), Binding::axis(PadAxis::LeftY, -1)})
    EXPECT_EQ(Binding::parse(b.text()), b) << b.text();
  for (const char* bad : {"key:", "key:enter", "pad:z", "axis:leftx", "axis:upx+", "w", "key:w:x"})
    EXPECT_FALSE(Binding::parse(bad)) << bad;
  EXPECT_EQ(Binding::key(Key::W).caption(), "W");
  EXPECT_EQ(Binding::axis(PadAxis::LeftX, -1).caption(), "LX-");
  EXPECT_EQ(Binding::button(PadButton::LeftShoulder).caption(), "LB");
  EXPECT_EQ(Binding::axis(PadAxis::TriggerRight, 1).caption(), "RT");
}

// One frame of input: what the frontend fed, made visible as the engine's frame start does.
struct Frame {
  Input in;
  void next() {
    in.endFrame();
    in.beginFrame();
  }
};

TEST(BindingCapture, TakesTheNextFittingPressNotTheOneThatStartedIt) {
  Frame f;
  ActionMap map = ActionMap::defaults();
  BindingCapture cap;
  f.in.pressKey(Key::Return);  // the press on the slot's button
  f.next();
  cap.start(Action::Throttle, 0, f.in);
  EXPECT_FALSE(cap.poll(f.in, map)) << "the press that chose the slot is not taken";
  f.next();
  f.in.setPadButton(PadButton::A, true);  // a pad button does not fit a key slot
  f.next();
  EXPECT_FALSE(cap.poll(f.in, map));
  EXPECT_TRUE(cap.active());
  f.in.pressKey(Key::D);
  f.next();
  EXPECT_EQ(cap.poll(f.in, map), Binding::key(Key::D));
  EXPECT_FALSE(cap.active());
  EXPECT_EQ(cap.movedFrom(), (BindingSlot{Action::Right, 1}));
  EXPECT_EQ(map.binding(Action::Throttle, 0), Binding::key(Key::D));
  EXPECT_TRUE(map.binding(Action::Right, 1).empty());

  // A pad slot: a stick already pushed when the capture starts must be let go before a push counts.
  f.in.setPadAxis(PadAxis::RightY, 0.9f);
  f.next();
  cap.start(Action::Horn, 3, f.in);
  f.next();
  EXPECT_FALSE(cap.poll(f.in, map));
  f.in.setPadAxis(PadAxis::RightY, 0.0f);
  f.next();
  EXPECT_FALSE(cap.poll(f.in, map));
  f.in.setPadAxis(PadAxis::RightY, -0.8f);
  f.next();
  EXPECT_EQ(cap.poll(f.in, map), Binding::axis(PadAxis::RightY, -1));

  // Escape stays the back key: it cancels, binding nothing.
  const ActionMap before = map;
  cap.start(Action::Horn, 0, f.in);
  f.in.pressKey(Key::Escape);
  f.next();
  EXPECT_FALSE(cap.poll(f.in, map));
  EXPECT_FALSE(cap.active());
  EXPECT_EQ(map, before);
}

TEST(InputActions, KeysButtonsAndAxesDriveTheActionsTheyAreBoundTo) {
  Frame f;
  f.in.bindings().bind(Action::Throttle, 0, Binding::key(Key::I));
  f.in.setKeyHeld(Key::I, true);
  f.in.setKeyHeld(Key::Up, true);  // no longer bound to the throttle
  f.next();
  EXPECT_TRUE(f.in.actionHeld(Action::Throttle));
  EXPECT_FLOAT_EQ(f.in.action(Action::Throttle), 1.0f);
  f.in.setKeyHeld(Key::I, false);
  f.next();
  EXPECT_FALSE(f.in.actionHeld(Action::Throttle)) << "Up alone no longer drives";
  EXPECT_FALSE(f.in.actionDown(Action::FocusUp)) << "held, not newly pressed";

  // A stick: shaped by its axis settings, held past half way, newly down once.
  f.in.bindings().response(PadAxis::LeftX) = {0.2f, 1.0f, false};
  f.in.setPadAxis(PadAxis::LeftX, -0.5f);
  f.next();
  EXPECT_NEAR(f.in.action(Action::Left), 0.375f, 1e-5f);
  EXPECT_FALSE(f.in.actionHeld(Action::Left)) << "not yet half way";
  EXPECT_FLOAT_EQ(f.in.action(Action::Right), 0.0f);
  f.in.setPadAxis(PadAxis::LeftX, -0.9f);
  f.next();
  EXPECT_TRUE(f.in.actionDown(Action::Left));
  EXPECT_NEAR(f.in.action(Action::Left), 0.875f, 1e-5f) << "a stick asks for as much as it is pushed";
  f.next();
  EXPECT_TRUE(f.in.actionHeld(Action::Left));
  EXPECT_FALSE(f.in.actionDown(Action::Left));
  f.in.bindings().response(PadAxis::LeftX).invert = true;
  f.next();
  EXPECT_TRUE(f.in.actionHeld(Action::Right)) << "inverted, the stick steers the other way";

  // The back action is the device's back key, whatever it is bound to; a quick tap of a button still counts.
  f.in.bindings().bind(Action::Back, 0, Binding::key(Key::Backspace));
  f.in.pressKey(Key::Backspace);
  f.next();
  EXPECT_TRUE(f.in.getKeyDown(Key::Escape));
  f.in.setPadButton(PadButton::B, true);
  f.in.setPadButton(PadButton::B, false);
  f.next();
  EXPECT_TRUE(f.in.actionDown(Action::Back));
  f.next();
  EXPECT_FALSE(f.in.actionDown(Action::Back));
}

}  // namespace
