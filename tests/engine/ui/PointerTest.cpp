#include <gtest/gtest.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "tests/support/UiScene.h"

using namespace wh;
using wh::test::UiScene;

namespace {

TEST_F(UiScene, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Button& b = element<Button>("b", {100, 100, 100, 50});
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  Pointer p;
  auto drawn = drawnElements(engine);
  p.press(drawn, {120, 120});
  EXPECT_EQ(p.pressedButton(), &b);
  p.release(drawn, {130, 125});
  EXPECT_EQ(clicks, 1);
  p.press(drawn, {120, 120});
  p.release(drawn, {500, 400});  // slid off before letting go
  EXPECT_EQ(clicks, 1);
  b.interactable = false;
  p.press(drawn, {120, 120});
  p.release(drawn, {120, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, SliderFollowsTheDragWithinItsRange) {
  Slider& s = element<Slider>("volume", {100, 100, 200, 20});
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  std::vector<float> heard;
  s.onValueChanged.addListener([&](float v) { heard.push_back(v); });
  Pointer p;
  const auto drawn = drawnElements(engine);
  p.press(drawn, {150, 110});  // a quarter along
  p.move({251, 300});          // off the slider vertically still drags
  p.move({900, 110});          // past the end clamps
  p.release(drawn, {900, 110});
  p.move({100, 110});  // after the release nothing moves
  EXPECT_EQ(heard, (std::vector<float>{3, 8, 10}));
  EXPECT_FLOAT_EQ(s.value(), 10);
}

TEST_F(UiScene, UprightSliderAndScrollbarCountFromTheBottom) {
  Slider& s = element<Slider>("upright", {10, 100, 20, 200});
  Scrollbar& sb = element<Scrollbar>("bar", {100, 100, 20, 200});
  sb.size = 0.5f;
  Pointer p;
  const auto drawn = drawnElements(engine);
  p.press(drawn, {20, 250});
  p.release(drawn, {20, 250});
  EXPECT_NEAR(s.value(), 0.25f, 1e-5);
  // The handle (bottom half at value 0) taken at its middle and lifted by a quarter of the track.
  p.press(drawn, {110, 250});
  p.move({110, 200});
  p.release(drawn, {110, 200});
  EXPECT_NEAR(sb.value(), 0.5f, 1e-5);
}

}  // namespace
