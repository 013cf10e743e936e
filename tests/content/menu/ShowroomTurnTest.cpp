// The showroom vehicle turns under a finger drawn across it, in both menus, through the one input feed: upright,
// by the drag's length, and never by a tap or a drag that began on one of the showroom's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/InputFeed.h"
#include "game/menu/MenuControllerBase.h"
#include "game/menu/RotateVehicle.h"
#include "game/vehicle/RoatateCamera.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

using namespace wh;
using K = InputEvent::Kind;

namespace {

struct ShowroomTurnTest : ::testing::TestWithParam<int> {
  Engine engine;
  InputFeed feed{engine};
  Localization& loc = Localization::instance();
  std::vector<Object*> turned;  // what the drag turns: the row of vehicles, or the stand
  ShowroomTurnTest() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    loc.reset();
    EXPECT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    registerGameScenes(engine);
    PlayerPrefs::SetInt("firstTimeUser", 1);
    engine.loadSceneNow(GetParam());
    engine.runFor(2);  // the start cover goes
    for (RoatateCamera* r : engine.findObjectsOfType<RoatateCamera>()) turned.push_back(&r->gameObject());
  }
  ~ShowroomTurnTest() override { loc.reset(); }

  void frame() { engine.step(0.02); }
  void tap(const std::string& button) {
    ASSERT_EQ(feed.feed({.kind = K::Click, .arg = button}), "");
    frame();
  }
  void toShowroom() {
    tap("PlayButton");
    tap("Level1");
    if (GetParam() == SceneIndex::MainMenu1) tap("LevelsPlay");  // this menu's level tile only marks the level
    auto* m = engine.findObjectOfType<MenuControllerBase>();
    ASSERT_TRUE(m && m->vehicleSelectionCanvas->activeInHierarchy());
  }
  // A finger down at `from`, drawn to `to` in `steps` moves a frame apart, and lifted there.
  void drag(Vec2 from, Vec2 to, int steps) {
    feed.feed({.kind = K::Press, .x = from.x, .y = from.y});
    frame();
    for (int i = 1; i <= steps; ++i) {
      const Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      feed.feed({.kind = K::Move, .x = at.x, .y = at.y});
      frame();
    }
    feed.feed({.kind = K::Release, .x = to.x, .y = to.y});
    frame();
  }
  std::vector<Vec3> poses() {
    std::vector<Vec3> out;
    for (Object* o : turned) out.push_back(o->transform().eulerAngles());
    return out;
  }
  // Each turned object's yaw since `before`, less what the showroom's own spin gave it in `frames` frames.
  void expectTurnedBy(const std::vector<Vec3>& before, int frames, float degrees) {
    const float spin = RotateVehicle::kDegreesPerStep * static_cast<float>(engine.time().fixedDeltaTime) *
                       static_cast<float>(frames);
    const std::vector<Vec3> after = poses();
    for (size_t i = 0; i < turned.size(); ++i) {
      SCOPED_TRACE(turned[i]->name());
      const float turn = std::remainder(after[i].y - before[i].y - spin, 360.0f);
      EXPECT_NEAR(turn, degrees, 0.05f);
      // Upright: no pitch nor roll, whatever the finger did up and down.
      EXPECT_NEAR(std::remainder(after[i].x, 360.0f), 0, 0.05f);
      EXPECT_NEAR(std::remainder(after[i].z, 360.0f), 0, 0.05f);
    }
  }
};

TEST_P(ShowroomTurnTest, ADragAcrossTheVehicleTurnsItUpright) {
  ASSERT_FALSE(turned.empty());
  // Dragged on the play screen the vehicles on show stay as they are: no turn area there.
  std::vector<Vec3> before = poses();
  drag({100, 300}, {250, 300}, 4);
  expectTurnedBy(before, 6, 0);

  toShowroom();
  struct Case {
    const char* what;
    Vec2 from, to;
    // 5 degrees per 10 pixels across, as a turntable: to the right, the side facing the camera moves right with
    // the finger and the yaw falls.
    float degrees;
  };
  const Case cases[] = {
      {"to the right", {300, 250}, {420, 250}, -60},
      {"to the left, and down", {500, 200}, {400, 300}, 50},
      {"up only", {400, 300}, {400, 150}, 0},
      {"off the area's edge: the finger still holds it", {600, 250}, {790, 250}, -95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    before = poses();
    drag(c.from, c.to, 5);
    expectTurnedBy(before, 7, c.degrees);
  }
}

TEST_P(ShowroomTurnTest, TheShowroomsButtonsKeepTheirTapsAndTurnNothing) {
  toShowroom();
  tap("ShowroomNext");  // a vehicle not owned: its buy button shows, over the middle of the turn area
  auto* m = engine.findObjectOfType<MenuControllerBase>();
  ASSERT_TRUE(m->buyButton->activeInHierarchy());
  PlayerPrefs::SetInt("Cash", 0);  // the buy button answers with its message, and stays

  std::vector<Vec3> before = poses();
  tap("ShowroomBuy");
  expectTurnedBy(before, 1, 0);
  EXPECT_TRUE(m->displayMessageText->activeInHierarchy()) << "the tap reached the buy button";
  tap("MessageOk");

  // A finger that lands on a button and slides over the vehicle turns nothing, and taps nothing either.
  before = poses();
  drag({400, 430}, {400, 250}, 3);  // from the free-cash button
  drag({50, 290}, {400, 290}, 3);   // from the previous arrow
  expectTurnedBy(before, 10, 0);
  EXPECT_EQ(m->vehicleCounter, 1) << "the arrow was let go off it";
  // And one that lands on the vehicle and is lifted over the buy button turns the vehicle and taps nothing.
  ASSERT_TRUE(m->buyButton->activeInHierarchy());
  before = poses();
  drag({460, 250}, {400, 357}, 3);
  expectTurnedBy(before, 5, 30);
  EXPECT_FALSE(m->displayMessageText->activeInHierarchy());

  before = poses();
  tap("ShowroomBack");
  expectTurnedBy(before, 1, 0);
  EXPECT_FALSE(m->vehicleSelectionCanvas->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Menus, ShowroomTurnTest, ::testing::Values(SceneIndex::MainMenu, SceneIndex::MainMenu1));

}  // namespace
