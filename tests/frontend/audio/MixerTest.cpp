#include "frontend/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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
  const Listener ears{{0, 0, 0}, {1, 0, 0}};
  struct Case {
    Vec3 at;
    float minDistance, blend, gain, pan;
  };
  const Case cases[] = {
      {{0, 0, 3}, 5, 1, 1.0f, 0.0f},                                        // within the minimum distance: full
      {{0, 0, 10}, 5, 1, 0.5f, 0.0f},                                       // twice as far: half
      {{0, 0, 50}, 5, 1, 0.1f, 0.0f},     {{0, 0, 600}, 5, 1, 0.0f, 0.0f},  // past the limit: silent
      {{0, 0, 50}, 5, 0, 1.0f, 0.0f},                                       // flat sounds ignore distance
      {{0, 0, 50}, 5, 0.5f, 0.55f, 0.0f}, {{10, 0, 0}, 5, 1, 0.5f, 0.8f},   // to the right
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

namespace {

// A tune stand-in: one steady note, about as loud as the sound font plays the level's music.
struct Note : MusicStream {
  float hz = 660, amplitude = 0.055f;
  size_t at = 0;
  bool render(float* stereo, int frames) override {
    for (int i = 0; i < frames; ++i, ++at) {
      const float v = amplitude * std::sin(kTwoPi * hz * static_cast<float>(at) / kSampleRate);
      stereo[2 * i] = stereo[2 * i + 1] = v;
    }
    return true;
  }
};

VehicleState working() {
  VehicleState s;
  s.engine = {2300, 1, 3};
  s.speedKmh = 80;
  return s;
}

double rmsOf(const std::vector<float>& s, size_t from, size_t to) {
  double p = 0;
  for (size_t i = from; i < to; ++i) p += double(s[i]) * s[i];
  return std::sqrt(p / double(to - from));
}

}  // namespace

// The level's music goes on under a running engine, a step down from its setting, and a hard-working engine is
// held under a ceiling so the music stays within reach of it; with the Music setting at 0 it stays silent.
TEST(MixerTest, MusicPlaysDuckedUnderTheEngineAsTheSettingSays) {
  const int second = kSampleRate;
  struct Case {
    const char* what;
    bool engine;
    float setting;
    double share;  // the music's loudness against its setting
  };
  for (const Case& c : {Case{"no engine", false, 1, 1.0}, Case{"engine working hard", true, 1, 0.8},
                        Case{"half volume under the engine", true, 0.5f, 0.8}, Case{"music off", true, 0, 0}}) {
    SCOPED_TRACE(c.what);
    Mixer withMusic, bedOnly;
    Note note;
    withMusic.setMusic(&note);
    withMusic.setMusicGain(c.setting);
    if (c.engine)
      for (Mixer* m : {&withMusic, &bedOnly}) m->setVehicle(7, working(), {1, 0});
    const auto mix = side(renderStereo(withMusic, 3 * second), 0);
    const auto bed = side(renderStereo(bedOnly, 3 * second), 0);
    const size_t from = 2 * second, to = 3 * second;  // settled
    // The note's amplitude in the mix, from its power at its own frequency.
    const double amp = 2 * std::sqrt(test::tonePower(mix, from, to, kSampleRate, note.hz));
    EXPECT_NEAR(amp, note.amplitude * c.setting * c.share, 0.004);
    if (c.engine) {
      EXPECT_LE(rmsOf(bed, from, to), Mixer::kBedCeiling * 1.05) << "the engine is held under its ceiling";
      if (c.setting == 1) {
        EXPECT_GT(amp / std::sqrt(2.0), rmsOf(bed, from, to) / 3) << "the music within 10 dB of the engine";
      }
    }
  }
}

// The parking sensor's pips stand out of a hard-working engine with its reversing alarm: at the pip's pitch the
// mix is many times louder while it sounds than between pips.
TEST(MixerTest, TheSensorPipIsHeardOverTheEngineAndTheAlarm) {
  Mixer m;
  VehicleState s = working();
  s.reversing = true;
  s.engine.throttle = 1;
  m.setVehicle(7, s, {1, 0});
  renderStereo(m, kSampleRate);  // settled
  const auto pip = std::make_shared<const Pcm>(renderEffect(Effect::SensorBeep));
  m.oneShot(pip, {1, 0});
  const auto out = side(renderStereo(m, kSampleRate / 5), 0);
  const size_t len = pip->size();
  const double during = test::tonePower(out, 0, len, kSampleRate, 2400);
  const double after = test::tonePower(out, len + 100, 2 * len + 100, kSampleRate, 2400);
  EXPECT_GT(during, 20 * after);
  EXPECT_GT(2 * std::sqrt(during), 0.25) << "the pip keeps most of its own loudness";
}
