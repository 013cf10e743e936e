#include "content/levels/access/MarkerSymbols.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/Shapes.h"

namespace wh {

namespace {

using access::MarkerKind;
using mesh::placement;

// White taken over by the material's colour, glowing, so the symbol reads at night like the marker it sits on.
const mesh::Paint kPaint{{1, 1, 1, 1}, 1, 1};

// A hoop standing across the road (its hole along z, the way a driver looks through a gate).
MeshRef hoop() {
  std::vector<Vec2> circle;
  constexpr int kSteps = 10;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSteps;
    circle.push_back({1.1f + 0.16f * std::cos(a), 0.16f * std::sin(a)});
  }
  return mesh::MeshBuilder("marker_hoop")
      .add(mesh::lathe(circle, 28, kPaint), placement({0, 0, 0}, {90, 0, 0}))
      .build();
}

// A chevron pointing down into the bay.
MeshRef chevron() {
  const Mesh bar = mesh::box({1.5f, 0.3f, 0.3f}, kPaint);
  return mesh::MeshBuilder("marker_chevron")
      .add(bar, placement({-0.5f, 0.25f, 0}, {0, 0, -40}))
      .add(bar, placement({0.5f, 0.25f, 0}, {0, 0, 40}))
      .build();
}

// A cone hanging point down over the objective.
MeshRef downCone() {
  return mesh::MeshBuilder("marker_cone")
      .add(mesh::cone(0.7f, 0, 2.0f, 16, kPaint), placement({0, 1, 0}, {180, 0, 0}))
      .build();
}

// An arrow along +z: a shaft and a head.
MeshRef arrow() {
  return mesh::MeshBuilder("marker_arrow")
      .add(mesh::box({0.3f, 0.3f, 1.1f}, kPaint), Vec3(0, 0, -0.35f))
      .add(mesh::cone(0.5f, 0, 0.8f, 12, kPaint), placement({0, 0, 0.2f}, {90, 0, 0}))
      .build();
}

// A diamond (an upright octahedron).
MeshRef diamond() {
  return mesh::MeshBuilder("marker_diamond")
      .add(mesh::lathe({{0, -0.9f}, {0.65f, 0}, {0, 0.9f}}, 4, kPaint, false))
      .build();
}

// A round sign on a short post, its face across the road.
MeshRef discSign() {
  return mesh::MeshBuilder("marker_disc")
      .add(mesh::tube({0, -1.0f, 0}, {0, 0.2f, 0}, 0.08f, 0.08f, 8, kPaint))
      .add(mesh::cylinder(0.6f, 0.12f, 24, kPaint), placement({0, 0.5f, 0}, {90, 0, 0}))
      .build();
}

// A three-armed cross, the same from every side.
MeshRef cross() {
  const Mesh arm = mesh::box({1.6f, 0.3f, 0.3f}, kPaint);
  return mesh::MeshBuilder("marker_cross")
      .add(arm)
      .add(arm, placement({0, 0, 0}, {0, 0, 90}))
      .add(arm, placement({0, 0, 0}, {0, 90, 0}))
      .build();
}

}  // namespace

MeshRef markerSymbol(MarkerKind kind) {
  static std::map<MarkerKind, MeshRef> built;
  MeshRef& m = built[kind];
  if (m) return m;
  switch (kind) {
    case MarkerKind::Checkpoint: m = hoop(); break;
    case MarkerKind::Bay: m = chevron(); break;
    case MarkerKind::Projector: m = downCone(); break;
    case MarkerKind::GuideArrow: m = arrow(); break;
    case MarkerKind::HoldZone: m = diamond(); break;
    case MarkerKind::BusStop: m = discSign(); break;
    case MarkerKind::Release: m = cross(); break;
  }
  return m;
}

}  // namespace wh
