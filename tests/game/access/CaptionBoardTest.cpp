// Captions, as a player meets them: switched on, the spoken instructions at a level's start show the objective
// in words, a tap on the horn shows "Horn" in the player's language, and the caption never takes a tap meant
// for a button. Switched off (the default), nothing shows.
#include "game/access/CaptionBoard.h"

#include <gtest/gtest.h>

#include "game/PrefKeys.h"
#include "game/access/AccessSettings.h"
#include "tests/support/GameWalk.h"

using namespace wh;
using namespace wh::test;

namespace {

using State = GameControllerScript::GameState;

// A key missing in `lang` gives "", not a failure. Two misses would therefore compare as equal,
// which is why callers check for empty text first where it matters.
std::string phrase(const std::string& key, const std::string& lang) {
  auto t = Localization::instance().phrases().find(key, lang);
  return t ? LocalizedText::shownText(*t, lang) : "";
}

// What one play-through saw. `hornText` and `reachableWithCaption` are filled only if a caption is
// up after the horn tap, so empty there means no caption was seen.
struct Seen {
  bool atStart = false;
  std::string startText, hornText;
  std::string objectiveWords, hornWord;  // what the phrase table says, in the player's language
  std::set<std::string> reachableWithCaption, reachableWithout;
};

// Plays from scene load through the control choice and engine start to the horn, sampling the
// caption on the way. Preferences are written before the scene loads so that the level starts with
// them. The steps use EXPECT because ASSERT needs a void function, so a failed step is reported
// and the walk goes on.
Seen playLevelOne(bool captions, const std::string& language) {
  GameWalk w;
  w.store->setInt(prefs::AccessCaptions.name, captions ? 1 : 0);
  w.store->setInt("Tutorial", 1);
  w.store->setInt("LoadLevel", 1);
  w.store->setInt("firstTimeUser", 1);
  const auto& langs = Localization::instance().phrases().languages();
  // The stored language is a position in the phrase table's own list. A name not in that list
  // would store the list's size.
  w.store->setInt("Language", static_cast<int>(std::find(langs.begin(), langs.end(), language) - langs.begin()));
  Localization::instance().setCurrentLanguage(language);
  w.engine.loadSceneNow(1);
  Seen s;
  s.objectiveWords = phrase("menu2.mission_1", language);
  s.hornWord = phrase("caption.horn", language);
  w.run(0.6);  // the instructions are spoken as the level starts
  s.atStart = w.shown("CaptionText");
  if (Object* t = w.engine.find("CaptionText")) s.startText = t->getComponent<Text>()->text;
  EXPECT_TRUE(w.runUntil([&] { return w.level() && w.level()->currentState == State::isControlSelection; }));
  EXPECT_TRUE(w.tap("ControlButtons"));
  w.run(0.1);
  EXPECT_TRUE(w.tap("Engine ON/OFF"));
  w.run(6);  // the instructions' caption has gone
  // The baseline has to be taken while no caption is up; the set read after the horn is compared
  // with it.
  s.reachableWithout = w.reachableButtons();
  EXPECT_TRUE(w.tap("HornButton"));
  w.run(0.6);
  // With captions off this block is skipped, and the switched-off test relies on `hornText`
  // staying empty.
  if (w.shown("CaptionText")) {
    s.hornText = w.engine.find("CaptionText")->getComponent<Text>()->text;
    s.reachableWithCaption = w.reachableButtons();
  }
  return s;
}

TEST(Captions, SpokenInstructionsAndTheHornAreCaptionedInThePlayersLanguage) {
  for (const std::string lang : {"English", "German", "Arabic"}) {
    SCOPED_TRACE(lang);
    const Seen s = playLevelOne(true, lang);
    EXPECT_TRUE(s.atStart);
    EXPECT_FALSE(s.hornWord.empty());
    EXPECT_EQ(s.startText, s.objectiveWords) << "the instructions say what the objective panel says";
    EXPECT_EQ(s.hornText, s.hornWord);
    // Two empty sets would be equal, so the comparison below needs this check to prove anything.
    EXPECT_FALSE(s.reachableWithout.empty());
    EXPECT_EQ(s.reachableWithCaption, s.reachableWithout) << "the caption covers no button";
  }
}

TEST(Captions, OffByDefaultNothingShows) {
  const Seen s = playLevelOne(false, "English");
  EXPECT_FALSE(s.atStart);
  EXPECT_TRUE(s.hornText.empty());
}

TEST(Captions, OnlySoundsThatCarryMeaningAreCaptioned) {
  // An empty term marks a sound that gets no caption.
  for (auto [clip, term] :
       {std::pair{"horn_low", "caption.horn"}, std::pair{"thunder_roll", "caption.thunder"},
        std::pair{"checkpoint_chime", "caption.checkpoint"}, std::pair{"lion_roar", "caption.animal"},
        std::pair{"instructions_level_7", "caption.instructions"}, std::pair{"background_music", ""},
        std::pair{"button_click", ""}, std::pair{"indicator_tick", ""}})
    EXPECT_EQ(CaptionBoard::captionTerm(clip), term) << clip;
  // No level is loaded here, so the phrase file is read directly, after a reset, for each term.
  for (const char* term : {"caption.horn", "caption.thunder", "caption.checkpoint", "caption.parked",
                           "caption.cheering", "caption.reversing", "caption.animal"}) {
    Localization::instance().reset();
    ASSERT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    for (const std::string& lang : Localization::instance().phrases().languages())
      EXPECT_FALSE(phrase(term, lang).empty()) << term << " in " << lang;
  }
  // The Localization instance outlives the test, so the phrases loaded here are dropped for
  // whatever runs next.
  Localization::instance().reset();
}

}  // namespace
