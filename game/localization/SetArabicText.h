#pragma once
#include <string>

#include "engine/Component.h"

namespace wh {

/// Shows one fixed Arabic text, shaped, on the UI text of its object.
class SetArabicText : public Component {
 public:
  std::string text;
  bool ShowTashkeel = false;
  bool UseHinduNumbers = true;

  void Start() override;
};

}  // namespace wh
