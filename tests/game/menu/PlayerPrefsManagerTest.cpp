/*
 * Checks the static accessors over the player's stored values by calling them and then reading the
 * raw keys, or the other way round. Each test gets a fresh engine with an empty in-memory store,
 * and the static calls reach that store without being handed it, so the engine has to exist and
 * hold its store first. Many checks pin exact key names and log lines, because saved values are
 * found again only under the same spelling. Counters, stars, vehicle unlocks, flags and failing
 * writes each have a test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/menu/PlayerPrefsManager.h"
#include "packages/prefs/PlayerPrefsX.h"
#include "tests/support/MemoryStore.h"

using namespace wh;
using PPM = PlayerPrefsManager;

namespace {

struct PrefsTest : ::testing::Test {
  Engine engine;
  // Not an owner: the engine owns the store and this pointer is good for as long as the engine
  // keeps it. Tests use it for what PlayerPrefs does not offer, such as the stored kind and
  // failing writes.
  test::MemoryStore* store = nullptr;
  void SetUp() override {
    auto s = std::make_unique<test::MemoryStore>();
    // The address has to be taken before the move, which leaves s empty.
    store = s.get();
    engine.setStore(std::move(s));
  }
};

TEST_F(PrefsTest, CountersAddAndNeverGoBelowZero) {
  PlayerPrefs::SetInt("Cash", 1200);
  // 1200 - 5000 would be -3800, so 0 is stored. The next change starts from that 0 and gives 250,
  // with no debt carried over.
  PPM::ChangeCash(-5000);
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 0);
  PPM::ChangeCash(250);
  PPM::ChangeStars(3);
  PPM::ChangeStars(-1);
  EXPECT_EQ(PPM::GetCash(), 250);
  EXPECT_EQ(PPM::GetStars(), 2);
  PPM::ChangeDistanceTravelled(12.5f);
  PPM::ChangeDistanceTravelled(-100);
  EXPECT_EQ(PPM::GetDistanceTravelled(), 0.0f);
}

TEST_F(PrefsTest, StarsAreAwardedOnlyForCompletedLevelsAndOnlyUpwards) {
  // Level 4 is not completed yet, so the award is dropped without a stored key and without a log
  // line.
  PPM::AwardStarsForLevel(4, 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("Mission_Stars_4"));
  EXPECT_EQ(engine.log().lines().size(), 0u);

  PPM::MissionComplete(4);
  EXPECT_EQ(PlayerPrefs::GetInt("Mission_Completed_4"), 1);
  // The three awards take the three branches: 2 with nothing stored, 3 over 2, and 2 under 3. In
  // the last one the kept 3 is logged, not the refused 2.
  PPM::AwardStarsForLevel(4, 2);
  EXPECT_TRUE(engine.log().contains("Awarded Stars, New 2"));
  PPM::AwardStarsForLevel(4, 3);
  EXPECT_TRUE(engine.log().contains("Awarded Stars, New More 3"));
  PPM::AwardStarsForLevel(4, 2);
  EXPECT_TRUE(engine.log().contains("Awarded Stars, NOT OLD WERE MORE 3"));
  EXPECT_EQ(PPM::GetStarsForLevel(4), 3);
}

// The trailing and doubled underscores belong to the keys. Tidying them would leave values already
// saved under names that are no longer read.
TEST_F(PrefsTest, KeysAreBuiltExactly) {
  PPM::SetDriveMode(5);
  EXPECT_EQ(PlayerPrefs::GetInt("Drive_Mode_"), 5);
  // The value comes first and the vehicle second; swapping them would still compile, with an
  // implicit conversion.
  PPM::SetTopSpeed(88.5f, 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Vehicle_1_Engine__Top_Speed_"), 88.5f);
  PPM::SetAccleration(2.5f, 0);
  EXPECT_EQ(PPM::GetAcceleration(0), 2.5f);
  EXPECT_TRUE(PlayerPrefs::HasKey("Vehicle_0_Engine__Acceleration_"));
  // The key is written by hand and read through the accessor, which proves the spelling from the
  // reading side. The same indices with another modification must stay locked.
  PlayerPrefs::SetInt("Vehicle_2_Paint_3", 1);
  EXPECT_TRUE(PPM::IsModificationUnlocked(PPM::Modification::Paint, 2, 3));
  EXPECT_FALSE(PPM::IsModificationUnlocked(PPM::Modification::Wheels, 2, 3));
  EXPECT_FALSE(PPM::IsFirstEngineStats(3));
  PPM::FirstEngineStats(3);
  EXPECT_TRUE(PPM::IsFirstEngineStats(3));
  EXPECT_EQ(PlayerPrefs::GetInt("Vehicle_3_Engine_"), 1);
}

TEST_F(PrefsTest, VehicleUnlockLogsItsLines) {
  EXPECT_FALSE(PPM::IsVehicleUnlocked(4));
  PPM::UnlockVehicle(4);
  EXPECT_TRUE(PPM::IsVehicleUnlocked(4));
  // The flag is logged before and after the unlock, with False and True joined straight onto the
  // key.
  EXPECT_TRUE(engine.log().contains("Vehicle_Unlocked_4False"));
  EXPECT_TRUE(engine.log().contains("VEHICLE 4 Has Been Unlocked"));
  EXPECT_TRUE(engine.log().contains("Vehicle_Unlocked_4True"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Vehicle 4")) << "the accessor keys are distinct from the live ones";
}

TEST_F(PrefsTest, FlagsAndLanguage) {
  // True is on, as the menus and levels read "Sound" (0 on): the design's flag writer would store 1, off.
  PPM::ToggleSound(true);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
  EXPECT_TRUE(PPM::IsSoundOn());
  PPM::ToggleSound(false);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
  EXPECT_FALSE(PPM::IsSoundOn());
  PPM::ToggleMusic(false);
  EXPECT_FALSE(PPM::IsMusicOn());
  EXPECT_EQ(store->kindOf("Music"), StoreKind::Int);
  PPM::SetCurrentLanguage(static_cast<int>(PPM::Language::Arabic));
  EXPECT_EQ(PPM::GetLanguage(), 3);
  // From here the store refuses writes. SetBool has to report that by returning false, and no key
  // may be left behind.
  store->failWrites = true;
  EXPECT_FALSE(PlayerPrefsX::SetBool("Tutorial", true));
  EXPECT_FALSE(PlayerPrefs::HasKey("Tutorial"));
}

TEST_F(PrefsTest, ModificationToStringRejectsUnknownValues) {
  EXPECT_EQ(PPM::ModificationToString(PPM::Modification::Spoilers), "_Spoilers_");
  try {
    // The cast makes a value that the conversion does not know. If no exception came, FAIL would
    // end the test with a clear message.
    PPM::ModificationToString(static_cast<PPM::Modification>(4));
    FAIL() << "expected out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("cuModification"), std::string::npos);
  }
}

}  // namespace
