#pragma once
// Shape builders for models: each returns a closed (or, where named, open) mesh centred as stated, with
// counter-clockwise front faces and outward normals, every vertex coloured by one Paint.
#include <vector>

#include "engine/Mesh.h"
#include "engine/mesh/Paint.h"

namespace wh::mesh {

/// A convex planar polygon (at least 3 points, in loop order) as a triangle fan facing `outward`
/// (its winding is chosen so the face's normal points that way). Flat normal.
void addPolygon(Mesh& m, const std::vector<Vec3>& loop, const Vec3& outward, const Paint& paint);

/// A box of `size` centred on the origin, its edges cut off by a chamfer `bevel` wide (0: sharp).
Mesh bevelledBox(const Vec3& size, float bevel, const Paint& paint);
/// A box without bevel.
inline Mesh box(const Vec3& size, const Paint& paint) { return bevelledBox(size, 0, paint); }

/// A profile of (radius, height) points turned `segments` times about +Y. Each profile step is its own band
/// with its own normal (a hard edge between bands, smooth round the axis when `smooth`); a point with radius 0
/// closes the band into a cone tip. A profile that starts and ends on the axis gives a closed solid.
Mesh lathe(const std::vector<Vec2>& profile, int segments, const Paint& paint, bool smooth = true);
/// A capped cylinder along +Y, centred on the origin.
Mesh cylinder(float radius, float length, int segments, const Paint& paint);
/// A capped cone (or frustum with `topRadius` > 0) along +Y, base at y = 0.
Mesh cone(float baseRadius, float topRadius, float height, int segments, const Paint& paint);

/// A capped frustum from `a` (radius `radiusA`) to `b` (radius `radiusB`, 0 for a cone's tip): legs, posts,
/// trunks, axles, bars.
Mesh tube(const Vec3& a, const Vec3& b, float radiusA, float radiusB, int segments, const Paint& paint);
/// The side view (z, y) of a convex solid, given as its outline, extended across x from -halfWidth to
/// +halfWidth: cab glasshouses, wedges, mudguards.
Mesh sideProfile(const std::vector<Vec2>& outlineZY, float halfWidth, const Paint& paint);

/// An icosphere `subdivisions` times refined (0: 20 faces, 1: 80, 2: 320), stretched to `radii`.
Mesh ellipsoid(const Vec3& radii, int subdivisions, const Paint& paint);

/// A convex cross-section (x right, y up, counter-clockwise) swept along `path` (at least two points, no
/// doubled points); its x axis stays horizontal. Closed with caps at both ends when `caps`.
Mesh extrude(const std::vector<Vec2>& section, const std::vector<Vec3>& path, const Paint& paint, bool caps = true);
/// A flat strip `width` wide along `path`, facing up (open; for markings and road surfaces).
Mesh ribbon(const std::vector<Vec3>& path, float width, const Paint& paint);

}  // namespace wh::mesh
