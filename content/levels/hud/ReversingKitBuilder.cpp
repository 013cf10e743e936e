#include "content/levels/hud/ReversingKitBuilder.h"

#include "content/ui/UiBuilder.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "game/PrefKeys.h"
#include "game/vehicle/ReversingKit.h"

namespace wh {

using ui::button;
using ui::label;
using ui::panel;

void buildReversingKit(LevelBuild& b) {
  Engine& e = b.e;
  if (!b.hud) return;
  Object& root = e.createObject("ReversingKit", b.hud);
  auto& kit = root.addComponent<ReversingKit>();
  kit.controller = b.g;
  kit.bay = ObjectRef(b.destination);
  kit.follow = ObjectRef(b.hud->findChild("gas"));
  Ref<ReversingKit> k(&kit);

  // The buttons sit in the free left column between the goal pointer and the speedometer.
  Object& controls = e.createObject("KitControls", b.hud);
  kit.controls = ObjectRef(&controls);
  button(e, &controls, "RearViewButton", "hud.kit_rear_view", {10, 124, 100, 32}, [k] { k->toggleRearView(); });
  button(e, &controls, "TopViewButton", "hud.kit_top_view", {10, 160, 100, 32}, [k] { k->toggleTopView(); });
  // The meter under the rear view, where the eye already is while backing.
  Object& meter = panel(e, &controls, "KitMeter", {350, 178, 100, 30}, {0, 0, 0, 0.55f}, 5);
  kit.meterValue = &ui::valueText(e, &meter, "KitDistance", "", {350, 178, 56, 30}, 22);
  kit.meterValue->align = Text::Align::Right;  // the metres beside their unit, however many digits
  label(e, &meter, "KitDistanceUnit", "hud.distance_unit", {410, 178, 34, 30}, 16).align = Text::Align::Left;
  meter.setActive(false);
  kit.meter = ObjectRef(&meter);

  Object& beeper = e.createObject("ParkingSensor", &root);
  kit.beeper = &beeper.addComponent<AudioSource>();
  kit.beepClip = makeClip("parking_sensor_beep", 0.07);

  // Plain world objects: the guides' strips and the two cameras. Neither camera is ever the active one unless
  // the top view is on; the window draws the rear view through its camera into the inset.
  Object& guides = e.createObject("ReversingGuides");
  kit.guideRoot = ObjectRef(&guides);
  Object& rear = e.createObject("RearViewCamera");
  auto& rearCam = rear.addComponent<Camera>();
  rearCam.fieldOfView = 70;
  rearCam.nearClipPlane = 0.1f;
  rearCam.farClipPlane = 300;
  rear.setActive(false);
  kit.rearCamera = &rearCam;
  Object& top = e.createObject("BayTopCamera");
  auto& topCam = top.addComponent<Camera>();
  topCam.fieldOfView = 50;
  topCam.depth = 1000;
  top.setActive(false);
  kit.topCamera = &topCam;

  // The stored switches, on the pause dialog under the sound and music switches.
  if (Object* pause = b.gc.pauseDialogue.get()) {
    ui::onOffSwitch(e, pause, "KitAidsSwitch", prefs::KitAids, "settings.kit_aids", {220, 278, 175, 45},
                    [k] { k->switchAids(); });
    ui::onOffSwitch(e, pause, "KitRearViewSwitch", prefs::KitRearView, "settings.kit_rear_view", {405, 278, 175, 45},
                    [k] { k->switchRearView(); });
  }
}

}  // namespace wh
