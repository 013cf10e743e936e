#include "game/menu/GraphicsChoice.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace wh {

namespace {
const char* qualityName(int level) { return level <= 0 ? "low" : level == 1 ? "medium" : "high"; }
}  // namespace

void GraphicsChoice::start(Engine& engine, bool choose) {
  choosing_ = false;
  if (!engine.hasStore()) return;
  if (prefs::Graphics.exists(engine.store())) {
    // Read as the settings screen reads it: 2.0 high, 1.0 medium, anything else low.
    const float stored = prefs::Graphics.get(engine.store());
    engine.app().setQualityLevel(stored == 2.0f ? 2 : stored == 1.0f ? 1 : 0);
    return;
  }
  if (!choose) return;
  choosing_ = true;
  measured_.clear();
  settle(engine, 2);
}

void GraphicsChoice::settle(Engine& engine, int level) {
  level_ = level;
  engine.app().setQualityLevel(level);
  settling_ = kSettleFrames;
  intervals_.clear();
}

void GraphicsChoice::frameShown(Engine& engine, double seconds) {
  if (!choosing_) return;
  // The player chose meanwhile (a settings screen, the quality buttons): theirs stands.
  if (!engine.hasStore() || prefs::Graphics.exists(engine.store()) || engine.app().qualityLevel() != level_) {
    choosing_ = false;
    return;
  }
  if (settling_ > 0) {
    --settling_;
    return;
  }
  intervals_.push_back(seconds);
  if (static_cast<int>(intervals_.size()) < kMeasureFrames) return;
  // The median: a scene loading in these seconds is one long frame, not the renderer's pace.
  const auto mid = intervals_.begin() + static_cast<std::ptrdiff_t>(intervals_.size() / 2);
  std::nth_element(intervals_.begin(), mid, intervals_.end());
  const double fps = *mid > 0 ? 1 / *mid : kHoldFps;
  if (!measured_.empty()) measured_ += ", ";
  measured_ += qualityName(level_);
  measured_ += ' ';
  measured_ += std::to_string(static_cast<int>(std::lround(fps)));
  measured_ += " fps";
  if (fps < kHoldFps && level_ > 0) {
    settle(engine, level_ - 1);
    return;
  }
  choosing_ = false;
  prefs::Graphics.set(engine.store(), static_cast<float>(level_));
  std::string line = "wildhaul: \"Graphics\" set to ";
  line += qualityName(level_);
  line += level_ == 0 ? ", the lowest quality" : ", the highest quality holding 55 fps here";
  line += " (";
  line += measured_;
  line += ")";
  engine.log().write(line);
}

}  // namespace wh
