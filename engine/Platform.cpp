#include "engine/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace wh {

void Application::openURL(const std::string& url) {
  opened_.push_back(url);
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!launchExternal || !web) return;
  // The address is a single argv entry for xdg-open: no shell ever sees it.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
    // Reaped off the frame thread: xdg-open usually returns at once, but the frame must not wait even when it
    // does not, and an unreaped child would stay a zombie for the rest of the run.
    std::thread([pid] {
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
  }
}

}  // namespace wh
