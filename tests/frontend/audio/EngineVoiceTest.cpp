/*
 * Renders the engine and vehicle voices straight into memory and judges the samples by pitch,
 * loudness and tone power. A test sets a state, renders a stretch and measures a chosen part of
 * it, often after skipping the start so that the sound can settle. A voice carries its state from
 * one render to the next, so setting it again in mid-test makes one continuous sound with a change
 * in it.
 */
#include "frontend/audio/EngineVoice.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/audio/VehicleVoice.h"
#include "tests/support/AudioAnalysis.h"

using namespace wh::frontend::audio;
using wh::test::pitch;
using wh::test::rms;

namespace {

constexpr int kRate = kSampleRate;

// Renders `seconds` of the voice in the same 1024-frame blocks the device asks for.
std::vector<float> run(EngineVoice& v, double seconds) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  // The last block is cut to what remains: 2500 samples are rendered as 1024, 1024 and 452.
  for (size_t i = 0; i < out.size(); i += 1024)
    v.render(out.data() + i, static_cast<int>(std::min<size_t>(1024, out.size() - i)));
  return out;
}

double enginePitch(const std::vector<float>& s, size_t from, size_t to) { return pitch(s, from, to, kRate, 20, 200); }

TEST(EngineVoiceTest, PitchFollowsEngineSpeedAndLoudnessFollowsThrottle) {
  struct Case {
    float rpm, throttle;
  };
  // Ordered so that speed rises and throttle never falls, since each case must beat the one before
  // in pitch and loudness. The last two share full throttle, so there speed alone must add
  // loudness.
  const Case cases[] = {{700, 0}, {1200, 0.3f}, {1800, 1}, {2300, 1}};
  double lastPitch = 0, lastLevel = 0;
  for (const Case& c : cases) {
    // A new voice for each case, so nothing carries over from the last one; the first second is
    // left out of the measurements.
    EngineVoice v(6, 3);
    v.set({c.rpm, c.throttle, 1});
    const auto s = run(v, 1.5);
    const double p = enginePitch(s, kRate, s.size());
    const double level = rms(s, kRate, s.size());
    const double expected = EngineVoice::firingHz(c.rpm, 6);
    EXPECT_NEAR(p, expected, 0.1 * expected) << c.rpm << " rpm";
    EXPECT_GT(p, lastPitch) << c.rpm << " rpm";
    EXPECT_GT(level, lastLevel) << c.rpm << " rpm, throttle " << c.throttle;
    lastPitch = p;
    lastLevel = level;
  }
}

TEST(EngineVoiceTest, GearChangeDipsTheSoundAndDropsThePitch) {
  EngineVoice v(6, 5);
  v.set({2150, 1, 1});
  const auto before = run(v, 1.0);
  v.set({1450, 1, 2});
  const auto after = run(v, 1.0);
  const double steady = rms(before, kRate / 2, before.size());
  // Looks only at 20 to 125 ms after the change, where the dip lies; a longer window would average
  // it away.
  EXPECT_LT(rms(after, kRate / 50, kRate / 8), 0.7 * steady) << "the clutch opens: a dip in the sound";
  // The speed falls to 1450 / 2150, about 0.67 of what it was, so 0.8 leaves room for measuring
  // error.
  EXPECT_LT(enginePitch(after, kRate / 2, after.size()), 0.8 * enginePitch(before, kRate / 2, before.size()));
}

TEST(EngineVoiceTest, SilentWithTheEngineOffAndCranksWhenStarted) {
  EngineVoice v;
  EXPECT_EQ(rms(run(v, 0.5), 0, kRate / 2), 0.0);
  v.set({700, 0, 0});
  const auto start = run(v, 1.5);
  EXPECT_GT(rms(start, 0, kRate / 2), 0.01) << "the starter is heard at once";
  EXPECT_NEAR(enginePitch(start, kRate, start.size()), EngineVoice::firingHz(700, 6), 4.0);
  v.set({0, 0, 0});
  // The same voice runs down here, so only the second half must be silent.
  const auto off = run(v, 1.0);
  EXPECT_LT(rms(off, kRate / 2, off.size()), 1e-3);
}

TEST(VehicleVoiceTest, ReversingSoundsTheAlarmAndSkidsSqueal) {
  auto render = [](const VehicleState& st) {
    VehicleVoice v(7);
    v.set(st);
    std::vector<float> s(kRate);
    for (size_t i = 0; i < s.size(); i += 1024)
      v.render(s.data() + i, 1024 > s.size() - i ? static_cast<int>(s.size() - i) : 1024);
    return s;
  };
  VehicleState quiet;  // engine off, standing
  VehicleState backing = quiet;
  backing.reversing = true;
  VehicleState sliding = quiet;
  sliding.speedKmh = 40;
  sliding.slideMs = 6;
  const auto q = render(quiet), b = render(backing), s = render(sliding);
  EXPECT_LT(wh::test::tonePower(q, 0, kRate / 2, kRate, 1100), 1e-8);
  EXPECT_GT(wh::test::tonePower(b, 0, kRate / 2, kRate, 1100), 1e-3) << "the beeper's 1.1 kHz";
  EXPECT_LT(wh::test::tonePower(b, kRate / 2, kRate, kRate, 1100), 1e-5) << "and its pause";
  // The added 0.02 demands an audible squeal even if the quiet voice measures exactly 0, when ten
  // times its level would prove nothing.
  EXPECT_GT(rms(s, kRate / 4, kRate), 10 * rms(q, kRate / 4, kRate) + 0.02) << "tyres squeal when sliding";
}

}  // namespace
