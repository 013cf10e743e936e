// The level's dashboard as the scene wires it: camera button, gear lever, minimap camera and footprints.
#include <gtest/gtest.h>

#include "engine/ui/Tap.h"

#include "engine/Render.h"
#include "engine/ui/UI.h"
#include "game/vehicle/FollowScript.h"
#include "game/vehicle/carInterior.h"
#include "game/vehicle/scrollBarCC.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/ChaseCamera.h"
#include "tests/support/LevelFixture.h"

using namespace wh;
using vehicle::ChaseCamera;

namespace {

// Each test loads level 1 itself rather than in a shared set-up, so a stored choice such as the
// vehicle can be put in place before the scene is built.
class Dashboard : public test::LevelFixture {
 protected:
  // Runs to a moment on the engine's clock, not for a length of time: if the clock already stands
  // at `t`, no frame runs. The 1e-9 absorbs rounding in the summed 0.02 s steps, which could
  // otherwise land a hair under `t` and cost one frame too many.
  void runUntil(double t) {
    while (engine.time().time < t - 1e-9) engine.step(0.02);
  }
  Button& button(const std::string& name) {
    Object* o = engine.find(name);
    if (!o || !o->getComponent<Button>()) throw std::runtime_error("no button " + name);
    return *o->getComponent<Button>();
  }
};

TEST_F(Dashboard, CameraButtonCyclesTheViewsAndTheCabWindows) {
  GameControllerScript& gc = loadLevel(1);
  auto& cam = *gc.cameraObj->getComponent<ChaseCamera>();
  // Held as the renderer, not its material, so each check below reads whatever material the latest
  // press left there.
  const Renderer& windows = *gc.playerRef->findChild("Windows")->getComponent<Renderer>();
  EXPECT_EQ(windows.material->name, "glass_outside");
  runUntil(2.1);  // a player's taps reach the dashboard once the loading screen has gone
  // The order matters, as each press moves on from the view the last one left. Of the three views,
  // Driver alone expects the inside glass, and the third press closes the cycle.
  const std::pair<ChaseCamera::View, const char*> presses[] = {{ChaseCamera::View::Bonnet, "glass_outside"},
                                                               {ChaseCamera::View::Driver, "glass_inside"},
                                                               {ChaseCamera::View::ThirdPerson, "glass_outside"}};
  for (auto [view, glass] : presses) {
    // A missed tap would put each later view one step out, so it ends the test here.
    ASSERT_TRUE(tapButton(engine, "CameraButton").tapped);
    EXPECT_EQ(cam.view(), view);
    EXPECT_EQ(windows.material->name, glass);
  }
  engine.step(0.02);
  gc.pauseGame();  // a dashboard control: hidden with the others
  EXPECT_FALSE(engine.find("CameraButton"));
  EXPECT_FALSE(engine.find("GearLever"));
}

TEST_F(Dashboard, GearLeverLeavesTheVehicleInDriveThenFollowsThePlayer) {
  GameControllerScript& gc = loadLevel(1);
  Object& lever = *engine.find("GearLever");
  auto& bar = *lever.getComponent<Scrollbar>();
  auto& car = *gc.playerRef->getComponent<vehicle::CarController>();
  car.setGearPosition(2);
  runUntil(1.2);
  EXPECT_EQ(car.gearPosition(), vehicle::GearPosition::Drive);
  EXPECT_FLOAT_EQ(bar.value(), 0);
  EXPECT_EQ(lever.getComponent<scrollBarCC>()->option, 0);
  bar.setValue(0.9f);  // a drag snaps to the top step
  // No frame runs between the drag and this check, so the gear has to change within `setValue`
  // itself.
  EXPECT_EQ(car.gearPosition(), vehicle::GearPosition::Reverse);
  EXPECT_EQ(lever.findChild("GearLamp")->getComponent<Image>()->color, (Color{1, 1, 1, 1}));
}

TEST_F(Dashboard, MinimapCameraAndFootprintsFollowTheTruckAndTrailer) {
  store->setInt("SelectedVehicle", 2);  // the tractor with a trailer
  GameControllerScript& gc = loadLevel(1);
  gc.controlSelectionOpt(0);
  runUntil(2.1);                                           // the loading screen goes
  ASSERT_TRUE(tapButton(engine, "Engine ON/OFF").tapped);  // as a player starts the engine
  Object& truck = *gc.playerRef;
  Object& trailer = *truck.findChild("Trailer");
  auto& truckPrint = *engine.find("PlayerFootprint")->getComponent<FollowScript>();
  auto& trailerPrint = *engine.find("TrailerFootprint")->getComponent<FollowScript>();
  EXPECT_EQ(truckPrint.followTransform.get(), &truck);
  EXPECT_EQ(trailerPrint.followTransform.get(), &trailer);
  // This is the trailer size for stored vehicle 2; vehicle 0 would give a z of 4.4 and vehicle 1
  // an x of 15.
  EXPECT_EQ(trailerPrint.transform().localScale(), Vec3(10.0f, 0.0000001f, 4.0f));

  runUntil(10.5);
  Object& mapCamera = *engine.find("MiniMapCamera");
  EXPECT_EQ(gc.miniMapScript->mapCamera.get(), &mapCamera);
  // The camera hangs at a height of 200 whatever the truck's own height, and only x and z are
  // compared with the truck, to within half a metre.
  const Vec3 p = mapCamera.transform().position(), t = truck.transform().position();
  EXPECT_NEAR(p.y, 200, 1e-3f);
  EXPECT_NEAR(p.x, t.x, 0.5f);
  EXPECT_NEAR(p.z, t.z, 0.5f);
  EXPECT_NEAR(gc.miniMapScript->heading(), truck.transform().eulerAngles().y, 1.0f);
  // Compared exactly, unlike the camera, because the footprint takes over the truck's position as
  // it is.
  EXPECT_EQ(truckPrint.transform().position(), t);
}

}  // namespace
