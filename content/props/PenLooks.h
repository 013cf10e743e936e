#pragma once
// How pens, gates and zoos look: what the level builders place dressed as the things they stand for. Only what is
// drawn changes; colliders and volumes stay as the builders made them.
#include <string>

#include "engine/Engine.h"

namespace wh {

/// A long thin wall (a pen side, a paddock edge) drawn as a fence of posts and rails instead of a slab; other
/// shapes are left as they are. True when it was dressed.
bool dressAsFence(Object& wall, const Vec3& size);
/// A zoo gate: its leaf drawn as a barred, braced gate and a post at each side of its opening.
void dressZooGate(Engine& e, Object& gate, Object& leaf, float width, float height);
/// Inside a pen, beside its goal volume (centre and size), walked into from `from`: a feeding trough at one side
/// and a tree at the other, clear of the way in.
void furnishPen(Engine& e, const Vec3& goal, const Vec3& size, const Vec3& from);
/// A zoo entrance: a gateway `width` wide over the way (which runs along the entrance's Z), its sign reading "ZOO"
/// from both sides.
Object& buildZooEntrance(Engine& e, Object* parent, const Vec3& at, float yaw, float width);

}  // namespace wh
