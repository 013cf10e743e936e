#include "game/vehicle/RotateGlow.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

void RotateGlow::Start() {
  // Its own copy, so other objects sharing the material keep still.
  if (auto* r = gameObject().getComponent<Renderer>()) {
    r->material = r->material ? std::make_shared<Material>(*r->material) : std::make_shared<Material>();
    mat = r->material;
  }
  rate = {1, 1};
  val = {0, 0};
}

void RotateGlow::Update() {
  val += rate * static_cast<float>(engine().time().deltaTime) * 0.1f;
  if (mat) mat->textureOffset = val;  // the "_MainTex" offset
}

}  // namespace wh
