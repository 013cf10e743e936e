/*
 * Assembles a walking animal as an object tree. The root carries the locomotion, the box collider,
 * the kinematic body and the leg animation, all sized from the spec. What is drawn hangs below it,
 * either as mesh parts under a scaled object or as plain boxes. Both ways hand the head and the
 * four leg pivots to the leg animation, which turns them later.
 */
#include "packages/animal/AnimalBuilder.h"

#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/animal/AnimalLegs.h"

namespace wh::animal {

namespace {
Object& piece(Engine& e, Object& parent, const std::string& name, const Vec3& pos, const Vec3& size,
              const MaterialRef& m) {
  Object& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(pos);
  auto& r = o.addComponent<Renderer>();
  r.size = size;
  r.material = m;
  return o;
}
Object& meshPart(Engine& e, Object& parent, const std::string& name, const Vec3& pos, const MeshRef& mesh,
                 const MaterialRef& m) {
  Object& o = piece(e, parent, name, pos, {1, 1, 1}, m);
  // Relies on `piece` having added the Renderer, so the pointer is not checked.
  o.getComponent<Renderer>()->mesh = mesh;
  return o;
}

// The model's parts under one scaled object: the body, the head on its neck pivot, the legs on their hips.
void dress(Engine& e, Object& root, const AnimalModel& m, const MaterialRef& skin, AnimalLegs& legs) {
  Object& model = e.createObject("Model", &root);
  model.transform().setLocalScale(Vec3(m.scale));
  meshPart(e, model, "Body", {0, 0, 0}, m.body, skin);
  Object& neck = e.createObject("Head", &model);
  neck.transform().setLocalPosition(m.neck);
  meshPart(e, neck, "Face", {0, 0, 0}, m.head, skin);
  legs.head = &neck;
  const char* names[] = {"Leg FL", "Leg FR", "Leg BL", "Leg BR"};
  // One index picks the name, hip and mesh, and the push order sets each leg's phase in
  // AnimalLegs: front left, front right, back left, back right.
  for (size_t i = 0; i < 4; ++i) {
    Object& pivot = e.createObject(names[i], &model);
    pivot.transform().setLocalPosition(m.hips[i]);
    meshPart(e, pivot, "Shin", {0, 0, 0}, m.legs[i], skin);
    legs.legs.push_back(ObjectRef(&pivot));
  }
  // Hip height is in model space, so the scale is applied here. The lower limit also keeps the
  // stride above zero, which the leg animation divides by.
  legs.stride = std::max(0.6f, m.hips[0].y * m.scale * 1.5f);
}

}  // namespace

Object& buildAnimal(Engine& e, const AnimalSpec& s, Object* parent) {
  Object& root = e.createObject(s.name, parent);
  root.setTag(s.tag);
  const Vec3 b = s.bodySize;
  const float hip = s.legLength;
  auto& walker = root.addComponent<AnimalLocomotion>();
  walker.gait = s.gait;
  walker.body.halfWidth = b.x * 0.5f;
  walker.body.halfLength = b.z * 0.5f + b.y * 0.35f;  // the head reaches past the torso
  walker.body.height = hip + b.y;
  // Half the leg, at most 0.45 m: a 0.8 m leg steps 0.4 m.
  walker.body.stepHeight = std::min(0.45f, hip * 0.5f);

  // The collider starts above the step height: the legs step over kerbs, and every probe starts inside it.
  const float bottom = walker.body.stepHeight;
  // With the default spec the body is 1.6 m high and the step 0.4 m, so the box is 1.2 m tall,
  // centred at 1.0 m, and spans 0.4 to 1.6 m.
  auto& box = root.addComponent<BoxCollider>(Vec3(b.x, walker.body.height - bottom, b.z));
  box.setCenter({0, bottom + (walker.body.height - bottom) / 2, 0});
  auto& rb = root.addComponent<Rigidbody>();
  rb.isKinematic = true;
  rb.mass = 300;

  auto skin = std::make_shared<Material>();
  skin->name = s.name + "_skin";
  skin->color = s.colour;
  auto& legs = root.addComponent<AnimalLegs>();
  if (s.model) {
    dress(e, root, *s.model, skin, legs);
    return root;
  }
  piece(e, root, "Body", {0, hip + b.y / 2, 0}, b, skin);
  piece(e, root, "Head", {0, hip + b.y * 0.9f, b.z / 2 + b.y * 0.2f}, {b.x * 0.6f, b.y * 0.55f, b.y * 0.6f}, skin);
  legs.head = root.findChild("Head");
  legs.stride = std::max(0.6f, hip * 1.5f);
  // Hips sit inside the torso's edges: for the default 0.9 by 1.9 m torso, 0.33 m to each side and
  // 0.75 m to front and back.
  const float lx = b.x * 0.5f - 0.12f, lz = b.z * 0.5f - 0.2f;
  const Vec3 hips[] = {{-lx, hip, lz}, {lx, hip, lz}, {-lx, hip, -lz}, {lx, hip, -lz}};
  const char* names[] = {"Leg FL", "Leg FR", "Leg BL", "Leg BR"};
  for (int i = 0; i < 4; ++i) {
    Object& pivot = e.createObject(names[i], &root);
    pivot.transform().setLocalPosition(hips[i]);
    // Hung half its length below the pivot, the box reaches from hip to ground and swings from its
    // top.
    piece(e, pivot, "Shin", {0, -hip / 2, 0}, {0.18f, hip, 0.18f}, skin);
    legs.legs.push_back(ObjectRef(&pivot));
  }
  return root;
}

}  // namespace wh::animal
