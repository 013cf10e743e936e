/*
 * Adds the camera button, gear lever, minimap camera and map footprints to a HUD that already
 * exists. It dereferences `b.hud` and `b.map` and takes the engine button out of `gc.controls`, so
 * buildHud has to run first. The vehicle may not be there yet at build time, so the callbacks hold
 * handles and look up the player when they fire.
 */
#include "content/levels/hud/DashboardBuilder.h"

#include "content/ui/UiBuilder.h"
#include "game/vehicle/FollowScript.h"
#include "game/vehicle/carInterior.h"
#include "game/vehicle/minimapRotation.h"
#include "game/vehicle/scrollBarCC.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/ChaseCamera.h"
#include "packages/vehicle/GearButton.h"

namespace wh {

void buildDashboard(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Object& hud = *b.hud;
  Ref<GameControllerScript> g = b.g;
  // Looked up at each click instead of captured once, so the button acts on whatever `cameraObj`
  // is at that moment.
  auto camera = [g] { return Ref<vehicle::ChaseCamera>(g->cameraObj->getComponent<vehicle::ChaseCamera>()); };

  // Third person, bonnet, driver; from the cab the windows show their inside set.
  Button& camButton = ui::button(e, &hud, "CameraButton", "hud.camera", {10, 200, 70, 40}, [g, camera] {
    Ref<vehicle::ChaseCamera> cam = camera();
    cam->cycleView();
    // The view has already moved on here, so the glass follows the new one: index 1 in the cab, 0
    // outside. Without a player the view still cycles.
    if (Object* player = g->playerRef.get())
      if (auto* glass = player->getComponentInChildren<carInterior>(true)) {
        glass->index = cam->view() == vehicle::ChaseCamera::View::Driver ? 1 : 0;
        glass->toggleMaterial();
      }
  });
  gc.controls.push_back(ObjectRef(&camButton.gameObject()));

  Object& lever = e.createObject("GearLever", &hud);
  auto& bar = lever.addComponent<Scrollbar>();
  bar.rect = {740, 170, 40, 140};
  bar.numberOfSteps = 3;
  // About a third of the track, to match the three steps.
  bar.size = 0.34f;
  bar.order = 8;
  auto& gearButton = lever.addComponent<vehicle::GearButton>();
  gearButton.scrollbar = &bar;
  auto& cc = lever.addComponent<scrollBarCC>();
  cc.gearScrollBar = &bar;
  cc.parentScript = &gearButton;
  Object& lamp = ui::panel(e, &lever, "GearLamp", {740, 315, 40, 10}, {1, 1, 1, 1}, 8);
  cc.gearSlider = lamp.getComponent<Image>();
  // The player's moves recolour the handle and change gear; the lever's own start-up moves only recolour it.
  Ref<scrollBarCC> ccRef(&cc);
  Ref<vehicle::GearButton> gearRef(&gearButton);
  bar.onValueChanged.addListener([ccRef, gearRef](float) {
    ccRef->colorChange();
    if (!ccRef->engagingGear()) gearRef->changeGear();
  });
  gc.controls.push_back(ObjectRef(&lever));

  Object& mapCamera = e.createObject("MiniMapCamera");
  mapCamera.transform().setPosition({0, 200, 0});
  mapCamera.transform().setEulerAngles({90, 0, 0});
  mapCamera.addComponent<minimapRotation>();
  b.map->getComponent<minimap::MiniMap>()->mapCamera = &mapCamera;

  // Once the engine starts, the vehicle (and its trailer) leave their footprints on the map.
  auto footprint = [&](const std::string& name, Color c) {
    Object& o = e.createObject(name);
    o.transform().setLocalScale({15.0f, 0.000001f, 5.1916f});
    o.addComponent<minimap::MapItem>().color = c;
    // Both footprints stay hidden until the engine button is clicked with a player present.
    o.setActive(false);
    return Ref<FollowScript>(&o.addComponent<FollowScript>());
  };
  Ref<FollowScript> truckPrint = footprint("PlayerFootprint", {0.2f, 0.6f, 1, 1});
  Ref<FollowScript> trailerPrint = footprint("TrailerFootprint", {0.2f, 0.45f, 0.8f, 1});
  // `engineButton` is an index into `controls`, so adding a control ahead of that button means
  // updating it; `at` throws when the index is out of range.
  auto* engineButton = gc.controls.at(static_cast<size_t>(gc.engineButton))->getComponent<Button>();
  engineButton->onClick.addListener([g, truckPrint, trailerPrint] {
    Object* player = g->playerRef.get();
    if (!player) return;
    truckPrint->gameObject().setActive(true);
    truckPrint->followObject(player, false);
    // A vehicle without a "Trailer" child leaves the second footprint hidden.
    if (Object* trailer = player->findChild("Trailer")) {
      trailerPrint->gameObject().setActive(true);
      trailerPrint->followObject(trailer, true);
    }
  });
}

}  // namespace wh
