#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace wh {

float ScrollView::position() const { return content ? content->transform().position().x : 0; }

float ScrollView::lowest() const { return std::min(0.0f, rect.w - contentWidth); }

void ScrollView::scrollTo(float x) {
  if (!content) return;
  Transform& t = content->transform();
  Vec3 p = t.position();
  // A content placed beyond the end by a tween stays reachable: the range grows to include where it is.
  p.x = std::clamp(x, std::min(lowest(), std::min(p.x, 0.0f)), 0.0f);
  t.setPosition(p);
}

void ScrollView::scrollBy(float dx) { scrollTo(position() + dx); }

void ScrollView::reveal(const UIRect& r) {
  if (r.x < rect.x)
    scrollBy(rect.x - r.x);
  else if (r.x + r.w > rect.x + rect.w)
    scrollBy(rect.x + rect.w - (r.x + r.w));
}

bool ScrollView::holds(const Object& o) const {
  for (const Object* p = &o; p; p = p->parent())
    if (p == content.get()) return true;
  return false;
}

}  // namespace wh
