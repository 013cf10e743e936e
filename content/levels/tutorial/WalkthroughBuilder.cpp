#include "content/levels/tutorial/WalkthroughBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "game/play/IntroLevelManager.h"

namespace wh {

namespace {
// Between the pause button and the minimap, below the indicators and the clock: y 82 to 134 is sky in the chase
// view (the horizon lies at about y 140).
// The longest hint (Spanish, French, Italian) is about 510 px wide at the hint's size.
constexpr UIRect kHintBand{100, 82, 530, 52};
constexpr UIRect kInstructionBand = kHintBand;
constexpr int kHintFontSize = 17;
}  // namespace

// The pointing finger carries the hint and the next button, so both leave while the walk-through waits for the
// first checkpoint. Steps 0 to 19 come from the controls every level has (step 19 reveals the checkpoints); later
// ones skip a control the level lacks.
void buildWalkthrough(LevelBuild& b) {
  if (!b.level.tutorial) return;
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  struct Step {
    const char* control;
    const char* hint;
  };
  static constexpr Step kSteps[] = {
      {"Engine ON/OFF", "hud.engine"},
      {"GameTime", "tutorial.hint_timer"},
      {"LightsButton", "tutorial.hint_lights"},
      {"HornButton", "tutorial.hint_horn"},
      {"RadioButton", "tutorial.hint_radio"},
      {"gas", "tutorial.hint_gas"},
      {"brake", "tutorial.hint_brake"},
      {"left", "tutorial.hint_left"},
      {"right", "tutorial.hint_right"},
      {"LeftIndicator", "tutorial.hint_indicator_left"},
      {"left", "tutorial.hint_left"},
      {"RightIndicator", "tutorial.hint_indicator_right"},
      {"right", "tutorial.hint_right"},
      {"gas", "tutorial.hint_gas"},
      {"brake", "tutorial.hint_brake"},
      {"LightsButton", "tutorial.hint_lights"},
      {"gas", "tutorial.hint_gas"},
      {"left", "tutorial.hint_left"},
      {"right", "tutorial.hint_right"},
      {"MiniMap", "tutorial.hint_minimap"},
      {"CameraButton", "tutorial.hint_camera"},
      {"GearLever", "tutorial.hint_gear"},
      {"PauseButton", "tutorial.hint_pause"},
      {"gas", "tutorial.hint_gas"},
  };
  auto find = [&gc](const std::string& name) -> Object* {
    if (name == "GameTime") return &gc.gameTime->gameObject();
    for (ObjectRef& c : gc.controls)
      if (c && c->name() == name) return c.get();
    return nullptr;
  };
  auto& intro = e.createObject("IntroLevelManager").addComponent<IntroLevelManager>();
  for (const Step& s : kSteps)
    if (Object* c = find(s.control)) {
      intro.controls.push_back(c);
      intro.notifications.push_back(s.hint);
    }
  // A text marker: it shows over the control without taking the control's taps.
  Text& finger = ui::valueText(e, nullptr, "PointingFinger", "\u25BC", {0, 0, 40, 40}, 34);
  finger.color = {1, 0.85f, 0.1f, 1};
  finger.order = 48;
  finger.layer = UILayer::Tip;
  Object& fingerObj = finger.gameObject();
  fingerObj.setActive(false);
  intro.pointingFinger = &fingerObj;
  // The hint, its next button and the instruction sit in the band of sky under the top row of the HUD, clear of
  // the road and the vehicle in the middle of the view while the clock runs.
  Object& hint = ui::panel(e, &fingerObj, "TutorialHint", kHintBand, kDialog, 46);
  intro.notificationText = &ui::label(e, &hint, "NotificationText", "",
                                      {kHintBand.x + 8, kHintBand.y + 3, kHintBand.w - 16, 44}, kHintFontSize);
  Ref<IntroLevelManager> introRef(&intro);
  // Next sits under the hint's left end, over the grass beside the far road, between the HUD's "Rear view" and
  // "End Lesson".
  ui::button(
      e, &fingerObj, "TutorialNext", "common.next", {kHintBand.x + 16, kHintBand.y + kHintBand.h + 6, 100, 36},
      [introRef] { introRef->nextTutorial(); }, 47);
  Object& instruction = ui::panel(e, nullptr, "TutorialInstruction", kInstructionBand, kDialog, 45);
  ui::setLayer(instruction, UILayer::Tip);
  intro.instructionText =
      &ui::label(e, &instruction, "InstructionText", "tutorial.hint_checkpoint",
                 {kInstructionBand.x + 8, kInstructionBand.y + 3, kInstructionBand.w - 16, 44}, kHintFontSize);
  instruction.setActive(false);
  intro.instruction = &instruction;
  intro.Checkpoints = e.findWithTag("CheckPointParent");

  // A player who knows the controls may end the lesson: the level-clear dialog without a reward. It is one of
  // the driving controls, drawn with them (the next button above keeps the keyboard's focus), so it goes and
  // comes with them (pause, dialogs).
  Ref<GameControllerScript> g = b.g;
  gc.controls.push_back(&ui::button(e, gc.GameCanvas.get(), "SkipTutorial", "tutorial.skip", {220, 140, 120, 36}, [g] {
                           g->introLevelClear();
                         }).gameObject());
}

}  // namespace wh
