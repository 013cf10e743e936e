/*
 * Turns the first usable projector into a matrix from world points to its picture, plus a linear
 * colour, and returns a switched-off look when there is none.
 */
#include "frontend/render/ProjectorLook.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "frontend/render/DrawList.h"

namespace wh::frontend {

ProjectorLook projectorLook(const Engine& engine) {
  ProjectorLook look;
  for (const Projector* p : engine.findObjectsOfType<Projector>()) {
    const float size = p->orthographicSize, reach = p->farClipPlane - p->nearClipPlane;
    // Written as negated comparisons so that NaN is skipped too; both values are divisors below.
    if (!p->enabled() || !(size > 0) || !(reach > 0)) continue;
    const Transform& t = p->gameObject().transform();
    const Vec3 at = t.position();
    // Rows: distance along the right and up axes over the half side, and along the forward axis over the reach.
    const Vec3 rows[3] = {t.right() / size, t.up() / size, t.forward() / reach};
    const float offsets[3] = {0, 0, -p->nearClipPlane / reach};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) look.toPicture[c][r] = rows[r][c];
      // Moves the origin to the projector: with near 1 and far 11, a point 6 ahead gets z = 0.6 -
      // 0.1 = 0.5.
      look.toPicture[3][r] = offsets[r] - glm::dot(rows[r], at);
    }
    const Color& c = p->color;
    look.color = {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b), std::clamp(c.a, 0.0f, 1.0f)};
    look.on = look.color.a > 0;
    look.mapOnly = p->mapOnly;
    return look;
  }
  return look;
}

}  // namespace wh::frontend
