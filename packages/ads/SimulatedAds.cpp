/*
 * Keeps the one process-wide state of the simulated ad services and plays shown ads out over
 * engine frames. Showing an ad records it in the history and queues a pending entry stamped with
 * the frame it falls due. Queueing also makes sure a dispatcher object exists in the current
 * engine, and that object's Update pumps the queue. Pumping takes out the due entries, which
 * closes those ads, and then runs the callbacks of the videos among them.
 */
#include "packages/ads/SimulatedAds.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "packages/ads/BannerView.h"

namespace wh::ads {

namespace {

// Closes shown ads and delivers their results from the engine's frame, so game callbacks run on the main
// thread. Update runs at time scale 0 too: an ad shown on a paused screen still closes.
class AdsDispatcher : public Component {
 public:
  void Update() override { SimulatedAds::instance().pump(); }
  void OnDestroy() override { SimulatedAds::instance().dropPending(); }
};

ObjectRef g_dispatcher;

void ensureDispatcher() {
  if (!Engine::hasCurrent()) return;
  Engine& e = Engine::current();
  // A dispatcher counts only if it belongs to the current engine; one left from another engine
  // would not pump this one's frames, so a new object replaces it in the handle.
  if (Object* o = g_dispatcher.get(); o && &o->engine() == &e) return;
  Object& o = e.createObject("AdsSdk");
  // Destroying the dispatcher clears the queue, so it has to outlive a scene change for a pending
  // video to still report.
  e.dontDestroyOnLoad(o);
  o.addComponent<AdsDispatcher>();
  g_dispatcher = ObjectRef(&o);
}

}  // namespace

SimulatedAds& SimulatedAds::instance() {
  static SimulatedAds s;
  return s;
}

void SimulatedAds::setAvailable(bool on) {
  interstitialAvailable_ = on;
  videoAvailable_ = on;
}

void SimulatedAds::reset() {
  // Banners register themselves and are not asked again, so a plain reset would lose those still
  // alive. Pending ads are dropped with the rest, and their callbacks never run.
  std::vector<const BannerView*> keep = std::move(banners_);  // live banners stay registered
  *this = SimulatedAds();
  banners_ = std::move(keep);
}

bool SimulatedAds::online() { return Engine::hasCurrent() && Engine::current().app().online(); }

long long SimulatedAds::frameNow() { return Engine::hasCurrent() ? Engine::current().time().frameCount : 0; }

int SimulatedAds::interstitialsShown() const {
  return static_cast<int>(
      std::count_if(history_.begin(), history_.end(), [](const ShownAd& a) { return a.kind == AdKind::Interstitial; }));
}

int SimulatedAds::videosShown() const {
  return static_cast<int>(
      std::count_if(history_.begin(), history_.end(), [](const ShownAd& a) { return a.kind == AdKind::Video; }));
}

int SimulatedAds::videosShown(const std::string& placement) const {
  return static_cast<int>(std::count_if(history_.begin(), history_.end(), [&](const ShownAd& a) {
    return a.kind == AdKind::Video && a.placement == placement;
  }));
}

bool SimulatedAds::adOnScreen() const {
  return std::any_of(pending_.begin(), pending_.end(), [](const Pending& p) { return p.onScreen; });
}

const BannerView* SimulatedAds::visibleBanner() const {
  for (const BannerView* b : banners_)
    if (b->isShowing()) return b;
  return nullptr;
}

AdPosition SimulatedAds::bannerPosition() const {
  const BannerView* b = visibleBanner();
  return b ? b->position() : AdPosition::Top;
}

void SimulatedAds::schedule(Pending p) {
  pending_.push_back(std::move(p));
  ensureDispatcher();
}

void SimulatedAds::showInterstitial(const std::string& adUnitId) {
  history_.push_back({AdKind::Interstitial, adUnitId, {}, ShowResult::Finished, frameNow()});
  schedule({frameNow() + showFrames_, true, false, ShowResult::Finished, {}});
}

void SimulatedAds::showVideo(const std::string& placement, ShowOptions options, bool ready) {
  if (!ready) {
    // Asking to show what is not ready puts nothing on screen; the caller only hears "failed".
    schedule({frameNow() + 1, false, true, ShowResult::Failed, std::move(options.resultCallback)});
    return;
  }
  // The result is fixed here, in both the record and the queue entry, so a later setResult leaves
  // this video unchanged.
  history_.push_back({AdKind::Video, {}, placement, result_, frameNow()});
  schedule({frameNow() + showFrames_, true, true, result_, std::move(options.resultCallback)});
}

void SimulatedAds::initVideo(const std::string& gameId) {
  ++videoInitCalls_;
  if (videoInitialized_ || gameId.empty() || !videoSupported_) return;
  videoInitialized_ = true;
  videoGameId_ = gameId;
}

void SimulatedAds::addBanner(const BannerView* b) { banners_.push_back(b); }

void SimulatedAds::removeBanner(const BannerView* b) { std::erase(banners_, b); }

void SimulatedAds::pump() {
  const long long now = frameNow();
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      // Due entries leave the queue before a callback runs, because a callback that shows another
      // ad appends to pending_ and could invalidate the iterator. With showFrames_ at 3, an ad
      // shown in frame 100 is taken in frame 103.
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks may show further ads; those were queued after this batch was taken.
  for (Pending& p : due) {
    if (!p.isVideo) continue;
    ++resultsDelivered_;
    if (!p.callback) continue;
    // A standard exception from one callback is logged here, so the remaining results of the batch
    // are still delivered.
    try {
      p.callback(p.result);
    } catch (const std::exception& e) {
      debugLog(std::string("Ad result callback failed: ") + e.what());
    }
  }
}

}  // namespace wh::ads
