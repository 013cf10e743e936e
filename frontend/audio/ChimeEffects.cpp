// Chimes: the checkpoint, arriving in the bay, and the announcement before spoken instructions.
#include "frontend/audio/EffectKit.h"

namespace wh::frontend::audio {

using namespace kit;

namespace {

// One bell note: when it is struck, its MIDI note number and the tau handed to bell.
struct Strike {
  float start;  // seconds
  float midi;
  float tau;
};

// Adds up all the notes at each sample, so the tail of one rings on under the next, then passes
// the sum to normalize with the wanted peak.
template <size_t N>
Pcm bells(const Strike (&notes)[N], double seconds, float peak) {
  Pcm p = silence(seconds);
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = at(i);
    float s = 0;
    for (const Strike& n : notes) s += bell(t - n.start, noteHz(n.midi), n.tau);
    p[i] = s;
  }
  normalize(p, peak);
  return p;
}

}  // namespace

// Effects that are not chimes give an empty Pcm.
Pcm renderChimeEffect(Effect e, double, uint32_t) {
  switch (e) {
    case Effect::CheckpointChime: {
      static constexpr Strike notes[] = {{0.0f, 88, 0.25f}, {0.09f, 91, 0.25f}, {0.18f, 96, 0.4f}};  // E6 G6 C7
      return bells(notes, 0.9, 0.5f);
    }
    case Effect::ParkChime: {
      // C6 E6 G6 C7: the last note starts at 0.48 s and has 1.12 s left to ring.
      static constexpr Strike notes[] = {{0.0f, 84, 0.3f}, {0.16f, 88, 0.3f}, {0.32f, 91, 0.3f}, {0.48f, 96, 0.7f}};
      return bells(notes, 1.6, 0.5f);
    }
    case Effect::Announcement: {
      static constexpr Strike notes[] = {{0.0f, 79, 0.6f}, {0.45f, 76, 0.8f}};  // G5 E5
      return bells(notes, 1.8, 0.4f);
    }
    default: return {};
  }
}

}  // namespace wh::frontend::audio
