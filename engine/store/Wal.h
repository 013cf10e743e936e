#pragma once
// Telling our own write-ahead log from one left beside the save by another database. SQLite replays any -wal whose
// header and frames are well formed into whatever file sits next to it; nothing in the log names its database.
// Every save therefore carries a random id in its header (user_version), and every commit rewrites that header
// page, so each of our transactions puts the id into the log.
#include <cstdint>
#include <filesystem>
#include <string>

namespace wh::store {

/// What the -wal beside a settings file holds.
enum class WalVerdict {
  Replayable,  ///< nothing, ours, or a save too old to carry an id: SQLite may replay it
  Foreign,     ///< frames of another database: replaying them would overwrite the save
};

/// The save id in the header of `db` (0 for an empty, unreadable or untagged file).
uint32_t saveIdOf(const std::filesystem::path& db);

/// Judges `db`-wal against `db`; for Foreign, `why` says what gave it away.
WalVerdict judgeWal(const std::filesystem::path& db, std::string& why);

}  // namespace wh::store
