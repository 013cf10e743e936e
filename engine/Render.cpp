/*
 * Starts a clip only if listed; replaying the current one still counts as a change.
 */
#include "engine/Render.h"

#include <algorithm>

namespace wh {

bool Animation::Play(const std::string& name) {
  if (std::find(clips.begin(), clips.end(), name) == clips.end()) return false;
  current_ = name;
  ++changes_;
  return true;
}

}  // namespace wh
