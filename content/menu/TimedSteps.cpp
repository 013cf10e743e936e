#include "content/menu/TimedSteps.h"

namespace wh {

void TimedSteps::add(double delay, std::function<void()> step) {
  bindMethod("step " + std::to_string(delays_.size()), std::move(step));
  delays_.push_back(delay);
}

void TimedSteps::OnEnable() {
  // Shown again before the last run ended: start over rather than run both.
  cancelInvoke();
  for (size_t i = 0; i < delays_.size(); ++i) invoke("step " + std::to_string(i), delays_[i]);
}

}  // namespace wh
