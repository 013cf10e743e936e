#include "packages/vehicle/VehicleInput.h"

#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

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
  return *this;
}

namespace {
// The desktop's keys stand in for touching a control: arrows or W/A/S/D, Space for the handbrake.
bool keyHeldFor(const Input& keys, ControlKind k) {
  switch (k) {
    case ControlKind::Gas: return keys.getKey(Key::Up) || keys.getKey(Key::W);
    case ControlKind::Brake: return keys.getKey(Key::Down) || keys.getKey(Key::S);
    case ControlKind::Left: return keys.getKey(Key::Left) || keys.getKey(Key::A);
    case ControlKind::Right: return keys.getKey(Key::Right) || keys.getKey(Key::D);
    case ControlKind::Handbrake: return keys.getKey(Key::Space);
  }
  return false;
}
}  // namespace

VehicleInput VehicleInputControl::read(const Engine& engine) {
  VehicleInput in;
  for (const VehicleInputControl* c : registry()) {
    if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
    if (!c->pressed() && !keyHeldFor(engine.input(), c->kind)) continue;
    switch (c->kind) {
      case ControlKind::Gas: in.gas = true; break;
      case ControlKind::Brake: in.brake = true; break;
      case ControlKind::Left: in.left = true; break;
      case ControlKind::Right: in.right = true; break;
      case ControlKind::Handbrake: in.handbrake = true; break;
    }
  }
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
