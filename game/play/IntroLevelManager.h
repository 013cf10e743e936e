#pragma once
// The tutorial level's walk-through: after the opening every control is locked, then a pointing finger visits the
// controls one by one; each tap of the tutorial's next button performs the pointed control and moves on. Step 19
// reveals the checkpoint chain and waits for its first checkpoint.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

class IntroLevelManager : public Component {
 public:
  /// The step that reveals the checkpoints and waits for the first one.
  static constexpr int kCheckpointStep = 19;
  /// What the instruction panel says once every control has been shown.
  static constexpr const char* kFinalInstruction = "Collect the remaining checkpoints and Park the Bus";
  /// Its phrase key, for the other languages.
  static constexpr const char* kFinalInstructionTerm = "tutorial.final";

  // Scene data.
  std::vector<ObjectRef> controls;
  /// Hint of each step: a phrase key (the text itself where the table has no such key).
  std::vector<std::string> notifications;
  ObjectRef pointingFinger;
  Ref<Text> notificationText;
  ObjectRef Checkpoints;
  ObjectRef instruction;
  Ref<Text> instructionText;

  // Run-time state.
  int controlNum = 0;
  std::array<float, 3> sliderValue{};
  int sliderNum = -1;
  bool checkPointCleared = false;

  IntroLevelManager();

  void Start() override;
  void Update() override;

  void disableControls();
  void initializeFunc();
  void tutorialFunc(int option);
  void nextTutorial();

 private:
  void setLocked(Object& control, bool locked);
  void moveFinger(Object& control);
  /// The program-wide cleared count when the checkpoints were revealed.
  int clearedAtReveal_ = 0;
};

}  // namespace wh
