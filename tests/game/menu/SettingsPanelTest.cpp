// The settings screen: volumes, graphics quality, the sound and music switches and the language button.
#include <string>
#include <vector>

#include "packages/localization/LocalizedText.h"
#include "packages/localization/Utf8.h"
#include "tests/game/menu/MenuFixture.h"

using namespace wh;
using namespace wh::test;

namespace {

struct SettingsPanelTest : MenuFixture {
  // Loads the menu scene afresh on every call, so a test can loop over stored values that are read
  // at opening. A reference from an earlier call is no longer valid after the next one.
  MainMenuScript& openSettings() {
    MainMenuScript& m = openAndWait();
    EXPECT_TRUE(click("SettingsButton"));
    EXPECT_EQ(m.currentState, Screen::SettingsScreen);
    return m;
  }
};

// The stored number and the slider use different scales: 0, 1 and 2 sit at 0, 0.5 and 1. The back
// button turns the slider into a quality again and stores that.
TEST_F(SettingsPanelTest, TheStoredQualityPlacesTheSliderAndTheBackButtonAppliesIt) {
  struct Case {
    float stored, slider;
    int quality;
  };
  // 1.5 matches none of the three stored qualities, so the slider goes to 0, and the back button
  // then overwrites the 1.5 with 0.
  for (const Case& c : {Case{1.0f, 0.5f, 1}, Case{2.0f, 1.0f, 2}, Case{0.0f, 0.0f, 0}, Case{1.5f, 0.0f, 0}}) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetFloat("Graphics", c.stored);
    // No case expects 5, so a back button that applied nothing would be noticed.
    engine.app().setQualityLevel(5);
    MainMenuScript& m = openSettings();
    EXPECT_EQ(m.graphicsSlider->value(), c.slider);
    EXPECT_EQ(m.graphicsValue, c.slider);
    ASSERT_TRUE(click("SettingsBack"));
    EXPECT_EQ(engine.app().qualityLevel(), c.quality);
    EXPECT_EQ(PlayerPrefs::GetFloat("Graphics"), static_cast<float>(c.quality));
    EXPECT_EQ(m.currentState, Screen::PlayScreen);
    EXPECT_TRUE(shown("PlayScreen"));
    EXPECT_FALSE(shown("SettingsScreen"));
    EXPECT_EQ(m.TotalSettingGameCoins->text, std::to_string(get("Cash")));
  }
}

TEST_F(SettingsPanelTest, QualityBandsOfTheSlider) {
  struct Case {
    float value;
    int quality;
  };
  // The upper edge belongs to the lower band: 0.3 is still 0 and 0.31 is 1, 0.7 is still 1 and
  // 0.71 is 2.
  for (const Case& c :
       {Case{0, 0}, Case{0.3f, 0}, Case{0.31f, 1}, Case{0.5f, 1}, Case{0.7f, 1}, Case{0.71f, 2}, Case{1, 2}})
    EXPECT_EQ(MainMenuScript::qualityFor(c.value), c.quality) << c.value;
}

TEST_F(SettingsPanelTest, TheBackKeyLeavesWithoutApplyingTheQuality) {
  MainMenuScript& m = openSettings();
  engine.app().setQualityLevel(2);
  // Applied, 0.1 would give quality 0, so the 2 set just before shows whether the back key applied
  // anything.
  m.graphicsSlider->setValue(0.1f);
  engine.input().pressKey(Key::Escape);
  frame();
  EXPECT_EQ(m.currentState, Screen::PlayScreen);
  EXPECT_EQ(engine.app().qualityLevel(), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("Graphics"), 0.0f);
  // GetFloat reads 0 for an absent key too, so only this tells that nothing was written.
  EXPECT_FALSE(PlayerPrefs::HasKey("Graphics"));
}

TEST_F(SettingsPanelTest, SlidersSetAndStoreTheVolumesAtOnce) {
  MainMenuScript& m = openSettings();
  // Setting the slider from code runs the same handler as a drag, so the volume and the store
  // change without a frame in between.
  m.musicSlider->setValue(0.25f);
  EXPECT_EQ(m.bgMusic->volume, 0.25f);
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.25f);
  m.soundSlider->setValue(0.4f);
  EXPECT_EQ(engine.listenerVolume, 0.4f);
  EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 0.4f);
  EXPECT_EQ(get("Sound"), 0) << "a slider leaves the switch on";
  // Leaving and coming back makes the screen place its sliders from the store again.
  ASSERT_TRUE(click("SettingsBack"));
  ASSERT_TRUE(click("SettingsButton"));
  EXPECT_EQ(m.musicSlider->value(), 0.25f) << "the stored volumes place the sliders";
  EXPECT_EQ(m.soundSlider->value(), 0.4f);
}

// Switch and volume are stored apart. Off silences the output but leaves the volume key alone, and
// that is how on can bring 0.6 and 0.3 back.
TEST_F(SettingsPanelTest, SwitchesFlipTheStoredIntegersSilenceOffAndBringTheSlidersVolumeBackOn) {
  MainMenuScript& m = openSettings();
  set("Sound", 0);
  set("Music", 0);
  m.soundSlider->setValue(0.6f);
  m.musicSlider->setValue(0.3f);
  // Both switches start at 0, so three taps give off, on and off. The last off is used below,
  // where the screen is reopened.
  for (int want : {1, 0, 1}) {
    ASSERT_TRUE(click("SoundSwitch"));
    EXPECT_EQ(get("Sound"), want);
    EXPECT_EQ(m.soundStatus, want);
    // Sound acts on the volume of the listener, while the music switch acts on the music source
    // alone.
    EXPECT_EQ(engine.listenerVolume, want == 0 ? 0.6f : 0.0f);
    ASSERT_TRUE(click("MusicSwitch"));
    EXPECT_EQ(get("Music"), want);
    EXPECT_EQ(m.musicStatus, want);
    EXPECT_EQ(m.bgMusic->volume, want == 0 ? 0.3f : 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 0.6f) << "the switch keeps the slider's volume";
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.3f);
    // Each switch shows what it is now: 0 is on.
    for (const char* s : {"SoundSwitch", "MusicSwitch"}) {
      EXPECT_EQ(shown(std::string(s) + "On"), want == 0) << s;
      EXPECT_EQ(shown(std::string(s) + "Off"), want == 1) << s;
    }
  }
  EXPECT_EQ(m.soundSlider->value(), 0.6f) << "the slider shows the volume while the switch is off";
  // Reopened, the screen shows the stored state.
  ASSERT_TRUE(click("SettingsBack"));
  set("Music", 0);
  // MusicSwitch was left off and the store was then set to on, so the marker is right only if
  // opening the screen reads the store.
  ASSERT_TRUE(click("SettingsButton"));
  frame();
  EXPECT_TRUE(shown("MusicSwitchOn"));
  // The sliders placed as the screen opens leave the switches alone; the marker follows what is stored.
  EXPECT_FALSE(shown("SoundSwitchOn"));
  EXPECT_EQ(get("Sound"), 1);
  EXPECT_EQ(text("MusicSwitchOnText"), english("common.on"));
}

// Every localized label of the menu, on every screen, shown or not.
std::vector<LocalizedText*> menuLabels(Engine& e) { return e.findObjectsOfType<LocalizedText>(true); }

// The range is the Unicode block Arabic Presentation Forms-B, which holds letters in their joined
// shapes. One such letter is enough to show that the text went through shaping and was not copied
// raw from the phrase table.
bool hasPresentationForms(const std::string& text) {
  for (char32_t c : utf8::decode(text))
    if (c >= 0xFE70 && c <= 0xFEFF) return true;
  return false;
}

TEST_F(SettingsPanelTest, TheLanguageButtonCyclesAndArabicShapesEveryLabel) {
  openSettings();
  // The labels are collected once and then read after the language changes, as a change rewrites
  // their texts and does not create new objects.
  const auto labels = menuLabels(engine);
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GT(labels.size(), 50u);
  // No language is stored, which reads as 0, so three presses reach index 3.
  for (int press = 1; press <= 3; ++press) ASSERT_TRUE(click("LanguageButton"));
  EXPECT_EQ(get("Language"), 3);
  EXPECT_EQ(loc.currentLanguage(), "Arabic");
  for (const LocalizedText* l : labels) {
    const std::string& shownText = l->gameObject().getComponent<Text>()->text;
    EXPECT_TRUE(hasPresentationForms(shownText)) << l->gameObject().name() << " (" << l->term << "): " << shownText;
  }
  // Seven more presses make ten: 3 climbs to 9 and the tenth press wraps to 0.
  for (int press = 4; press <= 10; ++press) ASSERT_TRUE(click("LanguageButton"));
  EXPECT_EQ(get("Language"), 0);
  EXPECT_EQ(loc.currentLanguage(), "English");
  EXPECT_EQ(text("Label"), english("menu.play")) << "the first button's caption is English again";
}

TEST_F(SettingsPanelTest, TheMenuOpensInTheStoredLanguage) {
  set("Language", 6);
  openAndWait();
  frame();
  EXPECT_EQ(loc.currentLanguage(), "French");
  // Looked up under its own button, because many buttons may have a child called Label and
  // object() returns just the first.
  EXPECT_EQ(object("PlayButton").findChild("Label")->getComponent<Text>()->text,
            *loc.phrases().find("menu.play", "French"));
}

// The press adds one to whatever is stored. 12 becomes 13, which is past the last index 9 and
// wraps to 0, English. -3 becomes -2, which is still no language, so German stays.
TEST_F(SettingsPanelTest, AStoredLanguageOutOfRangeChangesNothingUntilThePress) {
  struct Case {
    int stored, storedAfterPress;
  };
  for (const Case& c : {Case{12, 0}, Case{-3, -2}}) {
    SCOPED_TRACE(c.stored);
    // The localization object is shared by the whole process, so a language other than the default
    // is set before the menu opens to make an unwanted change visible.
    loc.setCurrentLanguage("German");
    set("Language", c.stored);
    openSettings();
    EXPECT_EQ(loc.currentLanguage(), "German") << "an unknown index leaves the language as it is";
    ASSERT_TRUE(click("LanguageButton"));
    EXPECT_EQ(get("Language"), c.storedAfterPress);
    EXPECT_EQ(loc.currentLanguage(), c.stored > 9 ? "English" : "German");
  }
}

}  // namespace
