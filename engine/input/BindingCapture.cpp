#include "engine/input/BindingCapture.h"

#include <cmath>

#include "engine/Input.h"

namespace wh {

void BindingCapture::start(Action action, int slot, const Input& input) {
  waiting_ = BindingSlot{action, slot};
  startFrame_ = input.frame();
  movedFrom_.reset();
  refused_.reset();
  armed_ = false;
}

std::optional<Binding> BindingCapture::poll(const Input& input, ActionMap& map) {
  if (!waiting_ || input.frame() == startFrame_) return std::nullopt;
  if (input.getKeyDown(Key::Escape)) {
    cancel();
    return std::nullopt;
  }
  const bool padSlot = waiting_->slot >= ActionMap::kFirstPadSlot;
  std::optional<Binding> got;
  bool anyAxisPushed = false;
  if (!padSlot) {
    for (int k = 0; k < static_cast<int>(Key::Count) && !got; ++k)
      if (input.getKeyDown(static_cast<Key>(k))) got = Binding::key(static_cast<Key>(k));
  } else {
    for (int b = 0; b < static_cast<int>(PadButton::Count) && !got; ++b)
      if (input.padButtonDown(static_cast<PadButton>(b))) got = Binding::button(static_cast<PadButton>(b));
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
      const float v = input.padAxis(static_cast<PadAxis>(a));
      if (std::fabs(v) < kAxisPush) continue;
      anyAxisPushed = true;
      // An axis held since before the capture (a resting trigger reads 0, a drifting stick may not) must be let
      // go first, or the capture would take whatever was already pushed.
      if (armed_ && !got) got = Binding::axis(static_cast<PadAxis>(a), v < 0 ? -1 : 1);
    }
  }
  if (!anyAxisPushed) armed_ = true;
  if (!got) return std::nullopt;
  if (refuse && refuse(map, *waiting_, *got)) {
    refused_ = got;
    return std::nullopt;
  }
  movedFrom_ = map.bind(waiting_->action, waiting_->slot, *got);
  waiting_.reset();
  return got;
}

}  // namespace wh
