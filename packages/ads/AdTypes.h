#pragma once
// Shared vocabulary of the simulated ad SDK: ad kinds, banner placement, requests and video results.
#include <functional>
#include <string>

namespace wh::ads {

/// What kind of ad a record is about.
enum class AdKind { None, Interstitial, Banner, Video };

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

/// Banner sizes; a smart banner spans the full screen width.
enum class AdSize { SmartBanner, Banner };

/// Targeting of a load; the game only ever sends the default request.
struct AdRequest {};

/// How a shown video ended, as the video-ad service reports it.
enum class ShowResult { Finished, Skipped, Failed };

/// "finished", "skipped" or "failed".
const char* toString(ShowResult r);
/// Parses "finished" / "skipped" / "failed"; false (and `out` untouched) for anything else.
bool parseShowResult(const std::string& text, ShowResult& out);

/// Options of one video show; the callback runs on the main thread once the video has ended.
struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

}  // namespace wh::ads
