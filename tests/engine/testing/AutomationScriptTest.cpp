/*
 * Checks the text format of automation scripts: what each line turns into, and how a bad line is
 * reported. Good scripts are parsed whole and their commands are compared by index, in script
 * order, so inserting a line shifts every index after it. Bad lines go through a parameterised
 * test that sets one of them inside an otherwise valid script and reads the error string. A failed
 * parse gives a false result and fills in the error, so the tests of good scripts assert on the
 * result before they read its commands.
 */
#include <gtest/gtest.h>

#include "engine/testing/AutomationScript.h"

namespace {

using engine::KeyCode;
using engine::ParseAutomationScript;
using Kind = engine::ScriptCommand::Kind;

// The comment and the blank line yield no command but still count as lines, so the first tap is
// command 0 with line number 3, and 24 source lines give 22 commands.
TEST(AutomationScript, ParsesEveryCommand) {
  std::string error;
  auto script = ParseAutomationScript(
      "# splash to title\n"
      "\n"
      "tap /Canvas/Play\n"
      "tap 540 960\n"
      "tap2 /Canvas/Room\n"
      "drag /Canvas/List to 540 200.5\n"
      "type \"  Ami  \"\n"
      "key escape\n"
      "wait 12\n"
      "wait 1.5s\n"
      "timeout 3s\n"
      "waitfor active /Canvas/Title\n"
      "waitfor text /Canvas/Title/Label Frillora Fashion\n"
      "check text /Canvas/Empty \"\"\n"
      "check active /Canvas/A\n"
      "check inactive /Canvas/B\n"
      "check scene Title\n"
      "waitfor scene Title\n"
      "waitfor pictures 2\n"
      "check pictures 0\n"
      "screenshot shots/title.png\n"
      "idle 0.5s\n"
      "stopwatch play to dress-up\n"
      "  quit  \n",
      "t.txt", &error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands;
  // Fatal on purpose: the checks below index up to c[21] and must not run on a shorter list.
  ASSERT_EQ(c.size(), 22u);
  EXPECT_EQ(c[0].kind, Kind::Tap);
  EXPECT_EQ(c[0].target.path, "/Canvas/Play");
  EXPECT_EQ(c[0].line, 3);
  // A tap target is either a path or a point. Here the two numbers fill the point and leave the
  // path empty; in c[0] the path is filled.
  EXPECT_EQ(c[1].target.path, "");
  EXPECT_EQ(c[1].target.point, (engine::Vector2{540, 960}));
  EXPECT_EQ(c[2].kind, Kind::Tap2);
  EXPECT_EQ(c[3].kind, Kind::Drag);
  EXPECT_EQ(c[3].to, (engine::Vector2{540, 200.5f}));
  // Quotes keep the blanks at both ends of the typed text. They also allow an empty text, as in
  // c[11], while c[10] shows that words with a blank between them need no quotes.
  EXPECT_EQ(c[4].text, "  Ami  ");
  EXPECT_EQ(c[5].key, KeyCode::Escape);
  // The suffix chooses the kind: "12" waits a number of frames, "1.5s" a number of seconds.
  EXPECT_EQ(c[6].kind, Kind::WaitFrames);
  EXPECT_EQ(c[6].frames, 12);
  EXPECT_EQ(c[7].kind, Kind::WaitSeconds);
  EXPECT_DOUBLE_EQ(c[7].seconds, 1.5);
  EXPECT_EQ(c[8].kind, Kind::Timeout);
  EXPECT_EQ(c[9].kind, Kind::WaitForActive);
  EXPECT_EQ(c[10].kind, Kind::WaitForText);
  EXPECT_EQ(c[10].text, "Frillora Fashion");
  EXPECT_EQ(c[11].kind, Kind::CheckText);
  EXPECT_EQ(c[11].text, "");
  EXPECT_EQ(c[13].kind, Kind::CheckInactive);
  EXPECT_EQ(c[14].text, "Title");
  EXPECT_EQ(c[15].kind, Kind::WaitForScene);
  EXPECT_EQ(c[15].text, "Title");
  EXPECT_EQ(c[16].kind, Kind::WaitForPictures);
  // The picture commands keep their count in the same field as the frames of a wait.
  EXPECT_EQ(c[16].frames, 2);
  EXPECT_EQ(c[17].kind, Kind::CheckPictures);
  EXPECT_EQ(c[17].frames, 0);
  EXPECT_EQ(c[18].text, "shots/title.png");
  EXPECT_EQ(c[19].kind, Kind::Idle);
  EXPECT_DOUBLE_EQ(c[19].seconds, 0.5);
  EXPECT_EQ(c[20].kind, Kind::Stopwatch);
  EXPECT_EQ(c[20].text, "play to dress-up");
  EXPECT_EQ(c[21].kind, Kind::Quit);
}

// One bad script line and a fragment its error must contain. The fragment is kept short so that
// the rest of the message can be reworded.
struct BadLine {
  const char* line;
  const char* reasonPart;
};

class AutomationScriptErrors : public ::testing::TestWithParam<BadLine> {};

// The bad line stands second, between two valid ones, so the reported number must be 2: neither
// the first line nor the last would pass.
TEST_P(AutomationScriptErrors, NamesTheLineAndTheReason) {
  std::string error;
  std::string text = std::string("wait 1\n") + GetParam().line + "\nquit\n";
  EXPECT_FALSE(ParseAutomationScript(text, "s.txt", &error));
  // rfind with position 0 can match just at the start, so this is a prefix test for file name and
  // line number.
  EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().reasonPart), std::string::npos) << error;
}

// Many rows sit one step away from a valid line: "wait 2.5" lacks the "s" that would allow a
// fraction, "timeout 4" lacks its unit, "tap Canvas/A" lacks the leading slash and is taken for
// coordinates, and "waitfor inactive" is refused although "check inactive" parses.
INSTANTIATE_TEST_SUITE_P(Lines, AutomationScriptErrors,
                         ::testing::Values(BadLine{"jump /A", "unknown command"}, BadLine{"tap", "expects"},
                                           BadLine{"tap 10", "two numbers"}, BadLine{"tap Canvas/A", "two numbers"},
                                           BadLine{"tap /A extra", "unexpected"}, BadLine{"drag /A 5 5", "'to X Y'"},
                                           BadLine{"drag /A to /B", "coordinates"}, BadLine{"key Space", "unknown key"},
                                           BadLine{"wait -1", "frames"}, BadLine{"wait 2.5", "frames"},
                                           BadLine{"wait 1x", "frames"}, BadLine{"timeout 4", "seconds"}, BadLine{"idle 3", "seconds"},
                                           BadLine{"waitfor inactive /A", "expects"},
                                           BadLine{"check text Title x", "path"}, BadLine{"type", "text"},
                                           BadLine{"screenshot", "file"}, BadLine{"quit now", "unexpected"},
                                           BadLine{"check pictures", "number of pictures"},
                                           BadLine{"waitfor pictures -1", "number of pictures"},
                                           BadLine{"check pictures 1.5", "number of pictures"},
                                           BadLine{"check pictures 2 more", "unexpected"}));

// These commands reuse the general fields: text holds the sprite name or network state, frames the
// number of children, and names the expected order.
TEST(AutomationScript, ParsesTheChecksOfAnObjectsLookAndChildren) {
  std::string error;
  auto script = ParseAutomationScript(
      "check sprite /Canvas/Icon icon_bg\n"
      "check sprite /Canvas/Blank \"\"\n"
      "check color /Canvas/Price #c57bc4\n"
      "check color /Canvas/Dim #FFFFFF73\n"
      "check children /Canvas/List 12\n"
      "check order /Canvas/List dr_03 dr_02  dr_01\n"
      "network Offline\n"
      "network online\n",
      "t.txt", &error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands;
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[6].kind, Kind::Network);
  // The script says "Offline"; the state is stored in lower case, so code that reads it can
  // compare with one spelling.
  EXPECT_EQ(c[6].text, "offline");
  EXPECT_EQ(c[7].text, "online");
  EXPECT_EQ(c[0].kind, Kind::CheckSprite);
  EXPECT_EQ(c[0].target.path, "/Canvas/Icon");
  EXPECT_EQ(c[0].text, "icon_bg");
  EXPECT_EQ(c[1].text, "");
  EXPECT_EQ(c[2].kind, Kind::CheckColor);
  // Each pair of hex digits is one channel divided by 255. Six digits leave alpha at 1, while the
  // fourth pair of #FFFFFF73 gives 0x73 / 255, about 0.45.
  EXPECT_FLOAT_EQ(c[2].color.r, 0xC5 / 255.0f);
  EXPECT_FLOAT_EQ(c[2].color.b, 0xC4 / 255.0f);
  EXPECT_FLOAT_EQ(c[2].color.a, 1.0f);
  EXPECT_FLOAT_EQ(c[3].color.a, 0x73 / 255.0f);
  EXPECT_EQ(c[4].kind, Kind::CheckChildren);
  EXPECT_EQ(c[4].frames, 12);
  EXPECT_EQ(c[5].kind, Kind::CheckOrder);
  // The script has two blanks before dr_01; a run of blanks must not produce an empty name.
  EXPECT_EQ(c[5].names, (std::vector<std::string>{"dr_03", "dr_02", "dr_01"}));
}

// A second set for the same suite needs its own prefix, as gtest requires distinct instantiation
// names. The colour rows cover a wrong digit count (#12345) and a right count with a digit that is
// not hex (#1234567G).
INSTANTIATE_TEST_SUITE_P(ObjectChecks, AutomationScriptErrors,
                         ::testing::Values(BadLine{"check sprite /A", "sprite name"},
                                           BadLine{"check sprite A b", "path"},
                                           BadLine{"check color /A", "#RRGGBB"}, BadLine{"check color /A red", "#RRGGBB"},
                                           BadLine{"check color /A #12345", "#RRGGBB"},
                                           BadLine{"check color /A #1234567G", "#RRGGBB"},
                                           BadLine{"check color /A #123456 x", "unexpected"},
                                           BadLine{"check children /A", "number of children"},
                                           BadLine{"check children /A -2", "number of children"},
                                           BadLine{"check children /A 2 3", "unexpected"},
                                           BadLine{"check order /A", "children's names"},
                                           BadLine{"waitfor sprite /A x", "expects"},
                                           BadLine{"network", "'online' or 'offline'"},
                                           BadLine{"network down", "'online' or 'offline'"},
                                           BadLine{"network online now", "unexpected"}));

// Relies on no-such-dir not existing under the working directory of the test run.
TEST(AutomationScript, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(engine::LoadAutomationScript("no-such-dir/none.txt", &error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
}

}  // namespace
