#pragma once
// Game time, frame time and time scale of one engine.

namespace wh {

/// Frame clock. `time` and `deltaTime` follow the time scale; the unscaled pair does not.
struct Time {
  double time = 0;               ///< scaled seconds since the engine started
  double deltaTime = 0;          ///< scaled seconds of this frame
  double unscaledTime = 0;       ///< real seconds since the engine started
  double unscaledDeltaTime = 0;  ///< real seconds of this frame
  double timeScale = 1;          ///< 0 stops game time (pause, level end)
  double fixedDeltaTime = 0.02;  ///< physics step
  double fixedTime = 0;          ///< scaled time of the last physics step
  long long frameCount = 0;      ///< frames run so far
};

}  // namespace wh
