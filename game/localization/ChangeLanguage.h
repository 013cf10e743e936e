#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace wh {

/// The settings screen's language button: applies the stored language when it starts and steps to the next one.
class ChangeLanguage : public Component {
 public:
  int32_t CurrentLanguage = 0;

  ChangeLanguage();
  void Start() override;

  /// The language button: next language, stored under "Language", labels refreshed.
  void ChangeCurrentLanguage();
  /// Makes language `_int` (0..9) current without storing it or refreshing; other values do nothing.
  void ChangeCurrentLanguage(int32_t _int);
};

}  // namespace wh
