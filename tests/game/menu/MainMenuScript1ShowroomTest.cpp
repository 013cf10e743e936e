// The second menu's level list, showroom and settings panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "tests/game/menu/MainMenuScript1Fixture.h"

using namespace wh;
using namespace wh::test;
using State = MainMenuScript1::MainMenuState;

namespace {

struct MainMenuScript1ShowroomTest : MainMenuScript1Fixture {
  // One flag per level entry, in list order: true while the cover is on, which means the level is
  // still locked.
  std::vector<bool> covers() {
    std::vector<bool> out;
    for (auto& c : menu->levelObjects) out.push_back(c->activeSelf());
    return out;
  }
  // Index of the active marker, or -1 when none is. A second active marker fails the test at once,
  // but the scan goes on and the later index is returned.
  int marked() {
    int found = -1;
    for (size_t i = 0; i < menu->selectedTextures.size(); ++i)
      if (menu->selectedTextures[i]->activeSelf()) {
        EXPECT_EQ(found, -1) << "two markers";
        found = static_cast<int>(i);
      }
    return found;
  }
  // Works as marked() does, for the vehicle models: -1 when none is shown, a failure when two are.
  int shownVehicle() {
    int found = -1;
    for (size_t i = 0; i < menu->vehicles.size(); ++i)
      if (menu->vehicles[i]->activeSelf()) {
        EXPECT_EQ(found, -1) << "two models shown";
        found = static_cast<int>(i);
      }
    return found;
  }
  // Takes the player's way in: option 4 of the play screen opens the level list, and option 0
  // there is play, which leads to the stand. That also stores "LoadLevel", so tests checking that
  // key do not start from here.
  void openShowroom() {
    menu->playScreenOptions(4);
    menu->levelScreenOption(0);
  }
};

TEST_F(MainMenuScript1ShowroomTest, UnlockedLevelsLoseTheirCoversAndTheHighestIsMarked) {
  struct Case {
    int cleared, uncovered, mark;
  };
  start();
  // There are 14 entries, so a count of 40 uncovers 14 and marks index 13, just as 14 does.
  for (const Case c : {Case{1, 1, 0}, Case{2, 2, 1}, Case{3, 3, 2}, Case{14, 14, 13}, Case{40, 14, 13}}) {
    // The covers go back on because updateLevels is tested for taking them off; without this,
    // covers removed by the previous case would pass for its work.
    for (auto& cover : menu->levelObjects) cover->setActive(true);
    set("LevelsCleared", c.cleared);
    menu->updateLevels();
    const auto now = covers();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(now[static_cast<size_t>(i)], i >= c.uncovered) << c.cleared << " " << i;
    EXPECT_EQ(marked(), c.mark) << c.cleared;
    EXPECT_EQ(menu->selectedLevel, c.mark);
    // The two texts count differently: with 3 levels cleared the mark is 2, giving "mission 2" but
    // "Level NO: 3".
    EXPECT_EQ(menu->levelSelectionText->text, "mission " + std::to_string(c.mark));
    EXPECT_EQ(menu->levelNumberText->text, "Level NO: " + std::to_string(c.mark + 1));
    EXPECT_TRUE(logged("levels cleared" + std::to_string(c.cleared)));
  }
}

TEST_F(MainMenuScript1ShowroomTest, ChoosingALevelOnlyMarksItAndPlayTakesItToTheStand) {
  start();
  set("LevelsCleared", 6);
  set("Cash", 900);
  menu->playScreenOptions(4);
  // Taken after the list opened, whose button plays a click of its own.
  const int clicks = own->oneShotCount();
  menu->selectLevel(4);
  EXPECT_EQ(own->oneShotCount(), clicks) << "no click for a level entry";
  EXPECT_EQ(menu->currentState, State::LevelSelectionScreen);
  EXPECT_EQ(menu->levelSelectionText->text, "mission 4");
  EXPECT_EQ(menu->levelNumberText->text, "Level NO: 5");
  EXPECT_EQ(marked(), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("LoadLevel"));

  // The stand was last left at vehicle 2; it starts over at vehicle 0 with the panel.
  menu->vehicleCounter = 2;
  // The models are switched by hand to agree with the counter, so that exactly one is shown before
  // the stand resets.
  menu->vehicles[0]->setActive(false);
  menu->vehicles[2]->setActive(true);
  menu->levelScreenOption(0);
  // Play takes the marked entry, index 4, stored counting from 1. The highest unlocked level would
  // have been 6.
  EXPECT_EQ(get("LoadLevel"), 5);
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
  EXPECT_FALSE(active("Levels"));
  EXPECT_TRUE(active("Showroom"));
  EXPECT_TRUE(active("StandCamera"));
  EXPECT_EQ(menu->TotalGarageGameCoins->text, "900");
  EXPECT_EQ(menu->vehicleCounter, 0);
  EXPECT_EQ(shownVehicle(), 0);
  EXPECT_EQ(menu->vehicleNameText->text, "Truck 0");
  EXPECT_EQ(menu->vehiclePricePlaceHolder->text, "0");

  menu->levelScreenOption(2);
  EXPECT_TRUE(logged("Invalid entry in level screen options"));
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
  // Option 0 leaves the stand for the level list and must switch off the stand camera; option 1 of
  // the list then goes home.
  menu->carSelectionOptions(0);
  EXPECT_FALSE(active("StandCamera"));
  menu->levelScreenOption(1);
  EXPECT_EQ(menu->currentState, State::PlayScreen);
  EXPECT_TRUE(active("Play"));
  EXPECT_FALSE(active("Levels"));
}

TEST_F(MainMenuScript1ShowroomTest, StepsWrapOverFiveModelsAndRefreshThePanel) {
  start();
  openShowroom();
  set("Vehicle 4", 1);
  // Option 2 steps back and option 3 steps forward. From vehicle 0 a step back wraps to 4, and the
  // step forward further down wraps from 4 to 0.
  menu->carSelectionOptions(2);
  EXPECT_EQ(menu->vehicleCounter, 4);
  EXPECT_EQ(shownVehicle(), 4);
  EXPECT_EQ(menu->vehicleNameText->text, "Truck 4");
  EXPECT_EQ(menu->topSpeedPlaceHolder->text, "64");
  EXPECT_EQ(menu->accelerationPlaceHolder->text, "74");
  EXPECT_EQ(menu->handlingPlaceHolder->text, "84");
  // The bars take the same figures divided by 100: 64 fills 0.64.
  EXPECT_FLOAT_EQ(menu->SpeedHandling->fillAmount(), 0.64f);
  EXPECT_FLOAT_EQ(menu->AccelerationHandling->fillAmount(), 0.74f);
  EXPECT_FLOAT_EQ(menu->TiltHandling->fillAmount(), 0.84f);
  EXPECT_EQ(menu->vehiclePricePlaceHolder->text, "6000");
  EXPECT_FALSE(active("Buy")) << "vehicle 4 is owned";
  menu->carSelectionOptions(3);
  EXPECT_EQ(shownVehicle(), 0);
  EXPECT_TRUE(active("Buy"));
  menu->carSelectionOptions(3);
  EXPECT_EQ(shownVehicle(), 1);
  // These options are accepted without changing the model or logging; 7 is the first one refused.
  for (int option : {4, 5, 6}) menu->carSelectionOptions(option);
  EXPECT_EQ(shownVehicle(), 1);
  EXPECT_FALSE(logged("Invalid argument in Play Screen Dialogue"));
  menu->carSelectionOptions(7);
  EXPECT_TRUE(logged("Invalid argument in Play Screen Dialogue"));
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
}

TEST_F(MainMenuScript1ShowroomTest, NothingIsOwnedAtFirstSoVehicleZeroIsBoughtBeforePlay) {
  start();
  openShowroom();
  // Option 1 is play. It needs the "Vehicle 0" key, which the first run does not write, so neither
  // the screen nor "SelectedVehicle" changes.
  menu->carSelectionOptions(1);
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
  EXPECT_TRUE(active("MessageBox"));
  EXPECT_EQ(shownText("MessageText"), "buy it first");
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedVehicle"));
  // 12 s at 0.02 s a frame, longer than the ten seconds after which the cash message goes away.
  frames(600);
  EXPECT_TRUE(active("MessageBox")) << "stays until dismissed";
  menu->disappearMessage();
  const int clicks = own->oneShotCount();
  menu->buyVehicle();
  EXPECT_EQ(own->oneShotCount(), clicks) << "buying plays no click";
  EXPECT_EQ(get("Vehicle 0"), 1);
  // The price of vehicle 0 is "0", so the starting 1500 is untouched though the purchase is
  // recorded.
  EXPECT_EQ(get("Cash"), 1500);
  EXPECT_FALSE(active("Buy"));
}

TEST_F(MainMenuScript1ShowroomTest, BuyingTakesThePriceOrRefusesWithAMessageForTenSeconds) {
  struct Case {
    int cash;
    std::string price;
    bool bought;
    int cashAfter;
  };
  start();
  openShowroom();
  menu->carSelectionOptions(3);  // vehicle 1
  // Cash equal to the price is enough: 1200 buys and leaves 0. The last three prices must be
  // refused although the cash is ample: one is not a number, a negative one would pay the player,
  // and 99999999999 does not fit a 32-bit int.
  for (const Case& c :
       {Case{1000, "1200", false, 1000}, Case{1500, "1200", true, 300}, Case{1200, "1200", true, 0},
        Case{5000, "12x0", false, 5000}, Case{5000, "-100", false, 5000}, Case{5000, "99999999999", false, 5000}}) {
    set("Vehicle 1", 0);
    set("Cash", c.cash);
    menu->vehiclePrices[1] = c.price;
    // Ownership, cash and price were just changed behind the menu's back, so the panel is
    // refreshed. After a purchase the next case needs the Buy button back.
    menu->updateCashOptions(1);
    menu->displayMessageText->setActive(false);
    menu->buyVehicle();
    EXPECT_EQ(get("Vehicle 1"), c.bought ? 1 : 0) << c.price << " " << c.cash;
    EXPECT_EQ(get("Cash"), c.cashAfter) << c.price << " " << c.cash;
    EXPECT_EQ(active("Buy"), !c.bought) << c.price;
    if (c.bought) {
      EXPECT_EQ(menu->cashPlaceHolder->text, std::to_string(c.cashAfter));
    }
  }
  EXPECT_TRUE(engine.log().containsPart("has no valid price"));

  set("Vehicle 1", 0);
  set("Cash", 10);
  // The last case left an unreadable price; a valid one is needed for the refusal to be about
  // cash.
  menu->vehiclePrices[1] = "1200";
  menu->buyVehicle();
  EXPECT_TRUE(active("MessageBox"));
  EXPECT_EQ(shownText("MessageText"), "too little cash");
  frames(495);  // 9.9 s
  EXPECT_TRUE(active("MessageBox"));
  // Reaches 10.1 s, just past the limit.
  frames(10);
  EXPECT_FALSE(active("MessageBox"));
}

TEST_F(MainMenuScript1ShowroomTest, ALocalizedMessageBoxShowsThePhraseOfItsKey) {
  // The phrase table is one shared instance, so it is reset before and after this test; otherwise
  // phrases would carry over into other tests.
  Localization::instance().reset();
  ASSERT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  // Built and stepped separately rather than through start(), so that the localized text and the
  // message key are in place before the frame below.
  build();
  Object& box = *menu->displayMessageText;
  box.findChild("MessageText")->addComponent<LocalizedText>();
  menu->selectVehicleMessage = "showroom.buy_first";
  frame();
  openShowroom();
  menu->carSelectionOptions(1);
  EXPECT_EQ(shownText("MessageText"), *Localization::instance().phrases().find("showroom.buy_first", "English"));
  Localization::instance().reset();
}

TEST_F(MainMenuScript1ShowroomTest, ChangeCameraHidesThePanelThenBringsItBackAtThePose) {
  start();
  openShowroom();
  set("Cash", 42);
  // A toggle: the first call clears the flag and hides the panel, the second sets it again,
  // restores the pose and refreshes the coin counter, which is why the cash was changed
  // beforehand.
  menu->change_camera();
  EXPECT_FALSE(menu->activate_change_camera);
  EXPECT_FALSE(active("Showroom"));
  menu->change_camera();
  EXPECT_TRUE(menu->activate_change_camera);
  EXPECT_TRUE(active("Showroom"));
  const Vec3 p = menu->camera->transform().position();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_FLOAT_EQ(p.z, 3);
  EXPECT_NEAR(menu->camera->transform().eulerAngles().y, 20, 1e-3);
  EXPECT_EQ(menu->TotalGarageGameCoins->text, "42");
  EXPECT_EQ(menu->currentState, State::VehicleSelectionScreen);
}

TEST_F(MainMenuScript1ShowroomTest, SettingsSwitchesQualityAndVolumes) {
  start();
  menu->playScreenOptions(2);
  // The stored value is inverted from what one might expect: 1 is off and 0 is on, so the first
  // switch stores 1 and shows the off icon.
  menu->switchSoundStatus();
  EXPECT_EQ(get("Sound"), 1);
  EXPECT_EQ(menu->soundStatus, 1);
  EXPECT_TRUE(active("SoundOff"));
  menu->switchSoundStatus();
  EXPECT_EQ(get("Sound"), 0);
  EXPECT_FALSE(active("SoundOff"));
  menu->switchMusicStatus();
  EXPECT_EQ(get("Music"), 1);
  EXPECT_EQ(menu->musicStatus, 1);
  EXPECT_TRUE(active("MusicOff"));

  // A value unlike the slider's, so that any write to the music volume would show. Music is
  // switched off at this point, and moving the slider then just stores the setting.
  menu->bgMusic->volume = 0.9f;
  menu->musicSlider->setValue(0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.25f);
  EXPECT_FLOAT_EQ(menu->bgMusic->volume, 0.9f) << "the music waits for BgMusic";
  EXPECT_TRUE(logged("in musci controller "));
  menu->switchMusicStatus();  // on again: the slider's volume
  EXPECT_FLOAT_EQ(menu->bgMusic->volume, 0.25f);
  menu->BgMusic();
  EXPECT_FLOAT_EQ(menu->bgMusic->volume, 0.25f);
  EXPECT_TRUE(menu->bgMusic->isPlaying());
  // Unlike the music slider above, this one takes effect on the listener straight away.
  menu->soundSlider->setValue(0.6f);
  EXPECT_FLOAT_EQ(engine.listenerVolume, 0.6f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundVolume"), 0.6f);

  for (int q : {0, 1, 2}) {
    menu->QualityElements(q);
    EXPECT_EQ(engine.app().qualityLevel(), q);
    EXPECT_EQ(active("Low"), q == 0);
    EXPECT_EQ(active("Medium"), q == 1);
    EXPECT_EQ(active("High"), q == 2);
  }
  // Starts from a known level, so that accepting 3 or -1 would change the quality or the marker.
  menu->QualityElements(0);
  menu->QualityElements(3);
  menu->QualityElements(-1);
  EXPECT_EQ(engine.app().qualityLevel(), 0);
  EXPECT_TRUE(active("Low"));
  // Choosing a quality here leaves the preference unset, unlike the start-up measurement, which
  // stores its result.
  EXPECT_FALSE(PlayerPrefs::HasKey("Graphics"));

  set("Cash", 64);
  // Turned on by hand so that there is something for setting_back to hide.
  menu->vehicleSelectionCanvas->setActive(true);
  menu->setting_back();
  EXPECT_EQ(menu->currentState, State::PlayScreen);
  EXPECT_FALSE(active("Settings"));
  EXPECT_FALSE(active("Showroom"));
  EXPECT_TRUE(active("Play"));
  EXPECT_EQ(menu->TotalSettingGameCoins->text, "64");
}

}  // namespace
