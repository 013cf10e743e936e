/*
 * Builds the second main menu in an engine of its own and checks what a player would find there:
 * the named buttons, the phrases behind its texts, the locks on its tiles and the route from the
 * start-up scene. The tests load a scene at once, run it for a frame or longer, then look objects
 * up by name or type. Stored values are set before the load. Localization and `startUpMenu`
 * outlive a single test, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/Tap.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "content/menu/FreeRoamScreen.h"
#include "content/menu/MainMenu1Scene.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UI.h"
#include "game/menu/MainMenuScript1.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// GoogleTest makes a new fixture for every test, so the engine and its memory store start fresh
// and no stored progress carries over; only the localization singleton is shared.
struct MainMenu1SceneTest : ::testing::Test {
  Engine engine;
  Localization& loc = Localization::instance();
  // The reset comes before the load so that the table holds nothing from an earlier test. A failed
  // load is recorded but does not stop the test body, whose phrase lookups would then fail as
  // well.
  MainMenu1SceneTest() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    loc.reset();
    EXPECT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    registerGameScenes(engine);
  }
  ~MainMenu1SceneTest() override { loc.reset(); }
  // Takes the first live object that has both the name and a Button, passing over namesakes
  // without one. Null means there is no such button, so callers check before they dereference.
  Button* button(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name)
        if (auto* b = o->getComponent<Button>()) return b;
    return nullptr;
  }
  /// A tap at the button's centre through the hit test.
  bool press(const std::string& name) { return tapButton(engine, name).tapped; }
};

TEST_F(MainMenu1SceneTest, SecondMenuSitsAtIndex31WithEveryButtonNamedAndEveryPhraseInTheTable) {
  ASSERT_EQ(engine.buildIndexOf("MainMenu1"), SceneIndex::MainMenu1);
  ASSERT_EQ(SceneIndex::MainMenu1, 31);
  engine.loadSceneNow(SceneIndex::MainMenu1);
  engine.step(0.02);

  // Keys are the names of root objects, values the buttons expected somewhere beneath them.
  const std::map<std::string, std::vector<std::string>> screens = {
      {"PlayScreen",
       {"PlayButton", "SettingsButton", "PaintButton", "FreeCashButton", "FacebookButton", "ShareButton",
        "InstagramButton", "TwitterButton"}},
      {"SettingsScreen",
       {"LowQualityButton", "MediumQualityButton", "HighQualityButton", "SoundSwitch", "MusicSwitch", "LanguageButton",
        "SettingsBack"}},
      {"LevelScreen", {"Level1", "Level14", "FreeRoamUnlock", "LevelsBack", "LevelsPlay"}},
      {"ShowroomScreen",
       {"ShowroomPrevious", "ShowroomNext", "ShowroomBuy", "ShowroomBack", "GarageFreeCash", "ShowroomPlay",
        "MessageOk"}},
      {"NoInternetCanvas", {"NoInternetClose"}},
      {"CashAddedEffect", {"CashAddedOk"}},
      {"Ads", {"NoAdsOk"}},
  };
  for (const auto& [screen, names] : screens)
    for (const std::string& name : names) {
      Button* b = button(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->gameObject().root().name(), screen) << name;
    }
  // `button()` stops at its first match, so a second button of the same name would never be
  // reached by these tests.
  std::set<std::string> seen;
  for (Button* b : engine.findObjectsOfType<Button>(true))
    EXPECT_TRUE(seen.insert(b->gameObject().name()).second) << "two buttons named " << b->gameObject().name();
  for (LocalizedText* t : engine.findObjectsOfType<LocalizedText>(true))
    EXPECT_TRUE(loc.phrases().hasKey(t->term)) << t->term << " on " << t->gameObject().name();

  auto* menu = engine.findObjectOfType<MainMenuScript1>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->levelObjects.size(), static_cast<size_t>(kMenu1LevelCount));
  EXPECT_EQ(menu->selectedTextures.size(), menu->levelObjects.size());
  // These fields hold phrase keys, not finished text, so each must resolve in the table.
  for (const std::string& key : menu->missionObjectives) EXPECT_TRUE(loc.phrases().hasKey(key)) << key;
  for (const std::string& key : {menu->lessCashMessage, menu->selectVehicleMessage})
    EXPECT_TRUE(loc.phrases().hasKey(key)) << key;
  ASSERT_EQ(menu->vehicles.size(), 5u);
  for (size_t i = 0; i < menu->vehicles.size(); ++i) {
    // Only the first vehicle is on show when the menu opens.
    EXPECT_EQ(menu->vehicles[i]->activeSelf(), i == 0);
    std::vector<Rigidbody*> bodies;
    menu->vehicles[i]->getComponentsInChildren<Rigidbody>(bodies, true);
    EXPECT_FALSE(bodies.empty());
    for (Rigidbody* b : bodies) EXPECT_TRUE(b->isKinematic) << "nothing holds a model up in the menu";
  }
  EXPECT_EQ(menu->busMaterial.size(), 5u);
  // The last log line is read only when the check fails, and then the log has at least one line.
  // It need not be the line with the error.
  EXPECT_FALSE(engine.log().containsPart("Error in ")) << engine.log().lines().back();
}

TEST_F(MainMenu1SceneTest, LockedTilesTakeNoTapsUntilTheirLevelIsUnlocked) {
  PlayerPrefs::SetInt("FirstTime", 1);
  // With 2 stored, Level3 is the first locked tile.
  PlayerPrefs::SetInt("LevelsCleared", 2);
  engine.loadSceneNow(SceneIndex::MainMenu1);
  engine.step(0.02);
  ASSERT_TRUE(press("PlayButton"));
  engine.step(0.02);
  auto* menu = engine.findObjectOfType<MainMenuScript1>();
  EXPECT_FALSE(button("Level3")->interactable);
  EXPECT_FALSE(press("Level3"));
  ASSERT_TRUE(press("Level1"));
  // The index counts from 0 while the label and the phrase key count from 1: tile Level1 gives
  // index 0, text "1" and "menu2.mission_1".
  EXPECT_EQ(menu->selectedLevel, 0);
  EXPECT_EQ(menu->levelNumberText->text, "1") << "the number beside its localized caption";
  EXPECT_EQ(menu->levelSelectionText->text, *loc.phrases().find("menu2.mission_1", "English"));

  // Free roam: unlocked for good, and its lock stays off on the next visit.
  ASSERT_TRUE(press("FreeRoamUnlock"));
  EXPECT_EQ(PlayerPrefs::GetInt("freeroam"), 1);
  EXPECT_FALSE(menu->lvl11->activeSelf());
  // The second load builds the menu again from the stored "freeroam" value, so the script is
  // looked up anew below; `menu` belongs to the earlier load.
  engine.loadSceneNow(SceneIndex::MainMenu1);
  engine.step(0.02);
  EXPECT_FALSE(engine.findObjectOfType<MainMenuScript1>()->lvl11->activeSelf());
}

// The free-roam tiles carry their levels' names, the English one the level file's own.
TEST_F(MainMenu1SceneTest, BonusTilesAreNamedForTheirLevels) {
  engine.loadSceneNow(SceneIndex::MainMenu1);
  engine.step(0.02);
  for (int n = kFirstBonusLevel; n <= kLastBonusLevel; ++n) {
    Button* tile = button("Bonus" + std::to_string(n));
    ASSERT_NE(tile, nullptr) << n;
    const Object* caption = tile->gameObject().findChild("Caption");
    ASSERT_NE(caption, nullptr) << n;
    const auto* text = caption->getComponent<LocalizedText>();
    ASSERT_NE(text, nullptr) << n;
    // The caption is compared through its key in the English column, so the result does not hang
    // on the language being displayed.
    const auto english = loc.phrases().find(text->term, "English");
    ASSERT_TRUE(english) << text->term;
    EXPECT_EQ(*english, levelName(n)) << "level " << n;
  }
}

TEST_F(MainMenu1SceneTest, TheStartUpSceneOpensTheMenuNamedForIt) {
  // A global that other tests read too. The loop uses only non-fatal checks, so a mismatch still
  // reaches the line that restores it.
  const std::string saved = startUpMenu;
  for (const std::string& name : {std::string("MainMenu1"), std::string("MainMenu")}) {
    startUpMenu = name;
    engine.loadSceneNow(SceneIndex::StartUp);
    engine.runFor(2.6);
    EXPECT_EQ(engine.activeSceneIndex(), engine.buildIndexOf(name)) << name;
  }
  startUpMenu = saved;
}

}  // namespace
