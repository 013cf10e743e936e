#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// Holds the control-type tutorial panels of a level and records that they were closed.
class introTabScript : public Component {
 public:
  ObjectRef ButtonsTutorials;
  ObjectRef SteerTutorialPanel;
  ObjectRef TiltScrnTutorialPanel;

  /// The panels' close control.
  void TutorialsEnd();
};

}  // namespace wh
