/*
 * Connects the game thread to SDL's audio thread. Opening builds a device record holding the
 * mixer, the music and the scene mirror, and starts playback once the music is set up. Each frame
 * the scene is turned into commands without the device lock, which is then held just long enough
 * to apply them; meanwhile the callback renders and times itself. Closing stops the callback
 * before the totals are read and the record is freed.
 */
#include "frontend/audio/SoundOutput.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "content/AssetsDir.h"
#include "engine/Engine.h"
#include "frontend/audio/Dsp.h"
#include "frontend/audio/Mixer.h"
#include "frontend/audio/MusicPlayer.h"
#include "frontend/audio/SceneSound.h"

namespace wh::frontend::audio {

struct SoundOutput::Device {
  SDL_AudioDeviceID id = 0;
  // Used to log on closing, so the engine must outlive the open device.
  Engine* engine = nullptr;
  // Touched by the audio thread: only under SDL_LockAudioDevice from elsewhere.
  Mixer mixer;
  MusicPlayer music;
  bool hasMusic = false;
  double busySeconds = 0;  // time spent rendering
  long long frames = 0;    // frames rendered
  // Game thread only.
  std::unique_ptr<SceneSound> scene;

  static void callback(void* self, Uint8* stream, int bytes) {
    auto& d = *static_cast<Device*>(self);
    const auto start = std::chrono::steady_clock::now();
    // A frame is one float for each of two channels, 8 bytes: a buffer of 8192 bytes holds 1024
    // frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    d.mixer.render(reinterpret_cast<float*>(stream), frames);
    d.busySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    d.frames += frames;
  }
};

// Defined here, where Device is a complete type, as the unique_ptr needs it to destroy one.
SoundOutput::SoundOutput() = default;
SoundOutput::~SoundOutput() { close(); }

bool SoundOutput::open(Engine& engine) {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine.log().write(std::string("wildhaul: no sound: ") + SDL_GetError());
    return false;
  }
  auto d = std::make_unique<Device>();
  d->engine = &engine;
  d->scene = std::make_unique<SceneSound>([&engine](const std::string& m) { engine.log().write(m); });

  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Device::callback;
  // The record stays at this address when the unique_ptr is moved into `device_` below, so the
  // callback's pointer remains valid.
  want.userdata = d.get();
  d->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device wants otherwise
  if (d->id == 0) {
    engine.log().write(std::string("wildhaul: no sound device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device starts paused: the music is set up before the first callback can run.
  const char* font = std::getenv("WILDHAUL_SOUNDFONT");
  std::string why;
  d->hasMusic = d->music.startLoading(font && *font ? font : kDefaultSoundFont, assetsDir() / "music", why);
  if (!d->hasMusic)
    engine.log().write("wildhaul: no music: " + why + "; the game plays on without it");
  else if (!why.empty())
    engine.log().write("wildhaul: music: " + why);
  if (d->hasMusic) d->mixer.setMusic(&d->music);
  SDL_PauseAudioDevice(d->id, 0);
  device_ = std::move(d);
  return true;
}

void SoundOutput::update(Engine& engine) {
  if (!device_) return;
  const auto commands = device_->scene->update(engine);
  SDL_LockAudioDevice(device_->id);
  SceneSound::apply(commands, device_->mixer, device_->hasMusic ? &device_->music : nullptr);
  // Loading can still fail after open has succeeded, so this is asked every frame. The message is
  // copied out and logged after unlocking, so that the audio thread doesn't wait for the log.
  std::optional<std::string> late = device_->hasMusic ? device_->music.loadFailure() : std::nullopt;
  SDL_UnlockAudioDevice(device_->id);
  if (late) engine.log().write("wildhaul: no music: " + *late + "; the game plays on without it");
}

void SoundOutput::setHeld(bool held) {
  // While held, update still applies the scene's changes, so the mixer is current when the
  // callback resumes.
  if (device_) SDL_PauseAudioDevice(device_->id, held ? 1 : 0);
}

void SoundOutput::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_->id);  // waits for the callback to finish
  // No lock is needed now that the callback is gone. The check avoids dividing by zero when
  // nothing was rendered; 0.5 s of work for 100 s of sound reports 5.00 ms.
  if (device_->frames > 0) {
    const double audioSeconds = static_cast<double>(device_->frames) / kSampleRate;
    char line[160];
    std::snprintf(line, sizeof line, "wildhaul: the mixer used %.2f ms of CPU per second of sound over %.1f s",
                  1000.0 * device_->busySeconds / audioSeconds, audioSeconds);
    device_->engine->log().write(line);
  }
  device_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace wh::frontend::audio
