// The small components of the second menu's screens.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"
#include "game/menu/LoadinIconRotate.h"
#include "game/menu/MultiStageButton.h"
#include "game/menu/Unlockingfreeroam.h"
#include "game/menu/fakeScrollBar.h"
#include "game/menu/toggle_color.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// Each test gets a fresh engine with preferences in memory, so stored values do not pass from one
// test to the next.
struct MainMenuScript1WidgetsTest : ::testing::Test {
  Engine engine;
  MainMenuScript1WidgetsTest() { engine.setStore(std::make_unique<wh::test::MemoryStore>()); }

  // A button image with a MultiStageButton set up before the object wakes, as a scene would have it.
  MultiStageButton& stages(int pictures, bool fromStore, const std::string& key) {
    Object& o = engine.createObject("Switch");
    o.setActive(false);
    auto& img = o.addComponent<Image>();
    img.sprite = makeSprite("as built");
    auto& s = o.addComponent<MultiStageButton>();
    for (int i = 0; i < pictures; ++i) s.spriteList.push_back(makeSprite("picture " + std::to_string(i)));
    s.isUsingPlayerPrefs = fromStore;
    s.playerPrefsKey = key;
    o.setActive(true);
    return s;
  }
  // Names the sprite now on the button's image, which is how the tests tell the pictures apart.
  std::string picture(const MultiStageButton& s) { return s.gameObject().getComponent<Image>()->sprite->name; }
};

TEST_F(MainMenuScript1WidgetsTest, ToggleColorFlipsTintAndAnimatorAndResets) {
  Object& o = engine.createObject("PaintButton");
  auto& img = o.addComponent<Image>();
  auto& anim = o.addComponent<Animator>();
  auto& t = o.addComponent<toggle_color>();
  t.color1 = {1, 0, 0, 1};
  t.color2 = {0, 0, 1, 1};
  // The first press goes to the second colour, and presses then alternate. The reset comes after
  // the third press, when the tint is the second colour; repeating it changes nothing.
  t.modify_color();
  EXPECT_EQ(img.color, t.color2);
  t.modify_color();
  EXPECT_EQ(img.color, t.color1);
  t.modify_color();
  t.reset_color();
  EXPECT_EQ(img.color, t.color1);
  EXPECT_FALSE(t.modifyColor);
  t.reset_color();
  EXPECT_EQ(img.color, t.color1);

  // The animator's flag is flipped on its own, apart from the tint, and also has its own reset,
  // tested after an odd number of presses.
  t.color_change();
  EXPECT_TRUE(anim.GetBool("isChange"));
  t.color_change();
  EXPECT_FALSE(anim.GetBool("isChange"));
  t.color_change();
  t.reset_anim();
  EXPECT_FALSE(anim.GetBool("isChange"));
  EXPECT_FALSE(t.changeColor);

  // Without an animator the press is a missing reference: the engine logs it, the game goes on.
  Object& bare = engine.createObject("Bare");
  bare.addComponent<Image>();
  auto& lone = bare.addComponent<toggle_color>();
  EXPECT_TRUE(lone.callMethod("modify_color"));
  // Called directly, the missing animator reaches the caller as an exception.
  EXPECT_THROW(lone.color_change(), MissingReference);
}

TEST_F(MainMenuScript1WidgetsTest, MultiStageButtonStartsAtTheStoredPictureAndWrapsWithoutWriting) {
  // Stored before the button is made, because the start picture is chosen when the object wakes.
  PlayerPrefs::SetInt("Sound", 2);
  auto& s = stages(3, true, "Sound");
  EXPECT_EQ(s.curSpriteNumber, 2);
  EXPECT_EQ(picture(s), "picture 2");
  // From picture 2 of 3 the next one wraps to 0. The swaps change only the image: the stored
  // number is still 2 at the end.
  s.SpriteSwap();
  EXPECT_EQ(picture(s), "picture 0");
  s.SpriteSwap();
  EXPECT_EQ(picture(s), "picture 1");
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 2);

  auto& plain = stages(2, false, "");
  EXPECT_EQ(picture(plain), "picture 0");
  EXPECT_FALSE(engine.log().contains("DUDE, add the playerPrefs Key"));
}

TEST_F(MainMenuScript1WidgetsTest, MultiStageButtonWithoutKeyOrPictureKeepsItsImage) {
  auto& noKey = stages(3, true, "");
  EXPECT_TRUE(engine.log().contains("DUDE, add the playerPrefs Key"));
  EXPECT_EQ(picture(noKey), "as built");

  // A stored number past the list starts at the first picture instead of reading past the end.
  PlayerPrefs::SetInt("Stage", 7);
  auto& past = stages(3, true, "Stage");
  EXPECT_EQ(past.curSpriteNumber, 0);
  EXPECT_EQ(picture(past), "picture 0");
  auto& empty = stages(0, false, "");
  // With no pictures at all a swap must do nothing, as there is no index to wrap to.
  empty.SpriteSwap();
  EXPECT_EQ(picture(empty), "as built");
}

TEST_F(MainMenuScript1WidgetsTest, UnlockingWritesOneUnderItsKey) {
  auto& u = engine.createObject("Unlock").addComponent<Unlockingfreeroam>();
  u.unlock = "freeroam";
  // A key that was never written reads as 0, so 1 marks the unlocking.
  EXPECT_EQ(PlayerPrefs::GetInt("freeroam"), 0);
  EXPECT_TRUE(u.callMethod("UnLocking"));
  EXPECT_EQ(PlayerPrefs::GetInt("freeroam"), 1);
}

TEST_F(MainMenuScript1WidgetsTest, FakeScrollBarHasATinyHandle) {
  Object& o = engine.createObject("Bar");
  o.setActive(false);
  auto& bar = o.addComponent<Scrollbar>();
  o.addComponent<fakeScrollBar>();
  // The object is still inactive, so the new component has not woken and the scrollbar keeps its
  // own size; activation then shrinks the handle to 0.05.
  EXPECT_FLOAT_EQ(bar.size, 0.2f);
  o.setActive(true);
  EXPECT_FLOAT_EQ(bar.size, 0.05f);
}

TEST_F(MainMenuScript1WidgetsTest, LoadingIconTurnsFiftyDegreesASecondBackwardsInGameTime) {
  Object& icon = engine.createObject("Icon");
  icon.addComponent<LoadinIconRotate>();
  // One second at -50 degrees gives -50, which reads as 310 because angles are reported from 0 to
  // 360.
  engine.runFor(1.0, 0.02);
  EXPECT_NEAR(icon.transform().localEulerAngles().z, 310, 0.05);
  // Half a second more takes off 25 degrees. The longer frame of 0.05 s shows that the turn
  // depends on time and not on the number of frames.
  engine.runFor(0.5, 0.05);
  EXPECT_NEAR(icon.transform().localEulerAngles().z, 285, 0.05);
  // With game time stopped, the icon has to stand still.
  engine.time().timeScale = 0;
  engine.runFor(1.0, 0.02);
  EXPECT_NEAR(icon.transform().localEulerAngles().z, 285, 0.05);
  EXPECT_NEAR(icon.transform().localEulerAngles().x, 0, 1e-3);
}

}  // namespace
