// A link opened from the windowed menu: the opener is reaped (no zombie for the rest of the run) and inherits no
// file of the data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "tests/support/Run.h"
#include "tests/support/Unprivileged.h"

using namespace wh::test;
namespace fs = std::filesystem;

TEST(LinkOpener, TheOpenerIsReapedAndInheritsNoFileOfTheDataDirectory) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  TempDir t;
  const fs::path bin = t.path / "bin", data = t.path / "data", report = t.path / "report";
  fs::create_directories(bin);
  fs::create_directories(report);
  // Stands in for the desktop's opener: notes what it was given and, a second later (the game still running),
  // whether it is still a zombie of the game.
  writeFile(bin / "xdg-open",
            "#!/bin/sh\n"
            "ls -l /proc/$$/fd/ > " +
                (report / "fds").string() +
                " 2>&1\n"
                "echo \"$1\" > " +
                (report / "url").string() +
                "\n"
                "me=$$\n"
                "( sleep 1; s=$(cut -d' ' -f3 /proc/$me/stat 2>/dev/null); echo \"${s:-gone}\" > " +
                (report / "state").string() +
                " ) </dev/null >/dev/null 2>&1 &\n"
                "exit 0\n");
  ::chmod((bin / "xdg-open").c_str(), 0755);
  writeFile(t.path / "script.txt", "wait 4.5\nclick FacebookButton\nwait 3\nquit\n");
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string env = "PATH=" + bin.string() +
                          ":$PATH SDL_AUDIODRIVER=dummy ASAN_OPTIONS=" + std::string(asan ? asan : "") +
                          ":detect_leaks=0";
  auto r = runCommand("env " + env + " xvfb-run -a -s '-screen 0 800x480x24' " WILDHAUL_BINARY " --data-dir " +
                      data.string() + " --script " + (t.path / "script.txt").string());
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_EQ(r.output.find("running headless"), std::string::npos) << r.output;
  EXPECT_EQ(readFile(report / "url"), "https://social.example.invalid/wildhaul\n");
  const std::string fds = readFile(report / "fds");
  ASSERT_FALSE(fds.empty());
  EXPECT_EQ(fds.find(data.string()), std::string::npos) << fds;
  EXPECT_EQ(readFile(report / "state"), "gone\n") << "the game left its finished opener unreaped";
}
