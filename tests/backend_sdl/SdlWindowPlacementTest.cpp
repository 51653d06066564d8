// Where the first window goes, on the screens players have: a laptop of 768 lines, a full
// HD desktop with a panel, a 4K screen at 192 dpi; and the window the player left, kept
// only while it lies on a display.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/backend/sdl/SdlWindowPlacement.h"

namespace engine {

void PrintTo(const WindowRect& rect, std::ostream* out) { *out << FormatWindowRect(rect); }

namespace {

TEST(SdlWindowPlacement, TheFirstWindowIsTheLargestGameShapeTheDisplayHolds) {
  struct Case {
    const char* name;
    WindowRect usable;
    double density;
    WindowRect expected;
  };
  const Case cases[] = {
      {"1366 x 768 laptop", {0, 0, 1366, 768}, 1.0, {489, 40, 387, 688}},
      {"full HD with a 27-line panel", {0, 27, 1920, 1053}, 1.0, {694, 81, 531, 944}},
      {"4K at 192 dpi", {0, 0, 3840, 2160}, 2.0, {1380, 120, 1080, 1920}},
      {"4K at 192 dpi with a panel", {0, 60, 3840, 2100}, 2.0, {1389, 166, 1062, 1888}},
      {"a second display to the right", {1920, 0, 1280, 1024}, 1.0, {2303, 56, 513, 912}},
      {"unknown density", {0, 0, 1920, 1080}, 0.0, {690, 60, 540, 960}},
      {"a wide but very short area", {0, 0, 3000, 300}, 1.0, {2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const WindowRect placed = FitFirstWindow(c.usable, c.density);
    if (c.expected.w == 0) {
      // Whatever it is, it keeps the game's shape and stays inside.
      EXPECT_EQ(placed.w * 16, placed.h * 9) << c.name;
      EXPECT_LE(placed.h, c.usable.h) << c.name;
      continue;
    }
    EXPECT_EQ(placed, c.expected) << c.name << ": " << FormatWindowRect(placed);
    EXPECT_EQ(placed.w * 16, placed.h * 9) << c.name;
    EXPECT_LE(placed.h, c.usable.h * 0.9) << c.name;
  }
}

TEST(SdlWindowPlacement, TheWindowLeftLastTimeIsKeptOnlyWhileItLiesOnADisplay) {
  const std::vector<WindowRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  EXPECT_EQ(RememberedWindowOn({100, 50, 450, 800}, displays), (WindowRect{100, 50, 450, 800}));
  EXPECT_EQ(RememberedWindowOn({2000, 100, 450, 800}, displays), (WindowRect{2000, 100, 450, 800}));
  EXPECT_EQ(RememberedWindowOn({3500, 100, 450, 800}, displays), std::nullopt) << "its display is gone";
  EXPECT_EQ(RememberedWindowOn({1700, 100, 450, 800}, displays), std::nullopt) << "across two displays";
  EXPECT_EQ(RememberedWindowOn({0, 0, 1080, 1920}, displays), std::nullopt) << "taller than any display now";
  EXPECT_EQ(RememberedWindowOn({0, 0, 0, 800}, displays), std::nullopt);
}

TEST(SdlWindowPlacement, ThePreferenceTextReadsBackAndNothingElseParses) {
  const WindowRect rect{-20, 35, 540, 960};
  EXPECT_EQ(ParseWindowRect(FormatWindowRect(rect)), rect);
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,2,0,960", "1,2,540,-960", "1, 2,540,960",
                          "1,2,540,960x", "99999999999,2,540,960"})
    EXPECT_EQ(ParseWindowRect(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine
