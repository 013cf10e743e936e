#pragma once
// The controls screen of the settings: rebinding every driving and dialog action to keys and pad inputs, the
// shaping of each pad axis, a live view of what the input does, and the driving aids. Every change is stored at
// once. The screen's builder makes the buttons and hands their texts and marks to this component.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/input/BindingCapture.h"
#include "engine/ui/UI.h"
#include "game/controls/AssistSettings.h"

namespace wh {

/// Lives beside the settings screen's other controls; the screen itself is `screen`, hidden until opened.
class ControlsMenu : public Component {
 public:
  /// Pages of the screen, in tab order.
  enum Page { DrivingPage, DialogsPage, PadPage, AssistsPage, PageCount };

  /// One binding slot's button: its caption shows what is bound.
  struct SlotView {
    Action action;
    int slot;
    Ref<Text> caption;
    Ref<Image> back;
  };
  /// An action's live bar: filled as far as the action is asked for now.
  struct ActionView {
    Action action;
    Ref<Image> bar;
  };
  /// A pad axis's row: its shaping values and live bars (raw position and shaped value).
  struct AxisView {
    PadAxis axis;
    Ref<Text> deadZone, curve;
    ObjectRef invertOn, invertOff;
    Ref<Image> raw, shaped;
  };
  /// An on/off aid's marks.
  struct SwitchView {
    ObjectRef on, off;
  };

  ObjectRef screen;
  std::array<ObjectRef, PageCount> pages;
  std::vector<SlotView> slots;
  std::vector<ActionView> bars;
  std::vector<AxisView> axes;
  SwitchView autoBrake, steering, limiter;
  Ref<Text> limitText, steerText, status;

  /// Shows the screen on its first page.
  void open();
  /// Hides the screen (back to the settings beneath).
  void close();
  /// Shows one page.
  void showPage(int page);
  /// A slot's button: waits for the next key (key slots) or pad input (pad slots); pressed again while waiting,
  /// it empties the slot.
  void slotPressed(Action action, int slot);
  /// Every binding and axis shaping back to the game's defaults (the aids stay as they are).
  void restoreDefaults();
  /// Steps an axis's dead zone, curve or invert.
  void stepDeadZone(PadAxis axis);
  void stepCurve(PadAxis axis);
  void toggleInvert(PadAxis axis);
  /// The aids' switches and steppers.
  void toggleAutoBrake();
  void toggleSteering();
  void toggleLimiter();
  void stepLimit();
  void stepKeyboardSteer();
  /// The "easy" preset: the gentle aids on.
  void easyPreset();

  /// The page shown now.
  int page() const { return page_; }
  /// The capture in progress, if any.
  const BindingCapture& capture() const { return capture_; }
  /// The aids as stored.
  const AssistSettings& assists() const { return assists_; }

  /// Reads the stored aids.
  void Start() override;
  /// Takes a captured key or pad input and refreshes every caption and live bar.
  void Update() override;
  /// A hidden settings screen takes the controls screen with it, and any capture ends.
  void OnDisable() override;
  /// A capture cut short by a scene load must not leave the keys held back.
  void OnDestroy() override;

 private:
  void refresh();
  void saveAssists();
  void say(const std::string& term, Action action);
  BindingCapture capture_;
  AssistSettings assists_;
  int page_ = DrivingPage;
  Action lastTarget_ = Action::Throttle;  // the action of the capture in progress or last finished
  std::optional<Binding> saidTaken_;      // the refused press the status line names now
};

}  // namespace wh
