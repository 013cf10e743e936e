#pragma once
// A level tile under a lock cover: its button takes no taps while the cover is shown, as a cover over a
// touch screen would catch them.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Keeps the button on its object not interactable while `cover` is shown (its own active flag).
class LockedByCover : public Component {
 public:
  /// The cover over the button.
  ObjectRef cover;

  void OnEnable() override { sync(); }
  void Update() override { sync(); }

 private:
  void sync();
};

}  // namespace wh
