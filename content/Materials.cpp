#include "content/Materials.h"

namespace wh {

MaterialRef material(const std::string& name, Color c) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = c;
  return m;
}

}  // namespace wh
