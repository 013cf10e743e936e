#pragma once
// The zoo's cage gates: a trigger volume that opens (or, for closeGate, closes) the gate carrying the member's
// tag when a body with `tagToDetect` enters it. The five classes share no base, only this file.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"

namespace wh {

namespace zoo {
/// "openzoocage" and "FromCloseToOpencage" on, the closing pair off.
void openCage(Animator& gate);
/// "FromOpenToClosecage" and "closezoocage" on, the opening pair off.
void closeCage(Animator& gate);
/// The state machine on the object tagged `tag`, or null.
Animator* gateTagged(Engine& e, const std::string& tag);
}  // namespace zoo

class BearGate : public Component {
 public:
  std::string tagToDetect;
  Ref<Animator> bearGate;
  BearGate();
  void Awake() override;
  void findgate();
  void OnTriggerEnter(Collider& other) override;
};

class OpenGate : public Component {
 public:
  std::string tagToDetect;
  Ref<Animator> lionCageGate;
  OpenGate();
  void Awake() override;
  void findgate();
  void OnTriggerEnter(Collider& other) override;
};

class hippoGate : public Component {
 public:
  std::string tagToDetect;
  Ref<Animator> hippogate;
  hippoGate();
  void Awake() override;
  void findgate();
  void OnTriggerEnter(Collider& other) override;
};

class zebraGate : public Component {
 public:
  std::string tagToDetect;
  Ref<Animator> zebraGates;
  zebraGate();
  void Awake() override;
  void findgate();
  void OnTriggerEnter(Collider& other) override;
};

class closeGate : public Component {
 public:
  std::string tagToDetect;
  Ref<Animator> lionCageGate;
  closeGate();
  void Awake() override;
  void findgate();
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace wh
