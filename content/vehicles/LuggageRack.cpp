/*
 * Frames a rectangle of roof with four box rails, drawn and collidable at the same size and
 * sharing one steel material. The rack object is the parent of the rails, so their positions are
 * relative to the middle of the frame at roof height.
 */
#include "content/vehicles/LuggageRack.h"

#include "engine/Render.h"
#include "engine/physics/Collider.h"

namespace wh {

namespace {

constexpr float kRail = 0.08f;  // rail thickness

void rail(Engine& e, Object& rack, const std::string& name, Vec3 at, Vec3 size, const MaterialRef& m) {
  Object& o = e.createObject(name, &rack);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<Renderer>();
  r.shape = Shape::Box;
  r.size = size;
  r.material = m;
  o.addComponent<BoxCollider>(size);
}

}  // namespace

Object& buildLuggageRack(Engine& e, Object& root, float roofY, float centreZ, const RackSize& s) {
  Object& rack = e.createObject(kLuggageRackName, &root);
  rack.transform().setLocalPosition({0, roofY, centreZ});
  auto steel = std::make_shared<Material>();
  steel->name = "rack_steel";
  steel->color = {0.55f, 0.57f, 0.6f, 1};
  const float h = s.railHeight;
  // Half a rail is added so the inner faces keep the asked size: width 2.1 puts the side rails at
  // ±1.09, with inner faces at ±1.05.
  const float x = s.width / 2 + kRail / 2, z = s.length / 2 + kRail / 2;
  const float outer = s.length + 2 * kRail;
  // Side rails run the full outer length, 6.16 for a 6.0 rack, and close the corners; the end
  // rails fit between them.
  rail(e, rack, "Rack Rail L", {-x, h / 2, 0}, {kRail, h, outer}, steel);
  rail(e, rack, "Rack Rail R", {x, h / 2, 0}, {kRail, h, outer}, steel);
  rail(e, rack, "Rack Rail Front", {0, h / 2, z}, {s.width, h, kRail}, steel);
  rail(e, rack, "Rack Rail Rear", {0, h / 2, -z}, {s.width, h, kRail}, steel);
  return rack;
}

}  // namespace wh
