#include "engine/store/Wal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace wh::store {
namespace {

// Offsets in the SQLite file format.
constexpr size_t kDbHeader = 100;
constexpr size_t kPageSizeAt = 16;     // 2 bytes; 1 means 65536
constexpr size_t kUserVersionAt = 60;  // 4 bytes
constexpr size_t kWalHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr uint32_t kWalMagicLe = 0x377f0682, kWalMagicBe = 0x377f0683;

uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

/// A file read with pread; closed on scope exit.
struct File {
  int fd;
  explicit File(const std::filesystem::path& p) : fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~File() {
    if (fd >= 0) ::close(fd);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  bool read(void* buf, size_t n, off_t at) const { return fd >= 0 && ::pread(fd, buf, n, at) == ssize_t(n); }
};

struct DbHeader {
  uint32_t pageSize = 0, id = 0;
};

bool readDbHeader(const std::filesystem::path& db, DbHeader& h) {
  std::array<unsigned char, kDbHeader> b{};
  if (!File(db).read(b.data(), b.size(), 0) || std::memcmp(b.data(), "SQLite format 3", 16) != 0) return false;
  const uint32_t ps = uint32_t(b[kPageSizeAt]) << 8 | b[kPageSizeAt + 1];
  h.pageSize = ps == 1 ? 65536 : ps;
  h.id = be32(&b[kUserVersionAt]);
  return true;
}

}  // namespace

uint32_t saveIdOf(const std::filesystem::path& db) {
  DbHeader h;
  return readDbHeader(db, h) ? h.id : 0;
}

// True when the file at `db` holds something, and that something does not begin as a database does: SQLite
// would take page 1 from the log and turn whatever it is into a database, and with it the file's content is lost.
bool somethingElseThanADatabase(const std::filesystem::path& db) {
  static constexpr char kMagic[16] = "SQLite format 3";
  std::array<char, sizeof kMagic> b{};
  const File f(db);
  if (f.fd < 0) return false;
  const ssize_t n = ::pread(f.fd, b.data(), b.size(), 0);
  return n > 0 && std::memcmp(b.data(), kMagic, size_t(n)) != 0;
}

WalVerdict judgeWal(const std::filesystem::path& db, std::string& why) {
  DbHeader h;
  // Not a database at all: any transaction in the log is one SQLite would replay into it, and none is ours.
  const bool notADatabase = !readDbHeader(db, h) && somethingElseThanADatabase(db);
  // An empty file is a fresh save killed before its first checkpoint; a save without an id (older, or killed
  // before its first checkpoint) cannot be told apart either: trust their logs.
  if (!notADatabase && h.id == 0) return WalVerdict::Replayable;
  const File wal(db.string() + "-wal");
  std::array<unsigned char, kWalHeader> hb{};
  if (!wal.read(hb.data(), hb.size(), 0)) return WalVerdict::Replayable;  // empty or missing: nothing to replay
  const uint32_t magic = be32(&hb[0]);
  if (magic != kWalMagicLe && magic != kWalMagicBe) return WalVerdict::Replayable;  // SQLite ignores it too
  const uint32_t pageSize = be32(&hb[8]);
  const uint32_t salt1 = be32(&hb[16]), salt2 = be32(&hb[20]);
  if (pageSize < 512 || pageSize > 65536) return WalVerdict::Replayable;

  // What SQLite replays: frames that carry the header's salts and a valid running checksum, up to the last frame
  // that commits a transaction. A frame torn by a kill (its header rewritten over an old frame's page) fails the
  // checksum and is not looked at, as SQLite would not replay it.
  const bool bigEndian = magic == kWalMagicBe;
  auto word = [bigEndian](const unsigned char* p) {
    return bigEndian ? be32(p) : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  };
  auto sum = [&word](const unsigned char* p, size_t n, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
      s0 += word(p + i) + s1;
      s1 += word(p + i + 4) + s0;
    }
  };
  uint32_t s0 = 0, s1 = 0;
  sum(hb.data(), 24, s0, s1);
  if (s0 != be32(&hb[24]) || s1 != be32(&hb[28])) return WalVerdict::Replayable;  // SQLite ignores the whole log
  bool anyFrame = false, headerPage = false;
  std::vector<unsigned char> page(pageSize);
  bool pending = false;  // this transaction wrote the header page, holding `pendingId`
  uint32_t pendingId = 0;
  for (off_t at = kWalHeader;; at += off_t(kFrameHeader + pageSize)) {
    std::array<unsigned char, kFrameHeader> fh{};
    if (!wal.read(fh.data(), fh.size(), at) || be32(&fh[8]) != salt1 || be32(&fh[12]) != salt2) break;
    if (!wal.read(page.data(), page.size(), at + off_t(kFrameHeader))) break;
    sum(fh.data(), 8, s0, s1);
    sum(page.data(), page.size(), s0, s1);
    if (s0 != be32(&fh[16]) || s1 != be32(&fh[20])) break;
    if (be32(&fh[0]) == 1) pending = true, pendingId = be32(&page[kUserVersionAt]);
    if (be32(&fh[4]) == 0) continue;  // not a commit frame: the transaction goes on
    anyFrame = true;
    if (notADatabase) {
      why = "belongs to no database: the save beside it is not one";
      return WalVerdict::Foreign;
    }
    // A header page without an id was written before the save was tagged: a fresh save's first transactions,
    // still in the log when a kill lands in the checkpoint that follows the tagging. It tells nothing either way.
    if (pending && pendingId != 0) {
      headerPage = true;
      if (pendingId != h.id) {
        why = "belongs to another database";
        return WalVerdict::Foreign;
      }
    }
    pending = false;
  }
  if (!anyFrame) return WalVerdict::Replayable;
  if (pageSize != h.pageSize) {
    why = "has another page size than the save";
    return WalVerdict::Foreign;
  }
  if (!headerPage) {
    why = "holds no change the game made";
    return WalVerdict::Foreign;
  }
  return WalVerdict::Replayable;
}

}  // namespace wh::store
