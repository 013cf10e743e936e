/*
 * Carries each event to the part of the engine it concerns: keys, pads and the tilt sensor to
 * Input, pointer events to the interface as drawn at that moment, and a few kinds to handlers set
 * from outside. feed() returns an empty string, or a text naming the problem. The listener hears
 * an event after it has been applied, and one that ends in a problem does not reach it.
 */
#include "engine/input/InputFeed.h"

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Tap.h"

namespace wh {

// A second handler for a kind replaces the first. feed() looks handlers up only for Autopilot, Ads
// and FrameTime.
void InputFeed::setHandler(InputEvent::Kind kind, std::function<void(const InputEvent&)> handler) {
  handlers_[kind] = std::move(handler);
}

// Callbacks add up rather than replace each other, and run in the order they were added.
void InputFeed::onPadPress(PadButton b, std::function<void()> then) {
  padPress_[static_cast<size_t>(b)].push_back(std::move(then));
}

std::string InputFeed::feed(const InputEvent& e) {
  using K = InputEvent::Kind;
  Input& input = engine_.input();
  const Vec2 p{e.x, e.y};
  switch (e.kind) {
    case K::Key:
    case K::KeyDown:
    case K::KeyUp: {
      const auto key = keyFromName(e.arg);
      if (!key) return "no key named \"" + e.arg + "\"";
      if (e.kind == K::Key)
        input.pressKey(*key);
      else
        input.setKeyHeld(*key, e.kind == K::KeyDown);
      break;
    }
    case K::Click:
      if (const ButtonTap tap = tapButton(engine_, e.arg); !tap.tapped) return "click " + e.arg + ": " + tap.problem;
      break;
    case K::Tap: tapAt(engine_, p); break;
    case K::Press: pointer_.press(drawnElements(engine_), p); break;
    case K::Move: pointer_.move(p); break;
    case K::Release: pointer_.release(drawnElements(engine_), p); break;
    case K::Cancel: pointer_.cancel(); break;
    case K::Wheel: pointer_.wheel(drawnElements(engine_), p, e.z); break;
    case K::HoldDown: {
      // A finger of its own on the control's middle, through the hit test: a hidden or covered control is not
      // held, and one already held by this finger is held on.
      if (fingers_.count(e.arg)) break;
      const std::vector<UIElement*> drawn = drawnElements(engine_);
      for (auto* c : engine_.findObjectsOfType<HoldControl>()) {
        const UIElement* look = c->gameObject().getComponent<UIElement>();
        if (c->gameObject().name() != e.arg || !look) continue;
        const Hit hit = hitAt(drawn, centre(look->rect));
        // The element hit may be a child of the control, so its parents are searched as well. If
        // something else lies on top, the loop goes on to the next control of that name; when none
        // can be held, no finger is made and the event still counts as fed.
        if (!hit.top || hit.top->gameObject().getComponentInParent<HoldControl>() != c) continue;
        Finger& f = fingers_[e.arg];
        // HoldUp brings no position, so the release uses the point kept here, even if the control
        // has moved since.
        f.at = centre(look->rect);
        f.pointer.press(drawn, f.at);
        break;
      }
      break;
    }
    case K::HoldUp:
      if (auto f = fingers_.find(e.arg); f != fingers_.end()) {
        // The release comes before the erase because the pointer lives in the erased entry. A
        // HoldUp without a finger down does nothing.
        f->second.pointer.release(drawnElements(engine_), f->second.at);
        fingers_.erase(f);
      }
      break;
    case K::Network:
      engine_.app().internetReachability =
          e.arg == "on" ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
      break;
    case K::Sensor: input.setAccelerometerPresent(e.arg == "on"); break;
    case K::Acceleration: input.setAcceleration({e.x, e.y, e.z}); break;
    case K::PadDown:
    case K::PadUp: {
      const auto b = padButtonFromName(e.arg);
      if (!b) return "no pad button named \"" + e.arg + "\"";
      input.setPadButton(*b, e.kind == K::PadDown);
      // Told before the callbacks run, so anything a callback feeds in turn reaches the listener
      // after the press that caused it. The return below keeps the shared call at the end from
      // telling it twice.
      if (listener_) listener_(e);
      if (e.kind == K::PadDown)
        for (const auto& then : padPress_[static_cast<size_t>(*b)]) then();
      return {};
    }
    case K::PadAxis: {
      const auto a = padAxisFromName(e.arg);
      if (!a) return "no pad axis named \"" + e.arg + "\"";
      input.setPadAxis(*a, e.x);
      break;
    }
    case K::Autopilot:
    case K::Ads:
    case K::FrameTime:
      // Without a handler the event has no effect here but still goes to the listener.
      if (auto h = handlers_.find(e.kind); h != handlers_.end()) h->second(e);
      break;
  }
  if (listener_) listener_(e);
  return {};
}

}  // namespace wh
