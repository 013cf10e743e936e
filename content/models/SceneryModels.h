#pragma once
// Scenery models: trees, rocks, fences, buildings, bridges, water, hills and the showroom stage. Each is one mesh
// in its own space, standing on y = 0; variants come from a seed so a level built twice looks the same.
#include <cstdint>
#include <vector>

#include "engine/Mesh.h"

namespace wh::models {

/// A conifer (pointed, layered) or a broadleaf tree (round crown), about `height` metres tall.
MeshRef treeMesh(bool conifer, float height, uint32_t seed);
/// A weathered boulder about `size` metres across.
MeshRef rockMesh(float size, uint32_t seed);
/// A post-and-rail fence along `path` (ground points), a post every few metres.
MeshRef fenceMesh(const std::vector<Vec3>& path);
/// A house or farm building `size` (width, wall height, depth) with a pitched roof, door and windows.
MeshRef buildingMesh(const Vec3& size, uint32_t seed);
/// A road bridge deck `length` long (along +Z) and `width` wide, its top at y = 0, with railings and piers
/// reaching `depth` below.
MeshRef bridgeMesh(float length, float width, float depth);
/// A flat water surface `size` (x, z) in cells about `cell` metres wide, so the renderer can move it.
MeshRef waterMesh(const Vec2& size, float cell);
/// A round stage of `radius` with its floor at y = `height` and a glowing rim, for vehicles on show.
MeshRef stageMesh(float radius, float height);

}  // namespace wh::models
