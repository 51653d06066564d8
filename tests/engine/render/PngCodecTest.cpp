/*
 * Sends small generated images through EncodePng and back through DecodePng or ReadPngText, and
 * compares pixels, size and text with what went in. Since a reader can undo its own writer's
 * mistake, the text tests also look at the raw bytes, partly through a small chunk walker. Fixed
 * byte arrays cover the decoding of other pixel formats, and damaged copies of a good file cover
 * refusal. Bad input in either direction is expected to come back as an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"

namespace engine {
namespace {

// Hand-made PNGs of colour types our own encoder never writes (grey, palette with a
// transparent entry, 16 bits a channel), so the decoder's conversions are exercised.
const std::vector<std::uint8_t> kGray8 = {137,80,78,71,13,10,26,10,0,0,0,13,73,72,68,82,0,0,0,2,0,0,0,1,8,0,0,0,0,209,73,32,86,0,0,0,11,73,68,65,84,120,156,99,96,56,1,0,0,203,0,201,105,200,195,108,0,0,0,0,73,69,78,68,174,66,96,130};
const std::vector<std::uint8_t> kPaletteWithAlpha = {137,80,78,71,13,10,26,10,0,0,0,13,73,72,68,82,0,0,0,2,0,0,0,1,8,3,0,0,0,195,252,143,184,0,0,0,6,80,76,84,69,255,0,0,0,0,255,108,161,253,142,0,0,0,1,116,82,78,83,128,173,94,91,70,0,0,0,11,73,68,65,84,120,156,99,96,96,4,0,0,4,0,2,191,122,63,74,0,0,0,0,73,69,78,68,174,66,96,130};
const std::vector<std::uint8_t> kRgb16 = {137,80,78,71,13,10,26,10,0,0,0,13,73,72,68,82,0,0,0,1,0,0,0,1,16,2,0,0,0,192,231,143,157,0,0,0,15,73,68,65,84,120,156,99,248,255,191,129,129,129,1,0,12,252,2,127,163,119,148,204,0,0,0,0,73,69,78,68,174,66,96,130};

// Gives neighbouring pixels different values, so shifted rows or columns show in a comparison. The
// sum wraps at 256: x 3, y 2 gives 111 + 182 = 293, kept as 37, so the pixel is 37, 218, 3, 6.
// Alpha is y * 3, which makes row 0 fully transparent; its colours must still survive a round
// trip.
PixelImage Checker(int width, int height) {
  PixelImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto v = static_cast<std::uint8_t>((x * 37 + y * 91) & 0xff);
      image.rgba.insert(image.rgba.end(), {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 3)});
    }
  return image;
}

TEST(PngCodecTest, EncodeThenDecodeGivesTheSamePixelsAtEveryLevel) {
  const PixelImage original = Checker(37, 23);
  for (int level : {0, 1, 6, 9}) {
    std::vector<std::uint8_t> bytes = EncodePng(original, {}, level);
    ASSERT_FALSE(bytes.empty()) << level;
    PixelImage decoded = DecodePng(bytes);
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 23);
    EXPECT_EQ(decoded.rgba, original.rgba) << level;
  }
}

TEST(PngCodecTest, TitleAndDescriptionSurviveInUtf8) {
  const PngText text{"Frillora", "ชุดใหม่ 新しい服 for Android"};
  std::vector<std::uint8_t> bytes = EncodePng(Checker(4, 4), text);
  PngText read = ReadPngText(bytes);
  EXPECT_EQ(read.title, text.title);
  EXPECT_EQ(read.description, text.description);
  // ASCII goes into a tEXt chunk that any viewer shows; UTF-8 into iTXt.
  const std::string raw(bytes.begin(), bytes.end());
  // The length 18 is 4 for the type, 5 for the keyword, 1 for the NUL and 8 for the title. Without
  // it the string would end at the NUL and the search would not test the title.
  EXPECT_NE(raw.find(std::string("tEXtTitle\0Frillora", 18)), std::string::npos);
  EXPECT_NE(raw.find("iTXtDescription"), std::string::npos);
  EXPECT_EQ(raw.find("tEXtDescription"), std::string::npos);
  // Empty fields are left out rather than written empty.
  PngText none = ReadPngText(EncodePng(Checker(2, 2), {}));
  EXPECT_TRUE(none.title.empty());
  EXPECT_TRUE(none.description.empty());
}

// TextChunks: the text part of every tEXt and iTXt chunk of a PNG, read from its bytes.
std::vector<std::string> TextChunks(const std::vector<std::uint8_t>& png) {
  std::vector<std::string> texts;
  // Chunks start after the 8-byte signature. Each has 12 bytes around its data: length, type and
  // checksum, 4 bytes apiece.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                               (std::size_t{png[at + 2]} << 8) | png[at + 3];
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    std::string data(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                     png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    if (type == "tEXt") texts.push_back(data.substr(data.find('\0') + 1));
    if (type == "iTXt") {
      // keyword NUL, compression flag and method, language NUL, translated keyword NUL, text.
      std::size_t text = data.find('\0') + 3;
      // For the keyword Title the NUL is at 5, so the step above lands on the language at 8. With
      // language and translated keyword both empty, the two searches move on to 9 and then 10,
      // where the text begins.
      text = data.find('\0', text) + 1;
      text = data.find('\0', text) + 1;
      texts.push_back(data.substr(text));
    }
    at += 12 + length;
  }
  return texts;
}

// Whatever a title or description holds, its chunk holds no control byte: every control
// character becomes a space, and malformed UTF-8 the replacement character.
TEST(PngCodecTest, TextChunksHoldNoControlBytes) {
  // Characters are added one at a time because a plain literal would be cut at its NUL. The 32
  // values below 0x20 plus 0x7f make the 33 spaces expected further down.
  std::string everyControl;
  for (int c = 0; c < 0x20; ++c) everyControl += static_cast<char>(c);
  everyControl += "\x7f";
  struct Case {
    std::string given;
    std::string written;
  };
  // Replacement goes by character, not by byte: CR LF gives two spaces, while U+0085, two bytes in
  // UTF-8, gives one. ESC becomes a space but the [31m after it stays.
  const Case cases[] = {
      {"Frillora\n\x1b[31mred\x1b[0m\x07", "Frillora  [31mred [0m "},
      {"tab\there\r\nnext", "tab here  next"},
      {std::string("cut\0short", 9), "cut short"},
      {"A" + everyControl + "B", "A" + std::string(33, ' ') + "B"},
      {"新しい\u0085服\u009b", "新しい 服 "},           // C1 controls, well-formed UTF-8
      {"bad \xc2 byte \xff", "bad \xef\xbf\xbd byte \xef\xbf\xbd"},  // malformed: U+FFFD
      {"ชุดใหม่ for Android", "ชุดใหม่ for Android"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const std::vector<std::uint8_t> bytes = EncodePng(Checker(2, 2), PngText{c.given, c.given});
    ASSERT_FALSE(bytes.empty());
    const std::vector<std::string> chunks = TextChunks(bytes);
    ASSERT_EQ(chunks.size(), 2u);
    for (const std::string& chunk : chunks) {
      EXPECT_EQ(chunk, c.written);
      // The unsigned type matters: as signed chars, the UTF-8 bytes from 0x80 up would be negative
      // and fail the comparison with 0x20.
      for (unsigned char b : chunk) EXPECT_TRUE(b >= 0x20 && b != 0x7f) << static_cast<int>(b);
    }
    const PngText read = ReadPngText(bytes);
    EXPECT_EQ(read.title, c.written);
    EXPECT_EQ(read.description, c.written);
  }
}

// Straight means that colour is not multiplied by alpha: the half transparent palette entry keeps
// red 255, where premultiplied it would be 128. Grey is copied into three channels, and 16-bit
// channels come down to 8.
TEST(PngCodecTest, OtherColourTypesBecomeStraightRgba) {
  PixelImage gray = DecodePng(kGray8);
  ASSERT_EQ(gray.width, 2);
  EXPECT_EQ(gray.rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
  PixelImage palette = DecodePng(kPaletteWithAlpha);
  ASSERT_EQ(palette.width, 2);
  EXPECT_EQ(palette.rgba, (std::vector<std::uint8_t>{255, 0, 0, 128, 0, 0, 255, 255}));
  PixelImage deep = DecodePng(kRgb16);
  ASSERT_EQ(deep.width, 1);
  EXPECT_EQ(deep.rgba, (std::vector<std::uint8_t>{255, 128, 0, 255}));
}

TEST(PngCodecTest, MalformedInputGivesAnEmptyImageNotACrash) {
  const std::vector<std::uint8_t> good = EncodePng(Checker(16, 16));
  ASSERT_FALSE(good.empty());
  std::vector<std::vector<std::uint8_t>> cases;
  cases.push_back({});                                                    // nothing
  cases.push_back({'h', 'e', 'l', 'l', 'o'});                             // not a PNG
  cases.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 8));   // signature only
  cases.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 40));  // cut inside the data
  cases.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 20));    // cut before the end
  std::vector<std::uint8_t> corrupt = good;
  corrupt[corrupt.size() / 2] ^= 0xff;                                    // damaged compressed data
  cases.push_back(corrupt);
  std::vector<std::uint8_t> huge = good;                                  // header claims 1,000,000 px wide
  // The width is at offset 16, after the signature (8), the chunk length (4) and its type (4),
  // high byte first: 0x000f4240 is 1,000,000.
  huge[16] = 0x00, huge[17] = 0x0f, huge[18] = 0x42, huge[19] = 0x40;
  cases.push_back(huge);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    PixelImage image = DecodePng(cases[i]);
    EXPECT_TRUE(image.Empty()) << "case " << i;
    EXPECT_TRUE(image.rgba.empty()) << "case " << i;
  }
}

// A 4 x 4 image needs 4 * 4 * 4 = 64 bytes of RGBA, so one with 10 must be refused.
TEST(PngCodecTest, EncodingRefusesImagesWhosePixelsDoNotMatchTheirSize) {
  EXPECT_TRUE(EncodePng(PixelImage{}).empty());
  PixelImage short_{4, 4, std::vector<std::uint8_t>(10, 0)};
  EXPECT_TRUE(EncodePng(short_).empty());
}

}  // namespace
}  // namespace engine
