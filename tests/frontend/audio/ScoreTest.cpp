/*
 * Tests the reader of the text format that the tunes are written in. parseScore returns a score
 * with timed events and a length in seconds, or nothing, and then the error holds a line and a
 * message. The tests read the tunes in the assets, pin the exact timing of a small score and feed
 * in broken texts.
 */
#include "frontend/audio/Score.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontend/audio/ClipTable.h"

using namespace wh::frontend::audio;

namespace {

TEST(ScoreTest, TheGamesTunesReadAndEveryNoteEnds) {
  // Relies on the Tune values running from 0 to Count. The file name comes from tuneName, so a
  // tune added without its .tune file fails here.
  for (int i = 0; i < static_cast<int>(Tune::Count); ++i) {
    const std::string name(tuneName(static_cast<Tune>(i)));
    std::ifstream in(std::string(WILDHAUL_ASSETS_DIR) + "/music/" + name + ".tune");
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    ScoreError err;
    const auto score = parseScore(text.str(), err);
    ASSERT_TRUE(score) << name << ": line " << err.line << ": " << err.message;
    EXPECT_GT(score->seconds, 3.0) << name;
    int on = 0, off = 0;
    for (const ScoreEvent& e : score->events) {
      on += e.kind == ScoreEvent::Kind::NoteOn;
      off += e.kind == ScoreEvent::Kind::NoteOff;
      EXPECT_LE(e.time, score->seconds) << name;
    }
    EXPECT_GT(on, 10) << name;
    // A note switched on but never off would go on sounding, so the counts must match.
    EXPECT_EQ(on, off) << name;
  }
}

TEST(ScoreTest, LengthsChordsGroupsAndTempo) {
  ScoreError err;
  // The dotted quarter lasts 0.75 s and the bar line takes no time. The chord of two eighths'
  // worth of repeats starts at 0.75 and 1.0, the half rest runs from 1.25 to 2.25, and 60 is C4
  // given as a key number.
  const auto s = parseScore("tempo 120\ntrack 2 program 5 velocity 70\nC4:q. | ( D4+F#4:e )x2 r:h 60:w\n", err);
  ASSERT_TRUE(s) << err.message;
  // At 120 beats a minute a beat is 0.5 s: 1.5 + 0.5 + 0.5 + 2 + 4 beats = 8.5 beats.
  EXPECT_DOUBLE_EQ(s->seconds, 4.25);
  std::vector<std::pair<double, int>> ons;
  for (const ScoreEvent& e : s->events)
    if (e.kind == ScoreEvent::Kind::NoteOn) ons.push_back({e.time, e.key});
  const std::vector<std::pair<double, int>> want{{0, 60}, {0.75, 62}, {0.75, 66}, {1.0, 62}, {1.0, 66}, {2.25, 60}};
  EXPECT_EQ(ons, want);
  // The instrument must be chosen before the first note sounds.
  EXPECT_EQ(s->events.front().kind, ScoreEvent::Kind::Program);
  EXPECT_EQ(s->events.front().key, 5);
  EXPECT_EQ(s->events.front().channel, 2);
}

TEST(ScoreTest, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  // Lines count from 1; 0 is for a mistake that belongs to no line, such as an empty text. The
  // last field need only appear somewhere in the message.
  const Case cases[] = {
      {"", 0, "no track"},
      {"tempo 0\ntrack 0 program 1\nC4:q", 1, "tempo"},
      {"tempo 100\ntrack 0 program 1\nC4:q\nH4:q", 4, "not a note"},
      {"tempo 100\ntrack 0 program 1\nC4:x", 3, "no length"},
      {"tempo 100\ntrack 0 program 200\nC4:q", 2, "program"},
      {"tempo 100\ntrack 0 program 1\n( C4:q\n", 3, "not closed"},
      {"tempo 100\ntrack 0 program 1\nC4:q )x2", 3, "without"},
      {"tempo 100\ntrack 0 program 1\nvelocity 0 C4:q", 3, "velocity"},
      {"tempo 100\ntrack 16 program 1\nC4:q", 2, "channel"},
  };
  for (const Case& c : cases) {
    ScoreError err;
    EXPECT_FALSE(parseScore(c.text, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text << " -> " << err.message;
    EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << " -> " << err.message;
  }
}

}  // namespace
