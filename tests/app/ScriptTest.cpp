/*
 * Feeds whole script texts to parseScript and checks the variant that comes back, which holds
 * either a list of ScriptCommand or a ScriptError. Each test asserts the held alternative before
 * calling std::get, since std::get throws on the wrong one. Accepted scripts are checked by
 * command count, kind and arguments, rejected ones by line number or by the length of the message.
 */
#include <gtest/gtest.h>

#include "app/lib/Script.h"

using namespace wh;

TEST(ScriptTest, ParsesCommandsAndComments) {
  auto r = parseScript("# start\nwait 2.5\n\nkey escape   # back key\nclick Engine ON/OFF\nnetwork off\nquit\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r));
  const auto& c = std::get<std::vector<ScriptCommand>>(r);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 2.5);
  EXPECT_EQ(c[1].arg, "escape");
  EXPECT_EQ(c[2].arg, "Engine ON/OFF") << "button names may contain spaces";
  // Comment and blank lines give no command but still count as lines: the comment is 1, wait 2,
  // the blank 3, key 4 and click 5.
  EXPECT_EQ(c[2].line, 5);
  EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Quit);
}

TEST(ScriptTest, RejectsBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    int line;
  };
  // clang-format off
  for (const Case& k : {Case{"wait 1\nwait -2\n", 2}, Case{"wait abc", 1}, Case{"wait 1s", 1},
                        Case{"\n\nkey nosuchkey", 3}, Case{"click", 1}, Case{"fly away", 1},
                        Case{"quit now", 1}, Case{"hold gas", 1}, Case{"hold jump 2", 1},
                        Case{"autopilot maybe", 1}, Case{"ads result great", 1}, Case{"network", 1},
                        Case{"wait inf", 1}, Case{"wait nan", 1}, Case{"tap 10", 1}, Case{"tap 801 10", 1},
                        Case{"tap 10 -1", 1}, Case{"tap 1 2 3", 1}, Case{"drag 0 0 10 10", 1},
                        Case{"drag 0 0 10 500 1", 1}, Case{"drag 0 0 10 10 nan", 1}, Case{"wait 86400.5", 1},
                        Case{"hold brake 1e9", 1}, Case{"drag 0 0 1 1 90000", 1}, Case{"sensor maybe", 1},
                        Case{"tilt", 1}, Case{"tilt 1.5", 1}, Case{"tilt nan", 1}, Case{"tilt 0.2 0.3", 1}}) {
    // clang-format on
    auto r = parseScript(k.text);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(r)) << k.text;
    EXPECT_EQ(std::get<ScriptError>(r).line, k.line) << k.text;
  }
}

TEST(ScriptTest, AnOverlongArgumentIsCutInItsMessage) {
  const std::string huge(100000, 'x');
  // The long word stands as a number, as a key name and as the command itself, so three different
  // error paths must each shorten it and still report its full length.
  for (const std::string& text : {"wait " + huge, "key " + huge, huge}) {
    auto r = parseScript(text);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(r));
    const std::string& m = std::get<ScriptError>(r).message;
    EXPECT_LT(m.size(), 300u) << m.substr(0, 300);
    EXPECT_NE(m.find("(100000 characters)"), std::string::npos) << m.substr(0, 300);
  }
}

TEST(ScriptTest, TapsAndDragsTakePointsOfTheReferenceCanvas) {
  auto r = parseScript("tap 400 240.5\ndrag 100 400 100 80 0.75\nwait 86400\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r));
  const auto& c = std::get<std::vector<ScriptCommand>>(r);
  // 86400 is accepted here while 86400.5 is rejected above, so the limit itself is inside the
  // range.
  ASSERT_EQ(c.size(), 3u) << "one day is the longest wait";
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Tap);
  EXPECT_FLOAT_EQ(c[0].x1, 400);
  EXPECT_FLOAT_EQ(c[0].y1, 240.5f);
  EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Drag);
  // Both x values of this drag are 100, so only the y values show that start and end were not
  // swapped.
  EXPECT_FLOAT_EQ(c[1].y1, 400);
  EXPECT_FLOAT_EQ(c[1].y2, 80);
  EXPECT_DOUBLE_EQ(c[1].seconds, 0.75);
}

TEST(ScriptTest, TheDeviceCanBeGivenATiltSensorAndTurned) {
  auto r = parseScript("sensor on\ntilt -0.35\nsensor off\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r));
  const auto& c = std::get<std::vector<ScriptCommand>>(r);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Sensor);
  EXPECT_EQ(c[0].arg, "on");
  EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Tilt);
  // The tilt has no field of its own: it arrives in x1, the field a tap uses for its x.
  EXPECT_FLOAT_EQ(c[1].x1, -0.35f);
  EXPECT_EQ(c[2].arg, "off");
}
