/*
 * Hands out clocks by name from a component that is found in the engine or created on demand.
 * Callers go through of() to clock(), which makes a missing entry, or to find(), which does not;
 * Update() then advances the clocks in creation order.
 */
#include "packages/clock/Timekeeper.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh::clock {

namespace {
// The last timekeeper handed out; checked against the engine asked for, since tests run several engines.
Ref<Timekeeper>& cached() {
  static Ref<Timekeeper> keeper;
  return keeper;
}
}  // namespace

Timekeeper& Timekeeper::of(Engine& engine) {
  Ref<Timekeeper>& c = cached();
  if (Timekeeper* t = c.get(); t && &t->engine() == &engine) return *t;
  Timekeeper* t = engine.findObjectOfType<Timekeeper>(true);
  if (!t) {
    Object& o = engine.createObject("Timekeeper");
    engine.dontDestroyOnLoad(o);
    t = &o.addComponent<Timekeeper>();
  }
  // Only the latest keeper is remembered, so alternating between two engines repeats the search at
  // each switch.
  c = Ref<Timekeeper>(t);
  return *t;
}

GlobalClock& Timekeeper::clock(const std::string& name) {
  if (GlobalClock* c = find(name)) return *c;
  clocks_.push_back(std::make_unique<GlobalClock>(engine(), name));
  return *clocks_.back();
}

GlobalClock* Timekeeper::find(const std::string& name) const {
  for (const auto& c : clocks_)
    if (c->name() == name) return c.get();
  return nullptr;
}

void Timekeeper::Update() {
  for (auto& c : clocks_) c->advance();
}

}  // namespace wh::clock
