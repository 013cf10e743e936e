// scripts/setup.sh run against stand-in package tools: it waits for another apt/dpkg to finish, up to a limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

void tool(const TempDir& d, const std::string& name, const std::string& body) {
  const auto path = d.path / name;
  writeFile(path, "#!/usr/bin/env bash\n" + body + "\n");
  chmod(path.c_str(), 0755);
}

// Every package reads as missing; apt-get records its arguments; "pgrep" reports a package manager at work for
// its first `busy` calls; sleep returns at once.
RunResult setup(const TempDir& d, int busy, int lockWait) {
  tool(d, "dpkg-query", "exit 1");
  tool(d, "apt-get", "echo \"$*\" >> " + d.str() + "/apt.log");
  tool(d, "sudo", "\"$@\"");
  tool(d, "id", "echo 0");
  tool(d, "sleep", "exit 0");
  tool(d, "pgrep",
       "n=$(cat " + d.str() + "/pgrep.count 2>/dev/null || echo 0); echo $((n + 1)) > " + d.str() +
           "/pgrep.count; [ \"$n\" -lt " + std::to_string(busy) + " ]");
  return runCommand("env PATH=" + d.str() + ":/usr/bin:/bin LOCK_WAIT=" + std::to_string(lockWait) + " " +
                    WILDHAUL_SOURCE_DIR "/scripts/setup.sh");
}

TEST(SetupScript, WaitsForAnotherPackageManagerThenInstalls) {
  TempDir d;
  auto r = setup(d, 3, 300);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("another package manager (apt/dpkg) is running; waiting"), std::string::npos) << r.output;
  const std::string apt = readFile(d.path / "apt.log");
  EXPECT_NE(apt.find("-o DPkg::Lock::Timeout=300 update"), std::string::npos) << apt;
  EXPECT_NE(apt.find("install -y -qq cmake"), std::string::npos) << apt;
}

TEST(SetupScript, GivesUpWithAMessageWhenTheLockStaysTaken) {
  TempDir d;
  auto r = setup(d, 1000, 6);
  EXPECT_NE(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("still busy after 6 s"), std::string::npos) << r.output;
  EXPECT_EQ(readFile(d.path / "apt.log"), "") << "nothing installed while the lock is taken";
}

}  // namespace
