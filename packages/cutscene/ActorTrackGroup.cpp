/*
 * Blends the two keys around a cutscene time into one offset and applies it to the rest pose
 * stored for each live actor, so repeated calls never accumulate movement.
 */
#include "packages/cutscene/ActorTrackGroup.h"

#include <algorithm>

#include "engine/Object.h"

namespace wh::cutscene {

PoseKey ActorTrackGroup::sample(double time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  // The early returns leave a time between first and last key, so both neighbours exist; keys at 0
  // and 2 with time 0.5 give f = 0.25.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](double t, const PoseKey& k) { return t < k.time; });
  const PoseKey& b = *next;
  const PoseKey& a = *(next - 1);
  const float f = static_cast<float>((time - a.time) / std::max(1e-9, b.time - a.time));
  return {time, glm::mix(a.position, b.position, f), glm::mix(a.eulerDegrees, b.eulerDegrees, f)};
}

void ActorTrackGroup::apply(double time) {
  const PoseKey k = sample(time);
  for (ObjectRef& ref : actors) {
    Object* actor = ref.get();
    if (!actor) continue;  // a destroyed actor is skipped, as an unbound track would be
    Transform& t = actor->transform();
    // An existing entry is left alone, so later calls don't mistake a moved pose for rest.
    auto [it, fresh] = rest_.try_emplace(actor, Rest{t.localPosition(), t.localRotation()});
    t.setLocalPosition(it->second.position + k.position);
    t.setLocalRotation(it->second.rotation * eulerToQuat(k.eulerDegrees));
  }
}

}  // namespace wh::cutscene
