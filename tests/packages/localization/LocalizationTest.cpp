/*
 * Puts labels on a small phrase table and checks the text they show as the language changes,
 * either at once through updateTranslations or at the end of the next frame. Arabic passes through
 * the shaper on its way to the label, and a log line for each shaping lets the tests count how
 * often that happens. Missing texts fall back to English, then to the label's own fallback or the
 * key. The last two tests read the phrase table alone, without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "packages/localization/ArabicShaper.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "packages/localization/PhraseTable.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

// The gaps are deliberate: one phrase has no Arabic or German at all, another has a German entry
// that is empty.
const char* kTable = R"({
  "languages": ["English", "Arabic", "German"],
  "phrases": {
    "menu.play": {"English": "Play", "Arabic": "العب", "German": "Spielen"},
    "only.english": {"English": "Only English"},
    "empty.german": {"English": "Back", "Arabic": "رجوع", "German": ""}
  }
})";

// The localization object is one instance shared by the whole process, so it is reset before and
// after each test; otherwise the language or table of one test would leak into the next.
struct LocalizationTest : ::testing::Test {
  Engine engine;
  Localization& loc = Localization::instance();

  LocalizationTest() {
    engine.setStore(std::make_unique<test::MemoryStore>());
    std::string error;
    auto table = PhraseTable::parse(kTable, error);
    EXPECT_TRUE(table) << error;
    loc.reset();
    loc.setPhrases(std::move(*table));
  }
  ~LocalizationTest() override { loc.reset(); }

  // Builds a text with a localized label beside it. The text starts as "scene text", so a check
  // can tell a label that was never refreshed from one that was. The term is set after the
  // component is added, and the text follows at the next refresh.
  Text& label(const std::string& term, const std::string& fallback = "") {
    Object& o = engine.createObject("label " + term);
    Text& t = o.addComponent<Text>();
    t.text = "scene text";
    auto& l = o.addComponent<LocalizedText>();
    l.term = term;
    l.fallbackText = fallback;
    return t;
  }
};

}  // namespace

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndArabicIsShaped) {
  Text& play = label("menu.play");
  Text& back = label("empty.german");
  Text& hidden = label("menu.play");
  engine.step(0.02);
  EXPECT_EQ(play.text, "Play");
  hidden.gameObject().setActive(false);

  ASSERT_TRUE(loc.setCurrentLanguage("Arabic"));
  // Cleared after the switch and before the refresh, so the count below covers this refresh alone.
  engine.log().clear();
  loc.updateTranslations();
  EXPECT_EQ(play.text, ArabicShaper::shape("العب"));
  EXPECT_NE(play.text, "العب");
  EXPECT_EQ(back.text, ArabicShaper::shape("رجوع"));
  EXPECT_EQ(hidden.text, play.text) << "inactive labels are refreshed too";
  // One shaping per label, not per phrase: two labels show menu.play and one shows empty.german.
  EXPECT_EQ(engine.log().count("Arabic fixer, Called"), 3u);

  // The end of the frame finds nothing stale: no second shaping.
  engine.step(0.02);
  EXPECT_EQ(engine.log().count("Arabic fixer, Called"), 3u);

  ASSERT_TRUE(loc.setCurrentLanguage("German"));
  loc.updateTranslations();
  EXPECT_EQ(play.text, "Spielen");
}

TEST_F(LocalizationTest, ChangeWithoutRefreshReachesLabelsAtTheEndOfTheFrame) {
  Text& play = label("menu.play");
  engine.step(0.02);
  ASSERT_TRUE(loc.setCurrentLanguage("German"));
  // Switching the language leaves the labels as they are until a refresh or the end of a frame.
  EXPECT_EQ(play.text, "Play");
  engine.step(0.02);
  EXPECT_EQ(play.text, "Spielen");

  // A label switched on after the change catches up in the frame it reappears.
  play.gameObject().setActive(false);
  ASSERT_TRUE(loc.setCurrentLanguage("English"));
  engine.step(0.02);
  // The switched-off label misses the end-of-frame refresh and keeps its German text, unlike with
  // updateTranslations, which reaches inactive labels too.
  EXPECT_EQ(play.text, "Spielen");
  play.gameObject().setActive(true);
  engine.step(0.02);
  EXPECT_EQ(play.text, "Play");
}

TEST_F(LocalizationTest, UnknownLanguageKeepsTheCurrentOne) {
  ASSERT_TRUE(loc.setCurrentLanguage("German"));
  EXPECT_FALSE(loc.setCurrentLanguage("Klingon"));
  // An empty name is refused like an unknown one, and neither attempt moves the language away from
  // German.
  EXPECT_FALSE(loc.setCurrentLanguage(""));
  EXPECT_EQ(loc.currentLanguage(), "German");
  EXPECT_TRUE(engine.log().contains("Localization: unknown language \"Klingon\", keeping German"));
}

TEST_F(LocalizationTest, MissingPhraseFallsBackToEnglishThenTheKeyAndIsLogged) {
  Text& only = label("only.english");
  Text& empty = label("empty.german");
  Text& unknown = label("no.such.key");
  Text& ownFallback = label("no.such.key", "بيت");
  ASSERT_TRUE(loc.setCurrentLanguage("Arabic"));
  engine.step(0.02);

  EXPECT_EQ(only.text, "Only English");
  EXPECT_EQ(unknown.text, "no.such.key");
  EXPECT_EQ(ownFallback.text, "بيت") << "a label's own fallback is shown as written, unshaped";
  EXPECT_TRUE(engine.log().contains("Localization: no Arabic text for \"only.english\", showing English"));
  EXPECT_TRUE(engine.log().contains("Localization: no text for \"no.such.key\", showing the key"));
  // Of the four labels, empty.german is the one with an Arabic text; the other three show English,
  // the key and their own fallback.
  EXPECT_EQ(engine.log().count("Arabic fixer, Called"), 1u) << "only the translated label is shaped";

  ASSERT_TRUE(loc.setCurrentLanguage("German"));
  loc.updateTranslations();
  EXPECT_EQ(empty.text, "Back") << "an empty text counts as missing";
  EXPECT_TRUE(engine.log().contains("Localization: no German text for \"empty.german\", showing English"));
}

TEST_F(LocalizationTest, SetTermShowsAtOnceAndLabelWithoutTextIsHarmless) {
  Text& t = label("");
  t.gameObject().getComponent<LocalizedText>()->setTerm("menu.play");
  // No frame has run since the label was made, so setTerm itself must have written the text.
  EXPECT_EQ(t.text, "Play");

  Object& bare = engine.createObject("no text");
  // A label on an object without a Text has nowhere to write; both the frame and the explicit
  // refresh must pass over it.
  bare.addComponent<LocalizedText>().term = "menu.play";
  engine.step(0.02);
  loc.updateTranslations();
  EXPECT_EQ(engine.log().count("Arabic fixer, Called"), 0u);
}

TEST(PhraseTableTest, ReadsTheTableAndRejectsMalformedOnes) {
  std::string error;
  auto table = PhraseTable::parse(kTable, error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->languages(), (std::vector<std::string>{"English", "Arabic", "German"}));
  // Keys come back in the order of the file, not sorted.
  EXPECT_EQ(table->keys(), (std::vector<std::string>{"menu.play", "only.english", "empty.german"}));
  ASSERT_NE(table->find("menu.play", "German"), nullptr);
  EXPECT_EQ(*table->find("menu.play", "German"), "Spielen");
  // The table reports a gap as null and does not fall back itself; showing English instead is the
  // work of Localization.
  EXPECT_EQ(table->find("only.english", "German"), nullptr);
  EXPECT_EQ(table->find("nope", "English"), nullptr);

  // In order: broken syntax, a root that is no object, languages absent, empty or not all strings,
  // phrases absent, a phrase that is no object, a text that is no string.
  const char* bad[] = {
      "{not json",
      "[]",
      R"({"phrases": {}})",
      R"({"languages": [], "phrases": {}})",
      R"({"languages": ["English", 3], "phrases": {}})",
      R"({"languages": ["English"]})",
      R"({"languages": ["English"], "phrases": {"a": "text"}})",
      R"({"languages": ["English"], "phrases": {"a": {"English": 5}}})",
  };
  for (const char* json : bad) {
    // Emptied on each pass, so a message left by the previous table cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(PhraseTable::parse(json, error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
  EXPECT_FALSE(PhraseTable::load("/nonexistent/phrases.json", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(PhraseTableTest, RecordsKeysWrittenTwice) {
  std::string error;
  auto table = PhraseTable::parse(R"({"languages": ["English", "German", "English"], "phrases": {
      "a": {"English": "one", "English": "two"},
      "b": {"English": "x"},
      "a": {"English": "three"}}})",
                                  error);
  ASSERT_TRUE(table) << error;
  // The order counts too: a text repeated inside a phrase, then the repeated phrase, then the
  // repeated language, although languages stand first in the file.
  EXPECT_EQ(table->duplicateKeys(), (std::vector<std::string>{"a [English]", "a", "languages [English]"}));
  // The later phrase replaces the earlier one, and the repeated language is listed once, which
  // leaves English and German.
  EXPECT_EQ(*table->find("a", "English"), "three");
  EXPECT_EQ(table->languages().size(), 2u);
}
