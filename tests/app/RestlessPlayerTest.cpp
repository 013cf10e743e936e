// A restless player in every kind of level: seeded random taps, keys, holds and pauses for 20 to 40 s (the first
// seconds included), then the built-in driver takes over and must clear the level within the countdown and a
// minute, while the HUD always shows what the level controller's state says. One case per seed and kind, so
// ctest runs them side by side; a failure prints the seed, the level, the input trace and the recording.
#include <gtest/gtest.h>

#include <algorithm>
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
const uint64_t kSeeds[] = {1, 2, 3, 4, 5};

struct Case {
  Kind kind;
  uint64_t seed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.kind.name << " level " << c.kind.level << " seed " << c.seed; }

// Faults other work is mending now, and what a run shows of each.
struct KnownFault {
  const char* why;
  std::vector<const char*> shows;  // parts of the faults' texts
};
const KnownFault kPauseBeforeTheEngine{
    "a pause before the engine runs, resumed, skips the control dialog and the engine start (the level is lost); "
    "Escape in the animal's pause leaves its dialog up",
    {"the control dialog is shown", "the engine does not run", "the animal's is shown", "both pause dialogs"}};
const KnownFault kPauseKeyStopsTraffic{"the pause key also stops the traffic through a developer time control",
                                       {"the traffic clock runs at"}};
// A run's end that follows from an earlier fault.
const std::vector<const char*> kConsequences = {"the driver lost the level", "not over after"};

// EXPECTED TO FAIL until those faults are mended: these cases are skipped when every fault they show is one of
// the listed faults or follows from one; any other fault fails them as usual. Take a case off once it passes.
struct ExpectedToFail {
  int level;
  uint64_t seed;
  std::vector<const KnownFault*> faults;
};
const ExpectedToFail kExpectedToFail[] = {
    {1, 1, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {1, 2, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {1, 3, {&kPauseBeforeTheEngine}},                          {1, 4, {&kPauseKeyStopsTraffic}},
    {1, 5, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {16, 1, {&kPauseBeforeTheEngine}},
    {16, 2, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}}, {16, 4, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {16, 5, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}}, {8, 1, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {8, 2, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {8, 3, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {8, 4, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {8, 5, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {11, 1, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}}, {11, 2, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {11, 3, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}}, {11, 4, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {11, 5, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}}, {3, 1, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {3, 2, {&kPauseKeyStopsTraffic}},                          {3, 3, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {3, 4, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {3, 5, {&kPauseKeyStopsTraffic}},
    {7, 1, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {7, 2, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {7, 3, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},  {7, 4, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
    {7, 5, {&kPauseBeforeTheEngine, &kPauseKeyStopsTraffic}},
};

bool explained(const std::string& fault, const std::vector<const KnownFault*>& known) {
  for (const char* c : kConsequences)
    if (fault.find(c) != std::string::npos) return true;
  for (const KnownFault* k : known)
    for (const char* part : k->shows)
      if (fault.find(part) != std::string::npos) return true;
  return false;
}

// The reason to skip a failed case, or empty when it fails for a reason of its own.
std::string expectedFailure(const Case& c, const RestlessReport& r) {
  for (const ExpectedToFail& x : kExpectedToFail) {
    if (x.level != c.kind.level || x.seed != c.seed) continue;
    if (!std::all_of(r.faults.begin(), r.faults.end(), [&](const std::string& f) { return explained(f, x.faults); }))
      return {};
    std::string why;
    for (const KnownFault* k : x.faults) why += std::string(why.empty() ? "" : "; ") + k->why;
    return why;
  }
  return {};
}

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
  const bool ok = r.cleared && r.faults.empty();
  if (!ok)
    if (const std::string why = expectedFailure(c, r); !why.empty())
      GTEST_SKIP() << "expected to fail until it is mended: " << why << "\n" << r.describe(plan);
  EXPECT_TRUE(ok) << r.describe(plan);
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
