#pragma once
// A short timeline of scene steps played each time its object is shown (an effect that updates a counter and
// then hides itself).
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace wh {

/// Runs its steps at their delays (scaled game time) after each activation of its object.
class TimedSteps : public Component {
 public:
  /// Adds a step `delay` seconds after activation.
  void add(double delay, std::function<void()> step);
  void OnEnable() override;

 private:
  std::vector<double> delays_;
};

}  // namespace wh
