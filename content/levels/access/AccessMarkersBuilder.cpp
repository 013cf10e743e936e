#include "content/levels/access/AccessMarkersBuilder.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/Materials.h"
#include "content/levels/access/MarkerSymbols.h"
#include "engine/Render.h"
#include "game/access/AccessSettings.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

namespace {

using access::MarkerKind;

// The marker materials the level builders name, by what they mark.
const std::map<std::string, MarkerKind>& markerMaterials() {
  static const std::map<std::string, MarkerKind> m = {
      {"checkpoint", MarkerKind::Checkpoint},
      {"bay", MarkerKind::Bay},
      {"marker", MarkerKind::Bay},
      {"objective_projector", MarkerKind::Projector},
      {"next_objective_beacon", MarkerKind::Projector},
      {"guide_arrow", MarkerKind::GuideArrow},
      {"walk_guide", MarkerKind::GuideArrow},
      {"check_stop", MarkerKind::HoldZone},
      {"check_marker", MarkerKind::HoldZone},
      {"bus_stop", MarkerKind::BusStop},
      {"stop_marker", MarkerKind::BusStop},
      {"release_marking", MarkerKind::Release},
      {"load_marking", MarkerKind::Release},
      {"pen_marking", MarkerKind::Release},
  };
  return m;
}

std::optional<MarkerKind> kindOf(const Object& o) {
  const auto* r = o.getComponent<Renderer>();
  if (!r || !r->material) return std::nullopt;
  const auto it = markerMaterials().find(r->material->name);
  if (it == markerMaterials().end()) return std::nullopt;
  return it->second;
}

// The kind a map icon stands for: its own object's, its parent's (a gate's icon) or a child's (a stop's zone).
std::optional<MarkerKind> iconKind(const Object& o) {
  if (auto k = kindOf(o)) return k;
  if (o.parent())
    if (auto k = kindOf(*o.parent())) return k;
  for (const Object* c : o.children())
    if (auto k = kindOf(*c)) return k;
  return std::nullopt;
}

Color safeColour(MarkerKind kind, float alpha) {
  Color c = access::markerColor(kind, true);
  c.a = alpha;
  return c;
}

// A glowing symbol over a marker whose own shape must stay as it is (a gate's volume, a flat marking).
void symbolOver(Engine& e, Object& marker, MarkerKind kind, float height) {
  Object& s = e.createObject("MarkerSymbol", &marker);
  s.transform().setLocalPosition({0, height, 0});
  auto& r = s.addComponent<Renderer>();
  r.mesh = markerSymbol(kind);
  r.material = material(std::string("symbol_") + access::markerName(kind), safeColour(kind, 1));
  r.material->emission = true;
}

}  // namespace

void buildAccessMarkers(LevelBuild& b) {
  Engine& e = b.e;
  if (!e.hasStore() || !access::safeMarkers(e.store())) return;
  std::set<Material*> recoloured;
  for (Object* o : e.liveObjects()) {
    if (auto* icon = o->getComponent<minimap::MapItem>())
      if (auto k = iconKind(*o)) icon->color = safeColour(*k, icon->color.a);
    const auto kind = kindOf(*o);
    if (!kind) continue;
    auto* r = o->getComponent<Renderer>();
    if (recoloured.insert(r->material.get()).second) r->material->color = safeColour(*kind, r->material->color.a);
    const std::string& name = o->name();
    // Markers that are only a sign take the symbol as their shape; volumes and ground markings get it above them.
    if (name == "MarkerCube" || name == "ObjectiveProjector" || name.rfind("GuideArrow ", 0) == 0)
      r->mesh = markerSymbol(*kind);
    else if (*kind == MarkerKind::Checkpoint)
      symbolOver(e, *o, *kind, r->size.y / 2 + 1.6f);
    else if (*kind == MarkerKind::Release)
      symbolOver(e, *o, *kind, 3.0f);
  }
}

}  // namespace wh
