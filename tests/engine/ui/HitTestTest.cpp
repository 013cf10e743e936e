/*
 * Checks the order in which UI elements are drawn and which of them answers at a given canvas
 * point. The tests build a small scene, take the draw list from drawnElements and pass it with a
 * point to tapTarget or hitAt. That list holds the elements as they stood at the call, so a test
 * that hides, shows or turns something takes a new one before asking again. Later tests go through
 * tapButton and tapAt, which run the button's listeners, and one checks the scaling between window
 * and canvas.
 */
#include <gtest/gtest.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "tests/support/UiScene.h"

using namespace wh;
using wh::test::UiScene;

namespace {

// The order sorts first, negatives included, and creation breaks ties: "second" shares order 0
// with "back" and follows it because it was made later.
TEST_F(UiScene, DrawsActiveEnabledElementsByOrderThenCreation) {
  element<Image>("back", {0, 0, 800, 480}, 0);
  element<Text>("late", {0, 0, 10, 10}, 5);
  element<Button>("hidden", {0, 0, 10, 10}, 1).gameObject().setActive(false);
  element<Text>("disabled", {0, 0, 10, 10}, 1).setEnabled(false);
  element<Button>("early", {0, 0, 10, 10}, -1);
  element<Text>("second", {0, 0, 10, 10}, 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"early", "back", "second", "late"}));
}

// At x = 120 only "under" (100 to 300) is hit, while at x = 200 "over" (150 to 350) overlaps it
// and wins. The point (50, 50) touches nothing but the clear glass, which is no target itself.
TEST_F(UiScene, TapGoesToTheTopMostControlThroughTextsAndClearImages) {
  Button& under = element<Button>("under", {100, 100, 200, 100});
  Button& over = element<Button>("over", {150, 100, 200, 100});
  element<Text>("label", {100, 100, 300, 100});
  element<Image>("glass", {0, 0, 800, 480}).color.a = 0;
  const auto drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {120, 150}), &under);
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
  drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {50, 50}), &hud);
}

TEST_F(UiScene, ATurnedImageTakesTapsWhereItIsDrawn) {
  Button& under = element<Button>("under", {0, 0, 800, 480});
  // A bar 20 wide and 100 tall about (400, 240); turned a quarter it lies across, 100 wide and 20 tall.
  Image& bar = element<Image>("bar", {390, 190, 20, 100}, 1);
  auto drawn = drawnElements(engine);
  // 40 above the centre is inside the upright bar's half-length of 50, but outside its
  // half-thickness of 10 once it lies across.
  EXPECT_EQ(tapTarget(drawn, {400, 200}), nullptr) << "unturned, the bar shields its own rectangle";
  EXPECT_EQ(tapTarget(drawn, {440, 240}), &under);
  for (float roll : {90.0f, -90.0f}) {
    SCOPED_TRACE(roll);
    bar.transform().setEulerAngles({0, 0, roll});
    drawn = drawnElements(engine);
    EXPECT_EQ(tapTarget(drawn, {400, 200}), &under) << "the bar's unturned end is no longer there";
    EXPECT_EQ(tapTarget(drawn, {440, 240}), nullptr) << "its turned end is";
    EXPECT_EQ(tapTarget(drawn, {360, 245}), nullptr);
    // Lying across, the bar spans y from 230 to 250, so 255 is just past it.
    EXPECT_EQ(tapTarget(drawn, {400, 255}), &under) << "past its turned side";
  }
  // Both quarter turns cover the same rectangle, so only this angle shows which way a roll turns.
  // Each point is about 42 from the centre: within the half-length of 50 along the bar, far beyond
  // the half-width of 10 across it.
  bar.transform().setEulerAngles({0, 0, 45});
  drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {400 - 30, 240 - 30}), nullptr) << "along the diagonal it now lies on";
  EXPECT_EQ(tapTarget(drawn, {400 + 30, 240 - 30}), &under);
  bar.raycastTarget = false;  // a picture only
  EXPECT_EQ(tapTarget(drawnElements(engine), {400 - 30, 240 - 30}), &under);
}

TEST(CanvasMappingTest, FitsTheCanvasCentredWithOneScale) {
  // The smaller of 1600/800 = 2 and 1200/480 = 2.5 is the scale. The canvas then takes 960 of the
  // 1200 rows, leaving a bar of 120 at each end.
  const CanvasMapping wide = CanvasMapping::fit(1600, 1200);  // taller than 5:3: bars above and below
  EXPECT_FLOAT_EQ(wide.scale, 2);
  EXPECT_EQ(wide.toWindow({0, 0}), Vec2(0, 120));
  EXPECT_EQ(wide.toWindow({800, 480}), Vec2(1600, 1080));
  EXPECT_EQ(wide.toCanvas({800, 600}), Vec2(400, 240));
  // A window with no width gives scale 0, and toCanvas must answer the origin instead of dividing
  // by it.
  EXPECT_FLOAT_EQ(CanvasMapping::fit(0, 480).scale, 0);
  EXPECT_EQ(CanvasMapping::fit(0, 480).toCanvas({10, 10}), Vec2(0, 0));
}

}  // namespace

namespace {

// The dialogs of a level are built as a panel of a high order with buttons of the default order on it.
TEST_F(UiScene, WhatSitsOnAPanelDrawsAboveItAndTakesItsTaps) {
  Button& hud = element<Button>("HudButton", {0, 0, 800, 480}, 5);
  Image& panel = element<Image>("PauseDialog", {180, 60, 440, 360}, 50);
  Button& resume = element<Button>("PauseResume", {470, 340, 130, 50}, 10, &panel.gameObject());
  element<Text>("Label", {470, 340, 130, 50}, 11, &resume.gameObject());
  Image& later = element<Image>("NoInternet", {250, 180, 300, 120}, 70);  // another dialog, above both
  later.gameObject().setActive(false);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"HudButton", "PauseDialog", "PauseResume", "Label"}));
  // The button's own order is 10, yet it draws at its panel's 50. By its own number it would fall
  // beneath the panel and never get a tap.
  EXPECT_EQ(drawOrder(resume).order, 50);
  auto drawn = drawnElements(engine);
  EXPECT_EQ(tapTarget(drawn, {535, 365}), &resume);
  const Hit onPanel = hitAt(drawn, {200, 80});
  EXPECT_EQ(onPanel.top, &panel) << "the panel itself still shields the HUD";
  // The HUD button lies under this point too, but a hit stopped by the panel reports no control.
  EXPECT_EQ(onPanel.control, nullptr);
  later.gameObject().setActive(true);
  drawn = drawnElements(engine);
  EXPECT_EQ(hitAt(drawn, {300, 200}).top, &later) << "a dialog of a higher order covers the panel's buttons";
  (void)hud;
}

TEST_F(UiScene, TapButtonGoesThroughTheHitTestAndSaysWhatCoversIt) {
  Image& panel = element<Image>("PauseDialog", {180, 60, 440, 360}, 50);
  Button& resume = element<Button>("PauseResume", {470, 340, 130, 50}, 10, &panel.gameObject());
  int resumed = 0;
  resume.onClick.addListener([&] { ++resumed; });
  // Order 120 beats the 50 that the button takes from its panel, so this image shields it.
  element<Image>("Cover", {0, 0, 800, 480}, 120);
  struct Case {
    const char* name;
    bool tapped;
    std::string problem;
  };
  for (const Case& c : {Case{"PauseResume", false, "covered by Cover"},
                        Case{"NoSuchButton", false, "no active, interactable button named 'NoSuchButton'"}}) {
    const ButtonTap t = tapButton(engine, c.name);
    EXPECT_EQ(t.tapped, c.tapped) << c.name;
    EXPECT_EQ(t.problem, c.problem) << c.name;
  }
  EXPECT_EQ(resumed, 0);
  engine.find("Cover")->setActive(false);
  EXPECT_TRUE(tapButton(engine, "PauseResume").tapped);
  EXPECT_EQ(resumed, 1);
  resume.interactable = false;
  EXPECT_FALSE(tapButton(engine, "PauseResume").tapped);
  // Tapping by position skips the lookup by name, so this shows that the button itself refuses the
  // tap, not just tapButton.
  tapAt(engine, {535, 365});
  EXPECT_EQ(resumed, 1) << "a button that is not interactable ignores a tap";
}

}  // namespace
