/*
 * Polls the scene's audio sources and turns a rise in their play counters into a caption on the
 * HUD line. Start and a periodic scan fill watched_, Update compares each source's counters with
 * the remembered ones, and show sets the term and the time in hideAt_ at which Update hides it
 * again. A negative hideAt_ means that no caption is up.
 */
#include "game/access/CaptionBoard.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "game/access/AccessSettings.h"

namespace wh {

namespace {

constexpr double kScanPeriod = 0.5;  // seconds between looks for new sound sources (vehicles are placed late)

}  // namespace

// Exact names are tried before prefixes. Searching with rfind from position 0 matches only at the
// start, so "horn_2" gives caption.horn while "old_horn" gives the empty term, which show ignores.
std::string CaptionBoard::captionTerm(const std::string& clip) {
  static const std::map<std::string, std::string> kExact = {
      {"checkpoint_chime", "caption.checkpoint"},
      {"park_chime", "caption.parked"},
      {"crowd_cheering", "caption.cheering"},
      {"reverse_beep", "caption.reversing"},
      {"lion_roar", "caption.animal"},
      {"zebra_call", "caption.animal"},
      {"elephant_trumpet", "caption.animal"},
      {"horse_neigh", "caption.animal"},
      {"bear_growl", "caption.animal"},
      {"hippo_grunt", "caption.animal"},
  };
  if (auto it = kExact.find(clip); it != kExact.end()) return it->second;
  if (clip.rfind("horn", 0) == 0) return "caption.horn";
  if (clip.rfind("thunder", 0) == 0) return "caption.thunder";
  if (clip.rfind("instructions_level_", 0) == 0) return "caption.instructions";
  return "";
}

// A 1 s clip holds for 2.5 s, a 3 s clip for 3 s and a 12 s clip for 5 s.
double CaptionBoard::holdSeconds(double clipLength) { return std::clamp(clipLength, 2.5, 5.0); }

void CaptionBoard::Start() {
  hide();
  findSources();
}

void CaptionBoard::findSources() {
  for (AudioSource* s : engine().findObjectsOfType<AudioSource>(true)) {
    const bool known =
        std::any_of(watched_.begin(), watched_.end(), [s](const Watched& w) { return w.source.get() == s; });
    if (known) continue;
    // A sound that started before it was found (the instructions at the level's start) still gets its caption.
    watched_.push_back({Ref<AudioSource>(s), s->isPlaying() ? s->playCount() - 1 : s->playCount(), s->oneShotCount()});
  }
  // The handle of a destroyed source reads empty; its entry goes here so the list does not keep
  // growing.
  std::erase_if(watched_, [](const Watched& w) { return !w.source; });
}

void CaptionBoard::Update() {
  Engine& e = engine();
  const double now = e.time().unscaledTime;
  if (!e.hasStore() || !access::captionsOn(e.store())) {
    if (hideAt_ >= 0) hide();
    return;
  }
  if (now >= nextScan_) {
    findSources();
    nextScan_ = now + kScanPeriod;
  }
  for (Watched& w : watched_) {
    AudioSource* s = w.source.get();
    if (!s) continue;
    // Several plays between two frames give one caption. Since show overwrites the line, the last
    // captioned sound in list order wins, and a one-shot replaces its own source's clip.
    if (s->playCount() > w.plays && s->clip) show(s->clip);
    if (s->oneShotCount() > w.shots)
      if (ClipRef c = s->oneShotClip(s->oneShotCount())) show(c);
    w.plays = s->playCount();
    w.shots = s->oneShotCount();
  }
  if (hideAt_ >= 0 && now >= hideAt_) hide();
}

void CaptionBoard::show(const ClipRef& clip) {
  std::string term = captionTerm(clip->name);
  if (term.empty() || !line) return;
  // The spoken instructions say what the objective panel says.
  if (term == "caption.instructions" && objective && !objective->term.empty()) term = objective->term;
  line->setTerm(term);
  for (Object* c : gameObject().children()) c->setActive(true);
  hideAt_ = engine().time().unscaledTime + holdSeconds(clip->length);
}

void CaptionBoard::hide() {
  for (Object* c : gameObject().children()) c->setActive(false);
  hideAt_ = -1;
}

}  // namespace wh
