#pragma once
// The driving interface's count of bags that fell off: shown once the level's luggage has been placed, so a
// player knows what the drive has cost (a drop changes neither score nor time).
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class Text;

/// Shows `luggageDetect::luggageDropped` in `count` while any bag is in the level; hides `panel` before that.
class LuggageDropCount : public Component {
 public:
  ObjectRef panel;
  Ref<Text> count;

  void Update() override;

 private:
  float sinceLook_ = 1;  // seconds since the bags were last looked for
  bool bags_ = false;
};

}  // namespace wh
