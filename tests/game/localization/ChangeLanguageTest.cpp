/*
 * Checks the language button from stored index to label text. On Start the component reads the
 * stored index and selects that language. A press moves the index on, stores it, selects the
 * language and refreshes the labels, while the form with an argument only selects. The index must
 * therefore be stored before the component's first frame, and the tests compare the index, the
 * store, the current language and the labels separately because they can differ.
 */
#include "game/localization/ChangeLanguage.h"

#include <climits>
#include <optional>

#include "engine/PlayerPrefs.h"
#include "game/localization/LanguageNames.h"
#include "game/menu/PlayerPrefsManager.h"
#include "tests/game/localization/LocalizationFixture.h"

using namespace wh;

namespace {

struct ChangeLanguageTest : test::LocalizationFixture {
  // `std::nullopt` leaves the store untouched, which is how a first run looks; the component then
  // opens in English.
  ChangeLanguage& button(std::optional<int> stored) {
    if (stored) PlayerPrefsManager::SetCurrentLanguage(*stored);
    auto& c = engine.createObject("LanguageButton").addComponent<ChangeLanguage>();
    engine.step(0.02);  // Start applies the stored language
    return c;
  }
  int stored() const { return PlayerPrefsManager::GetCurrentLanguage(); }
};

}  // namespace

TEST_F(ChangeLanguageTest, ButtonCyclesTenLanguagesBackToEnglish) {
  Text& play = label("menu.play");
  ChangeLanguage& c = button(std::nullopt);
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(play.text, "Play");

  const char* order[] = {"Chinese", "Spanish", "Arabic",   "German",  "Korean",
                         "French",  "Russian", "Japanese", "Italian", "English"};
  // English is index 0, so the first press gives 1, Chinese. The tenth gives (9 + 1) % 10 = 0,
  // English again.
  for (int press = 0; press < 10; ++press) {
    ASSERT_TRUE(c.callMethod("ChangeCurrentLanguage"));  // as the settings screen's button calls it
    const int want = (press + 1) % 10;
    EXPECT_EQ(loc.currentLanguage(), order[press]);
    EXPECT_EQ(c.CurrentLanguage, want);
    EXPECT_EQ(stored(), want);
    EXPECT_EQ(play.text, shown("menu.play", order[press])) << order[press];
  }
  EXPECT_EQ(engine.log().count("Language should get changed"), 10u);
}

TEST_F(ChangeLanguageTest, OpensInTheStoredLanguageAndStepsOnFromIt) {
  Text& play = label("menu.play");
  ChangeLanguage& c = button(9);
  EXPECT_EQ(loc.currentLanguage(), "Italian");
  EXPECT_EQ(play.text, "Gioca") << "labels catch up with the start-up choice without a refresh";
  EXPECT_EQ(stored(), 9) << "starting stores nothing";
  c.ChangeCurrentLanguage();
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(stored(), 0);
}

TEST_F(ChangeLanguageTest, StepToArabicShapesEveryLabelOnce) {
  Text& a = label("menu.play");
  Text& b = label("settings.language_name");
  Text& d = label("checkpoint.extra_time");
  // Index 2 is one step before Arabic. The log is cleared after Start, so the count at the end
  // covers only the press and the frame after it.
  ChangeLanguage& c = button(2);
  EXPECT_EQ(loc.currentLanguage(), "Spanish");
  engine.log().clear();

  c.ChangeCurrentLanguage();
  EXPECT_EQ(loc.currentLanguage(), "Arabic");
  EXPECT_EQ(stored(), 3);
  EXPECT_EQ(a.text, shown("menu.play", "Arabic"));
  EXPECT_EQ(b.text, shown("settings.language_name", "Arabic"));
  // The expected text is in display order, with joined letter forms: the word's last letter comes
  // first, and the plus sign ends up after the digits.
  EXPECT_EQ(d.text, "\uFE94\uFEF4\uFEE7\uFE8E\uFE9B \u0661\u0665+") << "+15 ثانية with Eastern digits";
  engine.step(0.02);
  // Three labels, three calls. Shaping text that is already shaped would garble it, so the extra
  // frame must add none.
  EXPECT_EQ(engine.log().count("Arabic fixer, Called"), 3u);
}

TEST_F(ChangeLanguageTest, StoredValueOutsideTheTableSelectsNothingUntilItWraps) {
  struct Case {
    int stored;
    int storedAfterPress;
    const char* languageAfterPress;
  } cases[] = {
      {-1, 0, "German"},  // advanced and stored, but no language chosen for it
      {-7, -6, "German"},      {INT_MIN, INT_MIN + 1, "German"}, {10, 0, "English"},  // past Italian: wraps to English
      {INT_MAX, 0, "English"},  // no overflow on a damaged maximum
  };
  // A press adds one to anything below 9, negatives included, and turns 9 or more into 0 without
  // adding. From -1 it stores 0 yet German stays, while from 10 it also stores 0 but English is
  // selected.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored);
    // German is neither the default nor the wrap target, so a language that was left alone can be
    // told from one that was set.
    loc.setCurrentLanguage("German");
    ChangeLanguage& c = button(k.stored);
    EXPECT_EQ(loc.currentLanguage(), "German") << "an index outside 0..9 leaves the language as it was";
    EXPECT_EQ(stored(), k.stored);
    c.ChangeCurrentLanguage();
    EXPECT_EQ(c.CurrentLanguage, k.storedAfterPress);
    EXPECT_EQ(stored(), k.storedAfterPress);
    EXPECT_EQ(loc.currentLanguage(), k.languageAfterPress);
    engine.destroy(c.gameObject());
    engine.step(0.02);
  }
}

TEST_F(ChangeLanguageTest, OneArgumentFormNeitherStoresNorRefreshes) {
  Text& play = label("menu.play");
  ChangeLanguage& c = button(std::nullopt);
  engine.log().clear();
  c.ChangeCurrentLanguage(5);
  EXPECT_EQ(loc.currentLanguage(), "Korean");
  // Nothing was stored beforehand and Start stores nothing, so a key here could only come from
  // this call.
  EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
  EXPECT_EQ(play.text, "Play") << "no refresh inside the call";
  EXPECT_FALSE(engine.log().contains("Language should get changed"));
  // The values just outside 0..9 and the largest int are ignored, leaving Korean from the call
  // with 5.
  for (int bad : {-1, 10, INT_MAX}) {
    c.ChangeCurrentLanguage(bad);
    EXPECT_EQ(loc.currentLanguage(), "Korean");
  }
  for (int i = 0; i < 10; ++i) {
    c.ChangeCurrentLanguage(i);
    EXPECT_EQ(loc.currentLanguage(), kLanguageNames[i]);
  }
}
