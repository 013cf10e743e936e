#pragma once
// Files the game keeps in the data directory besides the settings (the debug log, analytics).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace wh {

/// Opens `path` for appending, creating it with mode 0600, close-on-exec so that programs the game starts (the link
/// opener) never inherit it. A file of ours left wider by an older version is narrowed to 0600. Anything but a
/// regular file is refused. Returns null with `why` set when the file cannot be used.
std::FILE* openPrivateAppend(const std::filesystem::path& path, std::string& why);

/// Replaces `file` with `text` as a whole or not at all: written to a temporary file of its own beside it (mode
/// 0600, a name no other copy of the game uses, never through a link), synced, then renamed over `file`. Returns
/// false with `why` naming the file when it could not be written; nothing half written is left behind.
bool writePrivateFile(const std::filesystem::path& file, std::string_view text, std::string& why);

/// Removes temporary files that writePrivateFile left beside `file` when the game was killed mid-write (only
/// those older than a minute, so another copy's write in progress is left alone).
void removeStaleParts(const std::filesystem::path& file);

}  // namespace wh
