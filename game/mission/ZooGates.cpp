/*
 * Opens or closes a cage gate when a body with the wanted tag enters a trigger volume, by
 * switching flags on the gate's animator. One macro writes the same members for five classes,
 * which differ in the gate's tag, the field that holds it and the action. Awake schedules
 * findgate, which fills the field that OnTriggerEnter reads.
 */
#include "game/mission/ZooGates.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace wh {

namespace zoo {
// Both pairs are written on every call, so an earlier closeCage leaves none of its flags on beside
// the opening ones.
void openCage(Animator& gate) {
  gate.SetBool("openzoocage", true);
  gate.SetBool("FromOpenToClosecage", false);
  gate.SetBool("FromCloseToOpencage", true);
  gate.SetBool("closezoocage", false);
}

void closeCage(Animator& gate) {
  gate.SetBool("FromOpenToClosecage", true);
  gate.SetBool("closezoocage", true);
  gate.SetBool("FromCloseToOpencage", false);
  gate.SetBool("openzoocage", false);
}

Animator* gateTagged(Engine& e, const std::string& tag) {
  Object* o = e.findWithTag(tag);
  return o ? o->getComponent<Animator>() : nullptr;
}
}  // namespace zoo

// Each member looks its gate up a second after creation; a body entering before then changes nothing, and a
// gate the scene lacks leaves the step without effect.
#define WH_ZOO_GATE(Class, field, gateTag, action)                       \
  Class::Class() {                                                       \
    bindMethod("findgate", [this] { findgate(); });                      \
  }                                                                      \
  void Class::Awake() { invoke("findgate", 1); }                         \
  void Class::findgate() { field = zoo::gateTagged(engine(), gateTag); } \
  void Class::OnTriggerEnter(Collider& other) {                          \
    if (!other.compareTag(tagToDetect)) return;                          \
    if (Animator* gate = field.get()) zoo::action(*gate);                \
  }

// OpenGate and closeGate both look up "liongate", so one volume opens the gate that the other
// closes.
WH_ZOO_GATE(BearGate, bearGate, "bearGate", openCage)
WH_ZOO_GATE(OpenGate, lionCageGate, "liongate", openCage)
WH_ZOO_GATE(hippoGate, hippogate, "hippoGate", openCage)
WH_ZOO_GATE(zebraGate, zebraGates, "zebraGate", openCage)
WH_ZOO_GATE(closeGate, lionCageGate, "liongate", closeCage)

#undef WH_ZOO_GATE

}  // namespace wh
