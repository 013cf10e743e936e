// Long play: the double reward doubles the running score every cleared level, so a long-lived save reaches the
// largest stored integer. It must stay there, never wrap negative.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/Run.h"

using namespace wh::test;

TEST(LongPlay, ScoreAndCashNearTheLimitSaturateThroughClearsAndDoubleRewards) {
  TempDir d;
  const auto db = d.path / "settings.db";
  auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 0.1");
  ASSERT_EQ(r.status, 0) << r.output;
  // A player many levels in: the next clear's reward or the next doubling goes past the 32-bit range.
  setStoredInt(db, "Score", INT_MAX - 500);
  setStoredInt(db, "Cash", INT_MAX - 500);
  setStoredInt(db, "LevelsCleared", 3);
  setStoredInt(db, "FirstTime", 1);

  // The built-in driver plays the whole game: it clears levels and asks for the double reward after each.
  r = runGame("--headless --data-dir " + d.str() + " --autoplay --max-seconds 300 --seed 5");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string log = readFile(d.path / "wildhaul.log");
  const auto clears = [&] {
    size_t n = 0;
    for (size_t at = 0; (at = log.find("You Win", at)) != std::string::npos; ++at) ++n;
    return n;
  }();
  ASSERT_GE(clears, 2u) << log;
  EXPECT_EQ(storedValue(db, "Score"), std::to_string(INT_MAX));
  // Each clear sets the cash to the score; the driver may have bought a vehicle since, but never below 0.
  const long long cash = std::stoll(storedValue(db, "Cash"));
  EXPECT_LE(cash, INT_MAX);
  EXPECT_GE(cash, INT_MAX - 23000LL) << "at most the whole showroom bought after the last clear";
}
