#pragma once
// The whole game in one engine (every scene of the build list, an in-memory store, physics, the phrase table, the
// simulated ad and analytics services), driven frame by frame with taps through the hit test, as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "game/ads/AdsManager.h"
#include "game/ads/menu_ads.h"
#include "game/play/GameControllerScript.h"
#include "packages/ads/SimulatedAds.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/localization/Localization.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

/// One fresh game.
struct GameWalk {
  Engine engine;
  MemoryStore* store = nullptr;
  std::unique_ptr<PhysicsWorld> physics;

  GameWalk() {
    auto s = std::make_unique<MemoryStore>();
    store = s.get();
    engine.setStore(std::move(s));
    engine.seed(5);
    physics = std::make_unique<PhysicsWorld>(engine);
    ads::SimulatedAds::instance().reset();
    Singleton<AdsManager>::resetClassState();
    menu_ads::resetClassState();
    AnalyticsSdk::instance().resetMemory();
    Localization::instance().reset();
    EXPECT_TRUE(Localization::instance().loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
    startUpMenu = "MainMenu";
    registerGameScenes(engine);
  }
  ~GameWalk() {
    Localization::instance().reset();
    startUpMenu = "MainMenu";
  }

  /// Runs frames of 0.02 s for this much unscaled time.
  void run(double seconds) {
    const double end = engine.time().unscaledTime + seconds - 1e-9;
    while (engine.time().unscaledTime < end) engine.step(0.02);
  }
  /// Runs frames until `done` holds, at most `seconds`; false when it never did.
  template <class F>
  bool runUntil(F done, double seconds = 30) {
    const double end = engine.time().unscaledTime + seconds;
    while (!done()) {
      if (engine.time().unscaledTime > end) return false;
      engine.step(0.02);
    }
    return true;
  }
  /// Taps the centre of the button of that name through the hit test; a failed test says why not.
  ::testing::AssertionResult tap(const std::string& name) {
    const ButtonTap t = tapButton(engine, name);
    if (t.tapped) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tap " << name << ": " << t.problem;
  }
  /// A finger drawn from `from` to `to` over `seconds`, a frame at a time, then lifted.
  void drag(Vec2 from, Vec2 to, double seconds) {
    Pointer finger;
    finger.press(drawnElements(engine), from);
    const int frames = std::max(1, static_cast<int>(seconds / 0.02));
    for (int i = 1; i <= frames; ++i) {
      engine.step(0.02);
      finger.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    finger.release(drawnElements(engine), to);
    engine.step(0.02);
  }
  /// A key pressed for one frame.
  void key(Key k) {
    engine.input().pressKey(k);
    engine.step(0.02);
  }
  /// The buttons a finger can reach now: drawn, interactable, and taking a tap at their own centre.
  std::set<std::string> reachableButtons() const {
    std::set<std::string> out;
    const auto drawn = drawnElements(engine);
    for (UIElement* e : drawn)
      if (auto* b = dynamic_cast<Button*>(e);
          b && b->interactable && onCanvas(centre(b->rect)) && hitAt(drawn, centre(b->rect)).control == b)
        out.insert(b->gameObject().name());
    return out;
  }
  /// True while an object of that name is active in the scene.
  bool shown(const std::string& name) const {
    Object* o = engine.find(name);
    return o && o->activeInHierarchy();
  }
  /// The level controller, or nullptr in a menu.
  GameControllerScript* level() const { return engine.findObjectOfType<GameControllerScript>(); }
  /// True when the analytics service received this event.
  bool sent(const std::string& event) const {
    const auto& ev = AnalyticsSdk::instance().events();
    return std::find(ev.begin(), ev.end(), event) != ev.end();
  }
};

}  // namespace wh::test
