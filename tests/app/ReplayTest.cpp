// Recorded runs played again through the program: the same analytics and the same "Score", frame for frame;
// recordings of another version or damaged ones are refused.
#include <gtest/gtest.h>

#include "engine/TextChecksum.h"

#include "app/lib/Replay.h"
#include "tests/support/Run.h"
#include "tests/support/Unprivileged.h"

using namespace wh::test;

namespace {

// What two runs are compared by: the analytics file as raw text, and two stored settings as the
// strings storedValue returns, so equality is exact, with no tolerance.
struct Outcome {
  std::string analytics, score, cleared;
};

// Reads what a finished run left on disk, so call it after runGame has returned. The analytics
// text covers every run made in that directory, not just the last; a caller that reuses a
// directory has to cut off the older part itself.
Outcome outcomeOf(const TempDir& d) {
  const auto db = d.path / "settings.db";
  return {readFile(d.path / "analytics.jsonl"), storedValue(db, "Score"), storedValue(db, "LevelsCleared")};
}

// Records `args` into `file` from the save in `data`, replays it into a fresh directory and compares.
void recordAndReplay(const TempDir& data, const std::string& args, const std::string& file, const char* what) {
  SCOPED_TRACE(what);
  const size_t earlier = readFile(data.path / "analytics.jsonl").size();  // analytics.jsonl grows run by run
  auto r = runGame("--headless --data-dir " + data.str() + " " + args + " --record " + file);
  // A fatal assertion in a helper returns from the helper only. The calling test goes on to its
  // next line, so later checks there can fail as a consequence of this one.
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(modeOf(file), 0600) << "a recording carries the save it started from";
  Outcome recorded = outcomeOf(data);
  // Drops the events of earlier runs in the same directory. The replay starts with an empty log,
  // so without this the second recording in a shared directory could never match.
  recorded.analytics.erase(0, earlier);
  // Guards the comparison below: two runs that both stopped early, or both stored no score, would
  // otherwise compare equal and prove nothing.
  ASSERT_NE(recorded.analytics.find("Level_Complete_1"), std::string::npos) << recorded.analytics;
  ASSERT_FALSE(recorded.score.empty());

  // A directory of its own, because a replay refuses one that holds a save. It also means the
  // starting save can come only from the recording.
  TempDir again;
  // No level, vehicle, seed or script is passed here; whatever the run needs has to be read from
  // the recording.
  r = runGame("--headless --data-dir " + again.str() + " --replay " + file);
  ASSERT_EQ(r.status, 0) << r.output;
  const Outcome replayed = outcomeOf(again);
  EXPECT_EQ(replayed.analytics, recorded.analytics);  // event names and their game times
  EXPECT_EQ(replayed.score, recorded.score);
  EXPECT_EQ(replayed.cleared, recorded.cleared);
}

TEST(ReplayTest, AReplayPlaysTheDriversRunAgainFromTheSaveItStartedWith) {
  TempDir d;
  recordAndReplay(d, "--level 1 --vehicle 2 --autoplay --max-seconds 120 --seed 5", d.str() + "/first.rec",
                  "a fresh save");
  // The second run starts from a save with a level cleared and a score: the replay must start from it too.
  const std::string before = storedValue(d.path / "settings.db", "Score");
  // The same directory as above, so this run starts from the save the first one left. The other
  // seed makes it a different run.
  recordAndReplay(d, "--level 1 --vehicle 2 --autoplay --max-seconds 120 --seed 9", d.str() + "/second.rec",
                  "a save with a cleared level");
  // Shows the second run really stored a new score. Had it stayed the same, the helper's score
  // comparison could have passed on the old value carried over in the save.
  EXPECT_NE(storedValue(d.path / "settings.db", "Score"), before);
}

TEST(ReplayTest, AReplayPlaysAScriptedRunThroughTheMenusAgain) {
  TempDir d;
  // Menus by clicks, the pedals held, a finger dragged over the screen and a tap, then the driver takes over.
  writeFile(d.path / "run.txt",
            "wait 4.5\nclick PlayButton\nclick Level1\nclick ShowroomPlay\nwait 5.5\nclick ControlButtons\n"
            "wait 0.5\nclick Engine ON/OFF\nwait 1.5\nhold gas 3\nhold left 0.7\ndrag 400 300 420 250 0.4\n"
            "tap 400 200\nkey w\nhold brake 1\nautopilot on\nwait 150\n");
  recordAndReplay(d, "--seed 3 --script " + d.str() + "/run.txt", d.str() + "/run.rec", "a scripted run");
  const std::string rec = readFile(d.path / "run.rec");
  // Inputs are recorded as they reach the game, not as script lines: one hold gives a hold-down
  // and a hold-up, and "drag 400 300 420 250" gives a press at its start, moves, and a release at
  // its end.
  for (const char* input : {" click ShowroomPlay", " hold-down gas", " hold-up gas", " press 400 300", " move ",
                            " release 420 250", " tap 400 200", " key w", " autopilot on"})
    EXPECT_NE(rec.find(input), std::string::npos) << input;
}

TEST(ReplayTest, AReplayPlaysATiltedRunAgain) {
  TempDir d;
  // A device with a tilt sensor: tilt chosen, the device turned by hand for a while, then the driver.
  writeFile(d.path / "tilt.txt",
            "sensor on\nwait 6\nclick ControlTilt\nwait 0.5\nclick Engine ON/OFF\nwait 1.5\ntilt 0.3\nhold gas 3\n"
            "tilt -0.2\nwait 1\nautopilot on\nwait 150\n");
  recordAndReplay(d, "--level 1 --seed 4 --script " + d.str() + "/tilt.txt", d.str() + "/tilt.rec", "a tilted run");
  const std::string rec = readFile(d.path / "tilt.rec");
  // The script's tilt commands are looked for as acceleration entries, the form in which a replay
  // feeds them back.
  for (const char* input : {" sensor on", " acceleration "}) EXPECT_NE(rec.find(input), std::string::npos) << input;
}

TEST(ReplayTest, RecordingsOfAnotherVersionAndDamagedOnesAreRefused) {
  TempDir d;
  wh::Replay other;
  other.gameVersion = "0.0.1-elsewhere";
  other.frames = 10;
  writeFile(d.path / "other.rec", wh::formatReplay(other));

  // The valid recording from which the broken ones below are made, each with a single thing wrong,
  // so that each refusal has one possible cause. Unaltered, it serves the save check at the end.
  wh::Replay ours;
  ours.gameVersion = wh::replayGameVersion();
  ours.start.level = 1;
  ours.frames = 50;
  ours.entries.push_back({0, {.kind = wh::ReplayAction::Kind::FrameTime, .seconds = 0.02}});
  ours.entries.push_back({7, {.kind = wh::ReplayAction::Kind::Key, .arg = "w"}});
  const std::string good = wh::formatReplay(ours);
  std::string flipped = good;
  // The first assignment puts back the same character, so the second search finds the same place
  // and turns "@7" into "@8". The line stays well formed; only the checksum, still that of the old
  // text, gives the change away.
  flipped[flipped.find("@7")] = '@', flipped[flipped.find("@7") + 1] = '8';
  writeFile(d.path / "flipped.rec", flipped);
  writeFile(d.path / "cut.rec", good.substr(0, good.size() - 20));
  writeFile(d.path / "empty.rec", "");
  writeFile(d.path / "script.rec", "wait 1\nquit\n");
  std::string nextFormat = good;
  // The replaced header is 17 characters long, the same as the new one. The checksum is left
  // stale, yet the expected message is about the format, so the format has to be judged before the
  // checksum.
  nextFormat.replace(0, 17, "wildhaul-replay 2");
  writeFile(d.path / "format.rec", nextFormat);
  wh::Replay nowhere = ours;
  nowhere.start.level = 77;  // edited by someone who knew how
  writeFile(d.path / "nowhere.rec", wh::formatReplay(nowhere));
  wh::Replay endless = ours;
  // At 0.02 s a frame this is 20,000,000 s, about 231 days, far over the limit of one day.
  endless.frames = 1000000000;  // with a checksum that matches: edited by someone who knew how
  writeFile(d.path / "endless.rec", wh::formatReplay(endless));

  struct Case {
    const char* file;
    const char* message;
  };
  for (const Case& c : {Case{"other.rec", "recorded by another version of the game (0.0.1-elsewhere"},
                        Case{"flipped.rec", "damaged: the checksum does not match"}, Case{"cut.rec", "damaged"},
                        Case{"empty.rec", "not a wildhaul recording"}, Case{"script.rec", "not a wildhaul recording"},
                        Case{"format.rec", "another format"}, Case{"missing.rec", "cannot be read"},
                        Case{"endless.rec", "more than a day of play"},
                        Case{"nowhere.rec", "nowhere.rec: recorded in: there is no level 77"}}) {
    // A new directory for each case, so the check for events sees this replay alone and no earlier
    // save can cause the refusal.
    TempDir data;
    const auto r = runGame("--headless --data-dir " + data.str() + " --replay " + d.str() + "/" + c.file);
    EXPECT_EQ(r.status, 2) << c.file << ": " << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.file << ": " << r.output;
    const auto events = data.path / "analytics.jsonl";
    EXPECT_TRUE(!std::filesystem::exists(events) || readFile(events).empty()) << c.file << ": nothing was played";
  }

  // A replay never overwrites a player's save.
  TempDir played;
  ASSERT_EQ(runGame("--headless --data-dir " + played.str() + " --level 1 --max-seconds 1").status, 0);
  // This recording is valid, so the save already in the directory is the only reason left to
  // refuse it.
  writeFile(d.path / "good.rec", good);
  const auto r = runGame("--headless --data-dir " + played.str() + " --replay " + d.str() + "/good.rec");
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("holds a save"), std::string::npos) << r.output;
}

TEST(ReplayTest, EveryInputAndStoredValueReadsBackExactly) {
  wh::Replay r;
  r.gameVersion = wh::replayGameVersion();
  r.start = {123456789012345ull, 3, 4, true, false};
  // Values that break careless writing: a negative number, a float with no short decimal form, and
  // quotes, a backslash, line breaks and a non-ASCII letter, some of them in the key itself.
  r.save = {{"Cash", {wh::StoreKind::Int, -7, 0, {}}},
            {"Volume", {wh::StoreKind::Float, 0, 0.1f + 1e-7f, {}}},
            {"Name \"x\"\nnext", {wh::StoreKind::Text, 0, 0, "a b\n\"c\" \\ é"}}};
  using K = wh::ReplayAction::Kind;
  // 479.99997f is the largest float below 480; printed with six significant digits it would read
  // back as 480.
  r.entries = {{0, {.kind = K::FrameTime, .seconds = 0.016666666666666666}},
               {0, {.kind = K::Move, .x = 1.0f / 3.0f, .y = 479.99997f}},
               {2, {.kind = K::Ads, .arg = "result", .arg2 = "Skipped"}},
               {2, {.kind = K::HoldDown, .arg = "gas"}},
               {2, {.kind = K::Wheel, .x = 400.5f, .y = 230, .z = -1.0f / 3.0f}},
               {3, {.kind = K::PadDown, .arg = "rightshoulder"}},
               {3, {.kind = K::PadAxis, .arg = "lefttrigger", .x = 0.30000001f}},
               {3, {.kind = K::PadUp, .arg = "start"}}};
  // Equal to the frame of the last entries, so the parser has to accept input on that boundary.
  r.frames = 3;
  auto back = wh::parseReplay(wh::formatReplay(r));
  // The streamed message is evaluated only on failure, so std::get does not throw when the parse
  // succeeded.
  ASSERT_TRUE(std::holds_alternative<wh::Replay>(back)) << std::get<wh::ReplayError>(back).message;
  const wh::Replay& b = std::get<wh::Replay>(back);
  // Equal text alone is not enough: a value rounded while being written would give the same text
  // twice. The fields are therefore compared with the originals as well.
  EXPECT_EQ(wh::formatReplay(b), wh::formatReplay(r));
  EXPECT_EQ(b.start.seed, r.start.seed);
  ASSERT_EQ(b.save.size(), 3u);
  EXPECT_EQ(b.save[2].first, r.save[2].first);
  EXPECT_EQ(b.save[2].second.s, r.save[2].second.s);
  EXPECT_EQ(b.save[1].second.f, r.save[1].second.f);
  EXPECT_EQ(b.entries[0].action.seconds, r.entries[0].action.seconds);
  EXPECT_EQ(b.entries[1].action.x, r.entries[1].action.x);
  EXPECT_EQ(b.entries[1].action.y, r.entries[1].action.y);
  EXPECT_EQ(b.entries[4].action.z, r.entries[4].action.z);
  EXPECT_EQ(b.entries[6].action.x, r.entries[6].action.x);

  // A pad or wheel line that names nothing the game knows is refused with the line.
  for (const char* line : {"@3 pad-down trigger", "@3 pad-axis leftx 2", "@3 pad-axis stick 0.5", "@3 pad-up",
                           "@3 wheel 400 230", "@3 wheel 400 230 nan"}) {
    wh::Replay bad = r;
    std::string text = wh::formatReplay(bad);
    text = text.substr(0, text.rfind("checksum ")) + line + "\n";
    const auto parsed = wh::parseReplay(text + "checksum " + wh::textChecksum(text) + "\n");
    ASSERT_TRUE(std::holds_alternative<wh::ReplayError>(parsed)) << line;
    EXPECT_NE(std::get<wh::ReplayError>(parsed).message.find("line 20"), std::string::npos)
        << line << ": " << std::get<wh::ReplayError>(parsed).message;
  }
}

}  // namespace
