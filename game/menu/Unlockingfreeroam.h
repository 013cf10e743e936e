#pragma once
#include <string>

#include "engine/Component.h"

namespace wh {

/// Unlocks free roam: stores the integer 1 under the key in `unlock` (the second menu reads "freeroam").
class Unlockingfreeroam : public Component {
 public:
  std::string unlock;

  Unlockingfreeroam();
  void UnLocking();
};

}  // namespace wh
