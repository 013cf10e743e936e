/*
 * Keeps one process-wide reference to the area enabled last and returns it only to the engine that
 * owns it.
 */
#include "packages/terrain/TerrainArea.h"

#include "engine/Engine.h"

namespace wh::terrain {

namespace {
Ref<TerrainArea>& currentArea() {
  static Ref<TerrainArea> area;
  return area;
}
}  // namespace

TerrainArea* TerrainArea::current(const Engine& engine) {
  TerrainArea* a = currentArea().get();
  return a && &a->engine() == &engine ? a : nullptr;
}

void TerrainArea::OnEnable() { currentArea() = Ref<TerrainArea>(this); }

void TerrainArea::OnDisable() {
  // Another area enabled since then may hold the slot and must keep it.
  if (currentArea().get() == this) currentArea().reset();
}

}  // namespace wh::terrain
