// The hazards' object lists: read from the engine's per-type list they must hold what a walk over every object
// finds, in the same order, and like it refresh only once a second (or at once after a reset).
#include <gtest/gtest.h>

#include "app/lib/autopilot/SceneScan.h"
#include "engine/Engine.h"
#include "engine/Object.h"

using namespace wh;

namespace {

class Marker : public Component {};
class Other : public Component {};

std::vector<Object*> resolved(const std::vector<ObjectRef>& refs) {
  std::vector<Object*> out;
  for (const ObjectRef& r : refs) out.push_back(r.get());
  return out;
}

}  // namespace

TEST(SceneScan, TheTypeListFindsWhatTheWalkFindsAndRefreshesOnlyWhenDue) {
  Engine engine;
  Object& a = engine.createObject("a");
  a.addComponent<Marker>();
  engine.createObject("plain").addComponent<Other>();
  Object& twice = engine.createObject("twice");
  twice.addComponent<Marker>();
  twice.addComponent<Other>();
  twice.addComponent<Marker>();
  Object& off = engine.createObject("off");
  off.addComponent<Marker>();
  off.setActive(false);
  Object& parent = engine.createObject("parent");
  Object& child = engine.createObject("child", &parent);
  child.addComponent<Marker>();
  Object& late = engine.createObject("late");  // created before b: creation order, not the order marked
  Object& b = engine.createObject("b");
  b.addComponent<Marker>();
  late.addComponent<Marker>();
  parent.setActive(false);

  autopilot::SceneScan byType, byWalk;
  auto walk = [&] {
    return resolved(byWalk.objects(engine, [](Object& o) { return o.getComponent<Marker>() != nullptr; }));
  };
  const std::vector<Object*> expected{&a, &twice, &late, &b};
  EXPECT_EQ(resolved(byType.objectsWith<Marker>(engine)), expected);
  EXPECT_EQ(walk(), expected);

  // Within the second the lists stay as found: a new one is not seen, a destroyed one reads empty.
  Object& fresh = engine.createObject("fresh");
  fresh.addComponent<Marker>();
  engine.destroy(a);
  engine.step(0.5);
  const std::vector<Object*> stale{nullptr, &twice, &late, &b};
  EXPECT_EQ(resolved(byType.objectsWith<Marker>(engine)), stale);
  EXPECT_EQ(walk(), stale);

  // A second on, both look again; the parent's activation counts at the look, not when it happened.
  parent.setActive(true);
  engine.step(0.6);
  const std::vector<Object*> again{&twice, &child, &late, &b, &fresh};
  EXPECT_EQ(resolved(byType.objectsWith<Marker>(engine)), again);
  EXPECT_EQ(walk(), again);

  // A further test on the found objects, and a reset looks again at once.
  fresh.addComponent<Other>();
  byType.reset();
  EXPECT_EQ(resolved(byType.objectsWith<Marker>(engine, [](Object& o) { return o.getComponent<Other>() != nullptr; })),
            (std::vector<Object*>{&twice, &fresh}));
}

TEST(SceneScan, TheTagListFindsWhatTheWalkFinds) {
  Engine engine;
  Object& a = engine.createObject("a");
  a.setTag("obs");
  engine.createObject("plain");
  Object& off = engine.createObject("off");
  off.setTag("obs");
  off.setActive(false);
  Object& late = engine.createObject("late");
  Object& b = engine.createObject("b");
  b.setTag("obs");
  b.addComponent<Marker>();
  late.setTag("obs");  // tagged after b: creation order still
  late.addComponent<Marker>();
  autopilot::SceneScan byTag, byWalk;
  const auto withMarker = [](Object& o) { return o.getComponent<Marker>() != nullptr; };
  EXPECT_EQ(resolved(byTag.objectsTagged(engine, "obs", withMarker)), (std::vector<Object*>{&late, &b}));
  EXPECT_EQ(resolved(byWalk.objects(engine, [&](Object& o) { return o.compareTag("obs") && withMarker(o); })),
            (std::vector<Object*>{&late, &b}));
}
