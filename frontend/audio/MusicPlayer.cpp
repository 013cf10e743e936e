#include "frontend/audio/MusicPlayer.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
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
MusicPlayer::~MusicPlayer() {
  if (loading_.valid()) loading_.wait();
}

// The synthesiser with the font in, or null. FluidSynth reads a font's samples in an OpenMP team as wide as the
// machine, whose threads then spin waiting for more work; this thread asks for a team of one (the setting is
// this thread's own), so loading stays on it.
std::unique_ptr<MusicPlayer::Fluid> MusicPlayer::loadFont(const std::string& soundFont) {
  using SetThreads = void (*)(int);
  if (auto setThreads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) setThreads(1);
  auto f = std::make_unique<Fluid>();
  f->settings = new_fluid_settings();
  if (!f->settings) return nullptr;
  fluid_settings_setnum(f->settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(f->settings, "synth.gain", 0.6);
  fluid_settings_setint(f->settings, "synth.polyphony", 96);
  fluid_settings_setint(f->settings, "synth.chorus.active", 0);
  fluid_settings_setint(f->settings, "synth.reverb.active", 1);
  fluid_settings_setint(f->settings, "synth.cpu-cores", 1);       // rendering on the mixer's thread alone
  fluid_settings_setint(f->settings, "synth.threadsafe-api", 0);  // only ever used under the mixer's lock
  f->synth = new_fluid_synth(f->settings);
  if (!f->synth || fluid_synth_sfload(f->synth, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  return f;
}

bool MusicPlayer::load(const std::filesystem::path& soundFont, const std::filesystem::path& tuneDir, std::string& why) {
  if (!startLoading(soundFont, tuneDir, why)) return false;
  loading_.wait();
  if (ready()) return true;
  why = *loadFailure();
  return false;
}

bool MusicPlayer::startLoading(const std::filesystem::path& soundFont, const std::filesystem::path& tuneDir,
                               std::string& why) {
  why.clear();
  if (loading_.valid()) loading_.wait();
  loading_ = {};
  fluid_.reset();
  failure_.clear();
  current_.reset();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(soundFont, ec)) {
    why = "no sound font at " + soundFont.string();
    return false;
  }
  // FluidSynth's own messages would go to the terminal; ours go to the game's log.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  fontPath_ = soundFont.string();
  loading_ = std::async(std::launch::async, &MusicPlayer::loadFont, fontPath_);
  readTunes(tuneDir, why);
  return true;
}

bool MusicPlayer::readTunes(const std::filesystem::path& tuneDir, std::string& why) {
  std::string problems;
  for (size_t i = 0; i < scores_.size(); ++i) {
    const std::string name(tuneName(static_cast<Tune>(i)));
    const auto path = tuneDir / (name + ".tune");
    scores_[i].reset();
    std::ifstream in(path);
    if (!in) {
      problems += (problems.empty() ? "" : "; ") + path.string() + " cannot be read";
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScoreError err;
    scores_[i] = parseScore(text.str(), err);
    if (!scores_[i])
      problems +=
          (problems.empty() ? "" : "; ") + path.string() + ": line " + std::to_string(err.line) + ": " + err.message;
  }
  why = problems;
  return problems.empty();
}

void MusicPlayer::takeLoaded() {
  if (!loading_.valid() || loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  fluid_ = loading_.get();
  if (!fluid_) failure_ = "the sound font " + fontPath_ + " cannot be read";
}

bool MusicPlayer::ready() {
  takeLoaded();
  return fluid_ != nullptr;
}

std::optional<std::string> MusicPlayer::loadFailure() {
  takeLoaded();
  if (failure_.empty()) return std::nullopt;
  std::string why = std::move(failure_);
  failure_.clear();
  current_.reset();  // nothing will play it
  return why;
}

// Releases the notes on all 16 MIDI channels; they fade by their own release instead of being cut
// off.
void MusicPlayer::silenceAll() {
  if (!fluid_) return;
  for (int ch = 0; ch < 16; ++ch) fluid_synth_all_notes_off(fluid_->synth, ch);
}

void MusicPlayer::play(Tune tune, bool loop) {
  silenceAll();
  const auto i = static_cast<size_t>(tune);
  current_.reset();
  takeLoaded();
  if ((!fluid_ && !loading_.valid()) || i >= scores_.size() || !scores_[i] || scores_[i]->events.empty()) return;
  if (fluid_) fluid_synth_system_reset(fluid_->synth);  // a synth just loaded starts clean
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
  takeLoaded();
  if (!fluid_) return false;  // the tune waits at its beginning for the font
  if (!current_ && quiet_ > kRingOut) return false;
  const Score* score = current_ ? &*scores_[static_cast<size_t>(*current_)] : nullptr;
  const double dt = 1.0 / kSampleRate;
  int done = 0;
  while (done < frames) {
    const int n = std::min(kChunk, frames - done);
    if (score) {
      // Events due within this chunk start at its beginning: 6 ms is finer than any of our notes.
      const double until = time_ + n * dt;
      while (next_ < score->events.size() && score->events[next_].time < until) {
        const ScoreEvent& e = score->events[next_++];
        switch (e.kind) {
          case ScoreEvent::Kind::Program: fluid_synth_program_change(fluid_->synth, e.channel, e.key); break;
          case ScoreEvent::Kind::NoteOn: fluid_synth_noteon(fluid_->synth, e.channel, e.key, e.velocity); break;
          case ScoreEvent::Kind::NoteOff: fluid_synth_noteoff(fluid_->synth, e.channel, e.key); break;
        }
      }
      time_ = until;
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
    fluid_synth_write_float(fluid_->synth, n, stereo + 2 * done, 0, 2, stereo + 2 * done, 1, 2);
    done += n;
  }
  return true;
}

}  // namespace wh::frontend::audio
