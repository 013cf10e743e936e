/*
 * Makes flat-coloured materials and single-shape child objects, from which scenes built in code
 * assemble their props.
 */
#include "content/Materials.h"

namespace wh {

MaterialRef material(const std::string& name, Color c) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = c;
  return m;
}

Object& shapePart(Engine& e, Object& parent, const std::string& name, Shape s, const Vec3& at, const Vec3& size,
                  const MaterialRef& m) {
  Object& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<Renderer>();
  r.shape = s;
  r.size = size;
  // Parts given the same reference share one material, as all trunks of a forest do.
  r.material = m;
  return o;
}

}  // namespace wh
