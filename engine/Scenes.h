#pragma once
// The scene build list and scene loading (single, additive, asynchronous).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wh {

class Engine;

/// Builds a scene's objects into the engine.
using SceneBuilder = std::function<void(Engine&)>;

/// How a load treats the objects already there.
enum class LoadMode { Single, Additive };

/// A load in progress, polled once per frame by whoever asked for it.
struct AsyncOperation {
  float progress = 0;  ///< 0..0.9 while loading, 1 when done
  bool isDone = false;
  bool allowSceneActivation = true;  ///< false holds the load at 0.9
};

/// One entry of the build list.
struct SceneInfo {
  std::string name;
  SceneBuilder build;
};

}  // namespace wh
