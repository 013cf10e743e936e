#pragma once
// Music as note data: a small text format for our own tunes (assets/music/*.tune), read into timed MIDI events.
//
//   # comment                      (a word starting with '#' comments out the rest of the line)
//   tempo 100                      beats (quarter notes) per minute
//   track 0 program 25 velocity 90 a part on MIDI channel 0 with General-MIDI program 25 (0-based)
//   G3:q B3:e D4:e | C4+E4+G4:h    notes: name, octave, ':' and a length; '+' joins a chord; '|' is ignored
//   r:q                            a rest
//   ( C4:e E4:e )x4                a group played four times
//   velocity 70                    loudness of the notes that follow (1..127)
//   36:q                           a note by MIDI number (drums on channel 9)
//
// Lengths: w whole, h half, q quarter, e eighth, s sixteenth, t eighth triplet; a trailing '.' adds half.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh::frontend::audio {

/// One MIDI event at a time in seconds from the tune's start.
struct ScoreEvent {
  enum class Kind : uint8_t { Program, NoteOn, NoteOff } kind = Kind::NoteOn;
  double time = 0;
  uint8_t channel = 0;
  uint8_t key = 0;  ///< note number, or the program for Program events
  uint8_t velocity = 0;
};

/// A parsed tune: its events in time order and its length (the point where it loops).
struct Score {
  std::vector<ScoreEvent> events;
  double seconds = 0;
};

/// A parse failure: the line and what is wrong.
struct ScoreError {
  int line = 0;
  std::string message;
};

/// Reads a tune; on the first bad line, returns nothing and fills `error`.
std::optional<Score> parseScore(const std::string& text, ScoreError& error);

}  // namespace wh::frontend::audio
