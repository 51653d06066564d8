#include "engine/backend/sdl/SdlFontBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// The texts of a term file ("key<TAB>text" lines, '#' comments).
std::vector<std::string> TermTexts(const std::string& fileName) {
  const std::filesystem::path file = std::filesystem::path(FRILLORA_TEST_FIXTURES) / ".." / ".." / "content" / "terms" / fileName;
  std::ifstream in(file);
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && tab + 1 < line.size()) texts.push_back(line.substr(tab + 1));
  }
  return texts;
}

// Alpha coverage of an image: how many pixels carry ink.
int InkedPixels(const PixelImage& image) {
  int inked = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 0 ? 1 : 0;
  return inked;
}

class SdlFontBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    fonts = SdlFontBackend::Create(&error).release();
    ASSERT_NE(fonts, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }
  static SdlFontBackend* fonts;
};

SdlFontBackend* SdlFontBackendTest::fonts = nullptr;

TEST_F(SdlFontBackendTest, EveryJapaneseAndThaiTermRendersWithoutAMissingGlyph) {
  ASSERT_TRUE(SdlFontBackend::HasShaping());
  for (const char* file : {"Terms_jp.txt", "Terms_th.txt", "Terms_en.txt"}) {
    const std::vector<std::string> texts = TermTexts(file);
    ASSERT_GT(texts.size(), 20u) << file;
    for (const std::string& text : texts) {
      EXPECT_EQ(fonts->MissingGlyphs(text), 0) << file << ": " << text;
      const PixelImage line = fonts->RenderText(text, {32, false});
      EXPECT_GT(InkedPixels(line), 0) << file << ": " << text;
      EXPECT_EQ(fonts->MeasureText(text, {32, false}).x, line.width) << file << ": " << text;
      for (const SdlFontBackend::TextRun& run : fonts->Runs(text)) EXPECT_FALSE(run.fontFile.empty()) << text;
    }
  }
}

TEST_F(SdlFontBackendTest, LinesSplitIntoScriptRunsAndCommonCharactersJoinTheirNeighbours) {
  struct Case {
    const char* text;
    std::vector<TextScript> scripts;
  };
  const Case cases[] = {
      {"Frillora", {TextScript::Latin}},
      {"ราคา 500", {TextScript::Thai}},
      {"「はい」、1000円", {TextScript::Japanese}},
      {"500 ชุด", {TextScript::Thai}},                       // a leading number takes the script after it
      {"Coins: 50 コイン", {TextScript::Latin, TextScript::Japanese}},
      {"ชุด Dress ドレス", {TextScript::Thai, TextScript::Latin, TextScript::Japanese}},
  };
  for (const Case& c : cases) {
    std::vector<TextScript> scripts;
    std::string joined;
    for (const SdlFontBackend::TextRun& run : fonts->Runs(c.text)) {
      if (scripts.empty() || scripts.back() != run.script) scripts.push_back(run.script);
      joined += run.utf8;
    }
    EXPECT_EQ(scripts, c.scripts) << c.text;
    EXPECT_EQ(joined, c.text);  // nothing lost or reordered
  }
  // Each script gets its own font file.
  const std::set<std::string> files = {fonts->FontFileFor(TextScript::Latin), fonts->FontFileFor(TextScript::Japanese),
                                       fonts->FontFileFor(TextScript::Thai)};
  EXPECT_EQ(files.size(), 3u);
}

TEST_F(SdlFontBackendTest, ThaiMarksAreShapedOntoTheirBaseAndTakeNoWidth) {
  // Above and below marks stack on the consonant; shaped with the Thai script they add no
  // advance, while drawing more ink.
  const int base = fonts->MeasureText("ก", {40, false}).x;
  EXPECT_EQ(fonts->MeasureText("กี่", {40, false}).x, base);
  EXPECT_GT(InkedPixels(fonts->RenderText("กี่", {40, false})), InkedPixels(fonts->RenderText("ก", {40, false})));
}

TEST_F(SdlFontBackendTest, OddInputIsDrawnNotDropped) {
  EXPECT_TRUE(fonts->RenderText("", {32, false}).Empty());
  // A malformed byte becomes a replacement character; the rest of the line still draws.
  const std::string broken = std::string("ab") + static_cast<char>(0xC3) + "cd";
  EXPECT_GT(fonts->RenderText(broken, {32, false}).width, fonts->RenderText("abcd", {32, false}).width);
  // Sizes out of range are clamped rather than refused; bold still renders.
  EXPECT_GT(fonts->RenderText("x", {0, false}).height, 0);
  EXPECT_GT(InkedPixels(fonts->RenderText("ตัวหนา 太字 Bold", {32, true})), 0);
  // A character no installed font has is counted.
  EXPECT_EQ(fonts->MissingGlyphs("a\U0010FFFD"), 1);
}

}  // namespace
}  // namespace engine
