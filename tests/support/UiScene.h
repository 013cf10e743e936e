#pragma once
// A small engine with UI elements placed by hand, for tests of drawing order, the hit test and the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UI.h"

namespace wh::test {

/// An engine to place UI elements in by hand.
struct UiScene : ::testing::Test {
  Engine engine;

  template <class T>
  T& element(const std::string& name, UIRect r, int order = 0, Object* parent = nullptr) {
    T& e = engine.createObject(name, parent).addComponent<T>();
    e.rect = r;
    e.order = order;
    return e;
  }
  std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (UIElement* e : drawnElements(engine)) out.push_back(e->gameObject().name());
    return out;
  }
};

}  // namespace wh::test
