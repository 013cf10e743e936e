/*
 * Picks the view to draw in one scan, where a later camera wins ties.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace wh {

Camera* Camera::drawn(const Engine& engine) {
  Camera* best = nullptr;
  for (Camera* c : engine.findObjectsOfType<Camera>())
    if (c->enabled() && (!best || c->depth >= best->depth)) best = c;
  return best;
}

}  // namespace wh
