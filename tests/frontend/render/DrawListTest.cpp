/*
 * Checks the plan of what to draw, with no window and no GPU. gather collects renderers from the
 * engine and asks a callback for their meshes; planView and planShadow then sort and cull them
 * into a Pass of batches. A batch holds offsets into one instance list that the passes share, so
 * clearInstances belongs before the first pass of a frame and not between passes. The last test
 * covers the index order within a mesh.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/MeshCache.h"

using namespace wh;
using namespace wh::frontend;

namespace {

// Meshes are never uploaded here: the plan only reads their counts and bounds.
struct Fakes {
  // Opaque indices come first in both meshes: the box has 36, and the model has the same 36
  // followed by 12 see-through ones at 36 to 47. The radius is about half the diagonal of a unit
  // cube, sqrt(3) / 2 = 0.866.
  GpuMesh box, model;
  Fakes() {
    box.opaqueCount = 36;
    box.radius = 0.87f;
    box.halfExtent = {0.5f, 0.5f, 0.5f};
    box.tinted = true;
    model = box;
    model.seeThroughCount = 12;  // windows
  }
};

// The mesh given to a model is empty; its mere presence is what two of the tests' callbacks look
// at to choose between the fakes.
Object& placed(Engine& e, const char* name, Vec3 at, Color c, bool model = false) {
  Object& o = e.createObject(name);
  o.transform().setPosition(at);
  auto& r = o.addComponent<Renderer>();
  r.material = std::make_shared<Material>();
  r.material->color = c;
  if (model) r.mesh = std::make_shared<Mesh>();
  return o;
}

TEST(DrawListTest, OpaqueNearestFirstByMeshSeeThroughFarthestFirstAndCulled) {
  Engine e;
  Fakes f;
  placed(e, "far box", {0, 0, 50}, {1, 0, 0, 1});
  placed(e, "near box", {0, 0, 10}, {1, 0, 0, 1});
  placed(e, "truck", {0, 0, 20}, {0, 0, 1, 1}, true);
  placed(e, "glass box", {0, 0, 30}, {1, 1, 1, 0.5f});
  placed(e, "behind", {0, 0, -20}, {1, 0, 0, 1});
  placed(e, "too far", {0, 0, 400}, {1, 0, 0, 1});
  placed(e, "hidden", {0, 0, 15}, {1, 0, 0, 1}).setActive(false);
  placed(e, "off", {0, 0, 16}, {1, 0, 0, 1}).getComponent<Renderer>()->visible = false;

  DrawList list;
  list.gather(e, [&](const Renderer& r, const Vec3&) { return r.mesh ? &f.model : &f.box; });
  EXPECT_EQ(list.items().size(), 6u) << "inactive objects and hidden renderers are left out";

  // Looking down +Z from the origin (OpenGL view space looks down -Z).
  const glm::mat4 view = glm::scale(glm::mat4(1), Vec3(1, 1, -1));
  // The far plane at 1000 lies well past the box at 400, so it is the draw distance of 200 that
  // drops it.
  const glm::mat4 vp = glm::perspective(glm::radians(60.0f), 1.6f, 0.3f, 1000.0f) * view;
  Pass pass;
  list.clearInstances();
  list.planView(vp, {0, 0, 0}, 200, pass);

  ASSERT_EQ(pass.opaque.size(), 2u) << "one batch per mesh";
  EXPECT_EQ(pass.opaque[0].mesh, &f.box);
  EXPECT_EQ(pass.opaque[0].instanceCount, 2) << "behind the eye and past the draw distance are culled";
  EXPECT_EQ(pass.opaque[1].mesh, &f.model);
  const auto& inst = list.instances();
  EXPECT_FLOAT_EQ(inst[pass.opaque[0].firstInstance].model[3].z, 10) << "nearest first within a batch";
  EXPECT_FLOAT_EQ(inst[pass.opaque[0].firstInstance + 1].model[3].z, 50);

  // The see-through box whole, the truck's windows only; farthest first.
  ASSERT_EQ(pass.seeThrough.size(), 2u);
  EXPECT_FLOAT_EQ(inst[pass.seeThrough[0].firstInstance].model[3].z, 30);
  EXPECT_EQ(pass.seeThrough[0].firstIndex, 0u);
  EXPECT_EQ(pass.seeThrough[0].indexCount, 36u);
  EXPECT_EQ(pass.seeThrough[1].firstIndex, 36u);
  EXPECT_EQ(pass.seeThrough[1].indexCount, 12u);
  // Colours go to the shader in linear light.
  EXPECT_NEAR(inst[pass.seeThrough[0].firstInstance].color.r, 1, 1e-5);
  EXPECT_NEAR(srgbToLinear(0.5f), 0.214f, 1e-3);
}

TEST(DrawListTest, FlatThingsCastNoShadowAndCastersComeFromAroundTheEye) {
  Engine e;
  Fakes f;
  placed(e, "crate", {0, 0.5f, 5}, {1, 1, 1, 1});
  Object& road = placed(e, "road", {0, 0, 5}, {0.2f, 0.2f, 0.2f, 1});
  road.getComponent<Renderer>()->size = {8, 0.02f, 40};
  placed(e, "far crate", {500, 0.5f, 0}, {1, 1, 1, 1});
  // The ground: hilly, so tall, but far wider than the sun's map.
  placed(e, "ground", {0, 0, 0}, {0.4f, 0.6f, 0.3f, 1}).getComponent<Renderer>()->size = {600, 20, 600};
  DrawList list;
  list.gather(e, [&](const Renderer&, const Vec3&) { return &f.box; });
  Pass pass;
  list.clearInstances();
  // No view matrix goes in: casters are picked around a point, since something off screen can
  // still throw its shadow into view.
  list.planShadow({0, 0, 0}, 60, pass);
  ASSERT_EQ(pass.opaque.size(), 1u);
  // All four objects share the box mesh, so a wrong caster would raise this count and not add a
  // batch.
  EXPECT_EQ(pass.opaque[0].instanceCount, 1) << "the near crate alone";
}

// Water surfaces leave the lit passes for the water's own program: drawn whole, once, and never a shadow caster,
// however thick the shape they are drawn on.
TEST(DrawListTest, WaterIsDrawnWholeByItselfAndCastsNoShadow) {
  Engine e;
  Fakes f;
  placed(e, "crate", {0, 0.5f, 10}, {1, 1, 1, 1});
  Object& lake = placed(e, "lake", {0, 0, 20}, {0.1f, 0.3f, 0.6f, 0.8f}, true);
  lake.getComponent<Renderer>()->material->texture = "water";
  // An opaque pond two units thick would cast a shadow but for its texture.
  Object& pond = placed(e, "pond", {3, 0, 30}, {0.1f, 0.3f, 0.6f, 1});
  pond.getComponent<Renderer>()->material->texture = "water";
  pond.getComponent<Renderer>()->size = {10, 2, 10};
  DrawList list;
  list.gather(e, [&](const Renderer& r, const Vec3&) { return r.mesh ? &f.model : &f.box; });
  const glm::mat4 vp =
      glm::perspective(glm::radians(60.0f), 1.6f, 0.3f, 1000.0f) * glm::scale(glm::mat4(1), Vec3(1, 1, -1));
  Pass view, shadow;
  list.clearInstances();
  list.planView(vp, {0, 0, 0}, 200, view);
  // Planned after the view without clearing, so the view's offsets still hold when the pond is
  // looked up below.
  list.planShadow({0, 0, 0}, 60, shadow);
  ASSERT_EQ(view.opaque.size(), 1u);
  EXPECT_EQ(view.opaque[0].instanceCount, 1) << "only the crate";
  EXPECT_TRUE(view.seeThrough.empty());
  ASSERT_EQ(view.water.size(), 2u);
  EXPECT_EQ(view.water[0].indexCount, 48u) << "opaque and see-through triangles together";
  EXPECT_EQ(view.water[1].indexCount, 36u);
  EXPECT_FLOAT_EQ(list.instances()[view.water[1].firstInstance].model[3].x, 3);
  ASSERT_EQ(shadow.opaque.size(), 1u);
  EXPECT_EQ(shadow.opaque[0].instanceCount, 1) << "the crate alone casts a shadow";
}

TEST(DrawListTest, TrianglesOrderedOpaqueFirstAndBadIndicesDropped) {
  Mesh m;
  for (float a : {1.0f, 1.0f, 1.0f, 0.4f}) m.vertices.push_back({{0, 0, 0}, {0, 1, 0}, {1, 1, 1, a}, 0, 0});
  // One vertex below full alpha makes a whole triangle see-through: 0 1 3 uses vertex 3 at 0.4 and
  // moves behind 0 1 2. Index 9 is past the four vertices and drops its triangle.
  m.indices = {0, 1, 3, 0, 1, 2, 0, 1, 9, 2, 1};  // see-through, opaque, out of range, a stray pair
  std::vector<uint32_t> out;
  // The result counts opaque indices, not triangles, and is where the see-through ones start.
  EXPECT_EQ(orderTriangles(m, out), 3u);
  EXPECT_EQ(out, (std::vector<uint32_t>{0, 1, 2, 0, 1, 3}));
}

}  // namespace
