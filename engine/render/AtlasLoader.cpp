/*
 * Turns a JSON index and the headers of its PNG pages into sprites that share one Texture per
 * page. Both loading functions end in Parse, which first makes a texture and a layout for each
 * page, then fills the layouts while it reads the sprites. Each texture carries a closure that
 * runs DecodePage later, perhaps on another thread, so a layout must not change once Parse has
 * returned. Bad input travels as an AtlasError from Fail and becomes null plus a message in
 * LoadAtlasFromIndexText.
 */
#include "engine/render/AtlasLoader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/PageFallback.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The limit given to ReadFileChecked, 32 MiB. Text handed straight to LoadAtlasFromIndexText is
// not measured against it.
constexpr std::size_t kMaxIndexBytes = 32u * 1024u * 1024u;

// Not derived from std::exception: the catch that adds a sprite's name in Parse takes only
// failures raised by Fail, while JSON and allocation errors pass it and end in the outer
// function's second catch.
struct AtlasError {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw AtlasError{std::move(message)}; }

// The reference points into `object`, so it lives only as long as the parsed document. On a value
// that is not an object, find gives end(), which is reported as a missing key.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end()) Fail(std::string("missing \"") + key + "\"");
  return *found;
}

// The value is compared as 64 bits before it is narrowed, so 4294967297 is refused instead of
// becoming 1. The upper bound is the largest PNG side for every key, and 1.0 is refused because
// JSON stores it as a float.
int IntMember(const nlohmann::json& object, const char* key, int minimum) {
  const nlohmann::json& value = Member(object, key);
  if (!value.is_number_integer()) Fail(std::string("\"") + key + "\" is not an integer");
  const auto number = value.get<std::int64_t>();
  if (number < minimum || number > kMaxPngSide) Fail(std::string("\"") + key + "\" is out of range");
  return static_cast<int>(number);
}

// Only an absent key gives the fallback; a key that is present with the wrong type fails the
// atlas.
float FloatMember(const nlohmann::json& object, const char* key, float fallback) {
  auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_number()) Fail(std::string("\"") + key + "\" is not a number");
  const double number = found->get<double>();
  if (!std::isfinite(number)) Fail(std::string("\"") + key + "\" is not finite");
  return static_cast<float>(number);
}

// A page name must stay beside the index: a bare file name.
bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// DecodePage: the page's own pixels, else the page drawn from the other density's atlas.
// Runs on a worker thread or at first draw; the layout is complete by then.
PixelImage DecodePage(const std::filesystem::path& pagePath, const PageLayout& layout,
                      const std::filesystem::path& fallbackIndex) {
  PixelImage pixels = DecodePngFile(pagePath);
  // One test for two cases: a failed decode, whose empty image cannot match because ReadPngHeader
  // refuses zero sides, and a file whose size is no longer the one the frames were checked
  // against.
  if (pixels.width == layout.width && pixels.height == layout.height) return pixels;
  if (PngDecodesAbandoned()) return {};  // the game is ending, the page is not damaged
  if (fallbackIndex.empty()) {
    LogError("atlas page " + pagePath.string() + " cannot be decoded");
    return {};
  }
  std::string error;
  PixelImage composed = ComposePageFrom(layout, fallbackIndex, &error);
  if (composed.Empty()) {
    LogError("atlas page " + pagePath.string() + " cannot be decoded, and " + error);
  } else {
    LogWarning("atlas page " + pagePath.string() + " cannot be decoded; its sprites are drawn from " +
               fallbackIndex.string());
  }
  return composed;
}

// Throws at the first fault, so an atlas comes out whole or not at all; no bad page or sprite is
// skipped.
std::shared_ptr<SpriteAtlas> Parse(std::string_view text, const std::filesystem::path& indexFile,
                                   const std::filesystem::path& fallbackIndex) {
  // With exceptions turned off, malformed JSON comes back as a discarded value, tested on the next
  // line.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Fail("the index is not a JSON object");
  const nlohmann::json& format = Member(root, "format");
  if (!format.is_string() || format.get<std::string>() != "frillora-atlas") Fail("not a frillora-atlas index");
  if (IntMember(root, "version", 0) != 1) Fail("unsupported version");
  const float scale = FloatMember(root, "scale", 1.0f);
  // Sizes below are multiplied by 1 / scale, so zero has to stop here.
  if (!(scale > 0.0f)) Fail("\"scale\" must be positive");
  // The fallback name ends at the first dot, not the last: "hats.atlas.json" gives "hats". A
  // "name" that is not a string is ignored, not an error.
  std::string name = indexFile.filename().string();
  name = name.substr(0, name.find('.'));
  if (auto found = root.find("name"); found != root.end() && found->is_string()) name = found->get<std::string>();

  const nlohmann::json& pages = Member(root, "pages");
  if (!pages.is_array()) Fail("\"pages\" is not a list");
  std::vector<std::shared_ptr<Texture>> textures;
  // Filled with the sprites below, before any decode can run: the decoder needs them only
  // when the page's own file fails.
  std::vector<std::shared_ptr<PageLayout>> layouts;
  for (const nlohmann::json& page : pages) {
    if (!page.is_string() || !IsBareFileName(page.get<std::string>())) Fail("a page is not a plain file name");
    std::filesystem::path pagePath = indexFile.parent_path() / page.get<std::string>();
    std::optional<PngHeader> header = ReadPngHeader(pagePath);
    if (!header) Fail("page " + page.get<std::string>() + " is missing or not a PNG");
    auto layout = std::make_shared<PageLayout>(PageLayout{header->width, header->height, scale, {}});
    layouts.push_back(layout);
    // The closure runs after Parse has returned, so it captures by value. Its layout pointer
    // shares the object that `layouts` fills below, which is how it comes to see the sprites.
    textures.push_back(std::make_shared<Texture>(
        header->width, header->height,
        [pagePath, layout = std::shared_ptr<const PageLayout>(layout), fallbackIndex] {
          return DecodePage(pagePath, *layout, fallbackIndex);
        },
        pagePath.string()));
  }

  const nlohmann::json& list = Member(root, "sprites");
  if (!list.is_array()) Fail("\"sprites\" is not a list");
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(list.size());
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object()) Fail("a sprite is not an object");
    const nlohmann::json& spriteName = Member(entry, "name");
    if (!spriteName.is_string() || spriteName.get<std::string>().empty()) Fail("a sprite has no name");
    const std::string label = "sprite \"" + spriteName.get<std::string>() + "\": ";
    try {
      // The page number is a position in "pages", counted from 0, so the order of that list
      // matters.
      const int page = IntMember(entry, "page", 0);
      if (static_cast<std::size_t>(page) >= textures.size()) Fail("page out of range");
      const Texture& texture = *textures[static_cast<std::size_t>(page)];
      RectInt frame{IntMember(entry, "x", 0), IntMember(entry, "y", 0), IntMember(entry, "w", 1),
                    IntMember(entry, "h", 1)};
      // A frame may touch the page's edge: on a page 1024 wide, x 1000 with w 24 passes and w 25
      // fails. DecodePage and ComposePageFrom rely on this, as they write into frames unchecked.
      if (frame.x + frame.width > texture.Width() || frame.y + frame.height > texture.Height())
        Fail("frame lies outside its page");
      const int sourceW = IntMember(entry, "sourceW", 1);
      const int sourceH = IntMember(entry, "sourceH", 1);
      const int offsetX = IntMember(entry, "offsetX", 0);
      const int offsetY = IntMember(entry, "offsetY", 0);
      auto sprite = std::make_shared<Sprite>();
      sprite->name = spriteName.get<std::string>();
      sprite->texture = textures[static_cast<std::size_t>(page)];
      sprite->frame = frame;
      // The index counts in pixels and sprites in canvas units, so all three are divided by the
      // density. At scale 2, sourceW 200, offsetX 20 and w 100 give a size of 100, an offset of 10
      // and a trimmed width of 50. Only `frame` stays in pixels.
      sprite->size = Vector2{static_cast<float>(sourceW), static_cast<float>(sourceH)} * (1.0f / scale);
      sprite->trimOffset = Vector2{static_cast<float>(offsetX), static_cast<float>(offsetY)} * (1.0f / scale);
      sprite->trimSize = Vector2{static_cast<float>(frame.width), static_cast<float>(frame.height)} * (1.0f / scale);
      sprite->pivot = Vector2{FloatMember(entry, "pivotX", 0.5f), FloatMember(entry, "pivotY", 0.5f)};
      sprite->pixelsPerUnit = scale;
      // Recorded before the move below, which leaves `sprite` null.
      layouts[static_cast<std::size_t>(page)]->sprites.push_back({sprite->name, frame, sprite->trimOffset});
      sprites.push_back(std::move(sprite));
    } catch (const AtlasError& error) {
      // Thrown from inside the handler, so it leaves the loop and is not caught here again. The
      // message reads like: sprite "hat": "w" is out of range.
      Fail(label + error.message);
    }
  }
  return std::make_shared<SpriteAtlas>(std::move(name), std::move(sprites));
}

}  // namespace

std::shared_ptr<SpriteAtlas> LoadAtlasFromIndex(const std::filesystem::path& indexFile, std::string* error,
                                                const std::filesystem::path& fallbackIndex) {
  FileRead read = ReadFileChecked(indexFile, kMaxIndexBytes);
  if (!read.Ok()) {
    if (error != nullptr) *error = "cannot read the index: " + read.Reason();
    return nullptr;
  }
  return LoadAtlasFromIndexText(read.bytes, indexFile, error, fallbackIndex);
}

// Writes *error only on failure; after a success it still holds whatever the caller had in it.
std::shared_ptr<SpriteAtlas> LoadAtlasFromIndexText(std::string_view text, const std::filesystem::path& indexFile,
                                                    std::string* error, const std::filesystem::path& fallbackIndex) {
  try {
    return Parse(text, indexFile, fallbackIndex);
  } catch (const AtlasError& failure) {
    if (error != nullptr) *error = failure.message;
  } catch (const std::exception& failure) {  // nlohmann type errors, allocation
    if (error != nullptr) *error = failure.what();
  }
  return nullptr;
}

// Many sprites share a page, so the set lets each texture start once. The walk goes through
// sprites, so a page that no sprite uses is not reached.
void StartDecodingPages(const SpriteAtlas& atlas) {
  std::unordered_set<Texture*> seen;
  for (const std::shared_ptr<Sprite>& sprite : atlas.GetSprites())
    if (sprite->texture && seen.insert(sprite->texture.get()).second) sprite->texture->StartDecode();
}

}  // namespace engine
