// The one feed: a held control is held by a finger of its own through the hit test (two at once, never one that is
// covered), the wheel scrolls the list under the pointer, pad buttons and axes reach the action map, and only what
// was applied reaches the listener; a drag on a drag area is the frame's "Mouse X" and "Mouse Y".
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/DragArea.h"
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

// Only a press taken by the drag area turns anything: the moves fed before a frame are that frame's axes (right and
// up positive, 10 canvas pixels a unit), gone the frame after; a press on a button over it, a move with nothing
// pressed, or a hidden area feed nothing.
TEST_F(InputFeedTest, ADragOnADragAreaIsTheFramesMouseAxes) {
  Object& screen = engine.createObject("Screen");
  auto& area = engine.createObject("TurnArea", &screen).addComponent<DragArea>();
  area.rect = {100, 100, 600, 300};
  auto& buy = engine.createObject("Buy", &screen).addComponent<Button>();
  buy.rect = {300, 330, 200, 55};
  buy.order = 10;
  const Input& in = engine.input();
  auto axes = [&] { return Vec2(in.getAxis("Mouse X"), in.getAxis("Mouse Y")); };
  struct Gesture {
    const char* what;
    Vec2 from, to;
    bool pressed;
    Vec2 axes;
  };
  const Gesture gestures[] = {
      {"a drag across the area", {200, 200}, {260, 170}, true, {6, 3}},
      {"the same moves without a press", {200, 200}, {260, 170}, false, {0, 0}},
      {"a drag that starts on the button", {400, 350}, {460, 320}, true, {0, 0}},
      {"a drag that starts beside the area", {50, 200}, {110, 170}, true, {0, 0}},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    if (g.pressed) feed.feed({.kind = K::Press, .x = g.from.x, .y = g.from.y});
    const Vec2 mid = (g.from + g.to) * 0.5f;
    feed.feed({.kind = K::Move, .x = mid.x, .y = mid.y});  // two moves before one frame add up
    feed.feed({.kind = K::Move, .x = g.to.x, .y = g.to.y});
    engine.step(0.02);
    EXPECT_NEAR(axes().x, g.axes.x, 1e-4f);
    EXPECT_NEAR(axes().y, g.axes.y, 1e-4f);
    if (g.pressed) feed.feed({.kind = K::Release, .x = g.to.x, .y = g.to.y});
    engine.step(0.02);
    EXPECT_EQ(axes(), Vec2(0)) << "a frame without moves";
  }

  // Moves after the release, or with the area hidden mid-drag, feed nothing.
  feed.feed({.kind = K::Press, .x = 200, .y = 200});
  feed.feed({.kind = K::Release, .x = 220, .y = 200});
  feed.feed({.kind = K::Move, .x = 300, .y = 200});
  engine.step(0.02);
  EXPECT_NEAR(axes().x, 2, 1e-4f) << "only the move up to the release";
  feed.feed({.kind = K::Press, .x = 200, .y = 200});
  screen.setActive(false);
  feed.feed({.kind = K::Move, .x = 300, .y = 200});
  engine.step(0.02);
  EXPECT_EQ(axes(), Vec2(0));
}

}  // namespace
