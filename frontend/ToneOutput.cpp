/*
 * Turns newly started audio sources into short sine tones. Each update compares a source's play
 * counters with those of the call before, builds one voice for an audible source whose count rose,
 * and hands the voices to the open device, whose callback mixes them on SDL's audio thread until
 * they run out. The voice list is shared by both threads, so the game thread locks the device to
 * add to it. Without an open device, update still tracks and counts starts.
 */
#include "frontend/ToneOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"

namespace wh::frontend {

namespace {

constexpr int kRate = 44100;
constexpr size_t kMaxVoices = 16;
constexpr double kLongest = 0.25;  // seconds; a tone stands in for a sound, it does not replace a long one

struct Voice {
  double frequency;
  double phase = 0;
  int remaining;  // samples
  int length;
  float amplitude;
};

}  // namespace

struct ToneOutput::Device {
  SDL_AudioDeviceID id = 0;
  std::vector<Voice> voices;  // touched by the audio thread: only under SDL_LockAudioDevice

  static void mix(void* self, Uint8* stream, int bytes) {
    auto& d = *static_cast<Device*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int n = bytes / static_cast<int>(sizeof(float));
    std::fill(out, out + n, 0.0f);
    for (Voice& v : d.voices) {
      for (int i = 0; i < n && v.remaining > 0; ++i, --v.remaining) {
        const int done = v.length - v.remaining;
        // Short fades at both ends keep the tone from clicking.
        const float edge = static_cast<float>(std::min(done, v.remaining)) / (kRate * 0.01f);
        // The fade divisor is 441 samples, so the gain climbs from 0 to 1 in 10 ms; the shortest
        // tone, 2205 samples, has room for both fades.
        out[i] += v.amplitude * std::min(1.0f, edge) * static_cast<float>(std::sin(v.phase));
        v.phase += 2 * M_PI * v.frequency / kRate;
      }
    }
    std::erase_if(d.voices, [](const Voice& v) { return v.remaining <= 0; });
    for (int i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
};

ToneOutput::ToneOutput() = default;
ToneOutput::~ToneOutput() { close(); }

bool ToneOutput::open() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  auto d = std::make_unique<Device>();
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &Device::mix;
  // The callback keeps this raw pointer; moving the unique_ptr into device_ later leaves the
  // Device at the same address.
  want.userdata = d.get();
  d->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (d->id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(d->id, 0);
  device_ = std::move(d);
  return true;
}

void ToneOutput::update(Engine& engine) {
  std::map<std::pair<uint32_t, uint32_t>, Seen> now;
  std::vector<Voice> started;
  for (AudioSource* s : engine.findObjectsOfType<AudioSource>(true)) {
    const auto key = std::make_pair(s->slotIndex(), s->slotGeneration());
    const Seen before = seen_.count(key) ? seen_[key] : Seen{};
    const Seen after{s->playCount(), s->oneShotCount()};
    now[key] = after;
    const bool began = after.plays > before.plays || after.oneShots > before.oneShots;
    const float volume = std::clamp(s->volume, 0.0f, 1.0f) * std::clamp(engine.listenerVolume, 0.0f, 1.0f);
    // The counts are already stored in `now`, so a start skipped here, for example while muted, is
    // not sounded on a later call.
    if (!primed_ || !began || s->mute || volume <= 0 || !s->isActiveAndEnabled()) continue;
    const std::string name = s->clip ? s->clip->name : std::string("one shot");
    const double length = std::clamp(s->clip ? s->clip->length : kLongest, 0.05, kLongest);
    const int samples = static_cast<int>(length * kRate);
    // 220 to 880 Hz by the clip's name, bent by the source's pitch.
    const double frequency = (220.0 + static_cast<double>(std::hash<std::string>{}(name) % 660)) *
                             std::clamp(static_cast<double>(s->pitch), 0.25, 4.0);
    // At full volume a voice peaks at 0.2, so five can add up to 1.0 before mix has to clamp.
    started.push_back(Voice{frequency, 0, samples, samples, 0.2f * volume});
  }
  seen_ = std::move(now);
  primed_ = true;
  started_ += static_cast<int>(started.size());
  if (!device_ || started.empty()) return;
  SDL_LockAudioDevice(device_->id);
  for (Voice& v : started)
    if (device_->voices.size() < kMaxVoices) device_->voices.push_back(v);
  SDL_UnlockAudioDevice(device_->id);
}

void ToneOutput::close() {
  if (!device_) return;
  // Closing comes first because it stops the callback, which reads the Device freed on the next
  // line.
  SDL_CloseAudioDevice(device_->id);
  device_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace wh::frontend
