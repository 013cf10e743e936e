#include "content/AssetsDir.h"

#include <cstdlib>

namespace wh {

namespace fs = std::filesystem;

namespace {

#ifdef WILDHAUL_ASSETS_DIR
constexpr const char* kBuildTreeAssets = WILDHAUL_ASSETS_DIR;
#else
constexpr const char* kBuildTreeAssets = "assets";
#endif

// Installed data, relative to the directory of the executable (set by the build from the install layout).
#ifdef WILDHAUL_INSTALLED_ASSETS
constexpr const char* kInstalledAssets = WILDHAUL_INSTALLED_ASSETS;
#else
constexpr const char* kInstalledAssets = "../share/wildhaul";
#endif

fs::path& current() {
  static fs::path dir = kBuildTreeAssets;
  return dir;
}

}  // namespace

const fs::path& assetsDir() { return current(); }

void setAssetsDir(fs::path dir) { current() = std::move(dir); }

bool isAssetsDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "localization" / "phrases.json", ec) &&
         fs::is_regular_file(dir / "levels" / "level1.json", ec);
}

fs::path findAssetsDir(const fs::path& executable) {
  if (const char* env = std::getenv("WILDHAUL_ASSETS"); env && *env) return env;
  // An installed copy is preferred over the tree it was built from, so a package never reads a developer's checkout.
  if (!executable.empty()) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(executable, ec);
    if (ec) exe = executable;
    const fs::path installed = (exe.parent_path() / kInstalledAssets).lexically_normal();
    if (isAssetsDir(installed)) return installed;
  }
  return kBuildTreeAssets;
}

}  // namespace wh
