#include <gtest/gtest.h>

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshCheck.h"
#include "engine/mesh/MeshOps.h"
#include "engine/mesh/Shapes.h"

using namespace wh;
using namespace wh::mesh;

namespace {

const Paint kGrey = Paint::of({0.5f, 0.5f, 0.5f, 1});

// Merging offsets the second part's indices past the first part's vertices, so both keep their own triangles.
TEST(MeshOpsTest, MergeOffsetsIndices) {
  MeshBuilder b("pair");
  b.add(box({1, 1, 1}, kGrey), Vec3(-2, 0, 0)).add(ellipsoid({1, 1, 1}, 1, kGrey), Vec3(2, 0, 0));
  const Mesh& m = b.mesh();
  const Mesh cube = box({1, 1, 1}, kGrey);
  ASSERT_EQ(m.vertices.size(), cube.vertices.size() + 42);
  for (size_t i = cube.indices.size(); i < m.indices.size(); ++i) {
    EXPECT_GE(m.indices[i], cube.vertices.size());
    EXPECT_GT(m.vertices[m.indices[i]].position.x, 0.9f);
  }
  const MeshReport r = check(m);
  EXPECT_TRUE(r.clean() && r.closed()) << r.describe();
}

// Mirroring and squashing keep faces outward: the winding flips with a mirror, normals follow the inverse
// transpose under an uneven scale.
TEST(MeshOpsTest, TransformsKeepFacesOutward) {
  struct Case {
    const char* name;
    glm::mat4 xf;
    double volume;
  };
  const Case cases[] = {
      {"move and turn", placement({3, 1, -2}, {10, 45, 5}), 1},
      {"mirror", glm::scale(glm::mat4(1), Vec3(-1, 1, 1)), 1},
      {"squash", glm::scale(glm::mat4(1), Vec3(4, 0.25f, 1)), 1},
      {"mirror and squash", placement({0, 2, 0}, {0, 30, 0}, {-2, 0.5f, 3}), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh m = transformed(bevelledBox({1, 1, 1}, 0.1f, kGrey), c.xf);
    const MeshReport r = check(m);
    EXPECT_TRUE(r.clean()) << r.describe();
    EXPECT_GT(r.volume, 0);
    EXPECT_NEAR(r.volume, check(bevelledBox({1, 1, 1}, 0.1f, kGrey)).volume * c.volume, 1e-4);
  }
}

// The checker finds what a bad builder would leave: indices past the end, slivers, a hole, inward faces.
TEST(MeshOpsTest, CheckFindsBrokenMeshes) {
  Mesh m = box({1, 1, 1}, kGrey);
  Mesh holed = m;
  holed.indices.resize(holed.indices.size() - 3);
  EXPECT_GT(check(holed).openEdges, 0u);

  Mesh inside = m;
  for (MeshVertex& v : inside.vertices) v.normal = -v.normal;
  EXPECT_GT(check(inside).badNormals, 0u);

  Mesh beyond = m;
  beyond.indices.back() = static_cast<uint32_t>(m.vertices.size());
  EXPECT_EQ(check(beyond).badIndices, 1u);

  Mesh sliver = m;
  sliver.indices.insert(sliver.indices.end(), {0, 0, 1});
  EXPECT_EQ(check(sliver).degenerate, 1u);

  EXPECT_TRUE(check(m).clean());
}

// Faceting gives every triangle its own vertices with the face's normal and keeps the shape closed.
TEST(MeshOpsTest, FacetKeepsTheShape) {
  Mesh m = ellipsoid({1, 0.5f, 2}, 1, kGrey);
  const double volume = check(m).volume;
  facet(m);
  EXPECT_EQ(m.vertices.size(), m.indices.size());
  const MeshReport r = check(m);
  EXPECT_TRUE(r.clean() && r.closed()) << r.describe();
  EXPECT_NEAR(r.volume, volume, 1e-5);
}

}  // namespace
