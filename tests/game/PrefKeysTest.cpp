// The catalogue of stored settings: one declaration per stored name, old saves' values of another kind read as
// what they meant (and said once per run), and the sound model over "Sound"/"SoundVolume".
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"
#include "tests/support/MemoryStore.h"

using namespace wh;

namespace {

struct PrefKeysTest : ::testing::Test {
  Engine engine;
  test::MemoryStore* store = nullptr;
  void SetUp() override {
    auto s = std::make_unique<test::MemoryStore>();
    store = s.get();
    engine.setStore(std::move(s));
  }
  // What an older game (or a player's editor) left under a key.
  using Old = std::variant<std::monostate, int, float, std::string>;
  void leave(const char* key, const Old& v) {
    store->deleteKey(key);
    if (auto* i = std::get_if<int>(&v)) store->setInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) store->setFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&v)) store->setString(key, *s);
  }
  size_t conversionLines(const std::string& key) {
    size_t n = 0;
    for (const auto& l : engine.log().lines()) n += l.rfind("Stored setting \"" + key + "\"", 0) == 0;
    return n;
  }
};

TEST_F(PrefKeysTest, EveryStoredNameIsDeclaredOnce) {
  std::set<std::string> names;
  auto add = [&](const char* n) { EXPECT_TRUE(names.insert(n).second) << n << " is declared twice"; };
  for (const auto* k : prefs::intKeys()) add(k->name);
  for (const auto* k : prefs::floatKeys()) add(k->name);
  for (const auto* k : prefs::textKeys()) add(k->name);
  // The names players' saves hold today.
  for (const char* kept : {"Sound", "Music", "LevelsCleared", "Cash", "Score", "SelectedVehicle", "LoadLevel",
                           "FirstTime", "firstTimeUser", "adss_clear", "Finished", "Graphics", "wildhaul.ghost"})
    EXPECT_TRUE(names.count(kept)) << kept;
  EXPECT_EQ(prefs::VehicleOwned.name(3), "Vehicle 3");
  EXPECT_EQ(prefs::BestSplits.name(12), "wildhaul.bestSplits.12");
  EXPECT_EQ(prefs::EngineTopSpeed.name(1), "Vehicle_1_Engine__Top_Speed_");
  EXPECT_EQ(prefs::ModificationUnlocked.at("2_Paint_3").name, "Vehicle_2_Paint_3");
}

// An old save's "Sound" (or "Music"): a whole number was the switch (0 on, anything else off), a decimal the
// menu slider's volume (the switch untouched, so on), a text "FALSE" off.
TEST_F(PrefKeysTest, OldSoundValuesOfEveryKindMeanWhatTheyMeant) {
  struct Case {
    const char* what;
    Old stored;
    bool on;
    float volume;
    bool said;  // a value of another kind was read
  };
  const Case cases[] = {
      {"absent", Old{}, true, 1.0f, false},
      {"int 0 (on)", Old{0}, true, 1.0f, false},
      {"int 1 (off)", Old{1}, false, 1.0f, false},
      {"float 0 (slider at the bottom)", Old{0.0f}, true, 0.0f, true},
      {"float 0.7", Old{0.7f}, true, 0.7f, true},
      {"float 1", Old{1.0f}, true, 1.0f, true},
      {"text FALSE", Old{std::string("FALSE")}, false, 1.0f, true},
      {"text TRUE", Old{std::string("TRUE")}, true, 1.0f, true},
      {"empty text", Old{std::string()}, true, 1.0f, true},
  };
  for (const Case& c : cases) {
    for (const auto& [key, setting] : {std::pair{"Sound", &kSound}, std::pair{"Music", &kMusic}}) {
      SCOPED_TRACE(std::string(key) + ", " + c.what);
      Engine run;  // a run of its own: each one says its conversions afresh
      auto s = std::make_unique<test::MemoryStore>();
      test::MemoryStore& save = *s;
      run.setStore(std::move(s));
      if (auto* i = std::get_if<int>(&c.stored)) save.setInt(key, *i);
      if (auto* f = std::get_if<float>(&c.stored)) save.setFloat(key, *f);
      if (auto* t = std::get_if<std::string>(&c.stored)) save.setString(key, *t);
      EXPECT_EQ(setting->on(), c.on);
      EXPECT_FLOAT_EQ(setting->volume(), c.volume);
      EXPECT_FLOAT_EQ(setting->heard(), c.on ? c.volume : 0.0f);
      EXPECT_EQ(setting->status(), c.on ? 0 : 1);
      EXPECT_EQ(run.log().containsPart("Stored setting \"" + std::string(key) + "\""), c.said);
    }
  }
}

TEST_F(PrefKeysTest, AConversionIsSaidOncePerKeyPerRunInPlainWords) {
  store->setFloat("Sound", 0.7f);
  store->setString("Music", "FALSE");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(prefs::Sound.get(), 0);
    EXPECT_EQ(prefs::Music.get(), 1);
  }
  EXPECT_EQ(conversionLines("Sound"), 1u);
  EXPECT_EQ(conversionLines("Music"), 1u);
  EXPECT_TRUE(engine.log().contains(
      "Stored setting \"Sound\" holds a decimal number (0.7) where the game keeps a whole number; read as 0"));
  EXPECT_TRUE(engine.log().contains(
      "Stored setting \"Music\" holds a text (\"FALSE\") where the game keeps a whole number; read as 1"));
  // A second run (another engine over the same save) says it again, once.
  {
    Engine next;
    auto s = std::make_unique<test::MemoryStore>();
    s->setFloat("Sound", 0.7f);
    next.setStore(std::move(s));
    prefs::Sound.get();
    prefs::Sound.get();
    EXPECT_EQ(
        next.log().count(
            "Stored setting \"Sound\" holds a decimal number (0.7) where the game keeps a whole number; read as 0"),
        1u);
  }
}

// A value of the right kind but out of range (hand-edited, damaged) is read as stored, for its reader to judge,
// and said once per key per run; one in range says nothing.
TEST_F(PrefKeysTest, AValueOutsideItsRangeIsReadAsStoredAndSaidOnce) {
  struct Case {
    const char* key;
    int stored;
    bool said;
  };
  for (const Case& c : {Case{"LevelsCleared", 500, true}, Case{"Language", 12, true}, Case{"SelectedVehicle", -1, true},
                        Case{"Access.TextSize", 400, true}, Case{"Kit.Aids", 1, false}}) {
    SCOPED_TRACE(c.key);
    leave(c.key, c.stored);
    const prefs::IntKey& key = c.key == std::string("LevelsCleared")     ? prefs::LevelsCleared
                               : c.key == std::string("Language")        ? prefs::Language
                               : c.key == std::string("SelectedVehicle") ? prefs::SelectedVehicle
                               : c.key == std::string("Access.TextSize") ? prefs::AccessTextSize
                                                                         : prefs::KitAids;
    EXPECT_EQ(key.get(), c.stored);
    EXPECT_EQ(key.get(), c.stored);
    size_t said = 0;
    for (const auto& l : engine.log().lines())
      said += l.rfind("Stored setting \"" + std::string(c.key) + "\" holds", 0) == 0;
    EXPECT_EQ(said, c.said ? 1u : 0u);
  }
}

TEST_F(PrefKeysTest, OtherKeysReadOtherKindsByTheGeneralRule) {
  struct Case {
    const char* what;
    Old stored;
    int asInt;      // read through "LevelsCleared" (0 to 99)
    float asFloat;  // read through "Graphics" (0 to 2)
  };
  const Case cases[] = {
      {"a whole number", Old{2}, 2, 2.0f},
      {"a decimal", Old{1.0f}, 1, 1.0f},
      {"a decimal rounds", Old{2.6f}, 3, 2.6f},
      {"a text holding a number", Old{std::string("2")}, 2, 2.0f},
      {"a text that is no number", Old{std::string("lots")}, 0, 0.0f},
      {"out of range", Old{-5}, -5, 0.0f},  // a whole number under a whole-number key is returned as stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leave("LevelsCleared", c.stored);
    leave("Graphics", c.stored);
    EXPECT_EQ(prefs::LevelsCleared.get(), c.asInt);
    EXPECT_FLOAT_EQ(prefs::Graphics.get(), c.asFloat);
  }
  store->setInt("Banner", 12);
  EXPECT_EQ(prefs::Banner.get(), "12");
  EXPECT_EQ(prefs::Banner.get(), "12");
  EXPECT_EQ(conversionLines("Banner"), 1u);
}

TEST_F(PrefKeysTest, TheSwitchKeepsTheSlidersVolumeAndOnBringsItBack) {
  // An old save: the slider's 0.4 under "Sound" itself; the first switch must not lose it.
  store->setFloat("Sound", 0.4f);
  EXPECT_EQ(kSound.toggle(), 1);
  EXPECT_EQ(store->kindOf("Sound"), StoreKind::Int);
  EXPECT_EQ(store->getInt("Sound"), 1);
  EXPECT_FLOAT_EQ(kSound.heard(), 0.0f);
  EXPECT_FLOAT_EQ(kSound.volume(), 0.4f);
  EXPECT_EQ(kSound.toggle(), 0);
  EXPECT_FLOAT_EQ(kSound.heard(), 0.4f);
  EXPECT_FLOAT_EQ(store->getFloat("SoundVolume"), 0.4f);
  // The slider moves the volume and leaves the switch where it is.
  kSound.setOn(false);
  kSound.setVolume(0.9f);
  EXPECT_FALSE(kSound.on());
  EXPECT_FLOAT_EQ(kSound.heard(), 0.0f);
  kSound.setOn(true);
  EXPECT_FLOAT_EQ(kSound.heard(), 0.9f);
  kSound.setVolume(3.0f);
  EXPECT_FLOAT_EQ(kSound.volume(), 1.0f) << "kept within 0..1";
  // The slider over an old decimal switch turns it into the whole number it meant.
  store->deleteAll();
  store->setFloat("Music", 0.3f);
  kMusic.setVolume(0.5f);
  EXPECT_EQ(store->kindOf("Music"), StoreKind::Int);
  EXPECT_EQ(store->getInt("Music"), 0);
  EXPECT_FLOAT_EQ(kMusic.heard(), 0.5f);
}

TEST_F(PrefKeysTest, AConfiguredKeyReadsThroughItsDeclarationWhenThereIsOne) {
  store->setFloat("Sound", 0.6f);  // an old save: sound on
  EXPECT_EQ(prefs::configuredInt("Sound").get(), 0) << "the picture of 'on', not a rounded volume";
  store->setInt("someSceneKey", 2);
  EXPECT_EQ(prefs::configuredInt("someSceneKey").get(), 2);
  prefs::configuredInt("freeroam").set(1);
  EXPECT_EQ(prefs::Freeroam.get(), 1);
}

}  // namespace
