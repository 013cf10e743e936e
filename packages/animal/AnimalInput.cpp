/*
 * Merges the held on-screen controls and keys of one engine into a single AnimalInput. Controls of
 * all engines share one registry of raw pointers, which read and anyShown filter by engine and
 * active state. A control enters it in OnEnable and leaves in OnDisable, OnDestroy or its
 * destructor, so no pointer outlives its control. Nothing locks the registry, so it must be used
 * from one thread.
 */
#include "packages/animal/AnimalInput.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace wh::animal {

namespace {
// Enabled controls of every engine; each control registers itself while enabled.
std::vector<AnimalInputControl*>& registry() {
  static std::vector<AnimalInputControl*> controls;
  return controls;
}

// The animal has no key actions of its own; it borrows the driving ones, so Throttle also means
// walking forward.
bool keyHeldFor(const Input& keys, AnimalControlKind k) {
  switch (k) {
    case AnimalControlKind::Forward: return keys.actionHeldNow(Action::Throttle);
    case AnimalControlKind::Back: return keys.actionHeldNow(Action::Brake);
    case AnimalControlKind::Left: return keys.actionHeldNow(Action::Left);
    case AnimalControlKind::Right: return keys.actionHeldNow(Action::Right);
    case AnimalControlKind::Run: return keys.actionHeldNow(Action::Handbrake);
  }
  return false;
}
}  // namespace

AnimalInput& AnimalInput::operator|=(const AnimalInput& o) {
  forward = forward || o.forward;
  back = back || o.back;
  left = left || o.left;
  right = right || o.right;
  run = run || o.run;
  return *this;
}

// Opposite buttons can both be set: AnimalLocomotion then lets forward win over back, while left
// and right cancel out.
AnimalInput AnimalInputControl::read(const Engine& engine) {
  AnimalInput in;
  for (const AnimalInputControl* c : registry()) {
    if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
    if (!c->pressed() && !keyHeldFor(engine.input(), c->kind)) continue;
    switch (c->kind) {
      case AnimalControlKind::Forward: in.forward = true; break;
      case AnimalControlKind::Back: in.back = true; break;
      case AnimalControlKind::Left: in.left = true; break;
      case AnimalControlKind::Right: in.right = true; break;
      case AnimalControlKind::Run: in.run = true; break;
    }
  }
  return in;
}

bool AnimalInputControl::anyShown(const Engine& engine) {
  return std::any_of(registry().begin(), registry().end(),
                     [&](const AnimalInputControl* c) { return &c->engine() == &engine && c->isActiveAndEnabled(); });
}

// Erasing an absent pointer does nothing, so this may follow OnDisable or OnDestroy.
AnimalInputControl::~AnimalInputControl() { std::erase(registry(), this); }

void AnimalInputControl::OnEnable() {
  auto& r = registry();
  // The search keeps one entry per control even if OnEnable runs twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void AnimalInputControl::OnDisable() {
  // Without this, a control hidden while held would still count as pressed when shown again.
  pressed_ = false;
  std::erase(registry(), this);
}

void AnimalInputControl::OnDestroy() { std::erase(registry(), this); }

}  // namespace wh::animal
