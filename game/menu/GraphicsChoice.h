#pragma once
// The "Graphics" quality at start: the stored choice, or with none the highest quality this machine holds.
#include <string>
#include <vector>

namespace wh {

class Engine;

/// Chooses the quality level when the window opens. A stored "Graphics" is applied as it is; without one the
/// game starts on high and steps down while the frames it shows fall short of `kHoldFps`, then stores and logs
/// what it settled on. The window tells it when each frame was shown.
class GraphicsChoice {
 public:
  static constexpr double kHoldFps = 55;
  static constexpr int kSettleFrames = 30;   ///< frames after a change not measured: uploads and picture sizes
  static constexpr int kMeasureFrames = 90;  ///< frames measured at each quality, a second and a half at 60 fps

  /// Applies the stored "Graphics"; with none stored (and `choose`), starts on high and measures.
  void start(Engine& engine, bool choose);
  /// A frame was shown `seconds` after the one before it.
  void frameShown(Engine& engine, double seconds);
  bool choosing() const { return choosing_; }

 private:
  void settle(Engine& engine, int level);

  bool choosing_ = false;
  int level_ = 2;
  int settling_ = 0;
  std::vector<double> intervals_;
  std::string measured_;  // "high 41 fps, medium 58 fps" so far
};

}  // namespace wh
