/*
 * Applies the rules of rebinding and carries the map to and from the store. A binding enters a
 * slot through bind(), which checks the slot's kind with fits(), looks for the present holder with
 * find() and clears it, so an input sits in at most one slot of a group. load() starts from the
 * defaults, lays the stored bindings over them in two passes and then clamps the axis shaping.
 * save() writes under the same keys that load() reads.
 */
#include "engine/input/ActionMap.h"

#include <cctype>

#include "engine/Input.h"
#include "engine/Store.h"

namespace wh {

namespace {
// binding() returns a reference, so the empty answer for a bad slot must outlive the call.
const Binding kEmpty{};

ActionMap buildDefaults() {
  ActionMap m;
  // Slots fill in list order from 0. A third key would reach the first pad slot, where bind()
  // refuses it.
  auto keys = [&m](Action a, std::initializer_list<Key> ks) {
    int s = 0;
    for (Key k : ks) m.bind(a, s++, Binding::key(k));
  };
  auto pad = [&m](Action a, std::initializer_list<Binding> bs) {
    int s = ActionMap::kFirstPadSlot;
    for (const Binding& b : bs) m.bind(a, s++, b);
  };
  // Arrows and W/A/S/D both drive, so either hand position works. H and L share the home row with A, S and D,
  // where a cheap keyboard ghosts on three keys at once: B and N below them serve the W/A/S/D hand.
  keys(Action::Throttle, {Key::Up, Key::W});
  keys(Action::Brake, {Key::Down, Key::S});
  keys(Action::Left, {Key::Left, Key::A});
  keys(Action::Right, {Key::Right, Key::D});
  keys(Action::Handbrake, {Key::Space});
  keys(Action::Horn, {Key::H, Key::B});
  keys(Action::Camera, {Key::C});
  keys(Action::Pause, {Key::P});
  keys(Action::Lights, {Key::L, Key::N});
  // The arrows, and Space below, also drive. They stay bound there because bind() only searches
  // the group of the action it is given.
  keys(Action::FocusUp, {Key::Up});
  keys(Action::FocusDown, {Key::Down});
  keys(Action::FocusLeft, {Key::Left});
  keys(Action::FocusRight, {Key::Right});
  keys(Action::Press, {Key::Return, Key::Space});
  keys(Action::Back, {Key::Escape});
  // LeftY serves both Throttle and Brake: the sign is part of the comparison, so its two halves
  // are different bindings.
  pad(Action::Throttle, {Binding::axis(PadAxis::TriggerRight, 1), Binding::axis(PadAxis::LeftY, -1)});
  pad(Action::Brake, {Binding::axis(PadAxis::TriggerLeft, 1), Binding::axis(PadAxis::LeftY, 1)});
  pad(Action::Left, {Binding::axis(PadAxis::LeftX, -1)});
  pad(Action::Right, {Binding::axis(PadAxis::LeftX, 1)});
  pad(Action::Handbrake, {Binding::button(PadButton::X)});
  pad(Action::Horn, {Binding::button(PadButton::LeftStick)});
  pad(Action::Camera, {Binding::button(PadButton::LeftShoulder)});
  pad(Action::Pause, {Binding::button(PadButton::Start)});
  pad(Action::Lights, {Binding::button(PadButton::Y)});
  pad(Action::FocusUp, {Binding::button(PadButton::DpadUp)});
  pad(Action::FocusDown, {Binding::button(PadButton::DpadDown)});
  pad(Action::FocusLeft, {Binding::button(PadButton::DpadLeft)});
  pad(Action::FocusRight, {Binding::button(PadButton::DpadRight)});
  pad(Action::Press, {Binding::button(PadButton::A)});
  pad(Action::Back, {Binding::button(PadButton::B)});
  return m;
}

// Capitalises the first letter and the one after a leading "left" or "right". The test compares
// the whole string built so far, so it can match only at the start. The result is part of a store
// key, so changing it would orphan stored settings.
std::string pascal(const char* name) {
  std::string s;
  bool up = true;
  for (const char* p = name; *p; ++p) {
    s += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    up = false;
    // "leftx" -> "LeftX", "righttrigger" -> "RightTrigger"
    if (s == "Left" || s == "Right") up = true;
  }
  return s;
}
}  // namespace

std::string bindingKey(Action a, int slot) {
  return std::string("Input.Bind.") + actionName(a) + "." + std::to_string(slot);
}

std::string axisKey(PadAxis a, const char* what) { return "Input.Axis." + pascal(padAxisName(a)) + "." + what; }

ActionMap ActionMap::defaults() {
  // Built once on first use; callers get a copy they can change.
  static const ActionMap m = buildDefaults();
  return m;
}

const Binding& ActionMap::binding(Action a, int slot) const {
  if (a >= Action::Count || slot < 0 || slot >= kSlots) return kEmpty;
  return slots_[static_cast<size_t>(a)][static_cast<size_t>(slot)];
}

bool ActionMap::fits(int slot, const Binding& b) {
  if (slot < 0 || slot >= kSlots) return false;
  if (b.empty()) return true;
  // Both sides must agree: a key needs slot 0 or 1, a pad input slot 2 or 3. A key offered for
  // slot 2 gives true == false and is refused.
  return (b.kind == Binding::Kind::Key) == (slot < kFirstPadSlot);
}

std::optional<BindingSlot> ActionMap::find(const Binding& b, ActionGroup group) const {
  // Free slots equal an empty binding, so without this test the search would name the first free
  // slot as its holder.
  if (b.empty()) return std::nullopt;
  for (int a = 0; a < kActionCount; ++a) {
    if (actionGroup(static_cast<Action>(a)) != group) continue;
    for (int s = 0; s < kSlots; ++s)
      if (slots_[static_cast<size_t>(a)][static_cast<size_t>(s)] == b) return BindingSlot{static_cast<Action>(a), s};
  }
  return std::nullopt;
}

std::optional<BindingSlot> ActionMap::bind(Action a, int slot, const Binding& b) {
  if (a >= Action::Count || !fits(slot, b)) return std::nullopt;
  // The old holder is emptied before the new slot is written. With the defaults, bind(Brake, 0, W)
  // finds W in Throttle slot 1, clears it, puts W in Brake slot 0 and returns {Throttle, 1}. The
  // Down key that Brake slot 0 held is dropped, not swapped over.
  std::optional<BindingSlot> from = find(b, actionGroup(a));
  if (from && *from == BindingSlot{a, slot}) return std::nullopt;  // already there
  if (from) clear(from->action, from->slot);
  slots_[static_cast<size_t>(a)][static_cast<size_t>(slot)] = b;
  return from;
}

void ActionMap::clear(Action a, int slot) {
  if (a >= Action::Count || slot < 0 || slot >= kSlots) return;
  slots_[static_cast<size_t>(a)][static_cast<size_t>(slot)] = {};
}

void ActionMap::load(const Store& store, const std::function<void(const std::string&)>& report) {
  *this = defaults();
  auto say = [&](const std::string& line) {
    if (report) report(line);
  };
  // Read every stored slot first, then bind: a stored key may move off a slot whose default it shared.
  std::array<std::array<std::optional<Binding>, kSlots>, kActionCount> stored{};
  for (int a = 0; a < kActionCount; ++a)
    for (int s = 0; s < kSlots; ++s) {
      const std::string key = bindingKey(static_cast<Action>(a), s);
      if (!store.hasKey(key)) continue;
      const std::string text = store.getString(key);
      std::optional<Binding> b = Binding::parse(text);
      // fits() also turns away a well-formed binding in the wrong kind of slot, such as a pad
      // button in slot 0.
      if (!b || !fits(s, *b)) {
        say("controls: stored binding " + key + " = '" + text + "' is not usable; keeping the default");
        continue;
      }
      stored[static_cast<size_t>(a)][static_cast<size_t>(s)] = b;
      // The default must go before the second pass. Say S is stored for Throttle 1 and W for Brake
      // 1: if Brake 1 still held its default S, binding S to Throttle 1 would find it in a slot
      // that has a stored value and report a clash that does not exist.
      clear(static_cast<Action>(a), s);
    }
  for (int a = 0; a < kActionCount; ++a)
    for (int s = 0; s < kSlots; ++s)
      if (const auto& b = stored[static_cast<size_t>(a)][static_cast<size_t>(s)]) {
        // Only two stored slots sharing an input are reported; taking one from a slot that merely
        // holds its default is silent. The later slot in action order wins, because bind() moves
        // the input to it.
        if (auto other = find(*b, actionGroup(static_cast<Action>(a)));
            other && stored[static_cast<size_t>(other->action)][static_cast<size_t>(other->slot)])
          say("controls: " + b->text() + " is stored for both " + actionName(other->action) + " and " +
              actionName(static_cast<Action>(a)) + "; keeping it on " + actionName(static_cast<Action>(a)));
        bind(static_cast<Action>(a), s, *b);
      }
  for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i) {
    const auto axis = static_cast<PadAxis>(i);
    AxisResponse& r = response(axis);
    const std::string dz = axisKey(axis, "DeadZone"), curve = axisKey(axis, "Curve"), inv = axisKey(axis, "Invert");
    // Each setting is overridden separately, so a store holding only a curve keeps the default
    // dead zone and direction.
    if (store.hasKey(dz)) r.deadZone = store.getFloat(dz);
    if (store.hasKey(curve)) r.curve = store.getFloat(curve);
    if (store.hasKey(inv)) r.invert = store.getInt(inv) != 0;
    const AxisResponse ok = r.clamped();
    // A stored NaN is reported too, since it compares unequal to the value that replaces it. A
    // dead zone of 1.5 becomes 0.9 and a curve of 0.2 becomes 0.5.
    if (ok.deadZone != r.deadZone || ok.curve != r.curve)
      say("controls: stored shaping of the " + std::string(padAxisName(axis)) + " axis is out of range; using " +
          std::to_string(ok.deadZone) + " dead zone, curve " + std::to_string(ok.curve));
    r = ok;
  }
}

// Free slots are written too, as empty text: with the key absent, load() would take the slot as
// never stored and keep its default. Axis values go out as they stand, since load() clamps them on
// the way in.
void ActionMap::save(Store& store) const {
  for (int a = 0; a < kActionCount; ++a)
    for (int s = 0; s < kSlots; ++s)
      store.setString(bindingKey(static_cast<Action>(a), s), binding(static_cast<Action>(a), s).text());
  for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i) {
    const auto axis = static_cast<PadAxis>(i);
    const AxisResponse& r = response(axis);
    store.setFloat(axisKey(axis, "DeadZone"), r.deadZone);
    store.setFloat(axisKey(axis, "Curve"), r.curve);
    store.setInt(axisKey(axis, "Invert"), r.invert ? 1 : 0);
  }
}

}  // namespace wh
