/*
 * Plays note scores through FluidSynth as interleaved stereo. load builds the synthesiser and
 * parses the scores, play picks one and rewinds it, and render alternates between sending the
 * events that are due and synthesising a short chunk. The position in the score advances only by
 * rendered frames, so tempo follows the audio output and not a clock. Without a loaded synthesiser
 * play selects nothing and render returns false.
 */
#include "frontend/audio/MusicPlayer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frontend/audio/Dsp.h"

namespace wh::frontend::audio {

namespace {
constexpr double kRingOut = 4.0;  // seconds notes may still sound after the last note-off
// About 5.8 ms at 44100 frames per second. A larger chunk would make note timing coarser, a
// smaller one would call the synthesiser more often.
constexpr int kChunk = 256;       // frames rendered between looks at the score
}  // namespace

struct MusicPlayer::Fluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  // The synthesiser goes first because it was built on the settings and still uses them. The null
  // checks let a half-built object be dropped when load gives up early.
  ~Fluid() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() = default;

bool MusicPlayer::load(const std::filesystem::path& soundFont, const std::filesystem::path& tuneDir, std::string& why) {
  why.clear();
  // The old synthesiser goes first and the new one is stored only once its sound font has loaded,
  // so a failed load leaves the player without one.
  fluid_.reset();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(soundFont, ec)) {
    why = "no sound font at " + soundFont.string();
    return false;
  }
  // FluidSynth's own messages would go to the terminal; ours go to the game's log.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  auto f = std::make_unique<Fluid>();
  f->settings = new_fluid_settings();
  if (!f->settings) {
    why = "FluidSynth cannot start";
    return false;
  }
  fluid_settings_setnum(f->settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(f->settings, "synth.gain", 0.6);
  fluid_settings_setint(f->settings, "synth.polyphony", 96);
  fluid_settings_setint(f->settings, "synth.chorus.active", 0);
  fluid_settings_setint(f->settings, "synth.reverb.active", 1);
  fluid_settings_setint(f->settings, "synth.threadsafe-api", 0);  // only ever used under the mixer's lock
  f->synth = new_fluid_synth(f->settings);
  if (!f->synth) {
    why = "FluidSynth cannot start";
    return false;
  }
  if (fluid_synth_sfload(f->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    why = "the sound font " + soundFont.string() + " cannot be read";
    return false;
  }
  fluid_ = std::move(f);

  std::string problems;
  for (size_t i = 0; i < scores_.size(); ++i) {
    const std::string name(tuneName(static_cast<Tune>(i)));
    const auto path = tuneDir / (name + ".tune");
    std::ifstream in(path);
    if (!in) {
      // A tune that cannot be read or parsed does not fail the load. The result is still true, and
      // the caller finds the problems in why, joined by semicolons.
      problems += (problems.empty() ? "" : "; ") + path.string() + " cannot be read";
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScoreError err;
    scores_[i] = parseScore(text.str(), err);
    if (!scores_[i])
      problems += (problems.empty() ? "" : "; ") + path.string() + ": line " + std::to_string(err.line) + ": " + err.message;
  }
  why = problems;
  return true;
}

// Releases the notes on all 16 MIDI channels; they fade by their own release instead of being cut
// off.
void MusicPlayer::silenceAll() {
  if (!fluid_) return;
  for (int ch = 0; ch < 16; ++ch) fluid_synth_all_notes_off(fluid_->synth, ch);
}

void MusicPlayer::play(Tune tune, bool loop) {
  // Happens before the checks, so asking for a tune that cannot be played still ends the current
  // one.
  silenceAll();
  const auto i = static_cast<size_t>(tune);
  current_.reset();
  if (!fluid_ || i >= scores_.size() || !scores_[i] || scores_[i]->events.empty()) return;
  if (fluid_) fluid_synth_system_reset(fluid_->synth);
  current_ = tune;
  loop_ = loop;
  next_ = 0;
  time_ = 0;
  quiet_ = 0;
}

void MusicPlayer::stop() {
  silenceAll();
  current_.reset();
}

bool MusicPlayer::render(float* stereo, int frames) {
  if (!fluid_) return false;
  // After a stop or the end of a tune the synthesiser keeps running for four seconds of rendered
  // sound, so released notes and reverb can die away. Only then does this report that there is
  // nothing to play.
  if (!current_ && quiet_ > kRingOut) return false;
  const Score* score = current_ ? &*scores_[static_cast<size_t>(*current_)] : nullptr;
  const double dt = 1.0 / kSampleRate;
  int done = 0;
  while (done < frames) {
    const int n = std::min(kChunk, frames - done);
    if (score) {
      // Events due within this chunk start at its beginning: 6 ms is finer than any of our notes.
      const double until = time_ + n * dt;
      // An event exactly at the end of the chunk waits for the next one, so none is sent twice.
      // Events must be in time order, since the first one not yet due ends the loop.
      while (next_ < score->events.size() && score->events[next_].time < until) {
        const ScoreEvent& e = score->events[next_++];
        switch (e.kind) {
          // For a program change, key carries the instrument number instead of a note.
          case ScoreEvent::Kind::Program: fluid_synth_program_change(fluid_->synth, e.channel, e.key); break;
          case ScoreEvent::Kind::NoteOn: fluid_synth_noteon(fluid_->synth, e.channel, e.key, e.velocity); break;
          case ScoreEvent::Kind::NoteOff: fluid_synth_noteoff(fluid_->synth, e.channel, e.key); break;
        }
      }
      time_ = until;
      // Checked once per chunk, so a tune ends on a chunk boundary: with full chunks, one second
      // of score takes 173 of them, or 44288 frames.
      if (time_ >= score->seconds) {
        if (loop_) {
          next_ = 0;
          time_ = 0;
        } else {
          current_.reset();
          score = nullptr;
          quiet_ = 0;
        }
      }
    } else {
      quiet_ += n * dt;
    }
    // Both channels write into the same buffer, left from offset 0 and right from offset 1, each
    // with a step of 2, which interleaves them. This also runs without a score, to render the
    // ring-out.
    fluid_synth_write_float(fluid_->synth, n, stereo + 2 * done, 0, 2, stereo + 2 * done, 1, 2);
    done += n;
  }
  return true;
}

}  // namespace wh::frontend::audio
