#include "content/models/WheelModel.h"

#include <map>
#include <mutex>

#include "content/models/Palette.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/Shapes.h"

namespace wh::models {

namespace {

constexpr int kSegments = 16;

Mesh build(float r, float w) {
  const float h = w / 2;
  const float rimR = r * 0.62f;
  // Tyre: inner bead, sidewall bulge, shoulder, tread and back, open at the bead where the rim sits.
  const Mesh tyre =
      mesh::lathe({{rimR, -h * 0.9f}, {r * 0.92f, -h}, {r, -h * 0.7f}, {r, h * 0.7f}, {r * 0.92f, h}, {rimR, h * 0.9f}},
                  kSegments, kRubber);
  // The rim, dished in from the tyre's face, with a raised hub: a closed solid inside the tyre.
  const Mesh rim = mesh::lathe({{0, -h * 0.8f},
                                {rimR, -h * 0.8f},
                                {rimR, h * 0.85f},
                                {rimR * 0.8f, h * 0.7f},
                                {rimR * 0.4f, h * 0.7f},
                                {0, h * 0.7f}},
                               kSegments, kRim);
  const Mesh hub = mesh::cylinder(rimR * 0.3f, 0.08f, 8, kHub);
  mesh::MeshBuilder b("wheel");
  b.add(tyre).add(rim).add(hub, Vec3(0, h * 0.72f, 0));
  return Mesh(b.mesh());
}

}  // namespace

MeshRef wheelMesh(float radius, float width) {
  static std::mutex mu;
  static std::map<std::pair<float, float>, MeshRef> cache;
  std::lock_guard lock(mu);
  MeshRef& slot = cache[{radius, width}];
  if (!slot) {
    Mesh m = build(radius, width);
    m.name = "wheel";
    slot = std::make_shared<const Mesh>(std::move(m));
  }
  return slot;
}

}  // namespace wh::models
