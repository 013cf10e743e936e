#pragma once
// Plain coloured materials for the scenes built in code.
#include <string>

#include "engine/Render.h"

namespace wh {

/// A fresh material named `name` with the flat colour `c`.
MaterialRef material(const std::string& name, Color c);

}  // namespace wh
