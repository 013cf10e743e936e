#pragma once
// The bobbing guide arrows and the bobbing parking marker: both play "UpDownAnim" slowly from the start.
#include "engine/Component.h"

namespace wh {

/// Plays the object's "UpDownAnim" clip at a quarter speed.
void playUpDown(Component& marker);

/// A bobbing guide arrow along the way.
class PlayArrowAnimation : public Component {
 public:
  void Start() override { playUpDown(*this); }
};

/// The bobbing marker over the bay.
class PlayParkAnimation : public Component {
 public:
  void Start() override { playUpDown(*this); }
};

}  // namespace wh
