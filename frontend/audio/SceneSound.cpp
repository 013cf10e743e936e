/*
 * Turns the state of the scene's audio sources and vehicles into mixer commands. Each update
 * compares what it finds with what it remembered from the previous one and emits only the starts,
 * moves, stops and gains that follow; apply then carries the list out, in order, on the mixer and
 * the music player. The two halves share nothing but that list and the sample buffers it points
 * to, so the engine is read in one step and the mixer touched in another.
 */
#include "frontend/audio/SceneSound.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/CameraView.h"
#include "frontend/audio/MusicPlayer.h"
#include "packages/vehicle/CarController.h"

namespace wh::frontend::audio {

namespace {

constexpr float kVehicleNear = 8;  // metres within which a vehicle is heard at full volume
constexpr float kLoopRelease = 0.03f, kEndRelease = 0.25f;

// The generation fills the upper 32 bits and the slot the lower, so components with the same slot
// but different generations get different ids.
uint64_t idOf(const Component& c) { return (static_cast<uint64_t>(c.slotGeneration()) << 32) | c.slotIndex(); }

// Joins several lambdas into one callable, so std::visit picks the one matching the command's
// type.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};

}  // namespace

SceneSound::SceneSound(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

// Remembers the answer per clip name, silent ones included, so the log line appears once per name
// and not on every update.
const ClipSound& SceneSound::soundOf(const std::string& clipName) {
  auto it = sounds_.find(clipName);
  if (it != sounds_.end()) return it->second;
  const ClipSound s = soundForClip(clipName);
  if (s.kind == ClipSound::Kind::Silent && log_)
    log_("wildhaul: no sound for the clip '" + clipName + "'; it stays silent");
  return sounds_.emplace(clipName, s).first->second;
}

PcmRef SceneSound::pcmFor(const ClipSound& sound, double seconds) {
  // Lengths are compared in whole milliseconds: 1.2504 s and 1.25 s both give 1250 and share one
  // buffer, rendered at the length asked for first.
  const auto key =
      std::make_tuple(static_cast<int>(sound.effect), static_cast<int>(std::lround(seconds * 1000)), sound.variant);
  auto& slot = pcm_[key];
  if (!slot) slot = std::make_shared<const Pcm>(renderEffect(sound.effect, seconds, sound.variant));
  return slot;
}

std::vector<SoundCommand> SceneSound::update(Engine& engine) {
  std::vector<SoundCommand> out;
  Listener ears;
  if (const Camera* cam = activeCamera(engine)) {
    ears.position = cam->transform().position();
    ears.right = cam->transform().right();
  }
  // Goes out with music at 0, and the real value is filled in once the loudest source is known. It
  // is reached by index because later push_backs may move the elements.
  out.push_back({SoundCommand::Gains{std::clamp(engine.listenerVolume, 0.0f, 1.0f), 0.0f}});
  const size_t gainsAt = 0;

  for (auto& [id, t] : tracks_) t.seen = false;
  const AudioSource* music = nullptr;
  float musicGain = 0;
  for (AudioSource* s : engine.findObjectsOfType<AudioSource>(true)) {
    const uint64_t id = idOf(*s);
    const bool known = tracks_.count(id) > 0;
    Track& t = tracks_[id];
    t.seen = true;
    const bool active = s->isActiveAndEnabled();
    const Vec3 at = s->transform().position();
    const float volume = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f);

    // One-shots since the last look (a source seen for the first time may have fired in the frame it was made).
    const int from = known || !primed_ ? t.oneShots : 0;
    // The first update only records the counts, so shots fired before it are not replayed. After
    // that, a count going from 3 to 5 plays shots 4 and 5.
    if (primed_ && active)
      for (int n = from + 1; n <= s->oneShotCount(); ++n)
        if (ClipRef clip = s->oneShotClip(n)) {
          const ClipSound& snd = soundOf(clip->name);
          if (snd.kind == ClipSound::Kind::Effect)
            out.push_back({SoundCommand::OneShot{pcmFor(snd, clip->length),
                                                 place(ears, at, volume, s->minDistance, s->spatialBlend)}});
        }
    // Updated even for an inactive source, so shots it fired meanwhile are not played late when it
    // comes back.
    t.oneShots = s->oneShotCount();

    const ClipSound* snd = s->clip ? &soundOf(s->clip->name) : nullptr;
    const bool sounding = active && s->isPlaying() && snd && snd->kind != ClipSound::Kind::Silent;
    if (sounding && snd->kind == ClipSound::Kind::Music) {
      // Strictly louder wins, so on a tie the source found first keeps the music; a muted source
      // can still hold it at gain 0.
      if (!music || volume > musicGain) {
        music = s;
        musicGain = volume;
      }
    }
    const bool effect = sounding && snd->kind == ClipSound::Kind::Effect;
    if (effect) {
      const Placement where = place(ears, at, volume, s->minDistance, s->spatialBlend);
      // Restarts the voice when it was not sounding, was played again or has another clip;
      // otherwise it is only moved. Passing the play time lets a clip already under way join at
      // the right point.
      if (!t.voiced || t.plays != s->playCount() || t.clip != s->clip.get()) {
        out.push_back({SoundCommand::Play{id, pcmFor(*snd, s->clip->length), s->loop, s->playTime(), where}});
      } else {
        out.push_back({SoundCommand::Place{id, where}});
      }
    } else if (t.voiced) {
      // t.loop still holds the previous update's value here, so the release suits the voice that
      // was started: 0.03 s for a loop, 0.25 s otherwise.
      out.push_back({SoundCommand::Stop{id, t.loop ? kLoopRelease : kEndRelease}});
    }
    t.voiced = effect;
    t.loop = s->loop;
    t.plays = s->playCount();
    t.clip = s->clip.get();
  }
  // Sources that are gone (their objects destroyed) let their sound end.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    if (it->second.voiced) out.push_back({SoundCommand::Stop{it->first, it->second.loop ? kLoopRelease : kEndRelease}});
    it = tracks_.erase(it);
  }

  // Music: one tune at a time, from the loudest music source; a new Play restarts it.
  if (music) {
    const ClipSound& snd = soundOf(music->clip->name);
    // Mixes source, play count and clip address into one number, so playing the same clip again on
    // the same source changes the key and restarts the tune.
    const uint64_t key = idOf(*music) ^ (static_cast<uint64_t>(music->playCount()) << 48) ^
                         (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(music->clip.get())) << 8);
    if (!musicOn_ || key != musicKey_) out.push_back({SoundCommand::Music{snd.tune, music->loop}});
    musicKey_ = key;
    musicOn_ = true;
    // Only the gain is used; music is not panned.
    std::get<SoundCommand::Gains>(out[gainsAt].what).music =
        place(ears, music->transform().position(), musicGain, music->minDistance, music->spatialBlend).gain;
  } else if (musicOn_) {
    out.push_back({SoundCommand::Music{std::nullopt, false}});
    musicOn_ = false;
  }

  // Vehicles: the nearest few with their engines, tyres and alarms.
  struct Heard {
    float distance;
    uint64_t id;
    VehicleState state;
    Placement where;
  };
  std::vector<Heard> heard;
  for (vehicle::CarController* car : engine.findObjectsOfType<vehicle::CarController>()) {
    if (!car->isActiveAndEnabled()) continue;
    const Rigidbody* body = car->body();
    VehicleState st;
    st.engine = {car->engineRpm(), std::fabs(car->throttle()), car->gear()};
    st.speedKmh = car->speedKmh();
    // Sideways speed: the part of the velocity along the car's right. Moving at (3, 0, 10) with
    // right at (1, 0, 0) gives 3.
    st.slideMs = body ? glm::dot(body->velocity(), car->transform().right()) : 0.0f;
    st.braking = car->braking();
    st.reversing = car->reversing();
    st.onGround = car->wheelsOnGround() > 0;
    const Vec3 at = car->transform().position();
    heard.push_back({glm::length(at - ears.position), idOf(*car), st, place(ears, at, 1.0f, kVehicleNear, 1.0f)});
  }
  // Sorting must come before the cut, so that the vehicles dropped are the farthest.
  std::sort(heard.begin(), heard.end(), [](const Heard& a, const Heard& b) { return a.distance < b.distance; });
  if (heard.size() > kMaxVehicles) heard.resize(kMaxVehicles);
  std::set<uint64_t> now;
  for (const Heard& h : heard) {
    now.insert(h.id);
    out.push_back({SoundCommand::Vehicle{h.id, h.state, h.where}});
  }
  // vehicles_ still holds the previous update's set, so a car that was destroyed, disabled or
  // pushed out by nearer ones loses its voice here.
  for (uint64_t id : vehicles_)
    if (!now.count(id)) out.push_back({SoundCommand::RemoveVehicle{id}});
  vehicles_ = std::move(now);

  primed_ = true;
  return out;
}

void SceneSound::apply(const std::vector<SoundCommand>& commands, Mixer& mixer, MusicPlayer* music) {
  for (const SoundCommand& c : commands) {
    std::visit(Overload{
                   [&](const SoundCommand::Play& p) { mixer.play(p.id, p.pcm, p.loop, p.offset, p.where); },
                   [&](const SoundCommand::Place& p) { mixer.place(p.id, p.where); },
                   [&](const SoundCommand::Stop& p) { mixer.stop(p.id, p.release); },
                   [&](const SoundCommand::OneShot& p) { mixer.oneShot(p.pcm, p.where); },
                   [&](const SoundCommand::Vehicle& p) { mixer.setVehicle(p.id, p.state, p.where); },
                   [&](const SoundCommand::RemoveVehicle& p) { mixer.removeVehicle(p.id); },
                   [&](const SoundCommand::Music& p) {
                     // Without a music player these commands are dropped and the rest still apply.
                     if (!music) return;
                     if (p.tune)
                       music->play(*p.tune, p.loop);
                     else
                       music->stop();
                   },
                   [&](const SoundCommand::Gains& p) {
                     mixer.setMaster(p.master);
                     mixer.setMusicGain(p.music);
                   },
               },
               c.what);
  }
}

}  // namespace wh::frontend::audio
