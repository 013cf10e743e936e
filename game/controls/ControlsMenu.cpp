/*
 * Runs the controls screen: key and pad rebinding, axis response and driving aids. Button handlers
 * change the live bindings or assists_, save at once and call refresh, which redraws the widgets
 * from that state. Rebinding spans frames: slotPressed starts capture_, Update polls it until it
 * binds or is cancelled, and input.capturing tells the rest of the input that the key press is
 * taken. Paths that leave the page or screen cancel the capture first.
 */
#include "game/controls/ControlsMenu.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "game/controls/KeyConsumers.h"
#include "game/controls/StoredControls.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

namespace {

constexpr float kDeadZoneStep = 0.05f, kDeadZoneMax = 0.5f;
// Must stay in ascending order: stepCurve takes the first entry above the current value.
constexpr float kCurves[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};

const Color kSlotIdle{0.16f, 0.45f, 0.75f, 0.95f};
const Color kSlotWaiting{0.85f, 0.55f, 0.1f, 1.0f};

// Shows one object of an on/off pair and hides the other; either handle may be empty.
void show(const ObjectRef& on, const ObjectRef& off, bool value) {
  if (Object* o = on.get()) o->setActive(value);
  if (Object* o = off.get()) o->setActive(!value);
}

std::string translated(std::string_view term) {
  const Localization& loc = Localization::instance();
  return loc.tryGetTranslation(term).value_or(loc.fallbackText(term));
}

std::string percent(float share) {
  // Rounds instead of truncating, so a product of 34.99 reads 35%.
  char s[16];
  std::snprintf(s, sizeof s, "%d%%", static_cast<int>(std::lround(share * 100)));
  return s;
}

}  // namespace

// Update redraws the aids every frame, even before open has run, so they are loaded here too.
void ControlsMenu::Start() { assists_ = AssistSettings::load(engine().store()); }

void ControlsMenu::open() {
  if (Object* s = screen.get()) s->setActive(true);
  showPage(DrivingPage);
  // Read again on each opening, so the screen shows what is stored now. showPage has already
  // refreshed with the old values, hence the second refresh below.
  assists_ = AssistSettings::load(engine().store());
  if (Text* t = status.get()) t->text.clear();
  refresh();
}

void ControlsMenu::close() {
  capture_.cancel();
  if (Object* s = screen.get()) s->setActive(false);
}

void ControlsMenu::OnDisable() {
  capture_.cancel();
  // A disabled component gets no Update to lower this flag, and input would stay reserved for a
  // capture that is over.
  engine().input().capturing = false;
  if (Object* s = screen.get()) s->setActive(false);
}

void ControlsMenu::OnDestroy() { engine().input().capturing = false; }

void ControlsMenu::showPage(int page) {
  if (page < 0 || page >= PageCount) return;
  // A slot left waiting on a hidden page would swallow the next key without the player seeing why.
  capture_.cancel();
  page_ = page;
  for (int i = 0; i < PageCount; ++i)
    if (Object* p = pages[static_cast<size_t>(i)].get()) p->setActive(i == page);
  refresh();
}

void ControlsMenu::say(const std::string& term, Action action) {
  Text* t = status.get();
  if (!t) return;
  const std::string& lang = Localization::instance().currentLanguage();
  t->text = LocalizedText::shownText(translated(term) + " " + translated(actionTerm(action)), lang);
}

void ControlsMenu::slotPressed(Action action, int slot) {
  if (auto waiting = capture_.target(); waiting && *waiting == BindingSlot{action, slot}) {
    // A second press on the waiting slot empties it: the way to unbind without binding something else.
    capture_.cancel();
    engine().input().bindings().clear(action, slot);
    saveControls(engine());
    if (Text* t = status.get()) t->text.clear();
    refresh();
    return;
  }
  // A key or button that another control takes where this action acts would reach two of them.
  capture_.refuse = [](const ActionMap& map, BindingSlot at, const Binding& b) {
    return bindingClashes(map, at.action, at.slot, b);
  };
  capture_.start(action, slot, engine().input());
  // Forgets the last refusal, so a key refused in an earlier capture is announced again in this
  // one.
  saidTaken_.reset();
  // Update still needs the action for its messages once a poll has ended the capture.
  lastTarget_ = action;
  // Raised right away instead of at the next Update, so nothing else acts on input in between.
  engine().input().capturing = true;
  say(slot < ActionMap::kFirstPadSlot ? "controls.press_key" : "controls.press_pad", action);
  refresh();
}

void ControlsMenu::restoreDefaults() {
  capture_.cancel();
  engine().input().bindings() = ActionMap::defaults();
  saveControls(engine());
  if (Text* t = status.get())
    t->text = LocalizedText::shownText(translated("controls.restored"), Localization::instance().currentLanguage());
  refresh();
}

void ControlsMenu::stepDeadZone(PadAxis axis) {
  AxisResponse& r = engine().input().bindings().response(axis);
  const float next = r.deadZone + kDeadZoneStep;
  // Rounding to hundredths stops float error from building up over repeated steps. From 0.45 the
  // next value is 0.5; from 0.5 the sum 0.55 passes the limit and wraps to 0.
  r.deadZone = next > kDeadZoneMax + 1e-3f ? 0.0f : std::round(next * 100) / 100;
  saveControls(engine());
  refresh();
}

void ControlsMenu::stepCurve(PadAxis axis) {
  AxisResponse& r = engine().input().bindings().response(axis);
  // The first curve is the answer when no larger one exists, which makes the list wrap: 1.0 goes
  // to 1.5, 3.0 goes to 0.5, and a value between entries such as 1.2 goes up to 1.5.
  float next = kCurves[0];
  for (float c : kCurves)
    if (c > r.curve + 1e-3f) {
      next = c;
      break;
    }
  r.curve = next;
  saveControls(engine());
  refresh();
}

void ControlsMenu::toggleInvert(PadAxis axis) {
  AxisResponse& r = engine().input().bindings().response(axis);
  r.invert = !r.invert;
  saveControls(engine());
  refresh();
}

// Each change to an aid ends here, so the store and the screen follow assists_ without a separate
// confirm step.
void ControlsMenu::saveAssists() {
  assists_.save(engine().store());
  refresh();
}

void ControlsMenu::toggleAutoBrake() {
  assists_.autoBrake = !assists_.autoBrake;
  saveAssists();
}
void ControlsMenu::toggleSteering() {
  assists_.steering = !assists_.steering;
  saveAssists();
}
void ControlsMenu::toggleLimiter() {
  assists_.limiter = !assists_.limiter;
  saveAssists();
}
void ControlsMenu::stepLimit() {
  assists_.stepLimit();
  saveAssists();
}
void ControlsMenu::stepKeyboardSteer() {
  assists_.stepKeyboardSteer();
  saveAssists();
}
void ControlsMenu::easyPreset() {
  assists_.applyEasy();
  saveAssists();
}

void ControlsMenu::Update() {
  Input& input = engine().input();
  // Taken before the poll, which may end the capture; the flag set further down needs to know that
  // this frame began with one.
  const bool waited = capture_.active();
  if (capture_.active()) {
    if (auto got = capture_.poll(input, input.bindings())) {
      saveControls(engine());
      // A key that only moved between two slots of the same action took nothing from another
      // control, so it just clears the prompt.
      if (auto from = capture_.movedFrom(); from && from->action != lastTarget_)
        say("controls.moved_from", from->action);
      else if (Text* t = status.get())
        t->text.clear();
    } else if (!capture_.active()) {
      if (Text* t = status.get()) t->text.clear();  // cancelled
    } else if (capture_.refused() != saidTaken_) {
      // Remembers which refusal was announced, so the message is written once and not on every
      // frame while the refusal stands.
      saidTaken_ = capture_.refused();
      say("controls.key_taken", lastTarget_);
    }
  }
  // The frame that took a key, or cancelled with Escape, still belongs to the capture: the key must not also
  // press a button or take the menu a screen back.
  input.capturing = capture_.active() || waited;
  // Runs every frame because the bars follow live input, not only changes of settings.
  refresh();
}

void ControlsMenu::refresh() {
  const Input& input = engine().input();
  const ActionMap& map = input.bindings();
  const auto waiting = capture_.target();
  for (const SlotView& v : slots) {
    if (Text* t = v.caption.get()) t->text = map.binding(v.action, v.slot).caption();
    if (Image* b = v.back.get())
      b->color = waiting && *waiting == BindingSlot{v.action, v.slot} ? kSlotWaiting : kSlotIdle;
  }
  for (const ActionView& v : bars)
    if (Image* b = v.bar.get()) b->setFillAmount(input.action(v.action));
  for (const AxisView& v : axes) {
    const AxisResponse& r = map.response(v.axis);
    if (Text* t = v.deadZone.get()) t->text = percent(r.deadZone);
    if (Text* t = v.curve.get()) {
      char s[16];
      // Two significant digits without trailing zeros: 0.75 stays "0.75" and 1.0 becomes "1".
      std::snprintf(s, sizeof s, "%.2g", static_cast<double>(r.curve));
      t->text = s;
    }
    show(v.invertOn, v.invertOff, r.invert);
    const float raw = input.padAxis(v.axis);
    // The bars show size without direction, so -0.6 and 0.6 fill alike. The raw bar beside the
    // shaped one lets the player see what dead zone and curve do.
    if (Image* b = v.raw.get()) b->setFillAmount(std::fabs(raw));
    if (Image* b = v.shaped.get()) b->setFillAmount(std::fabs(r.apply(raw)));
  }
  show(autoBrake.on, autoBrake.off, assists_.autoBrake);
  show(steering.on, steering.off, assists_.steering);
  show(limiter.on, limiter.off, assists_.limiter);
  if (Text* t = limitText.get()) t->text = std::to_string(assists_.limitKmh) + " km/h";
  if (Text* t = steerText.get()) t->text = percent(assists_.keyboardSteer);
}

}  // namespace wh
