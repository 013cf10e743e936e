#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UI.h"

namespace wh {

/// A button that cycles its image through a list of pictures; the first one shown may come from the store.
class MultiStageButton : public Component {
 public:
  std::vector<SpriteRef> spriteList;
  int curSpriteNumber = 0;
  bool isUsingPlayerPrefs = false;
  std::string playerPrefsKey;

  MultiStageButton();
  void Awake() override;
  /// Shows the next picture (the first after the last); the store is not written.
  void SpriteSwap();

 private:
  void showCurrent();
};

}  // namespace wh
