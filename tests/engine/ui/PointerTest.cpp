/*
 * Plays presses, moves, releases and wheel turns through a pointer and checks what buttons,
 * sliders, scrollbars and a scrolling list make of them. Press and release are given the drawn
 * elements to find what lies under the point, while a move takes only a position and acts on what
 * the press took hold of. The list cases share a scene whose entries record the last tap and the
 * last refused tap.
 */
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
  // The press gives 50/200 of 10 = 2.5, rounded to 3; the move to 251 gives 7.55, rounded to 8;
  // 900 clamps to 10. The release at the same spot adds no further event.
  EXPECT_EQ(heard, (std::vector<float>{3, 8, 10}));
  EXPECT_FLOAT_EQ(s.value(), 10);
}

TEST_F(UiScene, UprightSliderAndScrollbarCountFromTheBottom) {
  Slider& s = element<Slider>("upright", {10, 100, 20, 200});
  Scrollbar& sb = element<Scrollbar>("bar", {100, 100, 20, 200});
  sb.size = 0.5f;
  Pointer p;
  const auto drawn = drawnElements(engine);
  // The track runs from y 100 to 300 and counts upwards, so y 250 is (300 - 250) / 200 = 0.25.
  p.press(drawn, {20, 250});
  p.release(drawn, {20, 250});
  EXPECT_NEAR(s.value(), 0.25f, 1e-5);
  // The handle (bottom half at value 0) taken at its middle and lifted by a quarter of the track.
  p.press(drawn, {110, 250});
  // A handle of half the track is 100 px high and leaves 100 px of travel, so lifting it by 50 px
  // gives 0.5, not 0.25.
  p.move({110, 200});
  p.release(drawn, {110, 200});
  EXPECT_NEAR(sb.value(), 0.5f, 1e-5);
}

}  // namespace

namespace {

// Twenty entries 100 px apart in a window 400 px wide.
struct ListScene : UiScene {
  Object& content = engine.createObject("Content");
  ScrollView& view = engine.createObject("List").addComponent<ScrollView>();
  std::vector<Button*> entries;
  // Both start at -1 because 0 is a real entry index.
  int tapped = -1, refused = -1;
  ListScene() {
    view.rect = {0, 100, 400, 100};
    view.content = &content;
    view.contentWidth = 2000;
    view.order = 5;
    element<Image>("Backdrop", {0, 0, 800, 480}, -1);
    for (int i = 0; i < 20; ++i) {
      Button& b = element<Button>("Entry" + std::to_string(i), {10.0f + 100.0f * i, 110, 80, 80}, 10, &content);
      b.onClick.addListener([this, i] { tapped = i; });
      b.onLockedTap.addListener([this, i] { refused = i; });
      entries.push_back(&b);
    }
  }
};

TEST_F(ListScene, ADragScrollsWithinTheContentAndTapsNothing) {
  Pointer p;
  p.press(drawnElements(engine), {350, 150});
  p.move({345, 150});  // within the slop: still a tap
  EXPECT_EQ(view.position(), 0);
  // The whole distance from the press counts, 50 - 350 = -300, with the slop not taken off. Entry
  // 3, pressed at 310 to 390, now spans 10 to 90 and is still under the finger, so only the scroll
  // keeps the release from tapping it.
  p.move({50, 150});
  EXPECT_EQ(view.position(), -300);
  p.release(drawnElements(engine), {50, 150});
  EXPECT_EQ(tapped, -1) << "a scroll is not a tap";
  p.press(drawnElements(engine), {350, 150});
  p.move({-5000 + 350.0f, 150});
  p.release(drawnElements(engine), {-5000 + 350.0f, 150});
  EXPECT_EQ(view.position(), view.lowest());
  // The lowest position is the window width less the content width, 400 - 2000, where the last
  // entry is fully in view.
  EXPECT_EQ(view.lowest(), -1600);
  p.wheel(drawnElements(engine), {200, 150}, 2);
  EXPECT_EQ(view.position(), -1600 + 2 * Pointer::kWheelStep);
  p.wheel(drawnElements(engine), {200, 400}, 2);  // outside the list's window
  EXPECT_EQ(view.position(), -1600 + 2 * Pointer::kWheelStep);
}

TEST_F(ListScene, ATapOnALockedEntryTellsItAndOnAnOpenOneTapsIt) {
  entries[1]->interactable = false;
  tapAt(engine, {150, 150});
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(tapped, -1);
  tapAt(engine, {50, 150});
  EXPECT_EQ(tapped, 0);
  // The rectangle is in content coordinates and ends at 1990, so the position becomes 400 - 1990 =
  // -1590, just enough to show it and 10 short of the lowest.
  view.reveal({1910, 110, 80, 80});
  EXPECT_EQ(view.position(), -1590) << "revealing the last entry brings its right edge into the window";
}

}  // namespace
