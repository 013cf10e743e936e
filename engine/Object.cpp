/*
 * Keeps a scene object's links, effective active state and components in step with the engine. An
 * object is active in the hierarchy while its own flag and its parent's effective state are both
 * true, so setActive and setParent both go through refreshHierarchyActive, which carries a change
 * down the subtree. The parent link sits in the transform but the child list in the object, and
 * setParent updates both sides.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Engine.h"

namespace wh {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Object* p = parent();
  refreshHierarchyActive(p ? p->activeInHierarchy_ : true);
}

void Object::refreshHierarchyActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, since descendants depend on this object only through it.
  // With setActive(true) under an inactive parent, false && true stays false and no callback runs.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.runnableChanged();
  if (!now) engine_.objectDeactivated(*this);
  // Walk a copy: callbacks may add components or objects.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (destroyed_) break;
    if (now)
      engine_.componentActivated(*c);
    else
      engine_.componentDeactivated(*c);
  }
  const std::vector<Object*> kids = children_;
  for (Object* ch : kids) ch->refreshHierarchyActive(activeInHierarchy_);
}

Object* Object::parent() const { return transform_.parent_ ? &transform_.parent_->object() : nullptr; }

void Object::setTag(std::string t) {
  if (t == tag_) return;
  engine_.tagChanges(tag_);
  engine_.tagChanges(t);
  tag_ = std::move(t);
}

void Object::setParent(Object* p, bool worldPositionStays) {
  if (p == parent() || p == this) return;
  // The world pose must be read before the parent link changes, because afterwards it would be
  // computed under the new parent.
  const Vec3 pos = transform_.position();
  const Quat rot = transform_.rotation();
  if (Object* old = parent()) {
    auto& sib = old->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  transform_.parent_ = p ? &p->transform_ : nullptr;
  if (p) p->children_.push_back(this);
  transform_.invalidate();
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
  }
  refreshHierarchyActive(p ? p->activeInHierarchy_ : true);
  if (PhysicsHook* physics = engine().physics()) physics->hierarchyChanged(*this);
}

Object* Object::findChild(const std::string& path) const {
  const Object* cur = this;
  size_t start = 0;
  // For "Body/Wiper L" the first pass takes "Body" (slash at 4) and the second starts at 5. A
  // missing step leaves cur null, which ends the loop and is returned.
  while (cur && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Object* next = nullptr;
    for (Object* ch : cur->children_)
      if (ch->name_ == part && !ch->destroyed_) {
        next = ch;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Object*>(cur);
}

Object& Object::root() {
  Object* o = this;
  while (Object* p = o->parent()) o = p;
  return *o;
}

void Object::attach(std::unique_ptr<Component> c, uint8_t phases, uint32_t typeNumber) {
  Component& ref = *c;
  // These fields are set before registration because activation can run callbacks at once, and
  // detail::isA caches its answers by type number.
  ref.object_ = this;
  ref.phases_ = phases;
  ref.typeNumber_ = typeNumber;
  components_.push_back(std::move(c));
  engine_.registerComponent(ref);
  if (activeInHierarchy_) engine_.componentActivated(ref);
}

}  // namespace wh
