// The text size as the window draws it: at 150 % a German button caption too long for one line is drawn larger,
// in two lines, inside its button; at the usual size it is drawn as before, on one line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "frontend/Window.h"
#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;
using TextSizeDisplayTest = wh::test::DisplayTest;

namespace {

constexpr UIRect kButton{200, 150, 400, 110};

// Rows of the shot that carry the label's dark ink, and the ink's horizontal extent, in canvas pixels (the
// window is 800 x 480, so one pixel each).
struct Ink {
  std::vector<bool> rows = std::vector<bool>(480, false);
  int left = 800, right = -1, top = 480, bottom = -1;
  int bands() const {
    int n = 0;
    for (size_t y = 1; y < rows.size(); ++y) n += rows[y] && !rows[y - 1];
    return n;
  }
};

Ink inkOf(const Pixels& p) {
  Ink ink;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint32_t v = p.at(x, y);
      const int r = int(v >> 24), g = int((v >> 16) & 0xFF), b = int((v >> 8) & 0xFF);
      if (r < 60 && g < 60 && b > 120 && b < 200 && r + 40 < b) {  // the label's dark blue, on the light face
        ink.rows[static_cast<size_t>(y)] = true;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  return ink;
}

Ink drawAt(int percent) {
  Engine engine;
  engine.setStore(std::make_unique<test::MemoryStore>());
  engine.store().setInt(prefs::AccessTextSize.name, percent);
  engine.createObject("Camera").addComponent<Camera>();
  Button& button = engine.createObject("Long").addComponent<Button>();
  button.rect = kButton;
  Text& label = engine.createObject("Label", &button.gameObject()).addComponent<Text>();
  label.rect = kButton;
  label.text = "Markierungsfarben Barrierefreiheit";
  label.color = {0.1f, 0.1f, 0.6f, 1};
  label.fontSize = 30;
  Window window;
  WindowOptions options;
  options.sound = false;
  EXPECT_TRUE(window.open(engine, options)) << window.error();
  engine.step(0.02);
  Pixels shot;
  window.draw(engine, &shot);  // the first frame bakes the label's characters
  window.draw(engine, &shot);
  if (const char* dir = std::getenv("WILDHAUL_SCREENSHOT_DIR")) {
    std::string error;
    writePng(std::string(dir) + "/text_size_" + std::to_string(percent) + ".png", shot, error);
  }
  window.close();
  return inkOf(shot);
}

void checkBothSizes() {
  const Ink usual = drawAt(100);
  const Ink large = drawAt(150);
  // Too long for the button on one line: broken at its space at either size, never past the button's sides.
  EXPECT_EQ(usual.bands(), 2) << "two lines at the usual size";
  EXPECT_GE(usual.left, static_cast<int>(kButton.x));
  EXPECT_LE(usual.right, static_cast<int>(kButton.x + kButton.w));
  EXPECT_EQ(large.bands(), 2) << "two lines at 150 %";
  EXPECT_GE(large.left, static_cast<int>(kButton.x));
  EXPECT_LE(large.right, static_cast<int>(kButton.x + kButton.w));
  EXPECT_GE(large.top, static_cast<int>(kButton.y));
  EXPECT_LE(large.bottom, static_cast<int>(kButton.y + kButton.h));
  EXPECT_GT(large.bottom - large.top, usual.bottom - usual.top) << "each line is drawn larger than the usual one";
}

TEST_F(TextSizeDisplayTest, TheLargestSizeWrapsALongCaptionInsideItsButton) {
  // In a child process, as the window tests: the GL driver holds memory until the process ends.
  EXPECT_EXIT(
      {
        checkBothSizes();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
