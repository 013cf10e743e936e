#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// A storm: flashes at random gaps, each followed by one thunder clip on this object's audio source.
class Lightning : public Component {
 public:
  float offMin = 5.0f, offMax = 30.0f;
  float onMin = 0.1f, onMax = 1.0f;
  /// The flash (sky light and bolt), shown only while it lasts.
  ObjectRef Lightning;
  std::vector<ClipRef> Thunder;

  void Start() override;
  Routine light();
  Routine soundfx();

 private:
  double uniform(double lo, double hi);
};

}  // namespace wh
