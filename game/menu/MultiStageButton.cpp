#include "game/menu/MultiStageButton.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

MultiStageButton::MultiStageButton() {
  bindMethod("SpriteSwap", [this] { SpriteSwap(); });
}

void MultiStageButton::Awake() {
  if (isUsingPlayerPrefs && playerPrefsKey.empty()) {
    debugLog("DUDE, add the playerPrefs Key");
    return;
  }
  curSpriteNumber = isUsingPlayerPrefs ? prefs::configuredInt(playerPrefsKey).get() : 0;
  // A stored number the list has no picture for starts at the first picture rather than past the end.
  if (curSpriteNumber < 0 || curSpriteNumber >= static_cast<int>(spriteList.size())) curSpriteNumber = 0;
  showCurrent();
}

void MultiStageButton::SpriteSwap() {
  if (spriteList.empty()) return;
  const int next = curSpriteNumber + 1;
  curSpriteNumber = next >= static_cast<int>(spriteList.size()) || next < 1 ? 0 : next;
  showCurrent();
}

void MultiStageButton::showCurrent() {
  if (spriteList.empty()) return;
  (*Ref<Image>(gameObject().getComponent<Image>())).sprite = spriteList[static_cast<size_t>(curSpriteNumber)];
}

}  // namespace wh
