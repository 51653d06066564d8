#pragma once
// TextCache: rendered lines of text kept as textures, so a label that does not change
// costs one blit a frame. Lines unused for a while are dropped.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backend/FontBackend.h"
#include "engine/backend/RenderBackend.h"

namespace engine {

class TextCache {
 public:
  struct Line {
    std::unique_ptr<BackendTexture> texture;  // null for an empty line or a failed upload
    Vector2Int size;
    std::int64_t lastUsed = 0;
  };

  // Get: the line rendered with the style, uploading it on first use. Null font or
  // renderer give null. The pointer stays valid until the end of the frame.
  const Line* Get(FontBackend* fonts, RenderBackend* renderer, const std::string& text, const FontStyle& style);
  // Measure: the shaped line's size, cached as well.
  Vector2Int Measure(FontBackend* fonts, const std::string& text, const FontStyle& style);

  // EndFrame: forgets lines unused for kKeepFrames frames.
  void EndFrame();
  std::size_t Size() const { return lines_.size(); }

  static constexpr std::int64_t kKeepFrames = 120;

 private:
  using Key = std::tuple<std::string, int, bool>;
  std::map<Key, Line> lines_;
  std::map<Key, Vector2Int> measures_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
