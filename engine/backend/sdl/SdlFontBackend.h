#pragma once
// SdlFontBackend: FontBackend on SDL_ttf (HarfBuzz shaping) with the fonts the system
// names (os::FontFor, os::FontWithCharacter; fontconfig on Linux). SDL_ttf has no font
// fallback, so a line is split into runs by script (Latin, Japanese, Thai), each run gets
// the font of its script, and a character that font lacks goes to another font that has it. Runs are shaped with their script set,
// without which HarfBuzz does not shape Thai. Main thread only.

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/FontBackend.h"

// SDL_ttf's font handle, declared as SDL_ttf declares it so this header needs no SDL header.
typedef struct _TTF_Font TTF_Font;  // NOLINT: matches SDL_ttf's own declaration

namespace engine {

enum class TextScript { Common, Latin, Japanese, Thai };

// ScriptOf: the script a code point belongs to for font choice; spaces, digits and
// punctuation are Common and join the run around them.
TextScript ScriptOf(char32_t codePoint);

class SdlFontBackend final : public FontBackend {
 public:
  // Create: finds the fonts and initialises SDL_ttf. Null with *error when not even a
  // Latin font is found or SDL_ttf cannot start.
  static std::unique_ptr<SdlFontBackend> Create(std::string* error);
  // StartLoadingConfiguration: the system reads its font configuration (os::PrepareFonts;
  // fontconfig's dozens of files) on a thread of its own while the window opens; Create
  // waits for it. Optional.
  static void StartLoadingConfiguration();
  ~SdlFontBackend() override;
  SdlFontBackend(const SdlFontBackend&) = delete;
  SdlFontBackend& operator=(const SdlFontBackend&) = delete;

  Vector2Int MeasureText(std::string_view utf8, const FontStyle& style) override;
  PixelImage RenderText(std::string_view utf8, const FontStyle& style) override;
  int MissingGlyphs(std::string_view utf8) override;

  // FontFileFor: the file the script's font comes from ("" when none), for diagnostics.
  std::string FontFileFor(TextScript script);

  // TextRun: a piece of a line shaped with one font and one script.
  struct TextRun {
    std::string utf8;
    TextScript script = TextScript::Latin;
    std::string fontFile;  // "" when no font covers the run
  };
  // Runs: how a line is split for shaping, in order (what RenderText draws).
  std::vector<TextRun> Runs(std::string_view utf8, bool bold = false);

  // HasShaping: SDL_ttf was built with HarfBuzz (without it Thai marks land wrong).
  static bool HasShaping();

 private:
  struct FontFace {
    std::string file;
    int index = 0;
    bool syntheticBold = false;  // no bold face installed: SDL_ttf emboldens
  };
  struct Segment {
    std::string utf8;
    int face = -1;
    TextScript script = TextScript::Latin;
  };

  // MappedFile: a font file mapped read-only, shared by every size opened from it.
  struct MappedFile {
    void* data = nullptr;
    std::size_t size = 0;
    static std::shared_ptr<const MappedFile> Open(const std::string& path);
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();
  };

  SdlFontBackend() = default;
  // LookUpScript: asks the system for the script's regular and bold faces, once per script.
  void LookUpScript(TextScript script);
  std::vector<Segment> Split(std::string_view utf8, bool bold);
  int FaceFor(char32_t codePoint, TextScript script, bool bold);
  int FallbackFace(char32_t codePoint, bool bold);
  TTF_Font* Open(int face, int pixelSize);
  bool Covers(int face, char32_t codePoint);
  int AddFace(FontFace face);

  // Declared first so that it goes last: the open fonts below read from these mappings.
  std::map<std::string, std::shared_ptr<const MappedFile>> mappedFiles_;
  std::set<TextScript> scriptsLookedUp_;
  std::vector<FontFace> faces_;
  std::map<std::pair<TextScript, bool>, int> scriptFaces_;          // primary face per script and weight
  std::unordered_map<char32_t, int> fallbackFaces_[2];              // -1: nothing covers it
  std::map<std::pair<int, int>, TTF_Font*> openFonts_;              // (face, pixel size)
  std::map<std::pair<int, char32_t>, bool> coverage_;

  struct CachedLine {
    std::string key;
    PixelImage image;
  };
  std::list<CachedLine> lines_;  // most recently used first
  std::unordered_map<std::string, std::list<CachedLine>::iterator> lineIndex_;
};

}  // namespace engine
