#include "game/access/AccessSettings.h"

#include <algorithm>

#include "engine/Store.h"
#include "game/PrefKeys.h"

namespace wh::access {

float textScale(const Store& store) {
  const int percent = prefs::AccessTextSize.get(store);
  // A value the screen never writes (a hand-edited save) is the usual size, not an unreadable one.
  if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) == kTextSizes.end()) return 1;
  return static_cast<float>(percent) / 100.0f;
}

bool safeMarkers(const Store& store) { return prefs::AccessPalette.get(store) == 1; }
bool cameraShakes(const Store& store) { return prefs::AccessNoShake.get(store) != 1; }
bool captionsOn(const Store& store) { return prefs::AccessCaptions.get(store) == 1; }

}  // namespace wh::access
