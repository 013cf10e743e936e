#include "engine/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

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
    // Reap it later without blocking the frame: xdg-open returns quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
  }
}

}  // namespace wh
