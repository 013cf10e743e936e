#include "content/levels/hud/HudBuilder.h"

#include "content/ui/UiBuilder.h"
#include "game/play/BestRunGhost.h"
#include "game/play/GoalIndicator.h"
#include "game/play/SplitTimes.h"
#include "game/vehicle/LightController.h"
#include "game/vehicle/SpeedDisplay.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh {

using ui::button;
using ui::label;
using ui::panel;

void buildHud(LevelBuild& b) {
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  Ref<GameControllerScript> g = b.g;
  Object& hud = e.createObject("GameCanvas");
  b.hud = &hud;
  gc.GameCanvas = &hud;
  gc.gameTime = &ui::valueText(e, &hud, "GameTime", "00:00", {360, 8, 80, 30}, 24);
  auto addControl = [&](Object& o) { gc.controls.push_back(ObjectRef(&o)); };
  addControl(
      button(e, &hud, "Engine ON/OFF", "hud.engine", {680, 330, 110, 60}, [g] { g->toggleEngine(); }).gameObject());
  gc.engineButton = 0;
  addControl(button(e, &hud, "PauseButton", "hud.pause", {10, 40, 80, 36}, [g] { g->pauseGame(); }).gameObject());
  Object& map = panel(e, &hud, "MiniMap", {640, 10, 150, 150}, {0.1f, 0.15f, 0.1f, 0.8f}, 5);
  map.setTag("MiniMap");
  map.addComponent<minimap::MiniMap>();
  b.map = &map;
  addControl(map);
  addControl(button(e, &hud, "LightsButton", "hud.lights", {560, 168, 90, 34}, [g] { g->frontLights(); }).gameObject());
  addControl(
      button(e, &hud, "LeftIndicator", "hud.indicator_left", {190, 10, 110, 36}, [g] { g->leftInd(); }).gameObject());
  addControl(button(e, &hud, "RightIndicator", "hud.indicator_right", {500, 10, 110, 36}, [g] {
               g->rightInd();
             }).gameObject());
  addControl(button(e, &hud, "HornButton", "hud.horn", {560, 248, 90, 44}, [g] { g->playSound(2); }).gameObject());
  addControl(button(e, &hud, "RadioButton", "hud.radio", {560, 208, 90, 34}, [g] { g->playSound(4); }).gameObject());
  // The dashboard's hazard and wiper switches go straight to the vehicle's lights, beside the lights and the
  // radio, in the free strip before the gear lever.
  addControl(button(e, &hud, "HazardButton", "hud.hazard", {654, 168, 82, 34}, [g] {
               g->playerLights->doubleIndicators();
             }).gameObject());
  addControl(button(e, &hud, "WipersButton", "hud.wipers", {654, 208, 82, 34}, [g] {
               g->playerLights->playWiperSound();
             }).gameObject());
  struct Pedal {
    const char* name;
    const char* term;
    UIRect rect;
    vehicle::ControlKind kind;
  };
  for (const Pedal& p : {Pedal{"gas", "hud.gas", {690, 400, 100, 70}, vehicle::ControlKind::Gas},
                         Pedal{"brake", "hud.brake", {580, 410, 100, 60}, vehicle::ControlKind::Brake},
                         Pedal{"left", "hud.steer_left", {10, 380, 90, 90}, vehicle::ControlKind::Left},
                         Pedal{"right", "hud.steer_right", {110, 380, 90, 90}, vehicle::ControlKind::Right}}) {
    Object& o = panel(e, &hud, p.name, p.rect, {1, 1, 1, 0.35f}, 8);
    label(e, &o, "Label", p.term, p.rect, 16);
    o.addComponent<vehicle::VehicleInputControl>(p.kind);
    addControl(o);
    if (p.kind == vehicle::ControlKind::Left || p.kind == vehicle::ControlKind::Right)
      gc.steeringButtons.push_back(ObjectRef(&o));
  }
  // The steering wheel lies over the steering buttons' corner; only one of the two is shown, by control type.
  // It is hidden until a control type shows it (the buttons steer first).
  Object& wheel = panel(e, &hud, "SteeringWheel", {95, 335, 135, 135}, {1, 1, 1, 0.3f}, 8);
  auto& steering = wheel.addComponent<vehicle::SteeringWheel>();
  Object& knob = panel(e, &wheel, "WheelKnob", {150, 345, 26, 26}, {1, 0.85f, 0.2f, 0.9f}, 9);
  steering.knob = &knob;
  for (UIElement* el :
       {static_cast<UIElement*>(wheel.getComponent<Image>()), static_cast<UIElement*>(knob.getComponent<Image>())})
    el->setEnabled(false);
  addControl(wheel);
  gc.steeringWheel = &wheel;

  // The speedometer sits in the free left column, clear of the road in the middle of the view.
  Object& speed = panel(e, &hud, "Speedometer", {8, 292, 84, 70}, {0, 0, 0, 0.45f}, 5);
  auto& display = speed.addComponent<SpeedDisplay>();
  display.controller = g;
  display.value = &ui::valueText(e, &speed, "Speed", "0", {8, 296, 84, 38}, 30);
  label(e, &speed, "SpeedUnit", "hud.speed_unit", {8, 334, 84, 24}, 16);

  // The goal pointer in the free left column under the pause button (the centre under the clock carries the
  // checkpoints' "+15 Seconds"): arrow and metres to the objective, and a hint when time runs short.
  Object& goal = e.createObject("GoalIndicator", &hud);
  auto& pointer = goal.addComponent<GoalIndicator>();
  pointer.controller = g;
  pointer.value = &ui::valueText(e, &goal, "GoalDistance", "", {10, 84, 94, 28}, 22);
  pointer.value->align = Text::Align::Right;  // the metres beside their unit, however many digits
  Text& unit = label(e, &goal, "GoalUnit", "hud.distance_unit", {108, 84, 30, 28}, 16);
  unit.align = Text::Align::Left;
  pointer.unit = &unit.gameObject();
  Text& hint = label(e, &goal, "GoalHint", "hud.goal_hint", {160, 138, 480, 26}, 18);
  hint.color = {1.0f, 0.8f, 0.2f, 1};
  hint.gameObject().setActive(false);
  pointer.hint = &hint.gameObject();

  // Split times against the level's best run, under the clock for a few seconds after each gate.
  Object& splitObject = e.createObject("SplitTimes", &hud);
  auto& splits = splitObject.addComponent<SplitTimes>();
  splits.controller = g;
  splits.value = &ui::valueText(e, &splitObject, "SplitTime", "", {200, 112, 400, 24}, 18);

  // The best run's ghost, at the scene's root: the HUD is hidden at times, the ghost must go on sampling.
  e.createObject("BestRunGhostKeeper").addComponent<BestRunGhost>().controller = g;
}

}  // namespace wh
