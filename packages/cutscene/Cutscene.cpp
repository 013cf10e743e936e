/*
 * Runs a timeline: Play() rewinds it, Update() adds frame time, and advanceTo() poses the actors
 * before it fires the cues that are due. Cue actions may call back into Play() or Stop(), so state
 * is read again after each one.
 */
#include "packages/cutscene/Cutscene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace wh::cutscene {

void Cutscene::Play() {
  playing_ = true;
  elapsed_ = 0;
  nextCue_ = 0;
  ++plays_;
  // nextCue_ walks the list once, so it needs time order; the stable sort keeps cues of equal time
  // in their listed order.
  std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
  for (auto& g : trackGroups)
    if (g) g->restart();
  if (camera) camera->setActive(true);
  advanceTo(0);
}

void Cutscene::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (camera) camera->setActive(false);
}

void Cutscene::Skip() {
  if (!playing_) return;
  advanceTo(duration);
  finish();
}

ActorTrackGroup* Cutscene::trackGroup(const std::string& name) const {
  for (const auto& g : trackGroups)
    if (g && g->trackName == name) return g.get();
  return nullptr;
}

void Cutscene::advanceTo(double t) {
  elapsed_ = std::min(t, duration);
  for (auto& g : trackGroups)
    if (g) g->apply(elapsed_);
  // A cue may stop or restart this cutscene: re-check after each one.
  const int play = plays_;
  while (playing_ && play == plays_ && nextCue_ < cues.size() && cues[nextCue_].time <= elapsed_) {
    // The action is copied and the index moved on first, because the action may call Play(), which
    // re-sorts cues and resets nextCue_.
    auto action = cues[nextCue_++].action;
    if (action) action();
  }
}

void Cutscene::finish() {
  playing_ = false;
  if (camera) camera->setActive(false);
}

void Cutscene::Update() {
  if (!playing_) return;
  advanceTo(elapsed_ + engine().time().deltaTime);
  if (playing_ && elapsed_ >= duration) finish();
}

}  // namespace wh::cutscene
