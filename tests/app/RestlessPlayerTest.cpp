// A restless player in every kind of level: seeded random taps, keys, holds and pauses for 20 to 40 s (the first
// seconds included), then the built-in driver takes over and must clear the level within the countdown and a
// minute, while the HUD always shows what the level controller's state says. One case per seed and kind, so
// ctest runs them side by side; a failure prints the seed, the level, the input trace and the recording.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/lib/series/LevelSeries.h"
#include "tests/support/RestlessPlayer.h"

using namespace wh::test;

namespace {

struct Kind {
  const char* name;
  int level;  // the kind's representative level
};
const Kind kKinds[] = {{"truck", 1}, {"trailer", 16}, {"walkin", 8}, {"bus", 11}, {"water", 3}, {"traffic", 7}};
// 16: a traffic car drove through the release point while the truck stood in it, and took the prompt away.
const uint64_t kSeeds[] = {1, 2, 3, 4, 5, 16};

struct Case {
  Kind kind;
  uint64_t seed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.kind.name << " level " << c.kind.level << " seed " << c.seed; }

int vehicleFor(const Case& c) {
  for (const auto& l : wh::series::levelSeries())
    if (l.number == c.kind.level && !l.vehicles.empty()) return l.vehicles[c.seed % l.vehicles.size()];
  return 0;
}

class RestlessPlayer : public ::testing::TestWithParam<Case> {};

TEST_P(RestlessPlayer, DisorderFirstThenTheDriverClearsTheLevel) {
  const Case c = GetParam();
  const RestlessPlan plan{.level = c.kind.level, .vehicle = vehicleFor(c), .seed = c.seed};
  const RestlessReport r = playRestlessly(plan);
  EXPECT_TRUE(r.cleared && r.faults.empty()) << r.describe(plan);
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Kind& k : kKinds)
    for (uint64_t s : kSeeds) out.push_back({k, s});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Kinds, RestlessPlayer, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.kind.name) + "_level" + std::to_string(i.param.kind.level) +
                                  "_seed" + std::to_string(i.param.seed);
                         });

}  // namespace
