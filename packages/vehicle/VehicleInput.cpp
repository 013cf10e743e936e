#include "packages/vehicle/VehicleInput.h"

#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>
#include <vector>

namespace wh::vehicle {

namespace {
// Enabled controls of every engine; each control registers itself while enabled.
std::vector<VehicleInputControl*>& registry() {
  static std::vector<VehicleInputControl*> controls;
  return controls;
}
}  // namespace

VehicleInput& VehicleInput::operator|=(const VehicleInput& o) {
  gas = gas || o.gas;
  brake = brake || o.brake;
  left = left || o.left;
  right = right || o.right;
  handbrake = handbrake || o.handbrake;
  if (steerAxis == 0) steerAxis = o.steerAxis;
  return *this;
}

namespace {
// The bound keys and pad inputs stand in for touching a control (arrows or W/A/S/D, Space for the handbrake
// unless the player rebound them).
bool keyHeldFor(const Input& keys, ControlKind k) {
  switch (k) {
    case ControlKind::Gas: return keys.actionHeldNow(Action::Throttle);
    case ControlKind::Brake: return keys.actionHeldNow(Action::Brake);
    case ControlKind::Left: return keys.actionHeldNow(Action::Left);
    case ControlKind::Right: return keys.actionHeldNow(Action::Right);
    case ControlKind::Handbrake: return keys.actionHeldNow(Action::Handbrake);
  }
  return false;
}
}  // namespace

VehicleInput VehicleInputControl::read(const Engine& engine) {
  VehicleInput in;
  const Input& keys = engine.input();
  bool steeringShown = false, fingerSteers = false, pedalsShown = false;
  for (const VehicleInputControl* c : registry()) {
    if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
    pedalsShown = pedalsShown || c->kind == ControlKind::Gas || c->kind == ControlKind::Brake;
    const bool steers = c->kind == ControlKind::Left || c->kind == ControlKind::Right;
    steeringShown = steeringShown || steers;
    fingerSteers = fingerSteers || (steers && c->pressed());
    if (!c->pressed() && !keyHeldFor(keys, c->kind)) continue;
    switch (c->kind) {
      case ControlKind::Gas: in.gas = true; break;
      case ControlKind::Brake: in.brake = true; break;
      case ControlKind::Left: in.left = true; break;
      case ControlKind::Right: in.right = true; break;
      case ControlKind::Handbrake: in.handbrake = true; break;
    }
  }
  // The driving screen has no handbrake lever of its own: while its pedals are up, the bound key or pad button
  // pulls the handbrake directly (never under a dialog, which hides the pedals).
  if (pedalsShown && keys.actionHeldNow(Action::Handbrake)) in.handbrake = true;
  // A stick steers as far as it is pushed, not only full lock; a finger on a steering button still wins.
  const float stick = keys.actionAxis(Action::Right) - keys.actionAxis(Action::Left);
  if (steeringShown && !fingerSteers && stick != 0) in.steerAxis = stick;
  return in;
}

VehicleInputControl::~VehicleInputControl() { std::erase(registry(), this); }

void VehicleInputControl::OnEnable() {
  auto& r = registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void VehicleInputControl::OnDisable() {
  pressed_ = false;
  std::erase(registry(), this);
}

void VehicleInputControl::OnDestroy() { std::erase(registry(), this); }

}  // namespace wh::vehicle
