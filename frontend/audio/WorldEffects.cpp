// Sounds of the world: thunder, the animals' calls, doors and gates.
#include "frontend/audio/EffectKit.h"

#include <functional>

namespace wh::frontend::audio {

using namespace kit;

namespace {

// `n` feeds the sample loop while `pick` draws the strike's shape, so the number of samples
// rendered has no effect on the choices. The order of the draws counts: length, then crack (a
// second draw only if the first is below 0.6), then the swells. Moving one changes the sound of a
// given variant.
Pcm thunder(uint32_t variant) {
  Noise n(1000 + variant * 7717), pick(77 + variant * 31337);
  Pcm p = silence(4.5 + 1.0 * pick.unit());
  // A sharp crack (close strikes only), then a rumble that swells a few times as the echoes come in.
  const float crack = pick.unit() < 0.6f ? 0.5f + 0.5f * pick.unit() : 0.0f;
  struct Swell {
    float at, tau, gain;
  };
  Swell swells[4];
  for (Swell& s : swells) s = {0.05f + 1.6f * pick.unit(), 0.5f + 1.0f * pick.unit(), 0.4f + 0.6f * pick.unit()};
  LowPass rumble, body;
  rumble.setCutoff(110);
  body.setCutoff(420);
  HighPass crackHp;
  crackHp.setCutoff(1200);
  float brown = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    const float w = n.next();
    // A leaky sum of the noise: each step keeps 0.995 of the last value, which favours slow drift
    // over hiss. Without the leak the sum would wander ever further from zero.
    brown = 0.995f * brown + 0.05f * w;
    float env = 0;
    // The time passed to `hit` is negative until the swell starts.
    for (const Swell& s : swells) env += s.gain * hit(t - s.at, 0.12f, s.tau);
    // Falls in a straight line to zero over the last second, so the rumble does not stop with a
    // click: in a 5 s clip it is 1 up to 4 s and 0.4 at 4.6 s.
    const float tail = std::min(1.0f, (static_cast<float>(p.size()) / kSampleRate - t) / 1.0f);
    p[i] = env * tail * (3.0f * rumble.process(brown) + 0.6f * body.process(w)) +
           crack * crackHp.process(w) * hit(t, 0.002f, 0.07f);
  }
  // The swells overlap by chance, so the summed level differs between variants and is only settled
  // here.
  normalize(p, 0.9f);
  return p;
}

// A voiced call: a buzzing source at a pitch that follows `pitch(x)` (x = 0..1 over the call), breathy noise,
// through two formants, under `amp(x)`.
Pcm call(double seconds, const std::function<float(float)>& pitch, const std::function<float(float)>& amp,
         float formant1, float formant2, float breath, uint32_t seed, float peak) {
  Pcm p = silence(seconds);
  Noise n(seed);
  Saw voice(30);
  BandPass f1, f2;
  f1.set(formant1, 4);
  f2.set(formant2, 6);
  for (size_t i = 0; i < p.size(); ++i) {
    // Fraction of the call, not seconds, so a wobble written as n cycles of `x` gets slower when
    // the call is made longer.
    const float x = static_cast<float>(i) / static_cast<float>(p.size());
    const float src = voice.next(pitch(x)) + breath * n.next();
    // The small unfiltered share keeps some of the buzz that the two formant filters take away.
    p[i] = amp(x) * (f1.process(src) + 0.7f * f2.process(src) + 0.15f * src);
  }
  normalize(p, peak);
  return p;
}

// Repeats a short call `count` times with gaps.
Pcm repeated(const Pcm& one, int count, double gap) {
  // Each copy is followed by its gap, the last one too: four yelps of 0.2 s with 0.09 s gaps make
  // 1.16 s, ending in 0.09 s of silence. `count` must not be negative, as the cast to an unsigned
  // size would make it huge.
  const auto step = one.size() + static_cast<size_t>(gap * kSampleRate);
  Pcm p(step * static_cast<size_t>(count), 0.0f);
  for (int k = 0; k < count; ++k) addAt(p, one, step * static_cast<size_t>(k));
  return p;
}

// Rises over the first fifth, holds at 1, and falls over the last 35 percent: x = 0.1 and x =
// 0.825 both give 0.5.
float swellAndFade(float x) { return std::min({1.0f, x / 0.2f, (1.0f - x) / 0.35f}); }

Pcm animal(Effect e, uint32_t variant) {
  // The variant reaches a call only through this noise seed, so it alters the breath while pitch
  // and length stay the same.
  const auto seed = 500 + variant * 13;
  switch (e) {
    case Effect::Roar:
      return call(
          1.8, [](float x) { return 85 + 70 * std::sin(3.0f * x) * (1 - x); }, swellAndFade, 650, 1250, 1.2f, seed,
          0.8f);
    // The loudness flutters 22 times over 1.5 s, about 15 times a second, between 0.2 and 1 of the
    // envelope.
    case Effect::Growl:
      return call(
          1.5, [](float x) { return 62 + 12 * std::sin(9.0f * x); },
          [](float x) { return swellAndFade(x) * (0.6f + 0.4f * std::sin(kTwoPi * 22 * x)); }, 420, 900, 1.6f, seed,
          0.75f);
    case Effect::Bray: {
      const Pcm yelp = call(
          0.2, [](float x) { return 520 + 380 * std::sin(3.14f * x); },
          [](float x) {
            return std::min({1.0f, x / 0.1f, (1 - x) / 0.3f});
          },
          1050, 2300, 0.4f, seed, 0.7f);
      return repeated(yelp, 4, 0.09);
    }
    case Effect::Grunt: {
      const Pcm grunt = call(
          0.28, [](float x) { return 75 - 20 * x; },
          [](float x) {
            return std::min({1.0f, x / 0.08f, (1 - x) / 0.4f});
          },
          300, 700, 1.4f, seed, 0.8f);
      return repeated(grunt, 3, 0.14);
    }
    // The pitch climbs from 420 to 530 Hz in the first quarter, then holds with a 2 percent
    // vibrato of 6 cycles a second (8.4 over 1.4 s).
    case Effect::Trumpet:
      return call(
          1.4, [](float x) { return (420 + 110 * std::min(1.0f, x * 4)) * (1 + 0.02f * std::sin(kTwoPi * 8.4f * x)); },
          swellAndFade, 1200, 2600, 0.3f, seed, 0.8f);
    // Rises from 360 to about 620 Hz near x = 0.36, is back down at about x = 0.71 and stays there
    // with a slight wobble.
    case Effect::Howl:
      return call(
          2.2,
          [](float x) {
            return 360 + 260 * std::sin(3.14f * std::min(1.0f, x * 1.4f)) + 6 * std::sin(kTwoPi * 11 * x);
          },
          swellAndFade, 800, 1700, 0.15f, seed, 0.6f);
    // A plain tone sweeping up from 2600 Hz, with no noise, so the variant makes no difference.
    // The half-sine envelope is near zero at both ends, which lets the repeats join without
    // clicks.
    case Effect::Chirp: {
      Pcm one = silence(0.07);
      Sine s;
      for (size_t i = 0; i < one.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(one.size());
        one[i] = 0.5f * std::sin(3.14159f * x) * s.next(2600 + 1500 * x);
      }
      return repeated(one, 5, 0.05);
    }
    default: return {};
  }
}

// The level is left as it comes, since callers mix in other sounds or normalize afterwards.
Pcm creak(double seconds, uint32_t seed) {
  // Stick-slip: a rough buzz whose pitch wanders and whose pulses come unevenly.
  Pcm p = silence(seconds);
  Noise n(seed);
  Saw rub(25);
  BandPass body;
  body.set(950, 5);
  Smoother wander(0.08f, 220);
  // With `next` at 0 the first sample already picks a pitch target; later picks follow at uneven
  // intervals, and `wander` slides between them instead of jumping.
  float target = 220, next = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    if (t >= next) {
      target = 170 + 110 * n.unit();
      next = t + 0.05f + 0.1f * n.unit();
    }
    const float hz = wander.next(target);
    const float env = std::min({1.0f, t / 0.1f, (static_cast<float>(seconds) - t) / 0.15f});
    p[i] = env * body.process(rub.next(hz) * (0.6f + 0.4f * n.next()));
  }
  return p;
}

Pcm clang(double seconds, uint32_t seed, float pitch) {
  Pcm p = silence(seconds);
  Noise n(seed);
  HighPass hp;
  hp.setCutoff(2000);
  // The ratios are not whole numbers, which makes the tone ring like metal rather than a musical
  // note. Higher partials start quieter and die sooner: the fourth has a quarter of the first
  // one's strength.
  static constexpr float partials[] = {1.0f, 2.69f, 4.21f, 5.79f};
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    float s = 0;
    for (size_t k = 0; k < 4; ++k)
      s += std::sin(kTwoPi * pitch * partials[k] * t) * decay(t, 0.5f / (1.0f + 0.6f * static_cast<float>(k))) /
           (1.0f + static_cast<float>(k));
    p[i] = 0.5f * s * std::min(1.0f, t / 0.002f) + 0.5f * hp.process(n.next()) * decay(t, 0.015f);
  }
  return p;
}

}  // namespace

// The unnamed argument is ignored: each clip sets its own length. Doors and gates use fixed seeds,
// so `variant` matters only to thunder and the animals. An effect that neither switch knows comes
// back as an empty clip.
Pcm renderWorldEffect(Effect e, double, uint32_t variant) {
  switch (e) {
    case Effect::Thunder: return thunder(variant);
    case Effect::DoorOpen: {
      Pcm p = click(1900, 0.7f, 61, 0.01f);
      addAt(p, creak(0.45, 62), kSampleRate / 10, 0.15f);
      normalize(p, 0.6f);
      return p;
    }
    case Effect::DoorClose: {
      Pcm p = thud(70, 0.5f, 63);
      addAt(p, click(1600, 0.06f, 64, 0.008f), kSampleRate / 60, 0.5f);
      normalize(p, 0.8f);
      return p;
    }
    case Effect::BusDoor: {
      Pcm p = silence(1.3);
      Noise n(65);
      BandPass bp;
      bp.set(3800, 0.8f);
      for (size_t i = 0; i < p.size(); ++i) p[i] = 0.6f * bp.process(n.next()) * hit(at(i), 0.02f, 0.25f);
      addAt(p, thud(90, 0.4f, 66), static_cast<size_t>(0.8 * kSampleRate), 0.7f);
      normalize(p, 0.7f);
      return p;
    }
    case Effect::GateOpen: {
      Pcm p = creak(1.3, 67);
      // Makes room for the latch: the 0.5 s clang added at 1.3 s ends exactly at 1.8 s, so these
      // three times must change together.
      p.resize(static_cast<size_t>(1.8 * kSampleRate), 0.0f);
      addAt(p, clang(0.5, 68, 380), static_cast<size_t>(1.3 * kSampleRate), 0.5f);
      normalize(p, 0.6f);
      return p;
    }
    case Effect::GateClose: {
      Pcm p = clang(1.1, 69, 420);
      normalize(p, 0.8f);
      return p;
    }
    default: return animal(e, variant);
  }
}

}  // namespace wh::frontend::audio
