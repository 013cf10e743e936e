#include "game/vehicle/PathGuides.h"

#include <cmath>

#include "engine/Engine.h"

namespace wh::kit {

namespace {
constexpr float kStripWidth = 0.14f;
constexpr float kStripHeight = 0.03f;
// The tractor's guides yellow, the trailer's orange: the driver tells the two apart at a glance.
const Color kTractorColor{1.0f, 0.86f, 0.1f, 1};
const Color kTrailerColor{1.0f, 0.45f, 0.05f, 1};
}  // namespace

void PathGuides::build(Engine& engine, Object& parent) {
  if (!strips_.empty()) return;
  auto material = [](const char* name, Color c) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    m->emission = true;
    return m;
  };
  const MaterialRef tractor = material("GuideTractor", kTractorColor);
  const MaterialRef trailer = material("GuideTrailer", kTrailerColor);
  // Four lines: the tractor's two tracks, then the trailer's two.
  for (int i = 0; i < 4 * kStrips; ++i) {
    Object& o = engine.createObject("GuideStrip", &parent);
    auto& r = o.addComponent<Renderer>();
    r.shape = Shape::Box;
    r.material = i < 2 * kStrips ? tractor : trailer;
    r.visible = false;
    strips_.emplace_back(&r);
  }
}

void PathGuides::lay(const std::vector<vehicle::PathPoint>& line, float halfTrack, const Transform& tractor,
                     float groundY, size_t& next) {
  if (line.size() < 2) return;
  // Spread the samples over the strips: each strip spans `every` samples.
  const size_t every = std::max<size_t>(1, (line.size() - 1 + kStrips - 1) / kStrips);
  for (float side : {-1.0f, 1.0f}) {
    for (size_t i = 0; i + 1 < line.size() && next < strips_.size(); i += every) {
      const size_t j = std::min(line.size() - 1, i + every);
      auto at = [&](const vehicle::PathPoint& p) {
        const Vec2 across{std::cos(p.heading), -std::sin(p.heading)};  // the heading's right
        const Vec2 q = p.position + side * halfTrack * across;
        return tractor.transformPoint({q.x, groundY, q.y});
      };
      const Vec3 a = at(line[i]), b = at(line[j]);
      const float length = glm::length(b - a);
      Renderer* r = strips_[next++].get();
      if (!r || length < 1e-3f) continue;
      r->transform().setPosition((a + b) * 0.5f);
      r->transform().setRotation(lookRotation(b - a, tractor.up()));
      r->size = {kStripWidth, kStripHeight, length};
      r->visible = true;
      ++shown_;
    }
  }
}

void PathGuides::show(const vehicle::PredictedPath& path, const vehicle::PathGeometry& g, const Transform& tractor,
                      float groundY) {
  hide();
  size_t next = 0;
  lay(path.tractor, g.halfTrack, tractor, groundY, next);
  next = 2 * kStrips;
  lay(path.trailer, g.trailerHalfTrack, tractor, groundY, next);
}

void PathGuides::hide() {
  // Only lay() shows a strip, and it counts each one: with none counted, every strip is hidden already.
  if (shown_ == 0) return;
  for (const Ref<Renderer>& s : strips_)
    if (Renderer* r = s.get()) r->visible = false;
  shown_ = 0;
}

}  // namespace wh::kit
