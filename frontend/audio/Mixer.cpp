#include "frontend/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace wh::frontend::audio {

namespace {
// Linear balance: the centre is full on both sides, a sound panned right loses only its left side.
void sides(const Placement& p, float& left, float& right) {
  // With pan 0.5 and gain 1, left becomes 0.5 and right stays 1; clamping first keeps either side
  // from turning negative.
  const float pan = std::clamp(p.pan, -1.0f, 1.0f);
  left = p.gain * std::min(1.0f, 1.0f - pan);
  right = p.gain * std::min(1.0f, 1.0f + pan);
}

// Gentle above 0.7, never past 1: loud moments squash instead of clipping.
float limit(float x) {
  const float a = std::fabs(x);
  if (a <= 0.7f) return x;
  // The curve meets the straight part at 0.7 with the same slope, so there is no audible corner.
  // An input of 1.0 comes out at about 0.93.
  return std::copysign(0.7f + 0.3f * std::tanh((a - 0.7f) / 0.3f), x);
}
}  // namespace

struct Mixer::Voice {
  Id id = 0;  // 0: a one-shot
  PcmRef pcm;
  size_t pos = 0;
  bool loop = false;
  float left = 0, right = 0;              // gains now
  float leftTarget = 0, rightTarget = 0;  // gains by the end of the next block
  int releaseLeft = -1;                   // samples of fade left; -1: not stopping
  int releaseTotal = 0;
  bool fresh = true;  // starts at its gains instead of gliding up from silence
};

struct Mixer::Vehicle {
  Id id = 0;
  VehicleVoice voice;
  float left = 0, right = 0, leftTarget = 0, rightTarget = 0;
  // Each vehicle's seed follows from its id, so the same id gives the same seed; the low bit is
  // set so that the seed cannot be zero.
  explicit Vehicle(Id i) : id(i), voice(static_cast<uint32_t>(i * 2654435761u) | 1u) {}
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

// Voices that are fading out are skipped, so an id can be started again while its former voice is
// still dying away, and place or a second stop leaves that fade alone.
Mixer::Voice* Mixer::find(Id id) {
  for (auto& v : voices_)
    if (v->id == id && v->releaseLeft < 0) return v.get();
  return nullptr;
}

const Mixer::Voice* Mixer::find(Id id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::play(Id id, PcmRef pcm, bool loop, double offsetSeconds, Placement where) {
  // Comes before the check of the buffer, so playing a null or empty one still stops what the id
  // was sounding.
  stop(id);
  if (!pcm || pcm->empty()) return;
  auto v = std::make_unique<Voice>();
  v->id = id;
  v->pcm = std::move(pcm);
  v->loop = loop;
  auto offset = static_cast<size_t>(std::max(0.0, offsetSeconds) * kSampleRate);
  // Three seconds into a two-second loop starts at one second. The empty check above keeps this
  // from dividing by zero.
  if (loop) offset %= v->pcm->size();
  if (offset >= v->pcm->size()) return;  // already over
  v->pos = offset;
  sides(where, v->leftTarget, v->rightTarget);
  voices_.push_back(std::move(v));
}

void Mixer::place(Id id, Placement where) {
  if (Voice* v = find(id)) sides(where, v->leftTarget, v->rightTarget);
}

void Mixer::stop(Id id, float release) {
  if (Voice* v = find(id)) {
    // At least one sample, because mixVoice divides by this total and a count of 0 already means
    // finished.
    v->releaseTotal = std::max(1, static_cast<int>(release * kSampleRate));
    v->releaseLeft = v->releaseTotal;
  }
}

bool Mixer::playing(Id id) const { return find(id) != nullptr; }

void Mixer::oneShot(PcmRef pcm, Placement where) { play(0, std::move(pcm), false, 0, where); }

void Mixer::setVehicle(Id id, const VehicleState& state, Placement where) {
  Vehicle* found = nullptr;
  for (auto& v : vehicles_)
    if (v->id == id) found = v.get();
  if (!found) {
    vehicles_.push_back(std::make_unique<Vehicle>(id));
    found = vehicles_.back().get();
    // A new vehicle starts at its gains instead of gliding up from silence; later calls change
    // only the targets.
    sides(where, found->left, found->right);
  }
  found->voice.set(state);
  sides(where, found->leftTarget, found->rightTarget);
}

void Mixer::removeVehicle(Id id) {
  std::erase_if(vehicles_, [id](const auto& v) { return v->id == id; });
}

// Returns a copy, so the caller can remove vehicles while walking through the ids.
std::vector<Mixer::Id> Mixer::vehicles() const {
  std::vector<Id> ids;
  for (const auto& v : vehicles_) ids.push_back(v->id);
  return ids;
}

void Mixer::mixVoice(Voice& v, float* stereo, int frames) {
  // The first block starts at full gain, which keeps the attack of short sounds. A place call made
  // before that block moves the starting gains too.
  if (v.fresh) {
    v.left = v.leftTarget;
    v.right = v.rightTarget;
    v.fresh = false;
  }
  const Pcm& pcm = *v.pcm;
  // A voice that is stopping must not take this shortcut, or its fade would not count down and
  // render would not drop it.
  if (v.left == 0 && v.right == 0 && v.leftTarget == 0 && v.rightTarget == 0 && v.releaseLeft < 0) {
    // Silent (a source at volume 0): keep its place without the arithmetic.
    v.pos += static_cast<size_t>(frames);
    if (v.loop && !pcm.empty()) v.pos %= pcm.size();
    return;
  }
  const float n = static_cast<float>(frames);
  const float dl = (v.leftTarget - v.left) / n, dr = (v.rightTarget - v.right) / n;
  for (int i = 0; i < frames; ++i) {
    if (v.pos >= pcm.size()) {
      if (!v.loop) break;
      v.pos = 0;
    }
    float fade = 1;
    if (v.releaseLeft >= 0) {
      if (v.releaseLeft == 0) break;
      // The count drops after it is read: a release of 4 samples gives 1, 0.75, 0.5 and 0.25, and
      // the next pass finds 0 and ends.
      fade = static_cast<float>(v.releaseLeft--) / static_cast<float>(v.releaseTotal);
    }
    const float s = pcm[v.pos++] * fade;
    v.left += dl;
    v.right += dr;
    stereo[2 * i] += s * v.left;
    stereo[2 * i + 1] += s * v.right;
  }
  // Lands exactly on the target, removing the rounding error of the many small additions and
  // covering a voice that broke off early.
  v.left = v.leftTarget;
  v.right = v.rightTarget;
}

void Mixer::render(float* stereo, int frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  for (auto& v : voices_) mixVoice(*v, stereo, frames);
  std::erase_if(voices_, [](const auto& v) { return v->releaseLeft == 0 || (!v->loop && v->pos >= v->pcm->size()); });

  mono_.resize(static_cast<size_t>(frames));
  const float n = static_cast<float>(frames);
  // The vehicles go to a bus of their own first: the engines are the bed the rest of the mix sits on.
  bed_.assign(static_cast<size_t>(2 * frames), 0.0f);
  for (auto& car : vehicles_) {
    car->voice.render(mono_.data(), frames);
    const float dl = (car->leftTarget - car->left) / n, dr = (car->rightTarget - car->right) / n;
    for (int i = 0; i < frames; ++i) {
      car->left += dl;
      car->right += dr;
      bed_[static_cast<size_t>(2 * i)] += mono_[static_cast<size_t>(i)] * car->left;
      bed_[static_cast<size_t>(2 * i + 1)] += mono_[static_cast<size_t>(i)] * car->right;
    }
    car->left = car->leftTarget;
    car->right = car->rightTarget;
  }
  // A hard-working engine is held to a ceiling (fast down, slow back up), so the music and the parking
  // sensor's pips are still heard over it instead of being buried or squashed by the limiter.
  double power = 0;
  for (float x : bed_) power += static_cast<double>(x) * x;
  const float bedRms = frames > 0 ? static_cast<float>(std::sqrt(power / (2.0 * frames))) : 0.0f;
  const float wanted = bedRms > kBedCeiling ? kBedCeiling / bedRms : 1.0f;
  const float bedTarget = wanted < bedGain_ ? wanted : bedGain_ + (wanted - bedGain_) * kBedRelease;
  const float db = (bedTarget - bedGain_) / n;
  for (int i = 0; i < frames; ++i) {
    bedGain_ += db;
    stereo[2 * i] += bed_[static_cast<size_t>(2 * i)] * bedGain_;
    stereo[2 * i + 1] += bed_[static_cast<size_t>(2 * i + 1)] * bedGain_;
  }
  bedGain_ = bedTarget;
  // Under a running engine the music steps back a little (as far as the Music setting puts it), never away.
  const float duckTarget = bedRms > kBedAudible ? kMusicUnderEngine : 1.0f;
  const float duckEnd = duck_ + (duckTarget - duck_) * kDuckGlide;

  if (music_ && (musicGain_ > 0 || musicTarget_ > 0)) {
    musicBuffer_.assign(static_cast<size_t>(2 * frames), 0.0f);
    if (music_->render(musicBuffer_.data(), frames)) {
      const float from = musicGain_ * duck_, to = musicTarget_ * duckEnd;
      const float d = (to - from) / n;
      float g = from;
      for (int i = 0; i < frames; ++i) {
        g += d;
        stereo[2 * i] += musicBuffer_[static_cast<size_t>(2 * i)] * g;
        stereo[2 * i + 1] += musicBuffer_[static_cast<size_t>(2 * i + 1)] * g;
      }
    }
  }
  musicGain_ = musicTarget_;
  duck_ = duckEnd;

  const float dm = (masterTarget_ - master_) / n;
  for (int i = 0; i < frames; ++i) {
    master_ += dm;
    stereo[2 * i] = limit(stereo[2 * i] * master_);
    stereo[2 * i + 1] = limit(stereo[2 * i + 1] * master_);
  }
  master_ = masterTarget_;
}

}  // namespace wh::frontend::audio
