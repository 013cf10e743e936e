// The best-run ghost through the program: a cleared level leaves its run in the data directory, and a second run
// with that ghost beside it plays exactly as the first (same analytics, same "Score"), the ghost kept as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(BestRunGhostRun, AClearLeavesItsRunAndTheGhostChangesNothingOfTheNextRun) {
  TempDir first, second;
  const std::string args = " --headless --level 1 --vehicle 1 --autoplay --seed 7";
  auto r = runGame("--data-dir " + first.str() + args);
  ASSERT_EQ(r.status, 0) << r.output;
  const auto kept = first.path / "ghost-level1.txt";
  ASSERT_TRUE(std::filesystem::exists(kept)) << readFile(first.path / "wildhaul.log");
  struct stat st {};
  ASSERT_EQ(::stat(kept.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string track = readFile(kept);

  std::filesystem::copy_file(kept, second.path / "ghost-level1.txt");
  r = runGame("--data-dir " + second.str() + args);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string log = readFile(second.path / "wildhaul.log");
  EXPECT_NE(log.find("wildhaul: ghost: the best run of level 1"), std::string::npos) << log;
  EXPECT_EQ(readFile(second.path / "analytics.jsonl"), readFile(first.path / "analytics.jsonl"));
  EXPECT_EQ(storedValue(second.path / "settings.db", "Score"), storedValue(first.path / "settings.db", "Score"));
  EXPECT_EQ(readFile(second.path / "ghost-level1.txt"), track) << "an equal time is not a better one";
}

}  // namespace
