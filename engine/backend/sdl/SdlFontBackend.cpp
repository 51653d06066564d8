/*
 * Turns a line of UTF-8 into sizes or white-on-transparent pixels, choosing a font for each
 * character. Both MeasureText and RenderText go through Split, which asks FaceFor for a face per
 * character and groups neighbours that share face and script; Open then supplies the font at the
 * wanted size. Faces are passed around as indices into faces_, which only grows, so an index stays
 * valid as a key in the other tables. Nearly every answer is remembered, failures included, so the
 * system and SDL_ttf are asked once per question. StartLoadingConfiguration, if used, has to run
 * before Create, which collects its result.
 */
#include "engine/backend/sdl/SdlFontBackend.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <future>

#include "engine/core/Utf8.h"
#include "engine/backend/sdl/SdlLeakCheck.h"
#include "engine/core/BetweenFrames.h"
#include "engine/core/Log.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

// A limit on the number of lines RenderText keeps, not on their bytes: large or long lines cost
// more memory each.
constexpr std::size_t kCachedLines = 512;

// Decodes UTF-8; a malformed byte becomes U+FFFD so one bad byte never hides a line.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  // Every code point takes at least one byte, so the reserve is enough for the whole text. The
  // loop has no step of its own: utf8::Next moves i.
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(utf8::Next(text, i));
  return out;
}

// Characters that draw nothing by design (controls, zero-width marks): never "missing".
bool IsInvisible(char32_t cp) {
  // Split keeps these in the run they stand in and MissingGlyphs skips them, so a joiner or
  // variation selector neither splits a run nor counts as a gap.
  return cp < 0x20 || cp == 0x7F || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF ||
         (cp >= 0xFE00 && cp <= 0xFE0F);
}

// HarfBuzz script tags (ISO 15924). Japanese mixes kana and kanji; both shape the same way.
const char* ScriptTag(TextScript script) {
  switch (script) {
    case TextScript::Thai: return "Thai";
    case TextScript::Japanese: return "Hira";
    default: return "Latn";
  }
}

// One request to os::FontFor. The pointers are not owned; LookUpScript fills them with string
// literals.
struct FontQuery {
  const char* family;
  const char* language;
};

}  // namespace

// Gives null on any failure, and SdlFontBackend::Open then lets SDL_ttf open the path itself. The
// mapping outlives the descriptor, which can therefore be closed straight away.
std::shared_ptr<const SdlFontBackend::MappedFile> SdlFontBackend::MappedFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* data = MAP_FAILED;
  // An empty file cannot be mapped, and the size must stay below 2^31 because it is later passed
  // to SDL as an int. A file that fails a test leaves data at MAP_FAILED and so takes the same way
  // out as a failed mmap.
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size < (std::int64_t{1} << 31))
    data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (data == MAP_FAILED) return nullptr;
  auto mapped = std::make_shared<MappedFile>();
  mapped->data = data;
  mapped->size = static_cast<std::size_t>(info.st_size);
  return mapped;
}

SdlFontBackend::MappedFile::~MappedFile() {
  // Null data means nothing was mapped, as in an object that was only default-constructed.
  if (data != nullptr) ::munmap(data, size);
}

// Latin is also the catch-all: 'é' (U+00E9) is Latin, and so is a Cyrillic letter, whose font
// FaceFor then finds by coverage. '5' is Common, while the ideographic comma U+3001 is Japanese.
TextScript ScriptOf(char32_t cp) {
  if (cp >= 0x0E00 && cp <= 0x0E7F) return TextScript::Thai;
  if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
      (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
      (cp >= 0x20000 && cp <= 0x2FFFF))
    return TextScript::Japanese;
  if (cp < 0x80) {
    const bool letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return letter ? TextScript::Latin : TextScript::Common;
  }
  // IsInvisible adds the marks outside the U+2000 block, such as U+FEFF and the variation
  // selectors, which would otherwise count as Latin and break up a Thai or Japanese run.
  if (cp == 0xA0 || (cp >= 0x2000 && cp <= 0x206F) || IsInvisible(cp)) return TextScript::Common;
  return TextScript::Latin;
}

namespace {
// The one pending load, shared by StartLoadingConfiguration and Create. It is invalid until a load
// starts and again once Create has taken the result.
std::future<bool>& ConfigurationLoad() {
  static std::future<bool> load;
  return load;
}
bool LoadConfiguration() {
  // The system's font library keeps its parsed configuration until exit (fontconfig does).
  [[maybe_unused]] ForeignAllocations configuration;
  return os::PrepareFonts();
}
}  // namespace

void SdlFontBackend::StartLoadingConfiguration() {
  // Without threads the configuration is read when the fonts are made.
  if constexpr (!kThreadsAvailable) return;
  std::future<bool>& load = ConfigurationLoad();
  // A second call while a load is pending does nothing. Assigning a new future over a running one
  // would block until that one finished.
  if (!load.valid()) load = std::async(std::launch::async, LoadConfiguration);
}

std::unique_ptr<SdlFontBackend> SdlFontBackend::Create(std::string* error) {
  std::future<bool>& load = ConfigurationLoad();
  // get() waits for the thread and empties the future, so a later Create reads the configuration
  // on its own thread.
  const bool initialised = load.valid() ? load.get() : LoadConfiguration();
  if (!initialised) {
    *error = "the system's font configuration cannot be read";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    *error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return nullptr;
  }
  // Constructed only after TTF_Init has succeeded, because the destructor calls TTF_Quit. The
  // failure return below relies on that to undo the initialisation.
  std::unique_ptr<SdlFontBackend> fonts(new SdlFontBackend());
  // Latin now, because nothing can be written without it; the others when a text first
  // needs them (an English title never asks the system for the Japanese or Thai fonts).
  fonts->LookUpScript(TextScript::Latin);
  // Only the regular face is required; FaceFor uses it for bold text when there is no bold entry.
  if (!fonts->scriptFaces_.contains({TextScript::Latin, false})) {
    *error = "the system names no font";
    return nullptr;
  }
  return fonts;
}

void SdlFontBackend::LookUpScript(TextScript script) {
  // The script is marked before the system is asked, so a script without fonts is not asked for
  // again with every character.
  if (!scriptsLookedUp_.insert(script).second) return;
  FontQuery query{"Noto Sans", "en"};
  if (script == TextScript::Japanese) query = {"Noto Sans CJK JP", "ja"};
  if (script == TextScript::Thai) query = {"Noto Sans Thai", "th"};
  if (script != TextScript::Latin && script != TextScript::Japanese && script != TextScript::Thai) return;
  for (bool bold : {false, true}) {
    std::optional<os::FontFile> match = os::FontFor(query.family, query.language, bold);
    if (!match) continue;
    // Reported for the regular weight only, so a missing family gives one warning, not two.
    if (!match->namedFamily && !bold)
      LogWarning(std::string("font \"") + query.family + "\" not installed; using " + match->file);
    // Bold is synthesised only when bold was asked for and the match is not a bold face. The flag
    // is part of the face's identity, so regular and emboldened text from one file get separate
    // indices and separate font handles.
    scriptFaces_[{script, bold}] = AddFace({match->file, match->index, bold && !match->boldFace});
  }
}

SdlFontBackend::~SdlFontBackend() {
  // The fonts must close before TTF_Quit, and while their mappings still exist. Members are
  // destroyed after this body, so mappedFiles_ is still intact here.
  for (auto& [key, font] : openFonts_) TTF_CloseFont(font);
  TTF_Quit();
}

// Returns the index of an equal face if there is one, so scripts and fallbacks that resolve to the
// same file share its open fonts and coverage answers.
int SdlFontBackend::AddFace(FontFace face) {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].file == face.file && faces_[i].index == face.index && faces_[i].syntheticBold == face.syntheticBold)
      return static_cast<int>(i);
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size() - 1);
}

std::string SdlFontBackend::FontFileFor(TextScript script) {
  LookUpScript(script);
  auto found = scriptFaces_.find({script, false});
  return found == scriptFaces_.end() ? std::string() : faces_[static_cast<std::size_t>(found->second)].file;
}

TTF_Font* SdlFontBackend::Open(int face, int pixelSize) {
  // Clamped before the lookup, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto found = openFonts_.find({face, pixelSize});
  if (found != openFonts_.end()) return found->second;
  const FontFace& info = faces_[static_cast<std::size_t>(face)];
  // Every size of every face of a file reads the one mapping of it: the file is opened
  // once, and no descriptor stays open.
  std::shared_ptr<const MappedFile>& mapped = mappedFiles_[info.file];
  // A failed mapping leaves the slot null, so it is tried again when another size or face of the
  // file is opened.
  if (!mapped) mapped = MappedFile::Open(info.file);
  TTF_Font* font =
      mapped ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped->data, static_cast<int>(mapped->size)), 1, pixelSize, info.index)
             : TTF_OpenFontIndex(info.file.c_str(), pixelSize, info.index);
  if (font == nullptr) {
    LogWarning("cannot open font " + info.file + ": " + TTF_GetError());
  } else {
    if (info.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // A null font is stored too: the failure is logged once per face and size, and callers must
  // expect null.
  openFonts_[{face, pixelSize}] = font;
  return font;
}

// A font that cannot be opened counts as covering nothing, which sends FaceFor on to the next
// candidate.
bool SdlFontBackend::Covers(int face, char32_t cp) {
  auto found = coverage_.find({face, cp});
  if (found != coverage_.end()) return found->second;
  TTF_Font* font = Open(face, 32);  // coverage does not depend on the size
  const bool covered = font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  coverage_[{face, cp}] = covered;
  return covered;
}

int SdlFontBackend::FallbackFace(char32_t cp, bool bold) {
  auto& cache = fallbackFaces_[bold ? 1 : 0];
  if (auto found = cache.find(cp); found != cache.end()) return found->second;
  int face = -1;
  if (std::optional<os::FontFile> match = os::FontWithCharacter(cp, bold)) {
    const int candidate = AddFace({match->file, match->index, false});
    // The system's suggestion is accepted only if the font really has the character; otherwise -1
    // is remembered for this weight.
    if (Covers(candidate, cp)) face = candidate;
  }
  cache[cp] = face;
  return face;
}

// Tries the character's own script first, then the other primary faces, then the system-wide
// search. Reaching Japanese or Thai here triggers their font lookup even for a character of
// another script. Returns -1 when nothing covers the character.
int SdlFontBackend::FaceFor(char32_t cp, TextScript script, bool bold) {
  auto primary = [&](TextScript s) {
    LookUpScript(s);
    auto found = scriptFaces_.find({s, bold});
    if (found == scriptFaces_.end()) found = scriptFaces_.find({s, false});
    return found == scriptFaces_.end() ? -1 : found->second;
  };
  const TextScript order[] = {script, TextScript::Latin, TextScript::Japanese, TextScript::Thai};
  for (TextScript s : order) {
    const int face = primary(s);
    if (face >= 0 && Covers(face, cp)) return face;
  }
  return FallbackFace(cp, bold);
}

std::vector<SdlFontBackend::Segment> SdlFontBackend::Split(std::string_view utf8, bool bold) {
  const std::vector<char32_t> codePoints = DecodeUtf8(utf8);
  // Common characters take the script of the run they sit in (the first strong one for a
  // leading run), so "ราคา 500" or "「はい」" stay one shaped run.
  std::vector<TextScript> scripts(codePoints.size(), TextScript::Common);
  // Two passes settle the Common characters. In "500 ราคา" the forward pass finds nothing before
  // "500 " and leaves it Common; the backward pass then gives it Thai from the letter that
  // follows. Text with no strong character at all, such as "500", ends up Latin through the
  // initial value of next.
  TextScript current = TextScript::Common;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    scripts[i] = ScriptOf(codePoints[i]);
    if (scripts[i] != TextScript::Common) current = scripts[i];
    else scripts[i] = current;
  }
  TextScript next = TextScript::Latin;
  for (std::size_t i = codePoints.size(); i-- > 0;) {
    if (scripts[i] == TextScript::Common) scripts[i] = next;
    else next = scripts[i];
  }
  std::vector<Segment> segments;
  int lastFace = -1;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    const char32_t cp = codePoints[i];
    int face = FaceFor(cp, scripts[i], bold);
    // A character nobody has (or an invisible one) stays with its neighbours' font,
    // which draws its missing-glyph box rather than splitting the run.
    if (face < 0 || IsInvisible(cp)) face = lastFace >= 0 ? lastFace : FaceFor('a', TextScript::Latin, bold);
    // A change of script alone also starts a run, because the shaping script is set once per run
    // even where one font serves both.
    if (segments.empty() || segments.back().face != face || segments.back().script != scripts[i])
      segments.push_back({std::string(), face, scripts[i]});
    utf8::Append(segments.back().utf8, cp);
    lastFace = face;
  }
  return segments;
}

Vector2Int SdlFontBackend::MeasureText(std::string_view utf8, const FontStyle& style) {
  int width = 0;
  int height = 0;
  // The height starts from the Latin font, so empty text measures zero wide but still one line
  // high.
  TTF_Font* latin = Open(FaceFor('a', TextScript::Latin, style.bold), style.pixelSize);
  if (latin != nullptr) height = TTF_FontHeight(latin);
  for (const Segment& segment : Split(utf8, style.bold)) {
    TTF_Font* font = segment.face >= 0 ? Open(segment.face, style.pixelSize) : nullptr;
    if (font == nullptr) continue;
    // Set before every use: the handle is shared through openFonts_ and keeps the script of the
    // last run it shaped.
    TTF_SetFontScriptName(font, ScriptTag(segment.script));
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, segment.utf8.c_str(), &w, &h) == 0) width += w;
    height = std::max(height, TTF_FontHeight(font));
  }
  return {width, height};
}

PixelImage SdlFontBackend::RenderText(std::string_view utf8, const FontStyle& style) {
  if (utf8.empty()) return {};
  // Size and weight lead the key, as in "24b:Hello", so the same text in another style is a
  // separate entry.
  std::string key = std::to_string(style.pixelSize) + (style.bold ? "b:" : "r:");
  key.append(utf8);
  if (auto found = lineIndex_.find(key); found != lineIndex_.end()) {
    // Splicing moves the node to the front without invalidating its iterator, so lineIndex_ needs
    // no update.
    lines_.splice(lines_.begin(), lines_, found->second);
    return found->second->image;
  }

  struct Piece {
    SDL_Surface* surface;
    int ascent;
  };
  // The surfaces wait here until every run has been rendered, since the common baseline is known
  // only then.
  std::vector<Piece> pieces;
  int width = 0;
  int ascent = 0;
  int descent = 0;
  for (const Segment& segment : Split(utf8, style.bold)) {
    TTF_Font* font = segment.face >= 0 ? Open(segment.face, style.pixelSize) : nullptr;
    if (font == nullptr) continue;
    TTF_SetFontScriptName(font, ScriptTag(segment.script));
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, segment.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) continue;  // a run of spaces only, or a render failure
    pieces.push_back({surface, TTF_FontAscent(font)});
    width += surface->w;
    ascent = std::max(ascent, TTF_FontAscent(font));
    // Measured from the surface's real height so that no piece is cut off. With ascents 30 and 20
    // and surfaces 38 and 32 high, the descents are 8 and 12 and the image is 42 high; the second
    // piece starts at row 10 and ends exactly at 42.
    descent = std::max(descent, surface->h - TTF_FontAscent(font));
  }
  PixelImage image;
  if (width > 0) {
    image.width = width;
    image.height = ascent + descent;
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    // Every pixel is white with zero alpha; the copy below writes only alpha, so the glyph shapes
    // live in that channel alone.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
  }
  int x = 0;
  for (const Piece& piece : pieces) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(piece.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(piece.surface);
    if (argb == nullptr) continue;
    SDL_LockSurface(argb);
    const int top = ascent - piece.ascent;
    for (int row = 0; row < argb->h; ++row) {
      const int y = top + row;
      if (y < 0 || y >= image.height) continue;
      // Rows are stepped by pitch, in bytes, because a surface row may be longer than its pixels.
      const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
      for (int col = 0; col < argb->w && x + col < image.width; ++col) {
        const auto alpha = static_cast<std::uint8_t>(source[col] >> 24);
        std::uint8_t& target = image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                           static_cast<std::size_t>(x + col)) * 4 + 3];
        target = std::max(target, alpha);
      }
    }
    SDL_UnlockSurface(argb);
    x += argb->w;
    SDL_FreeSurface(argb);
  }

  lines_.push_front({key, image});
  lineIndex_[key] = lines_.begin();
  if (lines_.size() > kCachedLines) {
    // The index entry goes first, since its key is read from the node that pop_back destroys.
    lineIndex_.erase(lines_.back().key);
    lines_.pop_back();
  }
  return image;
}

std::vector<SdlFontBackend::TextRun> SdlFontBackend::Runs(std::string_view utf8, bool bold) {
  std::vector<TextRun> runs;
  for (Segment& segment : Split(utf8, bold))
    runs.push_back({std::move(segment.utf8), segment.script,
                    segment.face >= 0 ? faces_[static_cast<std::size_t>(segment.face)].file : std::string()});
  return runs;
}

bool SdlFontBackend::HasShaping() {
  int major = 0;
  int minor = 0;
  int patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  // SDL_ttf reports version 0.0.0 when it was built without HarfBuzz.
  return major > 0 || minor > 0;
}

// Counts occurrences, not distinct characters, and checks the regular weight only. Passing the
// character's own script instead of its run's changes the search order, not whether a font is
// found.
int SdlFontBackend::MissingGlyphs(std::string_view utf8) {
  int missing = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (IsInvisible(cp) || cp == ' ') continue;
    if (FaceFor(cp, ScriptOf(cp), false) < 0) ++missing;
  }
  return missing;
}

}  // namespace engine
