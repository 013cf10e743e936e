// scripts/play.sh in a copy of the tree with stand-in set-up, build and game: the build's progress reaches the
// newcomer's terminal before the game starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

void script(const std::filesystem::path& path, const std::string& body) {
  std::filesystem::create_directories(path.parent_path());
  writeFile(path, "#!/usr/bin/env bash\n" + body + "\n");
  chmod(path.c_str(), 0755);
}

TEST(PlayScript, ShowsTheBuildsProgressThenStartsTheGame) {
  TempDir d;
  std::filesystem::create_directories(d.path / "scripts");
  std::filesystem::copy_file(WILDHAUL_SOURCE_DIR "/scripts/play.sh", d.path / "scripts/play.sh");
  script(d.path / "scripts/setup.sh", "exit 0");
  script(d.path / "scripts/build.sh", "echo '[1/208] Building CXX object engine/Engine.cpp.o'");
  script(d.path / "build/wildhaul", "echo \"game started with $*\"");
  auto r = runCommand(d.str() + "/scripts/play.sh --level 1");
  ASSERT_EQ(r.status, 0) << r.output;
  const size_t progress = r.output.find("[1/208] Building CXX object");
  ASSERT_NE(progress, std::string::npos) << r.output;
  EXPECT_NE(r.output.find("building the game"), std::string::npos) << r.output;
  EXPECT_LT(progress, r.output.find("game started with --level 1")) << r.output;
}

}  // namespace
