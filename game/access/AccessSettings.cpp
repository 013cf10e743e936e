#include "game/access/AccessSettings.h"

#include <algorithm>

#include "engine/Store.h"

namespace wh::access {

float textScale(const Store& store) {
  const int percent = store.getInt(kTextSizeKey);
  // A value the screen never writes (a hand-edited save) is the usual size, not an unreadable one.
  if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) == kTextSizes.end()) return 1;
  return static_cast<float>(percent) / 100.0f;
}

bool safeMarkers(const Store& store) { return store.getInt(kPaletteKey) == 1; }
bool cameraShakes(const Store& store) { return store.getInt(kNoShakeKey) != 1; }
bool captionsOn(const Store& store) { return store.getInt(kCaptionsKey) == 1; }

}  // namespace wh::access
