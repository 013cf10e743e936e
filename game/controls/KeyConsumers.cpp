#include "game/controls/KeyConsumers.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Focus.h"

namespace wh {

namespace {

using C = KeyContext;

Binding key(Key k) { return Binding::key(k); }
Binding pad(PadButton b) { return Binding::button(b); }

// Every consumer. The pedals and steering are read by the vehicle's and the animal's on-screen controls only
// while those are up; the focus steps aside while driving controls are up; the HUD's buttons are hidden or
// covered under a dialog, so their shortcuts do nothing there.
std::vector<KeyConsumer> buildConsumers() {
  const std::vector<Action> moving = {Action::Throttle, Action::Brake, Action::Left, Action::Right, Action::Handbrake};
  std::vector<KeyConsumer> all = {
      {.name = "vehicle controls", .actions = moving, .contexts = {C::Driving}},
      {.name = "animal controls", .actions = moving, .contexts = {C::Animal}},
      {.name = "horn button", .actions = {Action::Horn}, .contexts = {C::Driving}, .buttons = {"HornButton"}},
      {.name = "camera button", .actions = {Action::Camera}, .contexts = {C::Driving}, .buttons = {"CameraButton"}},
      {.name = "lights button", .actions = {Action::Lights}, .contexts = {C::Driving}, .buttons = {"LightsButton"}},
      // The pause dialog's resume button under the same key, so one key pauses and resumes.
      {.name = "pause button",
       .actions = {Action::Pause},
       .contexts = {C::Driving, C::Dialog},
       .buttons = {"PauseButton", "PauseResume"}},
      {.name = "button focus",
       .actions = {Action::FocusUp, Action::FocusDown, Action::FocusLeft, Action::FocusRight, Action::Press},
       .contexts = {C::Menu, C::Dialog}},
      // The back action is the Escape key to the screens that listen for it.
      {.name = "menu back", .actions = {Action::Back}, .contexts = {C::Menu}},
      {.name = "level back", .actions = {Action::Back}, .contexts = {C::Driving, C::Animal, C::Dialog}},
      {.name = "engine button", .fixed = {key(Key::E)}, .contexts = {C::Driving}, .buttons = {"Engine ON/OFF"}},
      {.name = "rear view button", .fixed = {key(Key::V)}, .contexts = {C::Driving}, .buttons = {"RearViewButton"}},
      {.name = "top view button", .fixed = {key(Key::T)}, .contexts = {C::Driving}, .buttons = {"TopViewButton"}},
      // Off the home row, so hazard and wipers work while W/A/S/D hold brake and steering on a keyboard that
      // ghosts three keys of one row.
      {.name = "hazard lights button",
       .fixed = {key(Key::Z), pad(PadButton::Back)},
       .contexts = {C::Driving},
       .buttons = {"HazardButton"}},
      {.name = "wipers button",
       .fixed = {key(Key::R), pad(PadButton::RightStick)},
       .contexts = {C::Driving},
       .buttons = {"WipersButton"}},
      // Its button steps the lever itself (addPadSteps).
      {.name = "gear lever", .fixed = {pad(PadButton::RightShoulder)}, .contexts = {C::Driving}},
      // A developer's key on no player's control: it runs the traffic backwards for the rest of the level.
      {.name = "traffic clock", .fixed = {key(Key::F2)}, .contexts = {C::Driving, C::Animal, C::Dialog}},
      {.name = "binding capture", .contexts = {C::Capture}, .everything = true},
      {.name = "replay pause", .fixed = {key(Key::Space)}, .contexts = {C::Replay}},
      {.name = "replay slower", .fixed = {key(Key::Left)}, .contexts = {C::Replay}},
      {.name = "replay faster", .fixed = {key(Key::Right)}, .contexts = {C::Replay}},
      {.name = "replay restart", .fixed = {key(Key::Return)}, .contexts = {C::Replay}},
  };
  return all;
}

bool actsIn(const KeyConsumer& k, KeyContext c) {
  return std::find(k.contexts.begin(), k.contexts.end(), c) != k.contexts.end();
}

}  // namespace

const char* keyContextName(KeyContext c) {
  static constexpr const char* kNames[] = {"menu", "dialog", "driving", "animal", "capture", "replay"};
  static_assert(std::size(kNames) == static_cast<size_t>(KeyContext::Count));
  return kNames[static_cast<size_t>(c)];
}

const std::vector<KeyConsumer>& keyConsumers() {
  static const std::vector<KeyConsumer> all = buildConsumers();
  return all;
}

const KeyConsumer& keyConsumer(std::string_view name) {
  for (const KeyConsumer& k : keyConsumers())
    if (name == k.name) return k;
  throw std::out_of_range("no key consumer named " + std::string(name));
}

Key fixedKey(std::string_view consumer) {
  for (const Binding& b : keyConsumer(consumer).fixed)
    if (b.kind == Binding::Kind::Key) return static_cast<Key>(b.code);
  throw std::out_of_range(std::string(consumer) + " has no fixed key");
}

PadButton fixedPadButton(std::string_view consumer) {
  for (const Binding& b : keyConsumer(consumer).fixed)
    if (b.kind == Binding::Kind::Button) return static_cast<PadButton>(b.code);
  throw std::out_of_range(std::string(consumer) + " has no fixed pad button");
}

std::vector<const KeyConsumer*> consumersOf(const Binding& b, KeyContext c, const ActionMap& map) {
  std::vector<const KeyConsumer*> out;
  if (b.empty()) return out;
  for (const KeyConsumer& k : keyConsumers()) {
    if (!actsIn(k, c)) continue;
    bool takes = k.everything || std::find(k.fixed.begin(), k.fixed.end(), b) != k.fixed.end();
    for (Action a : k.actions) {
      const auto& slots = map.slotsOf(a);
      takes = takes || std::find(slots.begin(), slots.end(), b) != slots.end();
    }
    if (takes) out.push_back(&k);
  }
  return out;
}

bool bindingClashes(const ActionMap& map, Action action, int slot, const Binding& b, std::string* why) {
  ActionMap trial = map;
  trial.bind(action, slot, b);
  for (int i = 0; i < static_cast<int>(KeyContext::Count); ++i) {
    const auto c = static_cast<KeyContext>(i);
    const auto takers = consumersOf(b, c, trial);
    if (takers.size() < 2) continue;
    if (why) {
      *why = b.text() + " " + keyContextName(c) + ":";
      for (const KeyConsumer* k : takers) *why += std::string(" ") + k->name + ";";
      why->pop_back();
    }
    return true;
  }
  return false;
}

void addButtonShortcuts(FocusNavigator& focus) {
  for (const KeyConsumer& k : keyConsumers()) {
    if (k.buttons.empty()) continue;
    for (Action a : k.actions) focus.actionShortcuts.emplace_back(a, k.buttons);
    for (const Binding& b : k.fixed) {
      if (b.kind == Binding::Kind::Key) focus.shortcuts.emplace_back(static_cast<Key>(b.code), k.buttons.front());
      if (b.kind == Binding::Kind::Button)
        focus.padShortcuts.emplace_back(static_cast<PadButton>(b.code), k.buttons.front());
    }
  }
}

void addPadSteps(InputFeed& feed, Engine& engine) {
  feed.onPadPress(fixedPadButton("gear lever"), [&engine] {
    Object* lever = engine.find("GearLever");
    auto* bar = lever ? lever->getComponent<Scrollbar>() : nullptr;
    if (!bar || !bar->interactable || !bar->isActiveAndEnabled()) return;
    const int steps = std::max(2, bar->numberOfSteps);
    const float step = 1.0f / static_cast<float>(steps - 1);
    const float next = bar->value() + step > 1.0f + 1e-4f ? 0.0f : bar->value() + step;
    engine.guarded(*bar, "onValueChanged", [&] { bar->setValue(next); });
  });
}

}  // namespace wh
