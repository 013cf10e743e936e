/*
 * Turns a RoadLayout into drawable meshes. Each chain's centre line is offset sideways for kerbs
 * and edge lines, cut where it enters a junction, then lifted from the ground plane to a fixed
 * height and swept into strips. The gravel and asphalt ribbons are not cut: they run on under the
 * junction patches, which go into one last mesh of their own.
 */
#include "content/levels/scenery/RoadMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/Shapes.h"

namespace wh::scenery {

namespace {

using mesh::Paint;

const Paint kRoad = Paint::of(kAsphalt);
const Paint kGravel = Paint::of({0.42f, 0.38f, 0.3f, 1});
const Paint kKerb = Paint::of({0.68f, 0.68f, 0.66f, 1});
const Paint kLine = Paint::of(kMarking);

std::vector<Vec3> lift(const std::vector<Vec2>& path, float y) {
  std::vector<Vec3> out;
  for (const Vec2& p : path) out.push_back({p.x, y, p.y});
  return out;
}

// Dashes `dash` long every `period` along `path`.
void addDashes(mesh::MeshBuilder& b, const std::vector<Vec2>& path, float dash, float period, float width) {
  float s = 0;  // distance along the path where the current piece starts
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], d = path[i + 1] - a;
    const float len = glm::length(d);
    // Repeated points have no direction, and dividing by their zero length would spoil the dash
    // positions.
    if (len < 1e-4f) continue;
    const Vec2 u = d / len;
    // Dash starts at multiples of the period.
    for (float start = std::ceil(s / period) * period - period; start < s + len; start += period) {
      // Dash positions are distances along the whole path, so a dash carries on through a bend.
      // With period 9, dash 3 and a piece starting at s = 10, the loop begins at 9 and this clips
      // that dash to 10..12.
      const float from = std::max(start, s), to = std::min(start + dash, s + len);
      // Also drops the dash that ended before this piece: at s = 0 the loop starts at -9, so `to`
      // is -6 and the length is negative.
      if (to - from < 0.2f) continue;
      const Vec2 p0 = a + u * (from - s), p1 = a + u * (to - s);
      b.add(mesh::ribbon({{p0.x, kMarkingY, p0.y}, {p1.x, kMarkingY, p1.y}}, width, kLine));
    }
    s += len;
  }
}

}  // namespace

std::vector<MeshRef> roadMeshes(const RoadLayout& layout) {
  std::vector<MeshRef> out;
  const std::vector<Vec2> kerb{{-0.15f, 0}, {0.15f, 0}, {0.12f, 0.15f}, {-0.12f, 0.15f}};
  for (const RoadChain& c : layout.chains) {
    if (c.centre.size() < 2) continue;
    mesh::MeshBuilder b("road");
    const float hw = c.width / 2;
    b.add(mesh::ribbon(lift(c.centre, kVergeY), c.width + 3, kGravel));
    b.add(mesh::ribbon(lift(c.centre, kRoadY), c.width, kRoad));
    for (float side : {-1.0f, 1.0f}) {
      // The kerb's base is 0.3 m wide, so an offset of half that puts its inner foot on the
      // asphalt's edge: 4.15 m out on an 8 m road. Its base, at 0.030, lies between gravel and
      // asphalt.
      for (const auto& run : layout.outsideJunctions(offsetPath(c.centre, side * (hw + 0.15f)), 0.5f))
        b.add(mesh::extrude(kerb, lift(run, kRoadY - 0.005f), kKerb));
      if (c.width >= 6)
        for (const auto& run : layout.outsideJunctions(offsetPath(c.centre, side * (hw - 0.4f)), 0.0f))
          b.add(mesh::ribbon(lift(run, kMarkingY), 0.12f, kLine));
    }
    // Dashes are measured from the start of each run, so the pattern begins afresh after a
    // junction.
    if (c.width >= 6)
      for (const auto& run : layout.outsideJunctions(c.centre, 0.0f)) addDashes(b, run, 3, 9, 0.15f);
    out.push_back(b.build());
  }
  if (!layout.junctions.empty()) {
    Mesh pads;
    for (const RoadJunction& j : layout.junctions) {
      std::vector<Vec3> road, verge;
      for (const Vec2& p : layout.junctionOutline(j, 0)) road.push_back({p.x, kRoadY, p.y});
      // The 1.5 m matches the chains' gravel, which is 3 m wider than the road in total; change
      // both together or the verge steps at junctions.
      for (const Vec2& p : layout.junctionOutline(j, 1.5f)) verge.push_back({p.x, kVergeY, p.y});
      mesh::addPolygon(pads, verge, {0, 1, 0}, kGravel);
      mesh::addPolygon(pads, road, {0, 1, 0}, kRoad);
    }
    pads.name = "junctions";
    out.push_back(std::make_shared<const Mesh>(std::move(pads)));
  }
  return out;
}

}  // namespace wh::scenery
