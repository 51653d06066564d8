// Fonts in the browser: no font configuration, only the subsets the page carries in
// /assets/Fonts, each described in Fonts.json (file, family, language, bold). A family is
// found by its name, else the face of the language, else the Latin one; a character by
// its script (the backend then checks the face really draws it).

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

constexpr const char* kFontsFolder = "/assets/Fonts";

struct BundledFace {
  std::string file, family, language;
  bool bold = false;
};

std::vector<BundledFace>& Faces() {
  static std::vector<BundledFace> faces;
  return faces;
}

const BundledFace* Find(std::string_view family, std::string_view language, bool bold) {
  const BundledFace* byLanguage = nullptr;
  const BundledFace* latin = nullptr;
  for (const BundledFace& face : Faces()) {
    if (face.bold != bold) continue;
    if (face.family == family) return &face;
    if (byLanguage == nullptr && face.language == language) byLanguage = &face;
    if (latin == nullptr && face.language == "en") latin = &face;
  }
  return byLanguage != nullptr ? byLanguage : latin;
}

}  // namespace

bool os::PrepareFonts() {
  if (!Faces().empty()) return true;
  std::ifstream in(std::string(kFontsFolder) + "/Fonts.json");
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded() || !manifest.contains("faces") || !manifest["faces"].is_array()) return false;
  for (const nlohmann::json& face : manifest["faces"]) {
    if (!face.is_object() || !face.value("file", nlohmann::json()).is_string()) continue;
    Faces().push_back({std::string(kFontsFolder) + "/" + face.value("file", ""), face.value("family", ""),
                       face.value("language", ""), face.value("bold", false)});
  }
  return !Faces().empty();
}

std::optional<os::FontFile> os::FontFor(std::string_view family, std::string_view language, bool bold) {
  const BundledFace* face = Find(family, language, bold);
  if (face == nullptr) face = Find(family, language, !bold);
  if (face == nullptr) return std::nullopt;
  return FontFile{face->file, 0, face->family == family, face->bold};
}

std::optional<os::FontFile> os::FontWithCharacter(char32_t codePoint, bool bold) {
  // Thai in its own face; everything else the Latin face lacks is likeliest in the CJK
  // face, the largest of the set.
  const bool thai = codePoint >= 0x0E00 && codePoint <= 0x0E7F;
  const BundledFace* face = Find("", thai ? "th" : "ja", bold);
  if (face == nullptr) return std::nullopt;
  return FontFile{face->file, 0, false, face->bold};
}

}  // namespace engine
