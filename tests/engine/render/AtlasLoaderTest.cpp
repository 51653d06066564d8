/*
 * Tests the way from an atlas index in JSON to sprites and their page textures. The fixture writes
 * two real PNG pages, and its Load helper stores an index text beside them and runs
 * LoadAtlasFromIndex on it. A good index gives sprites whose sizes are worked out at once, while
 * the pixels of a page are decoded later, on demand or through StartDecodingPages. A bad or absent
 * index gives null and a reason in the error string.
 */
#include <gtest/gtest.h>

#include "engine/render/AtlasLoader.h"
#include "engine/render/Texture.h"
#include "TestImages.h"

namespace engine {
namespace {

using testing::SolidImage;
using testing::TempFolder;
using testing::WriteFile;
using testing::WritePng;

// "in_01" stands before "in_00" so that sorting by name would show, and "in_00" leaves out its
// pivot to get the default.
constexpr const char* kGoodIndex = R"({"format":"frillora-atlas","version":1,"name":"Dress","scale":0.5,
 "pages":["Dress_0.png","Dress_1.png"],
 "sprites":[
  {"name":"in_01","page":0,"x":2,"y":2,"w":10,"h":20,"sourceW":30,"sourceH":40,"offsetX":5,"offsetY":6,"pivotX":0.5,"pivotY":0.25},
  {"name":"in_00","page":1,"x":0,"y":0,"w":1,"h":1,"sourceW":8,"sourceH":8,"offsetX":0,"offsetY":0},
  {"name":"dr_00","page":0,"x":20,"y":0,"w":12,"h":16,"sourceW":12,"sourceH":16,"offsetX":0,"offsetY":0,"pivotX":0,"pivotY":1}
 ]})";

class AtlasLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page is just wide enough: "dr_00" starts at x 20 and is 12 wide, which ends exactly at
    // 32.
    WritePng(folder.Path() / "Dress_0.png", SolidImage(32, 32, 200, 10, 10));
    WritePng(folder.Path() / "Dress_1.png", SolidImage(4, 4, 0, 0, 0, 0));
  }
  // The index goes into the folder of the pages, because page names are looked up beside it. Each
  // call overwrites the last index, and `error` may be null when the reason is not wanted.
  std::shared_ptr<SpriteAtlas> Load(const std::string& index, std::string* error) {
    WriteFile(folder.Path() / "Dress.atlas.json", index);
    return LoadAtlasFromIndex(folder.Path() / "Dress.atlas.json", error);
  }
  TempFolder folder;
};

TEST_F(AtlasLoaderTest, SpritesKeepIndexOrderAndHaveUnitSizesBeforeAnyDecode) {
  std::string error;
  std::shared_ptr<SpriteAtlas> atlas = Load(kGoodIndex, &error);
  ASSERT_NE(atlas, nullptr) << error;
  EXPECT_EQ(atlas->Name(), "Dress");
  ASSERT_EQ(atlas->SpriteCount(), 3u);
  EXPECT_EQ(atlas->GetSprites()[0]->name, "in_01");
  EXPECT_EQ(atlas->GetSprites()[1]->name, "in_00");
  std::shared_ptr<Sprite> inner = atlas->GetSprite("in_01");
  ASSERT_NE(inner, nullptr);
  // scale 0.5: the art is baked at half density, so units are pixels * 2.
  EXPECT_EQ(inner->size, (Vector2{60, 80}));
  // The trimmed part scales in the same way: 10 x 20 pixels become 20 x 40 units and the offset 5,
  // 6 becomes 10, 12. The frame below stays in page pixels.
  EXPECT_EQ(inner->trimSize, (Vector2{20, 40}));
  EXPECT_EQ(inner->trimOffset, (Vector2{10, 12}));
  EXPECT_EQ(inner->pivot, (Vector2{0.5f, 0.25f}));
  EXPECT_EQ(inner->frame, (RectInt{2, 2, 10, 20}));
  EXPECT_FLOAT_EQ(inner->pixelsPerUnit, 0.5f);
  ASSERT_NE(inner->texture, nullptr);
  EXPECT_EQ(inner->texture->Width(), 32);
  // The width is known although nothing is decoded yet. This check has to come before any call to
  // Pixels(), which would decode the page.
  EXPECT_FALSE(inner->texture->IsDecoded());
  // Sprites on one page share its texture; pivot defaults to the centre.
  EXPECT_EQ(atlas->GetSprite("dr_00")->texture, inner->texture);
  EXPECT_NE(atlas->GetSprite("in_00")->texture, inner->texture);
  EXPECT_EQ(atlas->GetSprite("in_00")->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST_F(AtlasLoaderTest, PagesDecodeOnWorkersWhenPrefetched) {
  std::shared_ptr<SpriteAtlas> atlas = Load(kGoodIndex, nullptr);
  ASSERT_NE(atlas, nullptr);
  StartDecodingPages(*atlas);
  // Pixels() gives the finished page whether or not the worker is done, so the test needs no wait
  // of its own.
  const PixelImage& pixels = atlas->GetSprite("in_01")->texture->Pixels();
  ASSERT_EQ(pixels.width, 32);
  EXPECT_EQ(pixels.rgba[0], 200);
  // The second page may or may not be ready by now. Either it is, or asking for its pixels yields
  // them, so the timing of the workers does not matter.
  EXPECT_TRUE(atlas->GetSprite("in_00")->texture->IsDecoded() || !atlas->GetSprite("in_00")->texture->Pixels().Empty());
}

TEST_F(AtlasLoaderTest, MalformedIndexesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string index;
    const char* reason;
  };
  // This sprite is valid for the 32 x 32 page, so a case that uses it fails because of its pages
  // or its head.
  const std::string sprite = R"({"name":"a","page":0,"x":0,"y":0,"w":4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0})";
  // Builds a whole index from its parts. The default head is valid, so a case replaces just the
  // part it wants to break.
  auto with = [&](const std::string& pages, const std::string& sprites, const std::string& head = R"("format":"frillora-atlas","version":1,"scale":1)") {
    return "{" + head + ",\"pages\":" + pages + ",\"sprites\":[" + sprites + "]}";
  };
  // Each reason is a fragment of the expected message. For the frame outside its page, x 30 plus
  // width 4 gives 34, past the page width of 32. The page that is not a PNG names the index file
  // itself, which exists but holds JSON.
  const std::vector<Case> cases = {
      {"not JSON", "{\"format\":", "not a JSON object"},
      {"a list", "[1,2]", "not a JSON object"},
      {"other format", with(R"(["Dress_0.png"])", sprite, R"("format":"texturepacker","version":1)"), "not a frillora-atlas"},
      {"future version", with(R"(["Dress_0.png"])", sprite, R"("format":"frillora-atlas","version":2)"), "version"},
      {"zero scale", with(R"(["Dress_0.png"])", sprite, R"("format":"frillora-atlas","version":1,"scale":0)"), "scale"},
      {"missing page file", with(R"(["Nope.png"])", sprite), "missing or not a PNG"},
      {"page outside the folder", with(R"(["../Dress_0.png"])", sprite), "plain file name"},
      {"page not a PNG", with(R"(["Dress.atlas.json"])", sprite), "not a PNG"},
      {"page index out of range",
       with(R"(["Dress_0.png"])", R"({"name":"a","page":3,"x":0,"y":0,"w":4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0})"),
       "page out of range"},
      {"frame outside page",
       with(R"(["Dress_0.png"])", R"({"name":"a","page":0,"x":30,"y":0,"w":4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0})"),
       "outside its page"},
      {"negative size",
       with(R"(["Dress_0.png"])", R"({"name":"a","page":0,"x":0,"y":0,"w":-4,"h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0})"),
       "out of range"},
      {"size as text",
       with(R"(["Dress_0.png"])", R"({"name":"a","page":0,"x":0,"y":0,"w":"4","h":4,"sourceW":4,"sourceH":4,"offsetX":0,"offsetY":0})"),
       "not an integer"},
      {"no name", with(R"(["Dress_0.png"])", R"({"page":0,"x":0,"y":0,"w":4,"h":4})"), "missing \"name\""},
      {"missing field", with(R"(["Dress_0.png"])", R"({"name":"a","page":0,"x":0,"y":0,"w":4,"h":4})"), "sourceW"},
      {"sprites not a list", R"({"format":"frillora-atlas","version":1,"pages":[],"sprites":{}})", "not a list"},
  };
  for (const Case& c : cases) {
    // A new string for each case keeps a reason left by the previous one from matching.
    std::string error;
    EXPECT_EQ(Load(c.index, &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(AtlasLoaderTest, MissingIndexFileIsNullNotAThrow) {
  std::string error;
  // Load is bypassed here because it would create the file. An absent index is reported in the
  // same way as a malformed one.
  EXPECT_EQ(LoadAtlasFromIndex(folder.Path() / "Nothing.atlas.json", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
