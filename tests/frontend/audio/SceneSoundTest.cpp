/*
 * Checks how a scene's audio sources become sound, from engine objects down to rendered samples.
 * SceneSound looks at the engine and returns commands, which apply carries out on a mixer; the
 * tests read the result as tone power, as a count of voices or straight from the commands.
 * SceneSound remembers what it has seen between looks, so two tests spend a first frame before
 * they play anything.
 */
#include "frontend/audio/SceneSound.h"

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "frontend/audio/Effects.h"
#include "tests/support/AudioAnalysis.h"

using namespace wh;
using namespace wh::frontend::audio;

namespace {

// A scene with a camera at the origin looking along +Z, and the mixer it is heard through.
struct Scene {
  Engine engine;
  Mixer mixer;
  std::vector<std::string> logged;
  // The lambda keeps a pointer to this Scene, so a Scene must stay where it was built.
  SceneSound sound{[this](const std::string& m) { logged.push_back(m); }};
  Scene() { engine.createObject("Camera").addComponent<Camera>(); }

  AudioSource& source(const std::string& clip, double length, Vec3 at = {0, 0, 0}, float blend = 0) {
    Object& o = engine.createObject(clip);
    o.transform().setPosition(at);
    auto& s = o.addComponent<AudioSource>();
    s.clip = makeClip(clip, length);
    s.spatialBlend = blend;
    s.minDistance = 5;
    return s;
  }
  // One game frame, then `seconds` of sound.
  std::vector<float> frame(double seconds = 0.25) {
    engine.step(0.02);
    const auto commands = sound.update(engine);
    SceneSound::apply(commands, mixer, nullptr);
    std::vector<float> stereo(static_cast<size_t>(2 * seconds * kSampleRate)), mono;
    const int frames = static_cast<int>(stereo.size() / 2);
    // The samples are interleaved, hence the doubled offset, and the last block may be short: 2500
    // frames would go as 1024, 1024 and 452.
    for (int i = 0; i < frames; i += 1024) mixer.render(stereo.data() + 2 * i, std::min(1024, frames - i));
    for (size_t i = 0; i < stereo.size(); i += 2) mono.push_back(0.5f * (stereo[i] + stereo[i + 1]));
    return mono;
  }
};

// Sums the power at the horn's two pitches alone. Power goes with the square of amplitude, which
// the thresholds below rely on.
double hornLevel(const std::vector<float>& s) {
  const HornPair pair = hornPair(Effect::HornHigh);
  return test::tonePower(s, 0, s.size(), kSampleRate, pair.low) +
         test::tonePower(s, 0, s.size(), kSampleRate, pair.high);
}

TEST(SceneSoundTest, APlayingSourceIsHeardUnlessMutedOrTheListenerIsSilent) {
  Scene sc;
  sc.frame();  // the first look
  AudioSource& horn = sc.source("horn_high", 2.0);
  horn.Play();
  const double loud = hornLevel(sc.frame());
  EXPECT_GT(loud, 1e-3);
  horn.mute = true;
  sc.frame();  // the gain glides down over a block
  // Measured a frame after the glide, against the level heard before: 1e-4 in power is a hundredth
  // in amplitude.
  EXPECT_LT(hornLevel(sc.frame()), 1e-4 * loud) << "muted";
  horn.mute = false;
  sc.engine.listenerVolume = 0;
  sc.frame();
  EXPECT_EQ(test::rms(sc.frame(), 0, 4096), 0.0) << "the listener's volume is the \"Sound\" volume";
  sc.engine.listenerVolume = 1;
  horn.Stop();
  sc.frame();
  EXPECT_LT(hornLevel(sc.frame()), 1e-4 * loud) << "stopped";
}

TEST(SceneSoundTest, PositionalSourcesFadeWithDistanceFromTheCamera) {
  Scene sc;
  sc.frame();
  AudioSource& near = sc.source("horn_high", 5.0, {0, 0, 5}, 1);
  near.Play();
  const double nearLevel = hornLevel(sc.frame(0.5));
  near.Stop();
  // Lets the near horn die away first: both sources have the same pitches, and its remains would
  // count as the far one's.
  sc.frame();
  AudioSource& far = sc.source("horn_high", 5.0, {0, 0, 50}, 1);
  far.Play();
  const double farLevel = hornLevel(sc.frame(0.5));
  // Amplitude falls as 5 / 50; power as its square.
  EXPECT_NEAR(farLevel / nearLevel, 0.01, 0.004);
}

TEST(SceneSoundTest, OneShotsPlayOnceAndDestroyedSourcesEnd) {
  Scene sc;
  AudioSource& ui = sc.source("button_click", 0.2);
  ui.PlayOneShot(ui.clip);
  sc.frame();
  EXPECT_EQ(sc.mixer.voiceCount(), 0) << "what played before the first look is not replayed";
  ui.PlayOneShot(ui.clip);
  ui.PlayOneShot(makeClip("horn_low", 0.5));
  // Stepped by hand because frame() also renders, and its quarter of a second would outlast the
  // 0.2 s click before the voices are counted.
  sc.engine.step(0.02);
  SceneSound::apply(sc.sound.update(sc.engine), sc.mixer, nullptr);
  EXPECT_EQ(sc.mixer.voiceCount(), 2);
  SceneSound::apply(sc.sound.update(sc.engine), sc.mixer, nullptr);
  EXPECT_EQ(sc.mixer.voiceCount(), 2) << "each one-shot once";

  AudioSource& loop = sc.source("indicator_tick", 0.5);
  loop.loop = true;
  loop.Play();
  // One second outlasts both one-shots, 0.2 s and 0.5 s, and the tick's own 0.5 s, so only looping
  // can keep a voice alive.
  sc.frame(1.0);
  EXPECT_EQ(sc.mixer.voiceCount(), 1) << "the one-shots played out, the tick goes on";
  sc.engine.destroy(loop.gameObject());
  sc.frame();
  EXPECT_EQ(sc.mixer.voiceCount(), 0) << "a destroyed source's sound ends";
  EXPECT_TRUE(sc.logged.empty());
  sc.source("mystery_noise", 1.0).Play();
  sc.frame();
  sc.frame();
  ASSERT_EQ(sc.logged.size(), 1u) << "an unknown clip is reported once";
  EXPECT_NE(sc.logged[0].find("mystery_noise"), std::string::npos);
}

TEST(SceneSoundTest, MusicFollowsTheLoudestMusicSource) {
  Scene sc;
  auto musicCommands = [&] {
    std::vector<SoundCommand::Music> m;
    // A negative start makes a look without a Gains command fail the comparisons below instead of
    // passing for silence.
    float gain = -1;
    sc.engine.step(0.02);
    for (const SoundCommand& c : sc.sound.update(sc.engine)) {
      if (auto* p = std::get_if<SoundCommand::Music>(&c.what)) m.push_back(*p);
      if (auto* g = std::get_if<SoundCommand::Gains>(&c.what)) gain = g->music;
    }
    return std::make_pair(m, gain);
  };
  AudioSource& menu = sc.source("menu_music", 120);
  menu.loop = true;
  menu.volume = 0.6f;
  menu.Play();
  auto [started, gain] = musicCommands();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].tune, Tune::Menu);
  EXPECT_TRUE(started[0].loop);
  EXPECT_FLOAT_EQ(gain, 0.6f);
  EXPECT_TRUE(musicCommands().first.empty()) << "a playing tune is not restarted";
  menu.volume = 0;  // the "Music" slider at the bottom
  EXPECT_FLOAT_EQ(musicCommands().second, 0.0f);
  // The volume is still 0 here, and the new tune is expected all the same: a silent source still
  // decides what plays.
  menu.clip = makeClip("level_win", 4);
  menu.loop = false;
  menu.Play();
  started = musicCommands().first;
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].tune, Tune::Win);
  menu.Stop();
  started = musicCommands().first;
  ASSERT_EQ(started.size(), 1u);
  EXPECT_FALSE(started[0].tune) << "stopped";
}

}  // namespace
