// A level started with --level is played as the same level entered through the menus: in the saved language, its
// labels shaped for it.
#include <gtest/gtest.h>

#include "tests/support/Run.h"

using namespace wh::test;

namespace {

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LevelOption, TheLevelPlaysInTheSavedLanguage) {
  struct Case {
    int language;
    const char* name;
  };
  for (const Case c : {Case{4, "German"}, Case{3, "Arabic"}, Case{0, "English"}}) {
    SCOPED_TRACE(c.name);
    TempDir d;
    auto r = runGame("--headless --data-dir " + d.str() + " --max-seconds 0.1");  // a save to change
    ASSERT_EQ(r.status, 0) << r.output;
    setStoredInt(d.path / "settings.db", "Language", c.language);
    const size_t before = readFile(d.path / "wildhaul.log").size();
    r = runGame("--headless --data-dir " + d.str() + " --level 8 --max-seconds 3");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string log = readFile(d.path / "wildhaul.log").substr(before);
    EXPECT_EQ(count(log, "wildhaul: texts in "), 1u);
    EXPECT_EQ(count(log, std::string("wildhaul: texts in ") + c.name + "\n"), 1u) << log;
    // The HUD's labels are made in it: Arabic ones are shaped as they are set.
    EXPECT_EQ(count(log, "Arabic fixer, Called") > 0, c.language == 3);
  }
}

}  // namespace
