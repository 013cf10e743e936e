#pragma once
// Swaps the material set of a vehicle's windows between two prepared sets (seen from outside, from the cab).
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"

namespace wh {

class carInterior : public Component {
 public:
  std::vector<MaterialRef> glassMaterial_0;
  std::vector<MaterialRef> glassMaterial_1;
  Ref<Renderer> rend;
  int32_t index = 0;
  bool isChange = false;  // scene data; nothing reads it

  /// Binds "toggleMaterial".
  carInterior();
  void toggleMaterial();
};

}  // namespace wh
