#pragma once
// Packs trimmed sprite frames into atlas pages with stb_rect_pack (skyline, bottom-left),
// one page after another until every frame has a place.
// Deterministic: the same sizes in the same order always give the same layout.

#include <vector>

namespace contentgen::bake {

struct RectSize {
  int w = 0, h = 0;
};

struct Placement {
  int page = 0;
  int x = 0, y = 0;  // top-left of the frame inside its page
};

struct PackedPages {
  std::vector<Placement> placements;  // one per input size, same order
  std::vector<RectSize> pageSizes;    // each page cropped to what it uses
};

// Places every rectangle with `padding` pixels of clear space around it (also at the page
// edges). Pages are at most maxPage x maxPage. Throws std::runtime_error for a rectangle
// that cannot fit an empty page.
PackedPages PackRects(const std::vector<RectSize>& sizes, int maxPage, int padding);

}  // namespace contentgen::bake
