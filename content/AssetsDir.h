#pragma once
// Where the game's read-only data (levels, phrases, music) lives at run time.

#include <filesystem>
#include <string>

namespace wh {

/// The directory that holds levels/, localization/ and music/. Until setAssetsDir is called, the
/// source tree's assets/ (the build tree's data).
const std::filesystem::path& assetsDir();

/// Uses this directory for the game's data from now on.
void setAssetsDir(std::filesystem::path dir);

/// Finds the data for the program at `executable`: $WILDHAUL_ASSETS if set, else the installed data beside it
/// (<prefix>/share/wildhaul for <prefix>/bin/wildhaul), else the source tree's assets/.
std::filesystem::path findAssetsDir(const std::filesystem::path& executable);

/// True when `dir` looks like a data directory (it has the phrase table and the level files).
bool isAssetsDir(const std::filesystem::path& dir);

}  // namespace wh
