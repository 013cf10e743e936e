#pragma once
// Plain coloured materials and parts for the scenes built in code.
#include <string>

#include "engine/Engine.h"
#include "engine/Render.h"

namespace wh {

/// A fresh material named `name` with the flat colour `c`.
MaterialRef material(const std::string& name, Color c);
/// A child of `parent` drawn as one shape of `size` at local `at`, in material `m`.
Object& shapePart(Engine& e, Object& parent, const std::string& name, Shape s, const Vec3& at, const Vec3& size,
                  const MaterialRef& m);

}  // namespace wh
