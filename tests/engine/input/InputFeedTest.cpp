// The one feed: a held control is held by a finger of its own through the hit test (two at once, never one that is
// covered), the wheel scrolls the list under the pointer, pad buttons and axes reach the action map, and only what
// was applied reaches the listener.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"

using namespace wh;
using K = InputEvent::Kind;

namespace {

class Pedal : public HoldControl {
 public:
  bool held = false;
  void setPressed(bool p) override { held = p; }
};

struct InputFeedTest : ::testing::Test {
  Engine engine;
  InputFeed feed{engine};
  std::vector<InputEvent> heard;
  InputFeedTest() {
    feed.setListener([this](const InputEvent& e) { heard.push_back(e); });
  }
  Pedal& pedal(const std::string& name, UIRect r) {
    Object& o = engine.createObject(name);
    o.addComponent<Image>().rect = r;
    return o.addComponent<Pedal>();
  }
};

TEST_F(InputFeedTest, AHoldPressesTheControlThroughTheHitTestWithAFingerOfItsOwn) {
  Pedal& gas = pedal("gas", {690, 400, 100, 70});
  Pedal& left = pedal("left", {10, 400, 100, 70});
  Pedal& brake = pedal("brake", {580, 400, 100, 70});
  Image& dialog = engine.createObject("Dialog").addComponent<Image>();
  dialog.rect = {500, 380, 190, 100};  // over the brake only
  dialog.order = 50;

  feed.feed({.kind = K::HoldDown, .arg = "gas"});
  feed.feed({.kind = K::HoldDown, .arg = "left"});
  feed.feed({.kind = K::HoldDown, .arg = "brake"});
  EXPECT_TRUE(gas.held);
  EXPECT_TRUE(left.held) << "both held at once";
  EXPECT_FALSE(brake.held) << "a covered control is not reached";
  feed.feed({.kind = K::HoldUp, .arg = "gas"});
  EXPECT_FALSE(gas.held);
  EXPECT_TRUE(left.held);
  feed.feed({.kind = K::HoldUp, .arg = "left"});
  EXPECT_FALSE(left.held);

  engine.find("gas")->setActive(false);
  feed.feed({.kind = K::HoldDown, .arg = "gas"});
  EXPECT_FALSE(gas.held) << "a hidden control is not reached";
}

TEST_F(InputFeedTest, TheWheelScrollsTheListUnderThePointerAndPadsReachTheActions) {
  Object& list = engine.createObject("List");
  auto& view = list.addComponent<ScrollView>();
  view.rect = {0, 160, 800, 140};
  Object& content = engine.createObject("Content", &list);
  view.content = &content;
  view.contentWidth = 1600;
  feed.feed({.kind = K::Wheel, .x = 400, .y = 230, .z = -2});
  EXPECT_FLOAT_EQ(view.position(), -2 * Pointer::kWheelStep);
  feed.feed({.kind = K::Wheel, .x = 400, .y = 50, .z = -2});
  EXPECT_FLOAT_EQ(view.position(), -2 * Pointer::kWheelStep) << "not over the list";

  feed.feed({.kind = K::PadAxis, .arg = "righttrigger", .x = 0.9f});
  feed.feed({.kind = K::PadDown, .arg = "start"});
  engine.step(0.02);
  EXPECT_TRUE(engine.input().actionHeld(Action::Throttle));
  EXPECT_TRUE(engine.input().actionHeld(Action::Pause));
  feed.feed({.kind = K::PadUp, .arg = "start"});
  feed.feed({.kind = K::PadAxis, .arg = "righttrigger", .x = 0});
  engine.step(0.02);
  EXPECT_FALSE(engine.input().actionHeld(Action::Throttle));
  EXPECT_FALSE(engine.input().padButton(PadButton::Start));
}

TEST_F(InputFeedTest, OnlyWhatWasAppliedIsHeard) {
  EXPECT_NE(feed.feed({.kind = K::Click, .arg = "Nowhere"}), "");
  EXPECT_NE(feed.feed({.kind = K::PadDown, .arg = "trigger"}), "");
  EXPECT_NE(feed.feed({.kind = K::Key, .arg = "nokey"}), "");
  EXPECT_TRUE(heard.empty());
  bool stepped = false;
  feed.onPadPress(PadButton::RightShoulder, [&] { stepped = true; });
  EXPECT_EQ(feed.feed({.kind = K::PadDown, .arg = "rightshoulder"}), "");
  EXPECT_EQ(feed.feed({.kind = K::Key, .arg = "space"}), "");
  EXPECT_TRUE(stepped);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].arg, "rightshoulder");
  EXPECT_EQ(heard[1].kind, K::Key);
}

}  // namespace
