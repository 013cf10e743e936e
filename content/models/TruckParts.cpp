/*
 * Builds the visible parts of a truck as plain solids, all in the truck's own space with +Z
 * forward and y up. `TruckFrame::of` first boils the physics plan down to a few shared lengths and
 * heights, and the cab, glass, chassis and bed functions place their pieces against those, so
 * neighbouring parts meet without knowing each other. Each function just appends to the builder it
 * is given and keeps no state, so the caller decides which parts share a mesh and in which order
 * they are built. Parts passed to `addMirrored` are written for the +X side, while one-sided or
 * centred parts use `add`. `BodyStyle` picks the extras and must be the same for cab, chassis and
 * bed, or their details won't match.
 */
#include "content/models/TruckParts.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"

namespace wh::models {

using mesh::tube;

// Derives the frame from the body collider; `beltY`, `chassisTop` and `deckTop` are not set here
// and keep their defaults. With a body 6.4 long centred at z = 0.4, front is 3.6 and back -2.8,
// the cab runs from 1.36 to 3.38 and the deck from -2.75 to 1.24.
TruckFrame TruckFrame::of(const vehicle::TruckSpec& plan) {
  TruckFrame f;
  const Vec3 half = plan.bodySize * 0.5f;
  f.width = plan.bodySize.x;
  f.halfWidth = half.x - 0.06f;
  f.front = plan.bodyCenter.z + half.z;
  f.back = plan.bodyCenter.z - half.z;
  // The cab takes 35% of the body up to a limit of 2.4 m, which applies from a length of about
  // 6.86 m, so longer trucks gain deck instead of cab.
  const float cabLength = std::min(2.4f, plan.bodySize.z * 0.35f);
  // The 0.22 m left ahead of the cab face is filled by the bumper, which reaches out to `front`.
  f.cabFront = f.front - 0.22f;
  f.cabRear = f.front - cabLength;
  // The lower limit of 2.45 keeps room for a glasshouse above the 1.5 m window line even when the
  // collider is low.
  f.cabTop = std::max(2.45f, plan.bodyCenter.y + half.y + 0.35f);
  // The 0.12 m gap behind the cab also holds the drop-side's rack posts, so narrowing it would
  // push them into the cab.
  f.deckFront = f.cabRear - 0.12f;
  f.deckBack = f.back + 0.05f;
  return f;
}

void addCab(mesh::MeshBuilder& b, const TruckFrame& f, BodyStyle style) {
  const float hw = f.halfWidth;
  // Lower shell to the window line, the glasshouse above it leaning back, and a roof cap.
  b.add(slab({-hw, 0.55f, f.cabRear}, {hw, f.beltY, f.cabFront}, kPaint, 0.08f));
  // Profile points are (z, y) pairs, spread across the cab's width. The foot starts 0.01 below the
  // belt to overlap the lower shell and leave no slit. `addCabGlass` repeats the 0.28 lean and the
  // 0.12 drop from the roof, so change them in both places.
  b.add(mesh::sideProfile({{f.cabRear, f.beltY - 0.01f},
                           {f.cabFront, f.beltY - 0.01f},
                           {f.cabFront - 0.28f, f.cabTop - 0.12f},
                           {f.cabRear, f.cabTop - 0.12f}},
                          hw - 0.02f, kPaint));
  b.add(
      slab({-hw + 0.02f, f.cabTop - 0.14f, f.cabRear}, {hw - 0.02f, f.cabTop, f.cabFront - 0.26f}, kPaintShade, 0.06f));
  // Grille with chrome bars, lamp housings, bumper and number plate.
  b.add(slab({-0.7f, 0.8f, f.cabFront - 0.02f}, {0.7f, 1.35f, f.cabFront + 0.03f}, kTrim));
  for (float y : {0.92f, 1.06f, 1.2f})
    b.add(slab({-0.66f, y, f.cabFront + 0.03f}, {0.66f, y + 0.04f, f.cabFront + 0.05f}, kChrome));
  b.addMirrored(slab({hw - 0.56f, 0.76f, f.cabFront - 0.02f}, {hw - 0.08f, 1.04f, f.cabFront + 0.03f}, kTrim),
                glm::mat4(1));
  // The lens is 0.03 smaller than its housing on every side and starts at the housing's front
  // face, which leaves a dark surround.
  b.addMirrored(slab({hw - 0.53f, 0.79f, f.cabFront + 0.03f}, {hw - 0.11f, 1.01f, f.cabFront + 0.05f}, kLens),
                glm::mat4(1));
  b.addMirrored(slab({hw - 0.07f, 0.79f, f.cabFront - 0.1f}, {hw + 0.01f, 1.01f, f.cabFront + 0.04f}, kAmber),
                glm::mat4(1));
  // Sized from the full width, not `halfWidth`, so it stands out past the cab sides: 1.23 against
  // 1.19 on a 2.5 m truck.
  b.add(slab({-f.width / 2 + 0.02f, 0.42f, f.cabFront - 0.05f}, {f.width / 2 - 0.02f, 0.72f, f.front}, kTrim, 0.05f));
  b.add(slab({-0.26f, 0.48f, f.front}, {0.26f, 0.64f, f.front + 0.01f}, Paint::of({0.9f, 0.9f, 0.85f, 1})));
  // Mirrors on arms, steps under the doors, door handles, amber roof markers.
  const Vec3 arm0{hw, 1.7f, f.cabFront - 0.4f}, arm1{hw + 0.3f, 1.85f, f.cabFront - 0.32f};
  b.addMirrored(tube(arm0, arm1, 0.025f, 0.025f, 5, kTrim), glm::mat4(1));
  b.addMirrored(slab(arm1 + Vec3(-0.02f, -0.22f, -0.1f), arm1 + Vec3(0.06f, 0.22f, 0.1f), kTrim, 0.02f), glm::mat4(1));
  b.addMirrored(slab({hw - 0.3f, 0.33f, f.cabRear + 0.25f}, {hw + 0.02f, 0.43f, f.cabRear + 0.85f}, kTrim),
                glm::mat4(1));
  b.addMirrored(slab({hw, 1.35f, f.cabRear + 0.3f}, {hw + 0.025f, 1.4f, f.cabRear + 0.5f}, kChrome), glm::mat4(1));
  for (float x : {-0.5f, 0.0f, 0.5f})
    b.add(slab({x - 0.08f, f.cabTop, f.cabFront - 0.4f}, {x + 0.08f, f.cabTop + 0.06f, f.cabFront - 0.3f}, kAmber));

  switch (style) {
    case BodyStyle::Tractor:
      // Roof deflector and twin exhaust stacks behind the cab.
      b.add(mesh::sideProfile(
          {{f.cabRear + 0.1f, f.cabTop}, {f.cabFront - 0.45f, f.cabTop}, {f.cabRear + 0.1f, f.cabTop + 0.55f}},
          hw - 0.1f, kPaintShade));
      b.addMirrored(tube({hw - 0.15f, 0.7f, f.cabRear - 0.12f}, {hw - 0.15f, f.cabTop + 0.4f, f.cabRear - 0.12f}, 0.07f,
                         0.07f, 8, kChrome),
                    glm::mat4(1));
      break;
    case BodyStyle::Tipper:
      // A roof light bar and a bull bar over the bumper: the mountain truck.
      b.add(slab({-0.8f, f.cabTop + 0.02f, f.cabFront - 0.5f}, {0.8f, f.cabTop + 0.12f, f.cabFront - 0.4f}, kTrim));
      for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        b.add(slab({x - 0.12f, f.cabTop + 0.12f, f.cabFront - 0.48f}, {x + 0.12f, f.cabTop + 0.3f, f.cabFront - 0.38f},
                   kLens, 0.02f));
      for (float x : {-0.75f, 0.75f})
        b.add(tube({x, 0.72f, f.front - 0.06f}, {x, 1.3f, f.front - 0.1f}, 0.045f, 0.045f, 6, kChrome));
      // Joins the tops of the two uprights, so its height and z must match their upper ends.
      b.add(tube({-0.8f, 1.3f, f.front - 0.1f}, {0.8f, 1.3f, f.front - 0.1f}, 0.045f, 0.045f, 6, kChrome));
      break;
    case BodyStyle::SafariFrame:
      // Snorkel up the right pillar and a roof rack.
      b.add(tube({hw + 0.06f, 0.9f, f.cabFront - 0.3f}, {hw + 0.06f, f.cabTop + 0.15f, f.cabFront - 0.42f}, 0.06f,
                 0.06f, 6, kTrim));
      b.add(slab({-hw + 0.1f, f.cabTop + 0.04f, f.cabRear + 0.1f}, {hw - 0.1f, f.cabTop + 0.1f, f.cabFront - 0.4f},
                 kTrim));
      break;
    default:
      // A sun visor over the windscreen.
      b.add(slab({-hw + 0.1f, f.cabTop - 0.2f, f.cabFront - 0.3f}, {hw - 0.1f, f.cabTop - 0.14f, f.cabFront - 0.12f},
                 kPaintShade));
      break;
  }
}

void addCabGlass(mesh::MeshBuilder& b, const TruckFrame& f) {
  const float hw = f.halfWidth;
  // The windscreen follows the glasshouse's slope, a little proud of it.
  const Vec2 p0{f.cabFront, f.beltY}, p1{f.cabFront - 0.28f, f.cabTop - 0.12f};
  const Vec2 d = p1 - p0;
  // The sign flip picks the perpendicular that faces out of the cab. With a roof at 2.5, d is
  // (-0.28, 0.88) and n comes out near (0.95, 0.30) in (z, y).
  const Vec2 n = glm::normalize(Vec2(-d.y, d.x)) * (d.y > 0 ? -1.0f : 1.0f);  // outward: forward and up
  // `t` runs from 0 at the belt to 1 at the top of the glasshouse; `out` is the distance in metres
  // off the painted surface.
  auto along = [&](float t, float out) { return p0 + d * t + n * out; };
  // The pane starts 4 mm off the paint, so the two surfaces never coincide and flicker.
  b.add(mesh::sideProfile({along(0.1f, 0.004f), along(0.9f, 0.004f), along(0.9f, 0.02f), along(0.1f, 0.02f)},
                          hw - 0.14f, kGlass));
  // The front edge stays 0.45 behind the cab face because the glasshouse has already leaned back
  // 0.28 at its top; a longer window would stick out past the slope.
  b.addMirrored(slab({hw - 0.035f, f.beltY + 0.08f, f.cabRear + 0.25f},
                     {hw + 0.005f, f.cabTop - 0.22f, f.cabFront - 0.45f}, kGlass),
                glm::mat4(1));
  b.add(slab({-0.6f, f.beltY + 0.15f, f.cabRear - 0.015f}, {0.6f, f.cabTop - 0.3f, f.cabRear + 0.01f}, kGlass));
}

void addChassis(mesh::MeshBuilder& b, const TruckFrame& f, const vehicle::TruckSpec& plan, BodyStyle style) {
  // Axles (with a differential on driven ones) and leaf springs, at every wheel pair.
  std::vector<float> axles;
  // Only the wheel at negative x draws the axle, so a left and right pair gives one. A wheel at x
  // = -1 yields a tube from -0.85 to 0.85, which assumes its partner sits at the mirrored place.
  for (const vehicle::WheelSpec& w : plan.wheels)
    if (w.position.x < 0) {
      const float x = -w.position.x;
      b.add(tube({-x + 0.15f, w.position.y, w.position.z}, {x - 0.15f, w.position.y, w.position.z}, 0.08f, 0.08f, 8,
                 kSteel));
      if (w.drive) b.add(mesh::ellipsoid({0.22f, 0.2f, 0.2f}, 1, kSteel), Vec3(0, w.position.y, w.position.z));
      b.addMirrored(slab({x - 0.5f, 0.1f, w.position.z - 0.55f}, {x - 0.35f, 0.2f, w.position.z + 0.55f}, kSteel),
                    glm::mat4(1));
      axles.push_back(w.position.z);
    }
  if (style == BodyStyle::Bus) return;  // the shell hides the rest

  b.addMirrored(slab({0.34f, 0.38f, f.back + 0.15f}, {0.5f, f.chassisTop, f.cabFront - 0.1f}, kSteel), glm::mat4(1));
  // Cross members span exactly between the inner faces of the two rails at x = ±0.34.
  for (float z = f.back + 0.4f; z < f.cabFront - 0.3f; z += 1.4f)
    b.add(slab({-0.34f, 0.44f, z}, {0.34f, 0.56f, z + 0.1f}, kSteel));
  // Mudguards arch over the wheels behind the cab.
  for (const vehicle::WheelSpec& w : plan.wheels) {
    // Wheels under or ahead of the cab get no mudguard here.
    if (w.position.z > f.cabRear - 0.3f) continue;
    std::vector<Vec3> arc;
    const float r = w.radius + 0.12f;
    for (int i = 0; i <= 6; ++i) {
      // Angle 0 points forward and 90 degrees straight up, so the seven points sweep from 20 to
      // 160 degrees, with the middle one directly above the wheel centre.
      const float a = glm::radians(20.0f + 140.0f * static_cast<float>(i) / 6);
      arc.push_back({w.position.x, w.position.y + r * std::sin(a), w.position.z + r * std::cos(a)});
    }
    b.add(mesh::extrude({{-0.23f, 0}, {0.23f, 0}, {0.23f, 0.03f}, {-0.23f, 0.03f}}, arc, kTrim));
  }
  // A fuel tank and battery box between the first two axles where there is room.
  std::sort(axles.begin(), axles.end());
  if (axles.size() >= 2) {
    // Sorted by z, the last entry is the foremost axle. Each end keeps 0.7 m clear of its axle, so
    // the tank needs axles more than 2.2 m apart: at 2.4 and -1.6 it runs from -0.9 to 1.7.
    const float zFront = axles.back() - 0.7f, zRear = axles[axles.size() - 2] + 0.7f;
    if (zFront - zRear > 0.8f) {
      b.add(tube({-0.85f, 0.45f, zRear}, {-0.85f, 0.45f, zFront}, 0.26f, 0.26f, 10, kChrome));
      b.add(slab({0.6f, 0.25f, zRear}, {1.05f, 0.6f, std::min(zFront, zRear + 0.6f)}, kTrim));
    }
  }
  // Rear underrun bar with the tail lamps and reflectors.
  const float hw = f.width / 2;
  b.add(slab({-hw + 0.1f, 0.3f, f.back + 0.02f}, {hw - 0.1f, 0.52f, f.back + 0.2f}, kTrim));
  b.addMirrored(slab({hw - 0.45f, 0.34f, f.back}, {hw - 0.15f, 0.48f, f.back + 0.03f}, kTail), glm::mat4(1));
  if (style == BodyStyle::Tractor) {
    // The coupling comes from the plan rather than the frame, so the plate follows the physics
    // position; the block below it fills the height from the chassis top.
    const Vec3 fw = plan.fifthWheel;
    b.add(slab({-0.45f, f.chassisTop, fw.z - 0.4f}, {0.45f, fw.y - 0.1f, fw.z + 0.4f}, kSteel));
    b.add(mesh::cylinder(0.55f, 0.08f, 12, kTrim), Vec3(fw.x, fw.y - 0.06f, fw.z));
  }
}

namespace {

// Posts and rails round the deck's sides and back, `height` above the deck.
void addStakes(mesh::MeshBuilder& b, const TruckFrame& f, float height, const Paint& post, const Paint& rail) {
  const float hw = f.width / 2 - 0.05f;
  // Four equal steps give five posts, and the small tolerance keeps the last one when rounding
  // lands z just past the front. The deck must have a positive length, as a zero step would never
  // finish.
  for (float z = f.deckBack; z <= f.deckFront + 1e-3f; z += (f.deckFront - f.deckBack) / 4)
    b.addMirrored(slab({hw - 0.08f, f.deckTop, z - 0.04f}, {hw, f.deckTop + height, z + 0.04f}, post), glm::mat4(1));
  // The upper rail is 0.08 high and starts 0.08 below the post tops, so it ends flush with them.
  // The front gets no rail, since the headboard closes it.
  for (float y : {height * 0.45f, height - 0.08f}) {
    b.addMirrored(slab({hw - 0.06f, f.deckTop + y, f.deckBack}, {hw, f.deckTop + y + 0.08f, f.deckFront}, rail),
                  glm::mat4(1));
    b.add(slab({-hw, f.deckTop + y, f.deckBack}, {hw, f.deckTop + y + 0.08f, f.deckBack + 0.06f}, rail));
  }
}

}  // namespace

// A tractor gets no deck at all and leaves early. Other styles share the floor and headboard, and
// a style without its own case ends up with just those two.
void addBed(mesh::MeshBuilder& b, const TruckFrame& f, BodyStyle style) {
  const float hw = f.width / 2 - 0.04f;
  const float top = f.deckTop;
  if (style == BodyStyle::Tractor) {
    // Catwalk plate behind the cab, with the air and power lines coiled on it.
    b.add(slab({-0.6f, f.chassisTop, f.cabRear - 0.7f}, {0.6f, f.chassisTop + 0.05f, f.cabRear - 0.1f}, kTrim));
    b.add(tube({-0.3f, f.chassisTop + 0.3f, f.cabRear - 0.12f}, {0.3f, f.chassisTop + 0.3f, f.cabRear - 0.12f}, 0.05f,
               0.05f, 6, kTail));
    return;
  }
  b.add(slab({-hw, f.chassisTop, f.deckBack}, {hw, top, f.deckFront}, kPaint, 0.02f));
  // Headboard behind the cab.
  const float headTop = style == BodyStyle::DropSide ? f.cabTop + 0.1f : top + 1.2f;
  // The headboard takes the last 0.08 m of the deck, which is why the side walls below stop at
  // `deckFront - 0.08f`.
  b.add(slab({-hw, top, f.deckFront - 0.08f}, {hw, headTop, f.deckFront}, kPaintShade));
  switch (style) {
    case BodyStyle::StakeBed: addStakes(b, f, 1.0f, kTrim, kPaint); break;
    case BodyStyle::DropSide:
      b.addMirrored(slab({hw - 0.06f, top, f.deckBack}, {hw, top + 0.55f, f.deckFront - 0.08f}, kPaint), glm::mat4(1));
      b.add(slab({-hw, top, f.deckBack}, {hw, top + 0.55f, f.deckBack + 0.06f}, kPaint));
      for (float z = f.deckBack + 0.5f; z < f.deckFront - 0.3f; z += 0.6f)
        b.addMirrored(slab({hw, top + 0.05f, z}, {hw + 0.02f, top + 0.5f, z + 0.05f}, kPaintShade), glm::mat4(1));
      // Rack posts stand in the gap between headboard and cab, filling 0.01 to 0.09 of its 0.12 m.
      for (float x : {-0.7f, 0.0f, 0.7f})
        b.add(tube({x, top, f.deckFront + 0.05f}, {x, headTop, f.deckFront + 0.05f}, 0.04f, 0.04f, 6, kTrim));
      break;
    case BodyStyle::Tipper: {
      // Walls flaring outward, a top rail and ribs: an open box the cage stands in.
      const float wallTop = top + 0.9f;
      for (float s : {-1.0f, 1.0f}) {
        const float x0 = s * (hw - 0.06f), x1 = s * (hw + 0.05f);
        b.add(slab({std::min(x0, x1), top, f.deckBack}, {std::max(x0, x1), wallTop, f.deckFront - 0.08f}, kPaint));
        for (float z = f.deckBack + 0.4f; z < f.deckFront - 0.3f; z += 0.8f)
          b.add(slab({s * (hw + 0.05f), top, z}, {s * (hw + 0.1f), wallTop, z + 0.08f}, kPaintShade));
      }
      // The tailgate is 0.1 lower than the side walls and straddles the deck's rear edge.
      b.add(slab({-hw, top, f.deckBack - 0.04f}, {hw, wallTop - 0.1f, f.deckBack + 0.04f}, kPaint));
      b.add(slab({-hw, f.cabTop - 0.1f, f.deckFront - 0.08f}, {hw, f.cabTop, f.cabRear + 0.5f},
                 kPaintShade));  // cab guard
      break;
    }
    case BodyStyle::SafariFrame:
      b.addMirrored(slab({hw - 0.06f, top, f.deckBack}, {hw, top + 0.4f, f.deckFront - 0.08f}, kWood), glm::mat4(1));
      b.add(slab({-hw, top, f.deckBack}, {hw, top + 0.4f, f.deckBack + 0.06f}, kWood));
      for (float z : {f.deckBack + 0.1f, (f.deckBack + f.deckFront) / 2, f.deckFront - 0.15f}) {
        const float y = top + 1.65f;
        b.addMirrored(tube({hw - 0.05f, top, z}, {hw - 0.05f, y, z}, 0.045f, 0.045f, 6, kTrim), glm::mat4(1));
        b.add(tube({-hw + 0.05f, y, z}, {hw - 0.05f, y, z}, 0.045f, 0.045f, 6, kTrim));
      }
      // These rails tie the hoops together, so their height and end positions repeat those of the
      // first and last hoop and must change with them.
      b.addMirrored(tube({hw - 0.05f, top + 1.65f, f.deckBack + 0.1f}, {hw - 0.05f, top + 1.65f, f.deckFront - 0.15f},
                         0.04f, 0.04f, 6, kTrim),
                    glm::mat4(1));
      b.add(tube({-hw + 0.1f, top + 1.72f, f.deckFront - 0.3f}, {hw - 0.1f, top + 1.72f, f.deckFront - 0.3f}, 0.12f,
                 0.12f, 8, kCanvas));
      break;
    default: break;
  }
}

}  // namespace wh::models
