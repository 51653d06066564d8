// Fonts on a Linux desktop: fontconfig finds the installed face for a family and a
// language, or one that draws a given character.

#include <fontconfig/fontconfig.h>

#include <string>

#include "engine/platform/OperatingSystem.h"

namespace engine {

bool os::PrepareFonts() { return FcInit() == FcTrue; }

// Fontconfig offers its nearest face even when the family is not installed, so a result alone does
// not prove the family was found: namedFamily tells that. Without a match, or a file in it,
// nothing is returned.
std::optional<os::FontFile> os::FontFor(std::string_view family, std::string_view language, bool bold) {
  const std::string familyName(family);
  const std::string languageName(language);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(languageName.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // The configuration's rules and then the defaults must fill in the request before FcFontMatch,
  // which does not apply them itself.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The last value describes the face found, not the request: asking for bold and getting a
    // regular face (80) gives false, as demibold is 180.
    found = FontFile{reinterpret_cast<const char*>(file), index, false, weight >= FC_WEIGHT_DEMIBOLD};
    // An exact comparison with the face's first family name: an alias such as sans-serif, answered
    // by a concrete family, gives false.
    found->namedFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                         std::string(reinterpret_cast<const char*>(matchedFamily)) == familyName;
  }
  // The strings read above belong to match, so they are used before this.
  FcPatternDestroy(match);
  return found;
}

// No family or language is asked for, so a face of any family may win.
std::optional<os::FontFile> os::FontWithCharacter(char32_t codePoint, bool bold) {
  std::optional<FontFile> found;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, static_cast<FcChar32>(codePoint));
  // The pattern keeps its own reference, so wanted is still destroyed below.
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match != nullptr) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The best match may still lack the character: fontconfig ranks other properties too.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetHasChar(has, static_cast<FcChar32>(codePoint)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = FontFile{reinterpret_cast<const char*>(file), index, false, false};
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace engine
