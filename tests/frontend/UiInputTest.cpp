/*
 * Places UI elements in an engine without a window and checks how they are ordered, hit and
 * operated. The fixture creates the elements, drawnElements lists them from back to front, and
 * that list goes to tapTarget for a single hit or to UiPointer for a press, its moves and its
 * release. The list is taken at one moment, so a test that hides an element takes a new one. The
 * last test needs no engine and checks the arithmetic between window and canvas pixels.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "frontend/UiLayout.h"
#include "frontend/UiPointer.h"

using namespace wh;
using namespace wh::frontend;

namespace {

struct UiScene : ::testing::Test {
  Engine engine;

  template <class T>
  T& element(const std::string& name, UIRect r, int order = 0, Object* parent = nullptr) {
    T& e = engine.createObject(name, parent).addComponent<T>();
    e.rect = r;
    e.order = order;
    return e;
  }
  std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (UIElement* e : drawnElements(engine)) out.push_back(e->gameObject().name());
    return out;
  }
};

// Expected order: -1 first, then the two elements of order 0 as they were created, then 5. Both
// elements of order 1 drop out, one through its inactive object and one through its disabled
// component.
TEST_F(UiScene, DrawsActiveEnabledElementsByOrderThenCreation) {
  element<Image>("back", {0, 0, 800, 480}, 0);
  element<Text>("late", {0, 0, 10, 10}, 5);
  element<Button>("hidden", {0, 0, 10, 10}, 1).gameObject().setActive(false);
  element<Text>("disabled", {0, 0, 10, 10}, 1).setEnabled(false);
  element<Button>("early", {0, 0, 10, 10}, -1);
  element<Text>("second", {0, 0, 10, 10}, 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"early", "back", "second", "late"}));
}

TEST_F(UiScene, TapGoesToTheTopMostControlThroughTextsAndClearImages) {
  Button& under = element<Button>("under", {100, 100, 200, 100});
  Button& over = element<Button>("over", {150, 100, 200, 100});
  element<Text>("label", {100, 100, 300, 100});
  // Alpha 0 is what lets taps pass; the opaque dialog in the next test stops them.
  element<Image>("glass", {0, 0, 800, 480}).color.a = 0;
  const auto drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {120, 150}), &under);
  // Both buttons cover x = 200 at the same order, so the one created later wins.
  EXPECT_EQ(tapTarget(drawn, {200, 150}), &over);
  EXPECT_EQ(tapTarget(drawn, {50, 50}), nullptr);
}

TEST_F(UiScene, VisibleImageShieldsWhatLiesBeneathButLendsTapsToItsButton) {
  Button& hud = element<Button>("hud", {0, 0, 200, 100});
  Image& dialog = element<Image>("dialog", {0, 0, 400, 300}, 1);
  Button& ok = element<Button>("ok", {250, 200, 100, 50}, 1, &dialog.gameObject());
  element<Image>("icon", {260, 210, 30, 30}, 2, &ok.gameObject());
  auto drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {50, 50}), nullptr) << "a dialog lets no tap through to the HUD";
  EXPECT_EQ(tapTarget(drawn, {270, 220}), &ok) << "the icon hands the tap to its button";
  dialog.gameObject().setActive(false);
  // The earlier list was made while the dialog was active.
  drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {50, 50}), &hud);
}

TEST_F(UiScene, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Button& b = element<Button>("b", {100, 100, 100, 50});
  int clicks = 0;
  b.onClick.addListener([&] { ++clicks; });
  UiPointer p;
  auto drawn = drawnElements(engine);
  p.press(drawn, {120, 120});
  EXPECT_EQ(p.pressedButton(), &b);
  p.release(drawn, {130, 125});
  EXPECT_EQ(clicks, 1);
  p.press(drawn, {120, 120});
  p.release(drawn, {500, 400});  // slid off before letting go
  EXPECT_EQ(clicks, 1);
  // The list holds pointers, so a change made after it was taken still counts.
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
  UiPointer p;
  const auto drawn = drawnElements(engine);
  // (150 - 100) / 200 of the range 0 to 10 is 2.5, heard as 3; x = 251 gives 7.55, heard as 8. The
  // release at the end adds no second 10.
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
  UiPointer p;
  const auto drawn = drawnElements(engine);
  // The track runs from y = 100 to 300, so y = 250 is 50 of 200 above the bottom.
  p.press(drawn, {20, 250});
  p.release(drawn, {20, 250});
  EXPECT_NEAR(s.value(), 0.25f, 1e-5);
  // The handle (bottom half at value 0) taken at its middle and lifted by a quarter of the track.
  p.press(drawn, {110, 250});
  // The handle takes 100 of the track's 200 pixels, which leaves 100 to travel; 50 up is therefore
  // 0.5, not 0.25.
  p.move({110, 200});
  p.release(drawn, {110, 200});
  EXPECT_NEAR(sb.value(), 0.5f, 1e-5);
}

// The smaller of 1600 / 800 = 2 and 1200 / 480 = 2.5 is the scale. The canvas then fills 960 of
// the 1200 rows, leaving 120 above and below.
TEST(CanvasMappingTest, FitsTheCanvasCentredWithOneScale) {
  const CanvasMapping wide = CanvasMapping::fit(1600, 1200);  // taller than 5:3: bars above and below
  EXPECT_FLOAT_EQ(wide.scale, 2);
  EXPECT_EQ(wide.toWindow({0, 0}), Vec2(0, 120));
  EXPECT_EQ(wide.toWindow({800, 480}), Vec2(1600, 1080));
  EXPECT_EQ(wide.toCanvas({800, 600}), Vec2(400, 240));
  // A window without width gives scale 0, and toCanvas must answer with the origin instead of
  // dividing by it.
  EXPECT_FLOAT_EQ(CanvasMapping::fit(0, 480).scale, 0);
  EXPECT_EQ(CanvasMapping::fit(0, 480).toCanvas({10, 10}), Vec2(0, 0));
}

}  // namespace
