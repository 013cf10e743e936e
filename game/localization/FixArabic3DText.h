#pragma once
#include "engine/Component.h"

namespace wh {

/// Shapes the Arabic text of the 3D text mesh on its object once, before its first frame.
class FixArabic3DText : public Component {
 public:
  bool showTashkeel = true;
  bool useHinduNumbers = true;

  void Start() override;
};

}  // namespace wh
