#include "engine/Input.h"

#include <algorithm>

namespace wh {

namespace {
constexpr const char* kNames[] = {"escape", "space", "return", "up", "down", "left", "right", "w", "a",
                                  "s",      "d",     "h",      "l",  "c",    "e",    "p",     "f1", "f2", "v", "t"};
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  if (name == "back") return Key::Escape;  // the device's back key
  if (name == "enter") return Key::Return;
  return std::nullopt;
}

const char* keyName(Key k) { return kNames[static_cast<size_t>(k)]; }

float Input::getAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::pressKey(Key k) { queued_[static_cast<size_t>(k)] = true; }
void Input::setKeyHeld(Key k, bool held) { held_[static_cast<size_t>(k)] = held; }
void Input::setAxis(const std::string& name, float value) { axes_[name] = std::clamp(value, -1.0f, 1.0f); }

void Input::beginFrame() {
  down_ = queued_;
  queued_.fill(false);
}

void Input::endFrame() { down_.fill(false); }

}  // namespace wh
