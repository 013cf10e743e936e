// Score and cash arithmetic saturates instead of wrapping.
#include <gtest/gtest.h>

#include "game/Amount.h"

using namespace wh;

TEST(Amount, SumsDoublingsAndCostsStayWithinZeroAndTheLargestStoredInteger) {
  constexpr int32_t kMax = INT32_MAX;
  struct Case {
    int32_t a;
    int64_t b;
    int32_t sum;
  } cases[] = {
      {1000, 763, 1763},
      {kMax - 5, 10, kMax},
      {kMax, kMax, kMax},
      {1200, -5000, 0},
      {250, -100, 150},
      {0, -1, 0},
      {-7, 100, 100},  // the remains of an old overflow count as nothing
      {kMax, -int64_t{kMax} - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(amount::add(c.a, c.b), c.sum) << c.a << " + " << c.b;

  EXPECT_EQ(amount::twice(1763), 3526);
  EXPECT_EQ(amount::twice(1 << 30), kMax);
  EXPECT_EQ(amount::twice(kMax), kMax);
  EXPECT_EQ(amount::twice(-5), 0);
}
