/*
 * Checks that two components turn stored Arabic text into the form the renderer draws: letters in
 * their joined shapes, in visual order, with vowel marks and digits handled by each component's
 * options. Each test puts the text in place, runs one frame so that the component rewrites it, and
 * compares the result character by character. The two components have different defaults for
 * marks, so the same source text gives different results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"
#include "game/localization/FixArabic3DText.h"
#include "game/localization/SetArabicText.h"
#include "packages/localization/ArabicShaper.h"

using namespace wh;

namespace {

// "محمد" with damma, fatha, shadda and fatha, then a number.
const std::string kText = "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F 3";

}  // namespace

TEST(ArabicTextTest, SetArabicTextShowsItsTextShapedWithoutMarks) {
  Engine engine;
  Object& o = engine.createObject("Title");
  Text& t = o.addComponent<Text>();
  auto& s = o.addComponent<SetArabicText>();
  s.text = kText;
  EXPECT_FALSE(s.ShowTashkeel);
  EXPECT_TRUE(s.UseHinduNumbers);
  engine.step(0.02);
  // Visual order puts the number first and the letters last to first. The digit 3 has become its
  // Eastern form, and the marks are gone because ShowTashkeel is false.
  EXPECT_EQ(t.text, "\u0663 \uFEAA\uFEE4\uFEA4\uFEE3");
  EXPECT_EQ(t.text, ArabicShaper::shape(kText));
}

TEST(ArabicTextTest, FixArabic3DTextShapesTheMeshWithItsOptionsAndLogsIt) {
  Engine engine;
  struct Case {
    bool tashkeel, hindi;
    const char* want;
  } cases[] = {
      {true, true, "\u0663 \uFEAA\u0651\u064E\uFEE4\u064E\uFEA4\u064F\uFEE3"},  // the defaults
      {false, false, "3 \uFEAA\uFEE4\uFEA4\uFEE3"},
  };
  for (const auto& c : cases) {
    Object& o = engine.createObject("Sign");
    TextMesh& mesh = o.addComponent<TextMesh>();
    mesh.text = kText;
    auto& fix = o.addComponent<FixArabic3DText>();
    // The options are written just for the row that differs from the defaults, so the first row
    // also proves the defaults themselves.
    if (!c.tashkeel || !c.hindi) {
      fix.showTashkeel = c.tashkeel;
      fix.useHinduNumbers = c.hindi;
    } else {
      EXPECT_TRUE(fix.showTashkeel && fix.useHinduNumbers);
    }
    engine.step(0.02);
    EXPECT_EQ(mesh.text, c.want);
    EXPECT_TRUE(engine.log().contains(c.want));
  }
}

TEST(ArabicTextTest, MissingTextComponentIsReportedAndPlayGoesOn) {
  Engine engine;
  engine.createObject("Bare").addComponent<SetArabicText>().text = kText;
  engine.createObject("Bare3D").addComponent<FixArabic3DText>();
  engine.step(0.02);
  EXPECT_TRUE(engine.log().containsPart("no Text on Bare"));
  EXPECT_TRUE(engine.log().containsPart("no TextMesh on Bare3D"));
  // A further frame must pass without an error, although both components still have nothing to
  // write to.
  engine.step(0.02);
}
