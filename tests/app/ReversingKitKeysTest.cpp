// The kit's keys as a player presses them: T and V through the input layer reach the HUD's top-view and
// rear-view buttons by the shared hit test, in the real program.
#include <gtest/gtest.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

TEST(ReversingKitKeysTest, TAndVReachTheTopViewAndRearViewButtons) {
  TempDir d;
  writeFile(d.path / "script.txt",
            "wait 6\nclick ControlButtons\nwait 0.5\n"
            "key t\nwait 0.5\nkey t\nwait 0.5\nkey v\nwait 0.5\nquit\n");
  auto r = runGame("--headless --verbose --level 4 --data-dir " + d.str() + " --script " + d.str() + "/script.txt");
  ASSERT_EQ(r.status, 0) << r.output;
  const size_t top = r.output.find("Reversing kit: top view of the bay");
  const size_t chase = r.output.find("Reversing kit: back to the chase camera");
  const size_t rear = r.output.find("Reversing kit: rear view on");
  ASSERT_NE(top, std::string::npos) << r.output;
  EXPECT_NE(chase, std::string::npos);
  EXPECT_NE(rear, std::string::npos);
  EXPECT_LT(top, chase);
  EXPECT_LT(chase, rear);
}

}  // namespace
