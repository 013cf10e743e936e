// The cached world pose follows every change above it in the hierarchy.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"

using namespace wh;

namespace {

// The world pose walked up the chain from scratch, with the same expressions as the cache.
struct Pose {
  Vec3 pos;
  Quat rot;
  Vec3 scale;
};
// Recurses up to the object with no parent, whose local pose is its world pose, then composes
// downwards. It reads just local values and parent links, so a stale cached world pose cannot leak
// into the expected result.
Pose walk(const Object& o) {
  const Transform& t = o.transform();
  if (!o.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  const Pose p = walk(*o.parent());
  // Scale, then rotate, then translate: a parent at (10, 0, 0) with no turn and unit scale puts a
  // child at local (1, 0, 0) at (11, 0, 0).
  return {p.pos + p.rot * (p.scale * t.localPosition()), glm::normalize(p.rot * t.localRotation()),
          p.scale * t.localScale()};
}

TEST(Transform, ACachedWorldPoseFollowsEveryChangeAboveIt) {
  Engine engine;
  Object& root = engine.createObject("root");
  Object& mid = engine.createObject("mid", &root);
  Object& leaf = engine.createObject("leaf", &mid);
  Object& other = engine.createObject("other");
  other.transform().setPosition({-4, 2, 1});
  leaf.transform().setLocalPosition({0, 0, 2});
  mid.transform().setLocalPosition({1, 0, 0});

  // The steps share one hierarchy and their effects accumulate, so each starts from the pose the
  // previous one left; reordering them changes what is tested.
  const std::pair<const char*, std::function<void()>> changes[] = {
      // clang-format off
      {"root moves", [&] { root.transform().setPosition({10, 0, 0}); }},
      {"root turns", [&] { root.transform().setEulerAngles({0, 90, 0}); }},
      {"root scales", [&] { root.transform().setLocalScale({2, 2, 2}); }},
      {"mid turns locally", [&] { mid.transform().rotate({30, 0, 0}); }},
      // clang-format on
      {"mid is re-parented keeping its place", [&] { mid.setParent(&other); }},
      {"the new parent moves",
       [&] {
         other.transform().translate({0, 5, 0});
       }},
      {"mid is re-parented in place", [&] { mid.setParent(&root, false); }},
      {"leaf looks at a point",
       [&] {
         leaf.transform().lookAt({3, 3, 3});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    (void)leaf.transform().position();  // fill the cache before the change
    change();
    const Pose want = walk(leaf);
    // These comparisons are exact, with no tolerance, so regrouping the arithmetic in walk() could
    // fail them through rounding alone.
    EXPECT_EQ(leaf.transform().position(), want.pos);
    EXPECT_EQ(leaf.transform().rotation(), want.rot);
    EXPECT_EQ(leaf.transform().lossyScale(), want.scale);
    EXPECT_EQ(leaf.transform().transformPoint({1, 2, 3}), want.pos + want.rot * (want.scale * Vec3(1, 2, 3)));
  }
}

}  // namespace
