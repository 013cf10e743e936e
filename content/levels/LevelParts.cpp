/*
 * Creates small scene objects for the level builders and returns them by reference for further
 * set-up. A ground marking is a drawn box whose height is corrected afterwards. The dialog frame
 * is left inactive, so rows and buttons can be added before it is shown.
 */
#include "content/levels/LevelParts.h"

#include "content/ui/UiBuilder.h"
#include "engine/physics/Collider.h"

namespace wh {

Object& levelBox(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw,
                 const MaterialRef& mat) {
  Object& o = e.createObject(name, parent);
  o.transform().setLocalPosition(pos);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& r = o.addComponent<Renderer>();
  r.shape = Shape::Box;
  r.size = size;
  r.material = mat;
  return o;
}

Object& groundMarking(Engine& e, Object* parent, const std::string& name, const Vec3& pos, float sizeX, float sizeZ,
                      float yaw, const MaterialRef& mat) {
  Object& o = levelBox(e, parent, name, pos, {sizeX, kGroundPaintThickness, sizeZ}, yaw, mat);
  // The box was placed in the parent's space; its height is now replaced in world space, so pos.y
  // has no lasting effect. The centre goes to 0.05 - 0.003 = 0.047, which puts the top at 0.05.
  Vec3 at = o.transform().position();
  at.y = kGroundPaintTop - kGroundPaintThickness / 2;
  o.transform().setPosition(at);
  return o;
}

Object& levelTrigger(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw) {
  Object& o = e.createObject(name, parent);
  o.transform().setLocalPosition(pos);
  o.transform().setLocalEulerAngles({0, yaw, 0});
  auto& c = o.addComponent<BoxCollider>(size);
  c.setTrigger(true);
  return o;
}

Object& levelDialog(Engine& e, const std::string& name, const std::string& titleTerm) {
  Object& d = ui::panel(e, nullptr, name, {180, 60, 440, 360}, kDialog, 50);
  ui::label(e, &d, "Title", titleTerm, {200, 75, 400, 40}, 26);
  d.setActive(false);
  return d;
}

Text& levelDialogValue(Engine& e, Object& dialog, const std::string& name, const std::string& term, float y) {
  // Caption and value meet at x 400, the middle of the dialog's 180 to 620.
  Text& caption = ui::label(e, &dialog, name + "Label", term, {220, y, 180, 30});
  caption.color = {0.75f, 0.82f, 0.9f, 1};
  return ui::valueText(e, &dialog, name, "", {400, y, 180, 30}, 20);
}

}  // namespace wh
