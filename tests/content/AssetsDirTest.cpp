/*
 * Checks the order in which findAssetsDir picks a directory for a program path: the
 * WILDHAUL_ASSETS variable first, then share/wildhaul beside the program's bin directory, then the
 * source tree's path compiled into the test. One test climbs from the last resort to the first,
 * adding data and then the variable to the same scratch tree.
 */
#include "content/AssetsDir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace wh {
namespace {

// A scratch prefix laid out as `cmake --install` lays it out.
struct ScratchPrefix {
  // The process id keeps test processes that run at the same time out of each other's tree.
  fs::path root = fs::temp_directory_path() / ("wh_assets_" + std::to_string(::getpid()));
  ScratchPrefix() {
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    std::ofstream(root / "bin" / "wildhaul") << "";
  }
  ~ScratchPrefix() { fs::remove_all(root); }
  void addData() {
    const fs::path data = root / "share" / "wildhaul";
    fs::create_directories(data / "levels");
    fs::create_directories(data / "localization");
    std::ofstream(data / "levels" / "level1.json") << "{}";
    std::ofstream(data / "localization" / "phrases.json") << "{}";
  }
};

TEST(AssetsDirTest, InstalledDataBesideTheProgramWinsOverTheSourceTree) {
  ::unsetenv("WILDHAUL_ASSETS");
  ScratchPrefix prefix;
  // Without installed data the build tree's assets are used, and those are complete.
  EXPECT_EQ(findAssetsDir(prefix.root / "bin" / "wildhaul"), fs::path(WILDHAUL_ASSETS_DIR));
  EXPECT_TRUE(isAssetsDir(WILDHAUL_ASSETS_DIR));
  EXPECT_FALSE(isAssetsDir(prefix.root));

  prefix.addData();
  EXPECT_EQ(findAssetsDir(prefix.root / "bin" / "wildhaul"), prefix.root / "share" / "wildhaul");

  ::setenv("WILDHAUL_ASSETS", "/somewhere/else", 1);
  EXPECT_EQ(findAssetsDir(prefix.root / "bin" / "wildhaul"), fs::path("/somewhere/else"));
  ::unsetenv("WILDHAUL_ASSETS");
}

}  // namespace
}  // namespace wh
