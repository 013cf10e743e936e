// The showroom: stepping through the six vehicles, buying with cash, and play with an owned vehicle.
#include <map>
#include <string>

#include "game/menu/RotateVehicle.h"
#include "packages/localization/LocalizedText.h"
#include "tests/game/menu/MenuFixture.h"

using namespace wh;
using namespace wh::test;

namespace {

struct ShowroomTest : MenuFixture {
  // Opened while the test object is built, which works because the base fixture has registered the
  // scenes by then. The reference ends with the menu scene, so tests that load a level must stop
  // using m afterwards.
  MainMenuScript& m = openAndWait();
  float cameraX() { return m.cameraa->transform().position().x; }
  std::string message() { return text("MessageText"); }
};

TEST_F(ShowroomTest, FirstRunOwnsTheFirstVehicleOnly) {
  toShowroom();
  EXPECT_EQ(m.vehicleCounter, 0);
  EXPECT_FALSE(shown("ShowroomBuy"));
  EXPECT_FALSE(shown("PriceTag"));
  EXPECT_EQ(text("VehicleName"), m.vehicleNames[0]);
  // Vehicle 1 is not owned on a first run, so the same step brings up both the buy button and the
  // price.
  ASSERT_TRUE(click("ShowroomNext"));
  EXPECT_TRUE(shown("ShowroomBuy"));
  EXPECT_TRUE(shown("PriceTag"));
  EXPECT_EQ(text("VehicleName"), m.vehicleNames[1]);
  // Prices are kept as text and shown as they stand, while the ratings below are numbers that have
  // to be converted.
  EXPECT_EQ(text("PriceValue"), m.vehiclePrices[1]);
  EXPECT_EQ(text("TopSpeedValue"), std::to_string(m.topSpeed[1]));
  EXPECT_EQ(text("AccelerationValue"), std::to_string(m.acceleration[1]));
  EXPECT_EQ(text("HandlingValue"), std::to_string(m.handling[1]));
  EXPECT_EQ(text("GarageCash"), "1000");
}

// Every value on the showroom screen is shown once: one "Cash" caption, one price, one name.
TEST_F(ShowroomTest, EachValueIsShownOnce) {
  toShowroom();
  ASSERT_TRUE(click("ShowroomNext"));
  std::map<std::string, int> captions;  // phrase keys of captions, texts of values
  // Only visible texts count. Localized ones are counted under their phrase key, so the result
  // does not depend on the language, and the others under the text they show.
  for (Object* o : engine.liveObjects())
    if (o->activeInHierarchy() && o->getComponent<Text>()) {
      if (auto* l = o->getComponent<LocalizedText>())
        ++captions[l->term];
      else
        ++captions[o->getComponent<Text>()->text];
    }
  // A missing key reads as 0 in the map, so a caption that is absent fails here just like one
  // shown twice.
  EXPECT_EQ(captions["common.cash"], 1);
  EXPECT_EQ(captions["showroom.price"], 1);
  EXPECT_EQ(captions[m.vehicleNames[1]], 1);
}

// A purchase has three outcomes: paid, too little cash with a message to the player, or an
// unusable price with only a log line.
TEST_F(ShowroomTest, BuyingNeedsTheCashAndAWholeNumberPrice) {
  struct Case {
    int cash;
    const char* price;
    bool bought;
    int cashAfter;
    bool tooLittle;  // the too-little-cash message shows
  };
  // Cash equal to the price is enough and leaves 0. The fourth price has a letter O in it; a minus
  // sign, a space on either side, an empty text and a number too large for an int are refused as
  // well.
  const Case cases[] = {
      {1000, "1200", false, 1000, true},
      {1500, "1200", true, 300, false},
      {1200, "1200", true, 0, false},
      {5000, "12O0", false, 5000, false},
      {5000, "-500", false, 5000, false},
      {5000, " 1200", false, 5000, false},
      {5000, "1200 ", false, 5000, false},
      {5000, "", false, 5000, false},
      {5000, "99999999999", false, 5000, false},
  };
  toShowroom();
  ASSERT_TRUE(click("ShowroomNext"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("price '") + c.price + "' cash " + std::to_string(c.cash));
    set("Vehicle 1", 0);
    set("Cash", c.cash);
    m.vehiclePrices[1] = c.price;
    // A purchase in the previous case hid the buy button. This shows it again for the new price
    // and ownership, or the tap below would find nothing.
    m.updateCashOptions(1);
    // Clears the too-little-cash message of an earlier case, which would otherwise still be up
    // when this one is checked.
    m.disappearMessage();
    engine.log().clear();
    ASSERT_TRUE(click("ShowroomBuy"));
    EXPECT_EQ(get("Vehicle 1"), c.bought ? 1 : 0);
    EXPECT_EQ(get("Cash"), c.cashAfter);
    EXPECT_EQ(shown("ShowroomBuy"), !c.bought);
    EXPECT_EQ(shown("PriceTag"), !c.bought);
    if (c.bought) {
      EXPECT_EQ(text("GarageCash"), std::to_string(c.cashAfter));
    }
    EXPECT_EQ(shown("ShowroomMessage"), c.tooLittle);
    if (c.tooLittle) {
      EXPECT_EQ(message(), english("showroom.not_enough_cash"));
    }
    // Not bought and no message leaves just the bad price, so the log line must be there in
    // exactly those cases and absent in the rest.
    const bool badPrice = !c.bought && !c.tooLittle;
    EXPECT_EQ(logged(std::string("Vehicle 1 cannot be bought: its price \"") + c.price + "\" is not a whole number"),
              badPrice);
    EXPECT_EQ(get("SelectedVehicle"), 0) << "buying does not select";
  }
}

TEST_F(ShowroomTest, TheTooLittleCashMessageGoesAfterTenSeconds) {
  toShowroom();
  ASSERT_TRUE(click("ShowroomNext"));
  ASSERT_TRUE(click("ShowroomBuy"));  // 1000 for a 1500 vehicle
  EXPECT_TRUE(shown("ShowroomMessage"));
  // The two waits end at 9.9 s and 10.1 s, on either side of the ten seconds.
  run(9.9);
  EXPECT_TRUE(shown("ShowroomMessage"));
  run(0.2);
  EXPECT_FALSE(shown("ShowroomMessage"));
}

// The counter and the panel change with the tap, while the camera needs about a second to arrive,
// so its position is checked only after waiting.
TEST_F(ShowroomTest, StepsWrapAroundTheRowAndTheCameraSlidesToEachStop) {
  toShowroom();
  // Back from vehicle 0 wraps to 5, the last of the six, and the step forward below wraps from 5
  // to 0.
  ASSERT_TRUE(click("ShowroomPrevious"));
  EXPECT_EQ(m.vehicleCounter, 5);
  EXPECT_EQ(m.point, 5);
  EXPECT_EQ(text("VehicleName"), m.vehicleNames[5]);
  // Halfway through the slide the camera must lie strictly between the two stops, which a jump
  // would fail.
  run(0.5);
  EXPECT_GT(cameraX(), m.waypoints[0]);
  EXPECT_LT(cameraX(), m.waypoints[5]);
  run(0.6);
  EXPECT_NEAR(cameraX(), m.waypoints[5], 1e-3);
  ASSERT_TRUE(click("ShowroomNext"));
  EXPECT_EQ(m.vehicleCounter, 0);
  EXPECT_EQ(m.point, 0);
  run(1.1);
  EXPECT_NEAR(cameraX(), m.waypoints[0], 1e-3);
  // No waiting between these taps: a new step is accepted while the camera is still on its way.
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(click("ShowroomNext"));
    EXPECT_EQ(m.vehicleCounter, i);
    EXPECT_EQ(text("VehicleName"), m.vehicleNames[static_cast<size_t>(i)]);
  }
}

TEST_F(ShowroomTest, AMissingCameraStopIsLoggedNotRead) {
  m.waypoints = {-111.89f, 72.0f, 128.38f};  // the component's own three stops
  toShowroom();
  const float before = cameraX();
  // Wraps to vehicle 5, but three stops only have indices 0 to 2. The stop is checked before it is
  // used, so the camera stays where it was.
  ASSERT_TRUE(click("ShowroomPrevious"));
  EXPECT_TRUE(logged("No camera stop 5 in the showroom"));
  EXPECT_EQ(text("VehicleName"), m.vehicleNames[5]) << "the panel still follows";
  run(1.1);
  EXPECT_EQ(cameraX(), before);
}

TEST_F(ShowroomTest, PlayWithAnOwnedVehicleSelectsItAndLoadsTheChosenLevel) {
  set("Vehicle 3", 1);
  // The menu was already open when vehicle 3 was granted, so ownership has to be read from the
  // store during the visit and not only at opening.
  toShowroom();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(click("ShowroomNext"));
  set("LoadLevel", 3);
  // Level 1 was tapped on the way here and LoadLevel was then changed to 3, so the level that
  // loads shows which value play goes by.
  ASSERT_TRUE(click("ShowroomPlay"));
  EXPECT_EQ(get("SelectedVehicle"), 3);
  EXPECT_EQ(get("adss_clear"), 1) << "the menu interstitial is asked for";
  EXPECT_EQ(m.currentState, Screen::LoadingScreen);
  EXPECT_TRUE(shown("LoadingScreen"));
  EXPECT_FALSE(shown("ShowroomScreen"));
  // The level replaces the menu during these frames, so the checks after them ask the engine and
  // no longer touch m.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(engine.find("Level 3 scene"));
  EXPECT_TRUE(engine.find("Ads")) << "the ad object stays for the level";
}

TEST_F(ShowroomTest, PlayWithAVehicleNotOwnedAsksToBuyItFirst) {
  toShowroom();
  ASSERT_TRUE(click("ShowroomNext"));
  ASSERT_TRUE(click("ShowroomPlay"));
  // A plain read would give 0, which is also the number of the first vehicle, so the absence of
  // the key is what has to be checked.
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedVehicle"));
  EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
  EXPECT_TRUE(shown("ShowroomMessage"));
  EXPECT_EQ(message(), english("showroom.buy_first"));
  // Twelve seconds is past the ten after which the too-little-cash message goes, so the two
  // messages differ in how they end.
  run(12);
  EXPECT_TRUE(shown("ShowroomMessage")) << "stays until dismissed";
  ASSERT_TRUE(click("MessageOk"));
  EXPECT_FALSE(shown("ShowroomMessage"));
  EXPECT_TRUE(engine.findObjectOfType<MainMenuScript>());
}

TEST_F(ShowroomTest, OptionsBeyondTheTableAreLogged) {
  toShowroom();
  // These three codes are accepted without a log line and leave the vehicle as it is; 7 is the
  // first code that is refused.
  for (int option : {4, 5, 6}) m.carSelectionOptions(option);
  EXPECT_FALSE(logged("Invalid argument in Play Screen Dialogue"));
  EXPECT_EQ(m.vehicleCounter, 0);
  m.carSelectionOptions(7);
  EXPECT_TRUE(logged("Invalid argument in Play Screen Dialogue"));
  EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
}

TEST_F(ShowroomTest, ChangeCameraFirstHidesTheShowroomThenShowsItFromThePose) {
  toShowroom();
  // The call toggles: the first hides the panel and the second shows it again. The state stays on
  // vehicle selection both times, so currentState does not tell whether the panel is visible.
  m.change_camera();
  EXPECT_FALSE(shown("ShowroomScreen"));
  EXPECT_EQ(m.currentState, Screen::VehicleSelectionScreen);
  set("Cash", 1234);
  // Cash was changed while the panel was hidden, so 1234 appears only if showing it refreshes the
  // label. The script's own object also has to stand at pos again.
  m.change_camera();
  EXPECT_TRUE(shown("ShowroomScreen"));
  EXPECT_NEAR(glm::distance(m.gameObject().transform().position(), m.pos), 0, 1e-4);
  EXPECT_EQ(text("GarageCash"), "1234");
}

TEST_F(ShowroomTest, TheVehiclesTurnByAFixedStepEachFrame) {
  Object& stand = engine.createObject("Stand");
  stand.addComponent<RotateVehicle>();
  // The stand was added by hand, so one frame is run before the first angle is taken, to keep the
  // start-up out of the measured step.
  frame();  // Start
  auto yaw = [&] { return stand.transform().eulerAngles().y; };
  const float before = yaw();
  frame();
  EXPECT_NEAR(yaw() - before, 0.4f, 1e-3);
  // The step is per frame and not per second: a turn scaled by time would add 1.0 degree for 0.05
  // s, where 0.4 is expected, making 0.8 in total.
  engine.step(0.05);  // a longer frame turns no further
  EXPECT_NEAR(yaw() - before, 0.8f, 1e-3);
  int turning = 0;
  // The comparison yields 0 or 1 for each live object, so the sum is the number of objects that
  // turn.
  for (Object* o : engine.liveObjects()) turning += o->getComponent<RotateVehicle>() != nullptr;
  EXPECT_EQ(turning, 7) << "the six showroom vehicles and the stand";
}

}  // namespace
