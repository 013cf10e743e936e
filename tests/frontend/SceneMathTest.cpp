/*
 * Checks the parts of the renderer that need no window: which camera is drawn from, the matrices
 * made for it, the triangles of the built-in shapes and the PNG writer. The camera tests add
 * cameras to an Engine and push world points through the resulting View; the mesh tests walk the
 * raw vertex floats; the PNG test takes the written file apart byte by byte with zlib.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <glm/glm.hpp>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "frontend/CameraView.h"
#include "frontend/Meshes.h"
#include "frontend/Pixels.h"
#include "tests/support/Run.h"

using namespace wh;
using namespace wh::frontend;

namespace {

// Normalised device coordinates of a world point; z in -1..1 when between the clipping planes.
Vec3 project(const View& v, const Vec3& world) {
  // The division by w gives the perspective. Behind the camera w is negative, which puts z outside
  // -1..1, and the clipping checks rely on that.
  const glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1);
  return Vec3(clip) / clip.w;
}

Camera& addCamera(Engine& e, const std::string& name, float depth) {
  Camera& c = e.createObject(name).addComponent<Camera>();
  c.depth = depth;
  return c;
}

TEST(CameraViewTest, DrawsFromTheActiveCameraWithTheHighestDepth) {
  Engine e;
  EXPECT_EQ(activeCamera(e), nullptr);
  Camera& low = addCamera(e, "low", -1);
  Camera& high = addCamera(e, "high", 2);
  Camera& tie = addCamera(e, "tie", 2);
  Camera& off = addCamera(e, "off", 9);
  off.setEnabled(false);
  addCamera(e, "inactive", 9).gameObject().setActive(false);
  // Both cameras at depth 9 are out, one disabled and one on an inactive object. Of the two at
  // depth 2 the one created later wins; as each winner is switched off the choice falls to high,
  // then to low, whose negative depth still counts.
  EXPECT_EQ(activeCamera(e), &tie);
  tie.gameObject().setActive(false);
  EXPECT_EQ(activeCamera(e), &high);
  high.setEnabled(false);
  EXPECT_EQ(activeCamera(e), &low);
}

TEST(CameraViewTest, SeesAlongForwardWithRightOnTheRightAndUpAbove) {
  Engine e;
  Camera& cam = addCamera(e, "cam", 0);
  cam.gameObject().transform().setPosition({10, 2, -5});
  cam.gameObject().transform().setEulerAngles({0, 90, 0});  // facing +X: its right is -Z
  const View v = makeView(&cam, 16.0f / 9);
  const Vec3 ahead = project(v, {20, 2, -5});
  EXPECT_NEAR(ahead.x, 0, 1e-4);
  EXPECT_NEAR(ahead.y, 0, 1e-4);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(project(v, {20, 2, -7}).x, 0.1f) << "the camera's right side shows on the right";
  EXPECT_GT(project(v, {20, 4, -5}).y, 0.1f);
  EXPECT_GT(std::abs(project(v, {0, 2, -5}).z), 1) << "behind the camera is clipped";

  cam.farClipPlane = 5;
  // The view is built again because v keeps the matrices made with the old far plane; the point is
  // 10 m ahead, twice the new limit.
  EXPECT_GT(project(makeView(&cam, 1), {20, 2, -5}).z, 1) << "beyond the far plane is clipped";
}

TEST(CameraViewTest, WithoutCameraLooksAtTheOrigin) {
  const Vec3 origin = project(makeView(nullptr, 800.0f / 480), {0, 0, 0});
  EXPECT_NEAR(origin.x, 0, 1e-4);
  EXPECT_NEAR(origin.y, 0, 1e-4);
  EXPECT_LT(std::abs(origin.z), 1);
}

TEST(MeshesTest, ShapesFillTheUnitBoxWithUnitNormals) {
  struct Case {
    Shape shape;
    Vec3 extent;
  };
  for (const Case& c : {Case{Shape::Box, {0.5f, 0.5f, 0.5f}}, Case{Shape::Sphere, {0.5f, 0.5f, 0.5f}},
                        Case{Shape::Capsule, {0.5f, 0.5f, 0.5f}}, Case{Shape::Cylinder, {0.5f, 0.5f, 0.5f}},
                        Case{Shape::Plane, {0.5f, 0, 0.5f}}, Case{Shape::Quad, {0.5f, 0.5f, 0}}}) {
    const MeshData m = buildShape(c.shape, 3);
    ASSERT_GT(m.indices.size(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    Vec3 hi(-1);
    for (size_t i = 0; i < m.vertexCount(); ++i) {
      // Six floats per vertex: the position, then the normal.
      const float* v = &m.vertices[i * 6];
      hi = glm::max(hi, glm::abs(Vec3(v[0], v[1], v[2])));
      EXPECT_NEAR(glm::length(Vec3(v[3], v[4], v[5])), 1, 1e-4);
    }
    for (uint32_t index : m.indices) ASSERT_LT(index, m.vertexCount());
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4) << static_cast<int>(c.shape);
  }
}

TEST(MeshesTest, CapsuleEndsStayRoundOnceScaled) {
  // Drawn 1 wide and 3 tall, the caps must be half-spheres of radius 0.5: every cap vertex lies 0.5 from the
  // centre of its end after scaling.
  const MeshData m = buildShape(Shape::Capsule, 3);
  // At 3 times the height, a cap of radius 0.5 takes 0.5 / 3 = 0.167 of the unit height, so its
  // centre is at 0.333. The top vertex at 0.5 then scales to (0.5 - 0.333) * 3 = 0.5.
  const float capCentre = 0.5f - 0.5f / 3;  // in unit space
  for (size_t i = 0; i < m.vertexCount(); ++i) {
    const float* v = &m.vertices[i * 6];
    if (std::abs(v[1]) <= capCentre + 1e-5f) continue;  // on the straight part
    const Vec3 scaled(v[0], (std::abs(v[1]) - capCentre) * 3, v[2]);
    EXPECT_NEAR(glm::length(scaled), 0.5f, 1e-4);
  }
}

TEST(PngTest, WritesAPictureZlibCanReadBack) {
  test::TempDir d;
  Pixels img{3, 2, {}};
  for (int i = 0; i < 6; ++i) img.rgba.insert(img.rgba.end(), {uint8_t(i * 40), 7, 200, 255});
  // Column 1 of row 1 is pixel 4, so its red is 4 * 40 = 160 = 0xA0; at() packs red into the
  // highest byte. Column 3 is past the width and reads as 0.
  EXPECT_EQ(img.at(1, 1), 0xA007C8FFu);
  EXPECT_EQ(img.at(3, 0), 0u);
  std::string error;
  ASSERT_TRUE(writePng(d.path / "p.png", img, error)) << error;
  const std::string png = test::readFile(d.path / "p.png");
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\3\0\0\0\2", 8));
  const size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The big-endian length stands in the 4 bytes before the chunk's name. Without the uint8_t casts
  // a signed char above 127 would spread its sign over the higher bytes.
  const auto len = (uint32_t(uint8_t(png[idat - 4])) << 24) | (uint32_t(uint8_t(png[idat - 3])) << 16) |
                   (uint32_t(uint8_t(png[idat - 2])) << 8) | uint8_t(png[idat - 1]);
  // Each of the 2 rows is a filter byte and 3 pixels of 4 bytes, 26 in all; uncompress fails if
  // the data unpacks to more than that.
  std::string raw(2 * (1 + 12), '\0');
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                       reinterpret_cast<const Bytef*>(png.data() + idat + 4), len),
            Z_OK);
  EXPECT_EQ(raw.substr(0, 13), std::string("\0\0\7\xC8\xFF\x28\7\xC8\xFF\x50\7\xC8\xFF", 13));
  // The checksum covers the chunk's name and data but not its length, hence the start at the name
  // and len + 4.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + idat), len + 4);
  const size_t at = idat + 4 + len;
  EXPECT_EQ((uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]),
            crc);
  // An empty picture is refused, and a missing folder is an error rather than being created.
  EXPECT_FALSE(writePng(d.path / "empty.png", Pixels{}, error));
  EXPECT_FALSE(writePng(d.path / "no-such-dir" / "p.png", img, error));
}

}  // namespace
