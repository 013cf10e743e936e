#pragma once
// Screen and application services as the game sees them on a device.
#include <string>
#include <vector>

namespace wh {

/// Screen size and resolution.
struct Screen {
  int width = 1280;         ///< current width in pixels
  int height = 720;         ///< current height in pixels
  bool fullScreen = false;  ///< what the game asked for with setResolution (a desktop window ignores it)
  /// The desktop window fills the display (F11 or the settings panel); the window follows this flag.
  bool windowFullscreen = false;
  /// Sets the resolution (the window follows when there is one).
  void setResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
  }
};

/// What the device reports about its network.
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

/// Application-level services: quitting, opening addresses, reachability, quality level.
class Application {
 public:
  /// Asks the program to end after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Opens an address in the user's browser or store. Never goes through a shell: the address is one
  /// argument of `xdg-open`, and only http(s) addresses are opened at all. Headless runs only record it.
  void openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  /// Allow really launching a browser (the windowed program turns this on).
  bool launchExternal = false;

  NetworkReachability internetReachability = NetworkReachability::ViaLocalArea;
  /// The device reports some network (carrier or local area).
  bool online() const { return internetReachability != NetworkReachability::NotReachable; }

  int qualityLevel() const { return quality_; }
  void setQualityLevel(int q) { quality_ = q < 0 ? 0 : (q > 5 ? 5 : q); }

 private:
  bool quitRequested_ = false;
  std::vector<std::string> opened_;
  int quality_ = 2;
};

}  // namespace wh
