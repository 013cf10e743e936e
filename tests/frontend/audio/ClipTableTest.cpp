/*
 * Checks how clip names turn into sounds and whether the effects can be heard. One test scans the
 * C++ sources under content and game for makeClip calls and passes each name it finds to
 * soundForClip, so a new clip that maps to silence fails here. Another pins chosen names to an
 * exact kind, effect or tune, and variant. The last renders the effects in memory and measures
 * their samples.
 */
#include "frontend/audio/ClipTable.h"
#include "frontend/audio/Dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace wh::frontend::audio;

namespace {

// Every clip name the game's sources make: makeClip("name", ...) and makeClip("prefix_" + n, ...).
std::set<std::string> clipNamesInSources() {
  namespace fs = std::filesystem;
  // The source directories are looked up beside the assets directory. The macro must not end in a
  // slash: parent_path would then strip only the slash and the scan would look inside the assets.
  const fs::path root = fs::path(WILDHAUL_ASSETS_DIR).parent_path();
  // Takes the first string literal after the bracket, also when it stands on the next line. A name
  // passed in a variable is not matched, so it goes unchecked.
  const std::regex call(R"(makeClip\(\s*"([^"]+)\")");
  std::set<std::string> names;
  // The iterator throws if a directory is missing, so a moved source tree fails the test instead
  // of shrinking the scan.
  for (const char* dir : {"content", "game"})
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The regex iterator keeps iterators into this string, so it must be a named variable that
      // outlives the loop.
      const std::string s = text.str();
      for (std::sregex_iterator m(s.begin(), s.end(), call), end; m != end; ++m) {
        std::string name = (*m)[1];
        // "radio_chatter_" becomes "radio_chatter_1". The pattern asks for at least one character,
        // so back() has one to read.
        if (name.back() == '_') name += "1";  // a name built from a prefix and a number
        names.insert(name);
      }
    }
  return names;
}

TEST(ClipTableTest, EveryClipTheGameMakesHasASound) {
  const auto names = clipNamesInSources();
  // An empty set would let the loop below pass without checking anything.
  ASSERT_GE(names.size(), 15u) << "the scan found the game's clips";
  for (const std::string& n : names) EXPECT_NE(soundForClip(n).kind, ClipSound::Kind::Silent) << n;
  // Table entries are checked too, since the scan does not reach one that no source uses.
  for (const ClipEntry& e : clipTable()) EXPECT_NE(e.sound.kind, ClipSound::Kind::Silent) << e.name;
}

TEST(ClipTableTest, NamesMapToTheirSounds) {
  struct Case {
    const char* name;
    ClipSound::Kind kind;
    Effect effect;
    Tune tune;
    uint32_t variant;
  };
  using K = ClipSound::Kind;
  // Fields that do not apply to a kind hold fillers: Effect::Click for music, Tune::Menu for
  // effects. The loop compares effect and tune only where the kind uses them, but the variant in
  // each row.
  const Case cases[] = {
      {"horn_low", K::Effect, Effect::HornLow, Tune::Menu, 0},
      {"horn_double", K::Effect, Effect::HornDouble, Tune::Menu, 0},
      {"button_click", K::Effect, Effect::Click, Tune::Menu, 0},
      {"radio_chatter_4", K::Effect, Effect::RadioChatter, Tune::Menu, 4},
      {"instructions_level_12", K::Effect, Effect::Announcement, Tune::Menu, 12},
      {"menu_music", K::Music, Effect::Click, Tune::Menu, 0},
      {"background_music", K::Music, Effect::Click, Tune::Level, 0},
      {"level_win", K::Music, Effect::Click, Tune::Win, 0},
      {"thunder_2", K::Effect, Effect::Thunder, Tune::Menu, 2},
      // Names a new scene might use: found by the words they carry.
      {"LionRoarLoud", K::Effect, Effect::Roar, Tune::Menu, 0},
      {"zoo_gate_close", K::Effect, Effect::GateClose, Tune::Menu, 0},
      {"cage_gate", K::Effect, Effect::GateOpen, Tune::Menu, 0},
      {"bus_door_open", K::Effect, Effect::BusDoor, Tune::Menu, 0},
      {"truck_door_close", K::Effect, Effect::DoorClose, Tune::Menu, 0},
      {"lightning_strike", K::Effect, Effect::Thunder, Tune::Menu, 0},
      {"wind_loop", K::Silent, Effect::Click, Tune::Menu, 0},
      {"", K::Silent, Effect::Click, Tune::Menu, 0},
  };
  for (const Case& c : cases) {
    const ClipSound s = soundForClip(c.name);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    if (c.kind == K::Effect) {
      EXPECT_EQ(effectName(s.effect), effectName(c.effect)) << c.name;
    }
    if (c.kind == K::Music) {
      EXPECT_EQ(s.tune, c.tune) << c.name;
    }
    EXPECT_EQ(s.variant, c.variant) << c.name;
  }
}

TEST(ClipTableTest, EveryEffectRendersSomethingAudibleAndBounded) {
  // Relies on the Effect values running from 0 to Count without gaps.
  for (int i = 0; i < static_cast<int>(Effect::Count); ++i) {
    const auto e = static_cast<Effect>(i);
    const Pcm p = renderEffect(e, 0.8);
    ASSERT_FALSE(p.empty()) << effectName(e);
    float peak = 0;
    for (float s : p) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << effectName(e);
    EXPECT_LE(peak, 1.0f) << effectName(e);
    // A sound cut off well away from zero jumps to silence, which is heard as a click.
    EXPECT_LT(std::fabs(p.back()), 0.01f) << effectName(e) << " ends without a click";
  }
  EXPECT_EQ(renderEffect(Effect::HornHigh, 1.4).size(), static_cast<size_t>(1.4 * kSampleRate))
      << "a horn lasts as long as its clip";
  // The same effect, length and variant must give identical samples, and another variant different
  // ones.
  EXPECT_EQ(renderEffect(Effect::Thunder, 0, 1), renderEffect(Effect::Thunder, 0, 1));
  EXPECT_NE(renderEffect(Effect::Thunder, 0, 1), renderEffect(Effect::Thunder, 0, 2));
}

}  // namespace
