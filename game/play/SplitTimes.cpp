/*
 * Times the drive on game time from the first frame seen in isGamePlay, and records one split per
 * gate as the chain's index advances. Update works in a fixed order: latch the start and load the
 * best run, record new gates, expire the text, then save at most once on level clear. Gates come
 * before the save so that a final gate passed in the same frame still counts.
 */
#include "game/play/SplitTimes.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"

namespace wh {

std::string SplitTimes::storeKey(int level) { return prefs::BestSplits.name(level); }

std::string SplitTimes::describe(float split, float best) {
  char buf[48];
  const int minutes = static_cast<int>(split / 60);
  // Seconds are padded to two digits: 65.2 gives 1 minute and 5.2, shown as 1:05.2.
  std::snprintf(buf, sizeof buf, "%d:%04.1f", minutes, split - 60.0f * static_cast<float>(minutes));
  std::string s = buf;
  if (best >= 0) {
    std::snprintf(buf, sizeof buf, " (%+.1f)", split - best);
    s += buf;
  }
  return s;
}

std::vector<float> SplitTimes::parse(const std::string& text) {
  std::vector<float> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t comma = std::min(text.find(',', at), text.size());
    float v = 0;
    auto [p, ec] = std::from_chars(text.data() + at, text.data() + comma, v);
    // One bad field discards the whole list, since a partial one would misalign gates and times.
    if (ec != std::errc() || p != text.data() + comma || !std::isfinite(v) || v < 0) return {};
    out.push_back(v);
    at = comma + 1;
  }
  return out;
}

void SplitTimes::Update() {
  GameControllerScript* gc = controller.get();
  const Checkpoint* chain = gc ? gc->checkPointParent.get() : nullptr;
  if (!gc || !chain || chain->CPArray.empty()) return;
  const double now = engine().time().time;
  using State = GameControllerScript::GameState;
  if (start_ < 0) {
    if (gc->currentState != State::isGamePlay) return;
    start_ = now;
    best_ = parse(prefs::BestSplits.at(gc->levelNumber()).get());
    if (best_.size() != chain->CPArray.size()) best_.clear();  // the level's chain changed since: no comparison
  }
  // A loop, because the index may move several gates between frames; those gates then share one
  // split.
  while (passed_ < chain->CPIndex && passed_ < static_cast<int>(chain->CPArray.size())) {
    const float split = static_cast<float>(now - start_);
    const float best = best_.empty() ? -1.0f : best_[static_cast<size_t>(passed_)];
    splits_.push_back(split);
    if (value) {
      value->text = describe(split, best);
      value->color = best < 0 || split <= best ? Color{0.4f, 1, 0.5f, 1} : Color{1, 0.7f, 0.3f, 1};
    }
    hideAt_ = now + showFor;
    ++passed_;
  }
  if (value && !value->text.empty() && now >= hideAt_) value->text.clear();
  if (!kept_ && gc->currentState == State::isLevelClear) {
    kept_ = true;
    // A run needs a split for every gate, and the last one decides: 79.5 beats 80.0 even if
    // earlier splits were slower.
    if (splits_.size() == chain->CPArray.size() && (best_.empty() || splits_.back() < best_.back())) {
      std::string text;
      char buf[32];
      for (float s : splits_) {
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, s);
        (void)ec;
        if (!text.empty()) text += ',';
        text.append(buf, p);
      }
      prefs::BestSplits.at(gc->levelNumber()).set(text);
    }
  }
}

}  // namespace wh
