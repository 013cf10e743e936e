// The controls as the program keeps them: rebound on the controls screen by a script's taps and keys, stored in
// the save, and read back at the next start (a damaged entry falls back to its default with a log line).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

void setStoredText(const std::filesystem::path& db, const std::string& key, const std::string& value) {
  sqlite3* h = nullptr;
  if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, 'text', ?)", -1, &st,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(h);
}

TEST(Controls, RebindingOnTheScreenIsStoredAndReadBackAtTheNextStart) {
  TempDir d;
  writeFile(d.path / "rebind.txt",
            "wait 6\nclick SettingsButton\nwait 0.2\nclick ControlsButton\nwait 0.2\n"
            "click BindThrottle0\nwait 0.2\nkey i\nwait 0.2\nclick AssistsTab\nwait 0.2\nclick AutoBrake\n"
            "wait 0.5\nquit\n");
  auto r = runGame("--headless --data-dir " + d.str() + " --script " + d.str() + "/rebind.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto db = d.path / "settings.db";
  EXPECT_EQ(storedValue(db, "Input.Bind.Throttle.0"), "key:i");
  EXPECT_EQ(storedValue(db, "Input.Bind.Throttle.1"), "key:w");
  EXPECT_EQ(storedValue(db, "Assist.AutoBrake"), "1");

  setStoredText(db, "Input.Bind.Brake.0", "key:no-such-key");
  r = runGame("--headless --data-dir " + d.str() + " --max-seconds 1");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string log = readFile(d.path / "wildhaul.log");
  EXPECT_NE(
      log.find("controls: stored binding Input.Bind.Brake.0 = 'key:no-such-key' is not usable; keeping the default"),
      std::string::npos)
      << log;
  EXPECT_EQ(storedValue(db, "Input.Bind.Throttle.0"), "key:i") << "a start reads the controls, never resets them";
}

}  // namespace
