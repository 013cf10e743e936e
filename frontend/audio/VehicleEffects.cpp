// Vehicle and interface effects: horns, clicks, the blinker relay, brakes, the reversing alarm, wipers, radio.
#include "frontend/audio/EffectKit.h"

namespace wh::frontend::audio {

using namespace kit;

namespace {

// One blast of the two-tone horn from t0 to t1: the air starts a little flat and settles on pitch.
void hornBlast(Pcm& p, HornPair pair, float t0, float t1) {
  Saw low(12), high(12);
  LowPass tone;
  tone.setCutoff(2600);
  const auto first = static_cast<size_t>(t0 * kSampleRate),
             last = std::min(p.size(), static_cast<size_t>(t1 * kSampleRate));
  for (size_t i = first; i < last; ++i) {
    const float t = at(i) - t0, left = t1 - at(i);
    const float env = std::min({1.0f, t / 0.03f, left / 0.06f});
    const float bend = 1.0f - 0.06f * decay(t, 0.04f);
    p[i] += env * tone.process(0.45f * low.next(pair.low * bend) + 0.4f * high.next(pair.high * bend));
  }
}

Pcm horn(Effect e, double seconds) {
  const float length = static_cast<float>(seconds > 0 ? seconds : 1.0);
  Pcm p = silence(length);
  const HornPair pair = hornPair(e);
  if (e == Effect::HornDouble) {
    const float blast = std::min(0.4f, 0.4f * length);
    hornBlast(p, pair, 0.0f, blast);
    hornBlast(p, pair, blast + 0.12f, std::min(length, 2 * blast + 0.12f));
  } else {
    hornBlast(p, pair, 0.0f, length);
  }
  normalize(p, 0.8f);
  return p;
}

Pcm indicatorTick() {
  // One full blinker cycle: the relay ticks as the lamp lights and tocks as it goes dark.
  Pcm p = silence(1.0);
  addAt(p, click(1500, 0.05f, 11, 0.008f), 0, 0.6f);
  addAt(p, click(900, 0.05f, 12, 0.01f), kSampleRate / 2, 0.45f);
  return p;
}

Pcm airBrake(double seconds) {
  Pcm p = silence(seconds > 0 ? seconds : 1.2);
  Noise n(21);
  BandPass bp;
  HighPass hp;
  hp.setCutoff(800);
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    bp.set(4200 - 1800 * std::min(1.0f, t), 0.9f);
    p[i] = hp.process(bp.process(n.next())) * hit(t, 0.012f, 0.3f);
  }
  normalize(p, 0.55f);
  return p;
}

Pcm reverseBeep() {
  Pcm p = silence(1.0);
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    if (t >= 0.5f) break;
    const float env = std::min({1.0f, t / 0.005f, (0.5f - t) / 0.005f});
    p[i] = 0.4f * env * (std::sin(kTwoPi * 1100 * t) + 0.25f * std::sin(kTwoPi * 3300 * t));
  }
  return p;
}

// Higher and far shorter than the reversing alarm, so the two are told apart when they sound together.
Pcm sensorBeep() {
  constexpr float kLength = 0.06f;
  Pcm p = silence(kLength);
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    const float env = std::min({1.0f, t / 0.003f, (kLength - t) / 0.004f});
    p[i] = 0.35f * std::max(0.0f, env) * std::sin(kTwoPi * 2400 * t);
  }
  return p;
}

Pcm wiper(double seconds) {
  const float length = static_cast<float>(seconds > 0 ? seconds : 1.5);
  Pcm p = silence(length);
  Noise n(31);
  BandPass bp;
  bp.set(1300, 1.2f);
  for (size_t i = 0; i < p.size(); ++i) {
    const float x = at(i) / length;  // two strokes per cycle
    const float stroke = std::sin(kTwoPi * x);
    const float squeak = 0.08f * std::sin(kTwoPi * 900 * at(i)) * decay(std::fabs(stroke), 0.05f);
    p[i] = 0.5f * bp.process(n.next()) * stroke * stroke + squeak;
  }
  normalize(p, 0.3f);
  return p;
}

// Muffled speech through a small radio: a buzzing voice through two formants that jump syllable by syllable.
Pcm radioChatter(double seconds, uint32_t variant) {
  const float length = static_cast<float>(seconds > 0 ? seconds : 3.0);
  Pcm p = silence(length);
  Noise n(41 + variant * 7919), pick(97 + variant * 104729);
  Saw voice(20);
  BandPass f1, f2, radio;
  radio.set(1400, 0.8f);
  HighPass squelchHp;
  squelchHp.setCutoff(2000);
  float syllableStart = 0, syllableEnd = 0.12f, pitch = 140, gate = 1;
  float form1 = 600, form2 = 1500;
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    if (t >= syllableEnd) {
      syllableStart = t;
      syllableEnd = t + 0.09f + 0.18f * pick.unit();
      gate = pick.unit() < 0.18f ? 0.0f : 1.0f;  // a pause between words now and then
      form1 = 350 + 550 * pick.unit();
      form2 = 1000 + 1400 * pick.unit();
      pitch = 115 + 60 * pick.unit();
    }
    f1.set(form1, 6);
    f2.set(form2, 8);
    const float left = syllableEnd - t;
    const float syll = gate * std::min({1.0f, left / 0.03f, (t - syllableStart) / 0.02f});
    const bool speaking = t > 0.12f && t < length - 0.15f;
    const float src = voice.next(pitch * (1 + 0.03f * std::sin(kTwoPi * 5 * t)));
    float s = speaking ? syll * (f1.process(src) + 0.6f * f2.process(src)) : 0.0f;
    s = radio.process(s) + 0.05f * n.next();
    const float squelch = (t < 0.1f || t > length - 0.12f) ? 0.35f * squelchHp.process(n.next()) : 0.0f;
    p[i] = s + squelch;
  }
  normalize(p, 0.5f);
  return p;
}

}  // namespace

Pcm renderVehicleEffect(Effect e, double seconds, uint32_t variant) {
  switch (e) {
    case Effect::Click: return click(1800, 0.05f, 1);
    case Effect::Switch: {
      Pcm p = click(1100, 0.09f, 2, 0.006f);
      addAt(p, click(700, 0.05f, 3, 0.006f), kSampleRate / 25, 0.7f);
      return p;
    }
    case Effect::IndicatorTick: return indicatorTick();
    case Effect::HornLow:
    case Effect::HornHigh:
    case Effect::HornDouble: return horn(e, seconds);
    case Effect::AirBrake: return airBrake(seconds);
    case Effect::ReverseBeep: return reverseBeep();
    case Effect::SensorBeep: return sensorBeep();
    case Effect::Wiper: return wiper(seconds);
    case Effect::RadioChatter: return radioChatter(seconds, variant);
    default: return {};
  }
}

}  // namespace wh::frontend::audio
