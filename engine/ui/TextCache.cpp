/*
 * Keeps the results of font calls in two maps keyed by text, pixel size and weight: one holds
 * uploaded textures, the other sizes alone. Get stamps a line with the current frame number;
 * EndFrame advances that number and drops the lines whose stamp has grown too old.
 */
#include "engine/ui/TextCache.h"

namespace engine {

const TextCache::Line* TextCache::Get(FontBackend* fonts, RenderBackend* renderer, const std::string& text,
                                      const FontStyle& style) {
  if (fonts == nullptr || renderer == nullptr) return nullptr;
  Key key{text, style.pixelSize, style.bold};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line line;
    PixelImage image = fonts->RenderText(text, style);
    line.size = {image.width, image.height};
    if (!image.Empty()) line.texture = renderer->CreateTexture(image);
    // Stored even without a texture, so an empty or failed line is not rendered again on each
    // call.
    it = lines_.emplace(std::move(key), std::move(line)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

Vector2Int TextCache::Measure(FontBackend* fonts, const std::string& text, const FontStyle& style) {
  if (fonts == nullptr) return {0, 0};
  Key key{text, style.pixelSize, style.bold};
  if (auto it = measures_.find(key); it != measures_.end()) return it->second;
  Vector2Int size = fonts->MeasureText(text, style);
  if (measures_.size() > 20000) measures_.clear();  // words of long sessions: start over
  measures_.emplace(std::move(key), size);
  return size;
}

void TextCache::EndFrame() {
  ++frame_;
  // A line last used in frame 10 survives frame 130 and goes at 131.
  std::erase_if(lines_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
