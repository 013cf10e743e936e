// Child processes of the level runs: exit status and output, a missing program, the real-time limit.
#include "app/lib/series/ChildProcess.h"

#include <gtest/gtest.h>

#include "tests/support/Run.h"

using namespace wh::series;

TEST(ChildProcess, ExitStatusOutputMissingProgramAndTheTimeLimit) {
  wh::test::TempDir d;
  const auto out = d.path / "out.txt";
  // Arguments reach the child as they are, spaces and quotes included: no shell in between.
  ChildExit e = runChild("/bin/sh", {"-c", "echo \"$0\"; echo oops >&2; exit 3", "a 'word'"}, out, 10);
  EXPECT_EQ(e.status, 3);
  EXPECT_TRUE(e.problem.empty()) << e.problem;
  EXPECT_EQ(wh::test::readFile(out), "a 'word'\noops\n");

  e = runChild(d.path / "no-such-program", {}, out, 10);
  EXPECT_EQ(e.status, -1);
  EXPECT_NE(e.problem.find("cannot start"), std::string::npos) << e.problem;

  e = runChild("/bin/sleep", {"30"}, out, 0.3);
  EXPECT_TRUE(e.timedOut);
  EXPECT_EQ(e.status, -1);
}
