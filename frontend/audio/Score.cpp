/*
 * Reads a tune in three steps: the text becomes words tagged with their line numbers, a recursive
 * parser walks them with one shared cursor, and the events it gathers are sorted by time. The
 * cursor, the current beat, channel and velocity are parser state, so a repeated group simply
 * moves the cursor back and parses the same words again while the beat runs on. The first failure
 * records its line and message, and the whole score is dropped.
 */
#include "frontend/audio/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace wh::frontend::audio {

namespace {

struct Token {
  std::string text;
  int line;
};

// Splits on whitespace only, so '(' and ')x4' must stand apart from the notes around them. Line
// numbers start at 1.
std::vector<Token> tokenize(const std::string& text) {
  std::vector<Token> out;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (w[0] == '#') break;  // a comment runs to the end of the line; F#4 is a note
      out.push_back({w, n});
    }
  }
  return out;
}

// The whole string must be a number that fits an int: from_chars reports empty or overflowing
// input, and the end check rejects trailing text such as "4x". A minus sign is accepted, a plus
// sign is not.
std::optional<int> number(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "C#4" -> 61, "Bb2" -> 46, "36" -> 36.
std::optional<int> keyOf(std::string_view s) {
  if (s.empty()) return std::nullopt;
  if (std::isdigit(static_cast<unsigned char>(s[0]))) {
    auto v = number(s);
    return v && *v >= 0 && *v <= 127 ? v : std::nullopt;
  }
  // Semitones above C, indexed from A. Octave -1 starts at key 0, so G9 is 7 + 12 * 10 = 127, the
  // highest key; G#9 gives 128 and is rejected.
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int key = kSteps[letter - 'A'];
  size_t i = 1;
  // Accidentals add up, and one may cross the octave: Cb4 is 0 - 1 + 60 = 59, the same key as B3.
  for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i) key += s[i] == '#' ? 1 : -1;
  auto octave = number(s.substr(i));
  if (!octave || *octave < -1 || *octave > 9) return std::nullopt;
  const int midi = key + 12 * (*octave + 1);
  return midi >= 0 && midi <= 127 ? std::optional<int>(midi) : std::nullopt;
}

std::optional<double> beatsOf(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double b = 0;
  switch (s[0]) {
    case 'w': b = 4; break;
    case 'h': b = 2; break;
    case 'q': b = 1; break;
    case 'e': b = 0.5; break;
    case 's': b = 0.25; break;
    case 't': b = 1.0 / 3; break;
    default: return std::nullopt;
  }
  // Each dot multiplies the length so far by 1.5: "h." is 3 beats and "h.." is 4.5.
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] != '.') return std::nullopt;
    b *= 1.5;
  }
  return b;
}

class Parser {
 public:
  Parser(std::vector<Token> tokens, ScoreError& error) : t_(std::move(tokens)), error_(error) {}

  std::optional<Score> run() {
    // Header: the tempo.
    while (i_ < t_.size() && t_[i_].text != "track") {
      if (t_[i_].text != "tempo") return fail("expected 'tempo' or 'track', found '" + t_[i_].text + "'");
      auto v = intAfter("tempo");
      if (!v || *v < 20 || *v > 300) return fail("tempo must be a whole number of beats per minute, 20 to 300", true);
      // Tempo 100 gives 0.6 s per beat. It is read only ahead of the first track, so one value
      // holds for the whole tune; if it is given twice there, the last wins.
      secondsPerBeat_ = 60.0 / *v;
    }
    if (i_ >= t_.size()) return fail("no track");
    while (i_ < t_.size()) {
      if (!track()) return std::nullopt;
    }
    // Tracks are appended one after another, each starting again at time 0, so sorting is what
    // interleaves them. Being stable, it keeps the written order for events equal in time and
    // kind.
    std::stable_sort(score_.events.begin(), score_.events.end(), [](const ScoreEvent& a, const ScoreEvent& b) {
      if (a.time != b.time) return a.time < b.time;
      return a.kind < b.kind;  // programs first, then note-ons, then note-offs
    });
    return std::move(score_);
  }

 private:
  // Fails at the current token, or at the number just read when `last` is set.
  std::nullopt_t fail(const std::string& why, bool last = false) {
    // Past the last word, the line of the last word is reported, or 0 for empty text. Callers that
    // return bool write `fail(...), false` to discard the nullopt.
    const size_t at = last && i_ > 0 ? i_ - 1 : i_;
    error_.line = at < t_.size() ? t_[at].line : (t_.empty() ? 0 : t_.back().line);
    error_.message = why;
    return std::nullopt;
  }

  // Expects the cursor on the keyword and leaves it past the number, even one that didn't parse. A
  // caller that then finds the value out of range passes `last` to fail, to point back at it.
  std::optional<int> intAfter(const std::string& word) {
    ++i_;
    if (i_ >= t_.size()) {
      fail("'" + word + "' needs a number");
      return std::nullopt;
    }
    auto v = number(t_[i_].text);
    if (!v) fail("'" + word + "' needs a number, found '" + t_[i_].text + "'");
    ++i_;
    return v;
  }

  bool track() {
    // track CHANNEL program P [velocity V]
    auto channel = intAfter("track");
    if (!channel || *channel < 0 || *channel > 15) return fail("a track's channel is 0 to 15", true), false;
    if (i_ >= t_.size() || t_[i_].text != "program") return fail("'track N' is followed by 'program P'"), false;
    auto program = intAfter("program");
    if (!program || *program < 0 || *program > 127) return fail("a program is 0 to 127", true), false;
    channel_ = static_cast<uint8_t>(*channel);
    velocity_ = 90;
    beat_ = 0;
    score_.events.push_back({ScoreEvent::Kind::Program, 0, channel_, static_cast<uint8_t>(*program), 0});
    if (!sequence(false)) return false;
    // The longest track sets the tune's length. Rests count too, since they advance the beat.
    score_.seconds = std::max(score_.seconds, beat_ * secondsPerBeat_);
    return true;
  }

  // Notes up to the next track (or, inside a group, up to its ')xN').
  bool sequence(bool inGroup) {
    while (i_ < t_.size()) {
      const std::string& w = t_[i_].text;
      if (w == "track") return inGroup ? (fail("a group '(' is not closed"), false) : true;
      if (w == "|") {
        ++i_;
      } else if (w == "velocity") {
        auto v = intAfter("velocity");
        if (!v || *v < 1 || *v > 127) return fail("a velocity is 1 to 127", true), false;
        velocity_ = static_cast<uint8_t>(*v);
      } else if (w == "(") {
        // The first pass both checks the group and plays it once; its count is only known on
        // reaching ')xN'. The remaining N - 1 passes start again from `start`, so a one-beat group
        // with x4 moves the beat on by 4. Inner groups are repeated afresh in each pass, and a
        // velocity set inside carries into the next.
        const size_t start = ++i_;
        if (!sequence(true)) return false;
        // Inside a group, sequence succeeds only with the cursor on a ')x' word, so this index is
        // valid and two characters can be skipped.
        auto times = number(std::string_view(t_[i_].text).substr(2));
        if (!times || *times < 1 || *times > 64) return fail("a group ends with ')xN', N from 1 to 64"), false;
        const size_t after = ++i_;
        for (int k = 1; k < *times; ++k) {
          i_ = start;
          if (!sequence(true)) return false;
        }
        i_ = after;
      } else if (w.rfind(")x", 0) == 0) {
        if (inGroup) return true;
        return fail("')' without '('"), false;
      } else if (!note(w)) {
        return false;
      }
    }
    return inGroup ? (fail("a group '(' is not closed"), false) : true;
  }

  bool note(const std::string& w) {
    const auto colon = w.find(':');
    if (colon == std::string::npos)
      return fail("'" + w + "' is not a note (like C4:q), a rest (r:q) or a keyword"), false;
    auto beats = beatsOf(std::string_view(w).substr(colon + 1));
    if (!beats) return fail("'" + w + "' has no length (w, h, q, e, s or t, with optional dots)"), false;
    const std::string_view keys = std::string_view(w).substr(0, colon);
    const double on = beat_ * secondsPerBeat_;
    // At 0.6 s per beat, a quarter note from 0 ends at 0.57 while the next starts at 0.6.
    const double off = (beat_ + *beats * 0.95) * secondsPerBeat_;  // a hair of air before the next note
    beat_ += *beats;
    ++i_;
    if (keys == "r") return true;
    size_t from = 0;
    // `<=` lets an empty last piece reach keyOf and fail, so "C4+:q" and ":q" are errors. For
    // "C4+E4", `from` goes 0, 3, 6 and the loop ends.
    while (from <= keys.size()) {
      const size_t plus = std::min(keys.find('+', from), keys.size());
      auto key = keyOf(keys.substr(from, plus - from));
      // The cursor has already moved past this word; stepping back makes the error name its line.
      if (!key)
        return --i_, fail("'" + w + "': '" + std::string(keys.substr(from, plus - from)) + "' is not a note"), false;
      const auto k = static_cast<uint8_t>(*key);
      score_.events.push_back({ScoreEvent::Kind::NoteOn, on, channel_, k, velocity_});
      score_.events.push_back({ScoreEvent::Kind::NoteOff, off, channel_, k, 0});
      from = plus + 1;
    }
    return true;
  }

  std::vector<Token> t_;
  ScoreError& error_;
  size_t i_ = 0;
  Score score_;
  // Without a tempo line a tune plays at 120 beats per minute.
  double secondsPerBeat_ = 0.5;
  double beat_ = 0;
  uint8_t channel_ = 0, velocity_ = 90;
};

}  // namespace

std::optional<Score> parseScore(const std::string& text, ScoreError& error) {
  error = {};
  return Parser(tokenize(text), error).run();
}

}  // namespace wh::frontend::audio
