#pragma once
// Files the game keeps in the data directory besides the settings (the debug log, analytics).
#include <cstdio>
#include <filesystem>
#include <string>

namespace wh {

/// Opens `path` for appending, creating it with mode 0600, close-on-exec so that programs the game starts (the link
/// opener) never inherit it. A file of ours left wider by an older version is narrowed to 0600. Anything but a
/// regular file is refused. Returns null with `why` set when the file cannot be used.
std::FILE* openPrivateAppend(const std::filesystem::path& path, std::string& why);

}  // namespace wh
