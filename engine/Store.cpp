#include "engine/Store.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/Db.h"
#include "engine/store/Files.h"
#include "engine/store/Value.h"
#include "engine/store/Wal.h"

namespace wh {
namespace {

namespace fs = std::filesystem;
using store::Changes;
using store::Db;
using store::DbError;
using store::LockResult;
using store::Value;
using Clock = std::chrono::steady_clock;

// Far below SQLite's own row limit, so that one oversized write can never make every later commit fail.
constexpr size_t kMaxBytes = size_t(64) << 20;
// Changes kept back from a busy writer beyond this many are handed over even if that means waiting: a bound on
// memory should the lock be contended frame after frame (it is held only for moments).
constexpr size_t kMaxCarried = 1 << 14;
// A failing disk is retried at most this often unless flush() asks (retrying every frame would only burn the disk).
constexpr auto kRetryPause = std::chrono::seconds(1);
// A save found damaged while writing is replaced by a fresh one at most this often in a run: a disk that damages
// every fresh file too would otherwise fill the directory with moved-aside copies.
constexpr int kMaxRebuilds = 3;

struct KeyHash {
  using is_transparent = void;
  // Not noexcept: the map then keeps each key's hash code, so a walk along a bucket does not hash every key it passes.
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// A key in memory. Between frames `cur` is also what disk holds (or will, once the writer is through); while a
/// frame writes the key, `before` keeps that value so the frame's end can tell a real change from a round trip.
struct Entry {
  Value cur;
  Value before;  // meaningful only while dirty; keeps its capacity to spare the next frame an allocation
  bool dirty = false;
};

using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

/// One change handed from the game thread to the writer; `clear` wipes the table first.
struct Op {
  std::string key;
  Value value;
  bool clear = false;
};

/// Changes on their way to disk, one entry per key however many frames wrote it; `clear` wipes the table first.
struct Batch {
  Changes changes;
  bool clear = false;
  bool empty() const { return changes.empty() && !clear; }
  void reset() {
    changes.clear();
    clear = false;
  }
  void add(Op&& op) {
    if (op.clear) {
      changes.clear();
      clear = true;
    } else {
      changes.insert_or_assign(std::move(op.key), std::move(op.value));
    }
  }
  /// Folds a later batch into this one (the later value of a key wins), leaving `later` empty.
  void absorb(Batch& later) {
    if (empty()) return std::swap(*this, later);
    if (later.clear) {
      changes.clear();
      clear = true;
    }
    while (!later.changes.empty()) {
      auto node = later.changes.extract(later.changes.begin());
      auto placed = changes.insert(std::move(node));
      if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
    }
    later.clear = false;
  }
};

/// What keeps writes from landing; each change of it is reported once.
enum class Problem { None, ReadOnly, Locked, WriteFailing };

class SqliteStore final : public Store {
 public:
  SqliteStore(const fs::path& dir, Reporter report);
  ~SqliteStore() override;

  int32_t getInt(std::string_view key) const override {
    const Value* v = find(key);
    return v && v->kind == StoreKind::Int ? v->i : 0;
  }
  float getFloat(std::string_view key) const override {
    const Value* v = find(key);
    return v && v->kind == StoreKind::Float ? v->f : 0.0f;
  }
  std::string getString(std::string_view key) const override {
    const Value* v = find(key);
    return v && v->kind == StoreKind::Text ? v->s : std::string();
  }
  bool hasKey(std::string_view key) const override { return find(key) != nullptr; }
  StoreKind kindOf(std::string_view key) const override {
    const Value* v = find(key);
    return v ? v->kind : StoreKind::None;
  }

  bool setInt(std::string_view key, int32_t value) override {
    if (key.size() > kMaxBytes) return false;
    Value& v = slot(key);
    v.kind = StoreKind::Int;
    v.i = value;
    v.s.clear();
    return !refusing_.load(std::memory_order_relaxed);
  }
  bool setFloat(std::string_view key, float value) override {
    if (key.size() > kMaxBytes) return false;
    Value& v = slot(key);
    v.kind = StoreKind::Float;
    v.f = value;
    v.s.clear();
    return !refusing_.load(std::memory_order_relaxed);
  }
  bool setString(std::string_view key, std::string_view value) override {
    if (key.size() + value.size() > kMaxBytes) return false;
    Value& v = slot(key);
    v.kind = StoreKind::Text;
    v.s.assign(value);
    return !refusing_.load(std::memory_order_relaxed);
  }
  void deleteKey(std::string_view key) override;
  void deleteAll() override;

  void endFrame() override;
  bool flush() override;
  size_t size() const override { return live_; }
  StoreStatus status() const override {
    std::lock_guard lk(mu_);
    return status_;
  }
  uint64_t commitCount() const override { return commits_.load(); }
  uint64_t writeCount() const override { return writes_; }

 private:
  const Value* find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() || it->second.cur.kind == StoreKind::None ? nullptr : &it->second.cur;
  }
  Value& slot(std::string_view key);
  void deliver();
  void handOver(bool wait);

  // Opening (game thread, before the writer starts).
  void openLocked();
  void openOwned();
  void loadReadOnly();
  void recover(const std::string& reason);
  bool loadFrom(Db& db, DbError& err);

  // Writer thread.
  void run();
  void save();
  void rebuild(const std::string& reason);
  bool openForWriting(DbError& err);
  void setProblem(Problem p, const std::string& message);
  void neverSave(Problem p, const std::string& message);
  void say(const std::string& message);

  const fs::path dir_, dbPath_, lockPath_;
  const Reporter report_;

  // Game thread only.
  Map map_;
  std::vector<Map::value_type*> dirty_;  // nodes of an unordered_map stay put when it rehashes
  std::vector<Op> frameOps_;  // changes not yet handed to the writer (this frame's, and any the lock kept back)
  size_t live_ = 0;
  bool clearAll_ = false;

  // Shared with the writer, under mu_.
  mutable std::mutex mu_;
  std::condition_variable wake_, done_;
  Batch pending_;  // a bounded backlog while the writer is busy: frames coalesce here by key
  uint64_t flushAsked_ = 0, flushServed_ = 0;
  bool flushOk_ = true;
  bool stop_ = false;
  bool writerIdle_ = false;  // the writer is waiting for work
  StoreStatus status_;
  std::vector<std::string> outbox_;  // messages for the game thread to pass on
  std::atomic<bool> hasOutbox_{false};
  std::atomic<bool> refusing_{false};
  // The writer replaced a save it found damaged: the game thread hands over every key it holds, so the fresh file
  // gets all of them and not only the changes since the damage.
  std::atomic<bool> snapshotAsked_{false};
  std::atomic<uint64_t> commits_{0};
  uint64_t writes_ = 0;  // writes and deletions; game thread only

  // Writer thread only (and the opening code before it starts).
  Db db_;
  store::DirLock lock_;
  Batch unsaved_;  // taken from pending_, not yet committed
  bool neverWrite_ = false;
  Problem problem_ = Problem::None;
  Clock::time_point nextTry_{};
  Batch taken_;
  int rebuilds_ = 0;

  std::thread writer_;
};

SqliteStore::SqliteStore(const fs::path& dir, Reporter report)
    : dir_(dir), dbPath_(dir / "settings.db"), lockPath_(dir / "settings.lock"), report_(std::move(report)) {
  store::prepareDataDir(dir_);
  std::string why;
  if (!store::writableDir(dir_, why)) {
    // Nothing can land here (no lock file, no save, no -wal): play from what is there, changes in memory. The
    // writer still retries now and then, and saves everything should the directory become writable.
    {
      std::lock_guard lk(mu_);
      status_.notSaving = true;
    }
    setProblem(Problem::ReadOnly, "Data directory " + dir_.string() + " is read-only (" + why +
                                      "); playing on, but progress will not be saved.");
    loadReadOnly();
  } else {
    openLocked();
  }
  deliver();
  writer_ = std::thread([this] { run(); });
}

void SqliteStore::openLocked() {
  std::string why;
  switch (lock_.acquire(lockPath_, why)) {
    case LockResult::Held: openOwned(); break;
    case LockResult::HeldByOther:
      neverSave(Problem::Locked, "Another copy of the game is using " + dir_.string() +
                                     "; settings changed in this copy will not be saved.");
      loadReadOnly();
      break;
    case LockResult::Unavailable:
      setProblem(Problem::ReadOnly, "Settings in " + dir_.string() + " cannot be saved (" + why +
                                        "); changes are kept for this session and saved once that is possible.");
      loadReadOnly();
      break;
  }
}

SqliteStore::~SqliteStore() {
  endFrame();  // the game's last frame is over
  flush();     // also replaces a save found damaged on this last write
  {
    std::lock_guard lk(mu_);
    stop_ = true;
  }
  wake_.notify_one();
  writer_.join();
  if (!unsaved_.empty() && !neverWrite_ && !status_.notSaving)  // the writer has stopped: no lock needed
    // Why was said when the trouble began; this says what it cost.
    say("Could not save " + std::to_string(unsaved_.changes.size()) + " settings changes; they are lost.");
  lock_.release();
  deliver();
}

Value& SqliteStore::slot(std::string_view key) {
  ++writes_;  // every write and deletion comes through here
  auto it = map_.find(key);
  if (it == map_.end()) it = map_.emplace(std::string(key), Entry{}).first;
  Entry& e = it->second;
  if (e.cur.kind == StoreKind::None) ++live_;
  if (!e.dirty) {
    e.dirty = true;
    e.before = e.cur;
    dirty_.push_back(&*it);
  }
  return e.cur;
}

void SqliteStore::deleteKey(std::string_view key) {
  auto it = map_.find(key);
  if (it == map_.end() || it->second.cur.kind == StoreKind::None) return;
  slot(key);  // marks it dirty
  --live_;
  it->second.cur = Value{};
}

void SqliteStore::deleteAll() {
  ++writes_;
  for (auto& [key, e] : map_) e.cur = Value{};
  live_ = 0;
  clearAll_ = true;
}

void SqliteStore::endFrame() {
  // A wipe hands over every key still held, which is just what a fresh save needs.
  if (snapshotAsked_.exchange(false)) clearAll_ = true;
  // Ops of earlier frames that could not be handed over are still in frameOps_, in order: this frame's follow them.
  if (clearAll_) {
    // The table is wiped first; whatever was set again after the wipe goes back in.
    clearAll_ = false;
    frameOps_.push_back({{}, {}, true});
    for (auto& [key, e] : map_) {
      e.dirty = false;
      if (e.cur.kind != StoreKind::None) frameOps_.push_back({key, e.cur, false});
    }
    std::erase_if(map_, [](const auto& node) { return node.second.cur.kind == StoreKind::None; });
  } else {
    for (Map::value_type* node : dirty_) {
      Entry& e = node->second;
      e.dirty = false;
      // Compared with what disk holds, not with the frame's first write: a mailbox set and reset costs nothing.
      if (!store::sameValue(e.cur, e.before)) frameOps_.push_back({node->first, e.cur, false});
      if (e.cur.kind == StoreKind::None) map_.erase(map_.find(node->first));
    }
  }
  dirty_.clear();
  handOver(frameOps_.size() > kMaxCarried);
  deliver();
}

void SqliteStore::handOver(bool wait) {
  if (frameOps_.empty()) return;
  // The frame never waits for the writer: if it holds the lock just now, the ops ride along with the next frame's.
  std::unique_lock lk(mu_, std::defer_lock);
  if (wait)
    lk.lock();
  else if (!lk.try_lock())
    return;
  // If the writer is still busy with earlier frames, these ride along in its next transaction.
  for (Op& op : frameOps_) pending_.add(std::move(op));
  const bool idle = writerIdle_;
  lk.unlock();
  frameOps_.clear();
  if (idle) wake_.notify_one();  // a busy writer looks at pending_ again anyway; spare the system call
}

bool SqliteStore::flush() {
  bool ok = false;
  // A second round when the first found the save damaged and replaced it: the fresh file then gets every key.
  for (int round = 0; round < 2; ++round) {
    if (round > 0 && !snapshotAsked_.load()) break;
    if (round > 0) endFrame();
    handOver(true);
    std::unique_lock lk(mu_);
    const uint64_t ticket = ++flushAsked_;
    wake_.notify_one();
    done_.wait(lk, [&] { return flushServed_ >= ticket; });
    ok = flushOk_;
  }
  deliver();
  return ok;
}

void SqliteStore::deliver() {
  if (!hasOutbox_.load()) return;
  std::vector<std::string> messages;
  {
    std::lock_guard lk(mu_);
    messages.swap(outbox_);
    hasOutbox_ = false;
  }
  for (const std::string& m : messages) {
    std::fprintf(stderr, "%s\n", m.c_str());
    if (report_) report_(m);
  }
}

void SqliteStore::say(const std::string& message) {
  std::lock_guard lk(mu_);
  outbox_.push_back(message);
  hasOutbox_ = true;
}

void SqliteStore::neverSave(Problem p, const std::string& message) {
  neverWrite_ = true;
  {
    std::lock_guard lk(mu_);
    status_.notSaving = true;
  }
  setProblem(p, message);
}

void SqliteStore::setProblem(Problem p, const std::string& message) {
  // One trouble is said once: a failing disk that later also refuses to open the file is still the same trouble
  // to the player. Saving again, and another copy taking the directory, are news.
  const bool changed = p != problem_ && (p == Problem::None || problem_ == Problem::None || p == Problem::Locked);
  problem_ = p;
  refusing_ = p == Problem::ReadOnly || p == Problem::Locked;
  std::lock_guard lk(mu_);
  status_.readOnly = p == Problem::ReadOnly;
  status_.lockedByOther = p == Problem::Locked;
  status_.writeFailing = p == Problem::WriteFailing;
  if (p != Problem::None) status_.message = message;
  if (p == Problem::None) status_.notSaving = false;
  if (changed) {
    outbox_.push_back(message);
    hasOutbox_ = true;
  }
}

// ---- Opening ------------------------------------------------------------------------------------------------------

bool SqliteStore::loadFrom(Db& db, DbError& err) {
  map_.clear();
  live_ = 0;
  map_.reserve(db.rowEstimate());
  size_t skipped = 0;
  const bool ok = db.load(
      [&](std::string_view key, Value&& v) {
        auto [it, fresh] = map_.try_emplace(std::string(key));
        if (fresh) ++live_;
        it->second.cur = std::move(v);
      },
      skipped, err);
  if (!ok) {
    map_.clear();
    live_ = 0;
  } else if (skipped > 0) {
    say("Ignored " + std::to_string(skipped) + " unreadable entries in " + dbPath_.string() + ".");
  }
  return ok;
}

void SqliteStore::openOwned() {
  // Nothing would ever be saved, every run, and moving a link aside would not help: the player has to decide.
  if (const fs::path target = store::danglingTarget(dbPath_); !target.empty())
    throw StoreError("Settings file " + dbPath_.string() + " is a symbolic link to " + target.string() +
                     ", which does not exist; create " + target.string() + " or remove the link.");
  struct stat st {};
  if (::stat(dbPath_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return recover("it is not a regular file");
  std::string why;
  if (std::string whose; store::judgeWal(dbPath_, whose) == store::WalVerdict::Foreign) {
    // The save itself is sound: only the log goes, before SQLite can replay it.
    const fs::path moved = store::moveLogAside(dbPath_, why);
    if (moved.empty())
      throw StoreError("Found " + dbPath_.string() + "-wal, which " + whose + ", and cannot move it aside (" + why +
                       "); remove it to play on with the save.");
    say("Found " + dbPath_.string() + "-wal, which " + whose + "; moved it to " + moved.string() +
        " and kept the save as it was.");
  }
  if (!store::createPrivateFile(dbPath_, why)) {
    setProblem(Problem::ReadOnly, "Cannot create " + dbPath_.string() + " (" + why +
                                      "); settings changes are kept for this session only.");
    return;
  }
  DbError err;
  if (db_.open(dbPath_, Db::Mode::Write, err) && loadFrom(db_, err)) return;
  if (err.damaged) return recover(err.text);
  db_.close();
  setProblem(Problem::ReadOnly, "Settings in " + dbPath_.string() + " cannot be saved (" + err.text +
                                    "); changes are kept for this session and saved once that is possible.");
  loadReadOnly();
}

void SqliteStore::loadReadOnly() {
  if (!store::somethingAt(dbPath_)) return;
  // A plain read-only open would create a missing -wal and -shm, with the save's read-only mode, and writes would
  // then keep failing after the save became writable again. Without a log there is nothing beyond the file itself,
  // so it is read as immutable.
  bool logPresent = store::somethingAt(dbPath_.string() + "-wal") && store::somethingAt(dbPath_.string() + "-shm");
  if (std::string whose; logPresent && store::judgeWal(dbPath_, whose) == store::WalVerdict::Foreign) {
    say("Ignoring " + dbPath_.string() + "-wal, which " + whose + "; reading the save as it is.");
    logPresent = false;  // left in place: this copy may not move files of the one holding the lock
  }
  DbError err;
  for (Db::Mode mode : {Db::Mode::Read, Db::Mode::Immutable}) {
    if (mode == Db::Mode::Read && !logPresent) continue;
    Db db;
    if (db.open(dbPath_, mode, err) && loadFrom(db, err)) return;
    if (err.damaged) {
      say("Settings file " + dbPath_.string() + " is damaged (" + err.text +
          "); starting with fresh settings, the file is left as it is.");
      return;
    }
  }
  say("Cannot read settings file " + dbPath_.string() + " (" + err.text + "); starting with fresh settings.");
}

void SqliteStore::recover(const std::string& reason) {
  db_.close();
  map_.clear();
  live_ = 0;
  std::string why;
  const fs::path moved = store::moveAside(dbPath_, why);
  if (moved.empty()) {
    setProblem(Problem::WriteFailing, "Settings file " + dbPath_.string() + " is damaged (" + reason +
                                          ") and cannot be moved aside (" + why + "); settings will not be saved.");
    return;
  }
  {
    std::lock_guard lk(mu_);
    status_.recovered = true;
  }
  say("Settings file " + dbPath_.string() + " was damaged (" + reason + "); moved it to " + moved.string() +
      " and started with fresh settings.");
  DbError err;
  if (!openForWriting(err))
    setProblem(err.readOnly() ? Problem::ReadOnly : Problem::WriteFailing,
               "Cannot create a fresh " + dbPath_.string() + " (" + err.text + "); settings will not be saved.");
}

// ---- Writer thread ------------------------------------------------------------------------------------------------

void SqliteStore::run() {
  std::unique_lock lk(mu_);
  for (;;) {
    auto due = [&] { return stop_ || !pending_.empty() || flushAsked_ != flushServed_; };
    writerIdle_ = true;
    if (!unsaved_.empty() && !neverWrite_) {
      wake_.wait_until(lk, nextTry_, due);
    } else {
      wake_.wait(lk, due);
    }
    writerIdle_ = false;
    std::swap(taken_, pending_);
    const uint64_t asked = flushAsked_;
    const bool stopping = stop_;
    const bool forced = stopping || asked != flushServed_;
    lk.unlock();

    unsaved_.absorb(taken_);
    if (!unsaved_.empty() && !neverWrite_ && (forced || problem_ == Problem::None || Clock::now() >= nextTry_)) save();
    const bool allSaved = unsaved_.empty();

    if (stopping) db_.close();  // closing checkpoints: that too stays on this thread

    lk.lock();
    flushServed_ = asked;
    flushOk_ = allSaved;
    done_.notify_all();
    if (stopping) return;
  }
}

bool SqliteStore::openForWriting(DbError& err) {
  std::string why;
  if (!store::createPrivateFile(dbPath_, why)) {
    err = DbError::refusal(why);
    return false;
  }
  return db_.open(dbPath_, Db::Mode::Write, err);
}

void SqliteStore::save() {
  nextTry_ = Clock::now() + kRetryPause;
  // Without room for the -wal (or a journal) a commit could not be atomic: never write the save in place.
  if (std::string why; !store::writableDir(dir_, why))
    return setProblem(Problem::ReadOnly, "Data directory " + dir_.string() + " is read-only (" + why +
                                             "); playing on, but progress will not be saved.");
  if (!lock_.held()) {
    std::string why;
    const LockResult r = lock_.acquire(lockPath_, why);
    if (r == LockResult::HeldByOther)
      return neverSave(Problem::Locked, "Another copy of the game is now using " + dir_.string() +
                                            "; settings changed in this copy will not be saved.");
    if (r != LockResult::Held)
      return setProblem(Problem::ReadOnly, "Settings in " + dir_.string() + " cannot be saved (" + why +
                                               "); changes are kept and saved once that is possible.");
  }
  // Until the game thread has handed over every key, a commit would make a fresh save that lacks most of them.
  if (snapshotAsked_.load()) return;
  DbError err;
  if (!db_.writable() && !openForWriting(err)) {
    if (err.damaged) return rebuild(err.text);
    return setProblem(err.readOnly() ? Problem::ReadOnly : Problem::WriteFailing,
                      "Settings in " + dbPath_.string() + " cannot be saved (" + err.text +
                          "); changes are kept and saved once that is possible.");
  }
  bool committed = db_.commit(unsaved_.changes, unsaved_.clear, err);
  // A full disk may only be full of our own log: copy it into the save, cut it to nothing and try once more.
  if (!committed && err.full && db_.checkpointTruncate()) committed = db_.commit(unsaved_.changes, unsaved_.clear, err);
  if (!committed && err.damaged) return rebuild(err.text);
  if (!committed) {
    if (err.readOnly()) db_.close();  // reopen on the next try: the file may have become writable again
    return setProblem(
        err.readOnly() ? Problem::ReadOnly : Problem::WriteFailing,
        "Could not save settings to " + dbPath_.string() + " (" + err.text + "); changes are kept and retried.");
  }
  unsaved_.reset();
  commits_.fetch_add(1);
  if (problem_ != Problem::None) setProblem(Problem::None, "Settings are being saved again.");
  db_.checkpointIfLarge();
}

void SqliteStore::rebuild(const std::string& reason) {
  db_.close();
  if (++rebuilds_ > kMaxRebuilds)
    return neverSave(Problem::WriteFailing, "Settings file " + dbPath_.string() + " was damaged again (" + reason +
                                                "); settings will not be saved for the rest of this session.");
  std::string why;
  const fs::path moved = store::moveAside(dbPath_, why);
  if (moved.empty())
    return setProblem(Problem::WriteFailing, "Settings file " + dbPath_.string() + " is damaged (" + reason +
                                                 ") and cannot be moved aside (" + why +
                                                 "); changes are kept and retried.");
  {
    std::lock_guard lk(mu_);
    status_.recovered = true;
  }
  DbError err;
  if (!openForWriting(err))
    return setProblem(err.readOnly() ? Problem::ReadOnly : Problem::WriteFailing,
                      "Settings file " + dbPath_.string() + " was damaged (" + reason + ") and moved to " +
                          moved.string() + ", and a fresh one cannot be made (" + err.text +
                          "); changes are kept and retried.");
  say("Settings file " + dbPath_.string() + " was found damaged while saving (" + reason + "); moved it to " +
      moved.string() + " and saving every setting held in memory to a fresh file.");
  nextTry_ = Clock::now();  // the snapshot is saved as soon as it arrives
  snapshotAsked_ = true;
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& dir, Reporter report) {
  return std::make_unique<SqliteStore>(dir, std::move(report));
}

}  // namespace wh
