// Level 1 driven in a real window under a private X server, at the phone's size and at 1280 x 720: the goal's
// chevron shows on the road past the truck's cab, and the screen arrow beside the minimap turns as the truck
// turns. Checked for what matters, never pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "frontend/Pixels.h"
#include "frontend/Window.h"
#include "content/levels/objective/ObjectiveBuilder.h"
#include "game/play/Checkpoint.h"
#include "tests/support/GameWalk.h"
#include "tests/support/ShotColour.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

using wh::test::Rgb;
using wh::test::rgbAt;

namespace {

// A screen wide enough for the 1280 x 720 window.
class GoalPointerWindowTest : public test::DisplayTest {
 protected:
  void SetUp() override {
    xvfb_.emplace("1280x800x24");
    if (xvfb_->display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
    display_.emplace("DISPLAY", xvfb_->display.c_str());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
  }
};

using State = GameControllerScript::GameState;

// The chevron's and the screen arrow's glowing yellow (the road, the sky, the grass and the green gate are not).
bool goalYellow(Rgb c) { return c.r > 200 && c.g > 170 && c.b < 120; }

// Yellow pixels of `shot` in a canvas rectangle, mapped into the window; `keep` picks the canvas points counted.
template <class F>
int yellowIn(const Pixels& shot, const CanvasMapping& m, const UIRect& r, F keep) {
  int n = 0;
  for (float y = r.y; y < r.y + r.h; y += 1 / m.scale)
    for (float x = r.x; x < r.x + r.w; x += 1 / m.scale)
      if (keep(Vec2(x, y)) && goalYellow(rgbAt(shot, m.toWindow({x, y})))) ++n;
  return n;
}
int yellowIn(const Pixels& shot, const CanvasMapping& m, const UIRect& r) {
  return yellowIn(shot, m, r, [](Vec2) { return true; });
}

bool overlap(const UIRect& a, const UIRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void drivingLevel1(int width, int height) {
  test::GameWalk w;
  w.store->setInt("LoadLevel", 1);
  w.engine.loadSceneNow(1);
  w.engine.step(0.02);
  Window window;
  WindowOptions options;
  options.sound = false;
  options.width = width;
  options.height = height;
  ASSERT_TRUE(window.open(w.engine, options)) << window.error();
  window.setPaced(false);
  const CanvasMapping m = CanvasMapping::fit(static_cast<float>(width), static_cast<float>(height));
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      w.engine.step(0.02);
      window.draw(w.engine);
    }
  };
  auto shot = [&](const std::string& name) {
    Pixels p;
    w.engine.step(0.02);
    window.draw(w.engine, &p);
    test::keepShot(p, "goal-" + name + "-" + size);
    return p;
  };
  GameControllerScript* gc = w.level();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(w.runUntil([&] { return gc->currentState == State::isControlSelection; }, 10));
  ASSERT_TRUE(w.tap("ControlButtons"));
  run(0.1);
  ASSERT_TRUE(w.tap("Engine ON/OFF"));
  Input& keys = w.engine.input();
  keys.setKeyHeld(Key::Up, true);
  run(3);

  // The screen arrow is clear of every control of the HUD: each still takes its own tap.
  Object* arrowObject = w.engine.find("GoalScreenArrow");
  ASSERT_TRUE(arrowObject && arrowObject->activeInHierarchy());
  const UIRect arrow = arrowObject->getComponent<Image>()->rect;
  const auto drawn = drawnElements(w.engine);
  ASSERT_TRUE(w.shown("ButtonsTutorial")) << "the first driving tip is up";
  for (UIElement* e : drawn) {
    SCOPED_TRACE(elementName(e));
    // Nor does a tip shown over the HUD while driving hide it.
    if (drawOrder(*e).layer == UILayer::Tip && dynamic_cast<Image*>(e)) {
      EXPECT_FALSE(overlap(e->rect, arrow));
    }
    if (drawOrder(*e).layer == UILayer::Hud && tapTarget(drawn, centre(e->rect)) == e) {
      EXPECT_FALSE(overlap(e->rect, arrow));
    }
  }

  // The arrow's own pixels, as canvas offsets from its middle: yellow with the arrow drawn and not without it
  // (the gates' yellow beams stand in the sky behind it). The same frame is drawn twice.
  Image& picture = *arrowObject->getComponent<Image>();
  const Vec2 mid = centre(arrow);
  auto arrowPixels = [&](const std::string& name) {
    Pixels with, without;
    window.draw(w.engine, &with);
    test::keepShot(with, "goal-" + name + "-" + size);
    picture.setEnabled(false);
    window.draw(w.engine, &without);
    picture.setEnabled(true);
    std::vector<Vec2> out;
    const UIRect around{mid.x - 20, mid.y - 20, 40, 40};  // a turned arrow reaches past its rectangle's corners
    for (float y = around.y; y < around.y + around.h; y += 1 / m.scale)
      for (float x = around.x; x < around.x + around.w; x += 1 / m.scale) {
        const Vec2 p = m.toWindow({x, y});
        if (goalYellow(rgbAt(with, p)) && !goalYellow(rgbAt(without, p))) out.push_back(Vec2(x, y) - mid);
      }
    return out;
  };
  // Where the drawn arrow points, in degrees clockwise from straight up: the turn of the upright arrow picture (a
  // head over the top half, a shaft down the middle third) that covers the most of the drawn pixels.
  const float half = arrow.w / 2;
  auto onUprightArrow = [half](Vec2 p) {
    if (p.y >= 0) return std::fabs(p.x) <= half * 0.36f && p.y <= half;
    return p.y >= -half && std::fabs(p.x) <= p.y + half;
  };
  auto pointsAt = [&](const std::vector<Vec2>& pixels) {
    float best = 0;
    int bestCover = -1;
    for (float a = -180; a < 180; a += 2) {
      const float c = std::cos(glm::radians(a)), s = std::sin(glm::radians(a));
      int cover = 0;
      for (const Vec2& p : pixels) cover += onUprightArrow({c * p.x + s * p.y, -s * p.x + c * p.y}) ? 1 : 0;
      if (cover > bestCover) {
        bestCover = cover;
        best = a;
      }
    }
    return best;
  };
  // Degrees clockwise from straight ahead at which the truck sees the gate it drives to.
  const auto* chain = w.engine.findObjectOfType<Checkpoint>();
  ASSERT_TRUE(chain && !chain->CPArray.empty());
  auto bearing = [&] {
    const Object* truck = w.engine.findWithTag("Player");
    const Object* gate = chain->CPArray[static_cast<size_t>(chain->CPIndex)].get();
    const Vec3 to = gate->transform().position() - truck->transform().position();
    return std::remainder(glm::degrees(std::atan2(to.x, to.z)) - truck->transform().yaw(), 360.0f);
  };

  // Straight on to the first gate: the chevron on the road just past the cab, the arrow pointing up.
  const UIRect pastTheCab{250, 160, 300, 50};
  w.engine.step(0.02);
  const std::vector<Vec2> upright = arrowPixels("ahead");
  EXPECT_GT(upright.size(), 200 * m.scale * m.scale) << "the arrow is drawn";
  EXPECT_NEAR(pointsAt(upright), bearing(), 12) << "straight ahead: the arrow points up";
  Pixels ahead;
  window.draw(w.engine, &ahead);
  const int chevron = yellowIn(ahead, m, pastTheCab);
  EXPECT_GT(chevron, 120 * m.scale * m.scale) << "the chevron on the road past the cab";

  // The same view without the chevron: what was counted was the chevron.
  Object* chevronObject = w.engine.find("GoalArrow");
  ASSERT_NE(chevronObject, nullptr);
  Component* mount = chevronObject->parent()->getComponent<GoalPointerMount>();
  ASSERT_NE(mount, nullptr);
  mount->setEnabled(false);
  chevronObject->setActive(false);
  EXPECT_LT(yellowIn(shot("without"), m, pastTheCab), chevron / 4);
  mount->setEnabled(true);

  // Steering left: the gate swings to the right, and the arrow turns clockwise.
  keys.setKeyHeld(Key::Left, true);
  run(1.5);
  keys.setKeyHeld(Key::Left, false);
  w.engine.step(0.02);
  const float gate = bearing();
  ASSERT_GT(gate, 20) << "the gate lies to the right";
  EXPECT_NEAR(pointsAt(arrowPixels("turned")), gate, 15) << "the arrow turned clockwise towards it";
  keys.setKeyHeld(Key::Up, false);
}

}  // namespace

TEST_F(GoalPointerWindowTest, TheChevronShowsPastTheCabAndTheArrowTurnsWithTheTruck) {
  for (auto [width, height] : {std::pair{800, 480}, std::pair{1280, 720}}) {
    SCOPED_TRACE(width);
    EXPECT_EXIT(
        {
          drivingLevel1(width, height);
          test::exitWithFailures();
        },
        ::testing::ExitedWithCode(0), "");
  }
}
