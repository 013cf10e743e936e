#include "packages/prefs/PlayerPrefsX.h"

#include <exception>

#include "engine/PlayerPrefs.h"

namespace wh {

bool PlayerPrefsX::SetBool(const std::string& key, bool value) {
  try {
    return PlayerPrefs::SetInt(key, value ? 1 : 0);
  } catch (const std::exception&) {
    return false;  // no store at all counts as a refused write
  }
}

}  // namespace wh
