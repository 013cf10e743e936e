#pragma once
// Runs the wildhaul program as a child process for end-to-end tests.
#include <unistd.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wh::test {

struct RunResult {
  int status = -1;     ///< exit status
  std::string output;  ///< standard output and error
};

/// Runs a command line (plain words, no quoting) and collects its output and exit status.
inline RunResult runCommand(const std::string& commandLine) {
  const std::string cmd = commandLine + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

/// Runs the game program with `args`.
inline RunResult runGame(const std::string& args) { return runCommand(std::string(WILDHAUL_BINARY) + " " + args); }

/// A fresh temporary directory, removed at the end of the test.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "wildhaul-test-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
};

/// Reads a file into a string.
inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Writes a file.
inline void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

/// Reads one stored value from a settings.db as text ("" when absent), the way an outside tool would.
inline std::string storedValue(const std::filesystem::path& db, const std::string& key, std::string* kind = nullptr) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT kind, value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        if (kind) *kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (const unsigned char* t = sqlite3_column_text(st, 1)) out = reinterpret_cast<const char*>(t);
      }
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(h);
  return out;
}

/// Writes one integer into a settings.db the way an outside tool (or a player editing the save) would.
inline void setStoredInt(const std::filesystem::path& db, const std::string& key, int value) {
  sqlite3* h = nullptr;
  if (sqlite3_open(db.c_str(), &h) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES (?, 'int', ?)", -1, &st,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, value);
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(h);
}

}  // namespace wh::test
