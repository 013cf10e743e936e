#pragma once
// The agent's rig: the component on a car's "AI" child that runs its agent each frame on a named clock. The car
// only drives while this object is active: switching it off halts the agent where it stands.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "packages/ai/Agent.h"

namespace wh::clock {
class GlobalClock;
class Timekeeper;
}  // namespace wh::clock

namespace wh::ai {

/// Runs one agent; its clock is the time-scaling package's clock of that name.
class AgentRig : public Component {
 public:
  /// The rig's agent (the game sets its body).
  Agent& agent() { return agent_; }
  const Agent& agent() const { return agent_; }
  /// The clock the agent drives on ("Traffic").
  std::string clockName = "Traffic";

  /// One driving step on the clock's time.
  void Update() override;
  /// The agent stops: it starts again from rest.
  void OnDisable() override { agent_.halt(); }

 private:
  Agent agent_;
  // The clock, looked up once: its name is not searched every frame.
  Ref<clock::Timekeeper> keeper_;
  clock::GlobalClock* clock_ = nullptr;
};

}  // namespace wh::ai
