#include "game/vehicle/carInterior.h"

namespace wh {

carInterior::carInterior() {
  bindMethod("toggleMaterial", [this] { toggleMaterial(); });
}

void carInterior::toggleMaterial() {
  const std::vector<MaterialRef>* set = index == 1 ? &glassMaterial_1 : index == 0 ? &glassMaterial_0 : nullptr;
  if (!set || set->empty()) return;
  // The renderer's set is its first material plus the extra ones; the shared materials themselves are used.
  Renderer& r = *rend;
  r.material = set->front();
  r.materials.assign(set->begin() + 1, set->end());
}

}  // namespace wh
