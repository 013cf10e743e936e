// A headless run loads none of the window's libraries: they live in libwildhaul-window.so, loaded only for a window.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <regex>
#include <thread>

#include "tests/support/Run.h"

extern char** environ;

using namespace wh::test;

TEST(StartUp, AHeadlessRunMapsNoWindowLibraries) {
  TempDir d;
  const std::string dir = d.str();
  const char* argv[] = {WILDHAUL_BINARY, "--headless",    "--data-dir", dir.c_str(),
                        "--autoplay",    "--max-seconds", "100000",     nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, WILDHAUL_BINARY, nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
  // Playing once the first frames have been saved.
  for (int i = 0; i < 2000 && !std::filesystem::exists(d.path / "settings.db"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string maps = readFile("/proc/" + std::to_string(pid) + "/maps");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_NE(maps.find("libsqlite3"), std::string::npos) << "the map of a running game was read";
  static const std::regex window(R"(lib(SDL2|GL|OpenGL|GLX|EGL|X11|xcb|wayland|imgui)[-.a-zA-Z0-9_]*\.so)");
  std::smatch m;
  EXPECT_FALSE(std::regex_search(maps, m, window)) << "mapped " << m.str();
}
