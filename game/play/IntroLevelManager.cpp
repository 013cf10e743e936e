#include "game/play/IntroLevelManager.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/play/Checkpoint.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh {

namespace {

// A label that follows the language gets the key, so it changes with the language; a plain text gets the
// translation, or `fallback` where the table has none.
void showPhrase(Text& label, const std::string& key, const std::string& fallback) {
  if (auto* localized = label.gameObject().getComponent<LocalizedText>()) {
    localized->fallbackText = fallback;
    localized->setTerm(key);
  } else {
    label.text = Localization::instance().tryGetTranslation(key).value_or(fallback.empty() ? key : fallback);
  }
}

}  // namespace

IntroLevelManager::IntroLevelManager() {
  sliderValue = {0.5f, 1.0f, 0.0f};
  sliderNum = -1;
  bindMethod("disableControls", [this] { disableControls(); });
  bindMethod("initializeFunc", [this] { initializeFunc(); });
}

void IntroLevelManager::Start() {
  invoke("disableControls", 8);
  invoke("initializeFunc", 8.2);
}

void IntroLevelManager::setLocked(Object& control, bool locked) {
  if (auto* b = control.getComponent<Button>()) b->interactable = !locked;
  if (auto* input = control.getComponent<vehicle::VehicleInputControl>()) input->setEnabled(!locked);
  if (auto* s = control.getComponent<Scrollbar>()) s->interactable = !locked;
}

void IntroLevelManager::moveFinger(Object& control) {
  Object& finger = *pointingFinger;
  finger.transform().setPosition(control.transform().position());
  // On the canvas the finger's own graphic is centred on the control's rectangle.
  const auto* target = control.getComponent<UIElement>();
  if (!target) return;
  const float cx = target->rect.x + target->rect.w / 2, cy = target->rect.y + target->rect.h / 2;
  for (UIElement* e : finger.getComponents<UIElement>()) {
    e->rect.x = cx - e->rect.w / 2;
    e->rect.y = cy - e->rect.h / 2;
  }
}

void IntroLevelManager::disableControls() {
  for (ObjectRef& c : controls)
    if (Object* o = c.get()) setLocked(*o, true);
}

void IntroLevelManager::initializeFunc() {
  tutorialFunc(controlNum);
  Checkpoints->setActive(false);
}

void IntroLevelManager::tutorialFunc(int option) {
  const int count = static_cast<int>(controls.size());
  if (controlNum >= count || option < 0 || option >= count) return;
  Object& control = *controls[static_cast<size_t>(option)];
  setLocked(control, false);
  pointingFinger->setActive(true);
  if (controlNum >= 0 && controlNum < static_cast<int>(notifications.size()))
    showPhrase(*notificationText, notifications[static_cast<size_t>(controlNum)], "");
  moveFinger(control);
}

void IntroLevelManager::nextTutorial() {
  const int count = static_cast<int>(controls.size());
  // Past the last control there is nothing left to perform.
  if (controlNum < 0 || controlNum >= count) return;
  if (controlNum == kCheckpointStep) {
    debugLog(">= 19");
    debugLog(std::to_string(controlNum));
    pointingFinger->setActive(false);
    Checkpoints->setActive(true);
    instruction->setActive(true);
    checkPointCleared = true;
    clearedAtReveal_ = Checkpoint::checkpointsCleared;
    return;
  }
  if (checkPointCleared) return;
  Object& control = *controls[static_cast<size_t>(controlNum)];
  // A failing handler is logged like a tap's would be; the walk-through still moves on.
  if (auto* b = control.getComponent<Button>()) engine().guarded(*b, "onClick", [b] { b->onClick.invoke(); });
  // Three lever positions; a further lever step leaves the lever where it is.
  if (auto* s = control.getComponent<Scrollbar>(); s && sliderNum < static_cast<int>(sliderValue.size()) - 1) {
    ++sliderNum;
    s->setValue(sliderValue[static_cast<size_t>(sliderNum)]);
  }
  ++controlNum;
  if (controlNum < count) {
    tutorialFunc(controlNum);
  } else {
    pointingFinger->setActive(false);
    showPhrase(*instructionText, kFinalInstructionTerm, kFinalInstruction);
    instruction->setActive(true);
  }
}

void IntroLevelManager::Update() {
  // The count runs over the whole program run: a tutorial played again (a restart, or after other levels) waits
  // for one more than it saw at the reveal, not for the run's very first checkpoint.
  if (checkPointCleared && Checkpoint::checkpointsCleared > clearedAtReveal_) {
    checkPointCleared = false;
    pointingFinger->setActive(true);
    ++controlNum;
    tutorialFunc(controlNum);
  }
}

}  // namespace wh
