/*
 * Checks how a sound is placed around a listener and how voices are mixed into interleaved stereo.
 * The placement test compares the gain and pan that place returns with worked values. The mixer
 * tests start generated tones under ids, pull the mix in blocks and split it into left and right
 * to measure each side. Fades and finished voices are judged only after further rendering.
 */
#include "frontend/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/audio/Spatial.h"
#include "tests/support/AudioAnalysis.h"

using namespace wh;
using namespace wh::frontend::audio;

namespace {

std::vector<float> renderStereo(Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(2 * frames));
  // A frame is two floats, so the write position is 2 * i while the length stays in frames.
  for (int i = 0; i < frames; i += 1024) m.render(out.data() + 2 * i, std::min(1024, frames - i));
  return out;
}

// The samples alternate left and right: 0 picks the left, 1 the right.
std::vector<float> side(const std::vector<float>& stereo, int which) {
  std::vector<float> s;
  for (size_t i = static_cast<size_t>(which); i < stereo.size(); i += 2) s.push_back(stereo[i]);
  return s;
}

PcmRef tone(float hz, double seconds) {
  Pcm p(static_cast<size_t>(seconds * kSampleRate));
  // Peaks at 0.5. The looped 440 Hz tone of 0.1 s holds 44 whole cycles, so its end meets its
  // start without a jump.
  for (size_t i = 0; i < p.size(); ++i) p[i] = 0.5f * std::sin(kTwoPi * hz * static_cast<float>(i) / kSampleRate);
  return std::make_shared<const Pcm>(std::move(p));
}

TEST(SpatialTest, PositionalSoundsFadeWithDistanceAndPan) {
  // The second vector points to the listener's right: a source at +x pans to 0.8, one at -x to
  // -0.8.
  const Listener ears{{0, 0, 0}, {1, 0, 0}};
  struct Case {
    Vec3 at;
    float minDistance, blend, gain, pan;
  };
  // Gain is minDistance / distance, mixed with 1 by the blend: at 50 with minimum 5 it is 0.1, and
  // a blend of 0.5 gives 0.55, halfway to 1.
  const Case cases[] = {
      {{0, 0, 3}, 5, 1, 1.0f, 0.0f},     // within the minimum distance: full
      {{0, 0, 10}, 5, 1, 0.5f, 0.0f},    // twice as far: half
      {{0, 0, 50}, 5, 1, 0.1f, 0.0f},
      {{0, 0, 600}, 5, 1, 0.0f, 0.0f},   // past the limit: silent
      {{0, 0, 50}, 5, 0, 1.0f, 0.0f},    // flat sounds ignore distance
      {{0, 0, 50}, 5, 0.5f, 0.55f, 0.0f},
      {{10, 0, 0}, 5, 1, 0.5f, 0.8f},    // to the right
      {{-10, 0, 0}, 5, 1, 0.5f, -0.8f},
  };
  for (const Case& c : cases) {
    const Placement p = place(ears, c.at, 1.0f, c.minDistance, c.blend);
    EXPECT_NEAR(p.gain, c.gain, 1e-3) << c.at.x << "," << c.at.z << " blend " << c.blend;
    EXPECT_NEAR(p.pan, c.pan, 1e-3) << c.at.x << "," << c.at.z;
  }
  EXPECT_NEAR(place(ears, {0, 0, 10}, 0.4f, 5, 1).gain, 0.2f, 1e-4) << "the source's volume scales it";
}

TEST(MixerTest, VoicesLoopStopAndFollowTheMasterGain) {
  Mixer m;
  m.play(1, tone(440, 0.1), true, 0, {1, 0});
  m.play(2, tone(880, 0.05), false, 0, {1, 1});  // right only, plays once
  auto out = renderStereo(m, kSampleRate / 2);
  const auto left = side(out, 0), right = side(out, 1);
  // By a quarter of a second the 0.1 s tone has run out, so what is heard here comes from looping.
  EXPECT_GT(test::tonePower(left, kSampleRate / 4, kSampleRate / 2, kSampleRate, 440), 1e-2) << "the loop goes on";
  // A twentieth of a second is the whole length of the 880 Hz tone.
  EXPECT_LT(test::tonePower(left, 0, kSampleRate / 20, kSampleRate, 880), 1e-6) << "panned right is not on the left";
  EXPECT_GT(test::tonePower(right, 0, kSampleRate / 20, kSampleRate, 880), 1e-2);
  EXPECT_EQ(m.voiceCount(), 1) << "a voice that played out is gone";

  m.setMaster(0);
  renderStereo(m, 1024);  // the master glides down over one block
  out = renderStereo(m, 4096);
  EXPECT_EQ(test::rms(side(out, 0), 0, 4096), 0.0) << "listener volume 0 is silence";
  m.setMaster(1);
  m.stop(1);
  // The stopped voice has 4096 frames to end; the test does not ask for it to vanish at once.
  renderStereo(m, 4096);
  EXPECT_FALSE(m.playing(1));
  EXPECT_EQ(m.voiceCount(), 0);
  out = renderStereo(m, 4096);
  EXPECT_EQ(test::rms(side(out, 0), 0, 4096), 0.0);
}

TEST(MixerTest, LoudSumsAreLimitedNotClipped) {
  Mixer m;
  // Eight equal tones in step, each peaking at 0.5, would add up to 4 before panning and limiting.
  for (Mixer::Id id = 1; id <= 8; ++id) m.play(id, tone(220, 1), true, 0, {1, 0});
  const auto out = renderStereo(m, 8192);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.9f);
  EXPECT_LE(peak, 1.0f);
}

}  // namespace
