#include "tools/contentgen/bake/RectPacker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace contentgen::bake {

PackedPages PackRects(const std::vector<RectSize>& sizes, int maxPage, int padding) {
  // Each rectangle reserves its padding on the right and bottom; the bin is shifted by one
  // padding so the top and left page edges get it too.
  const int binSize = maxPage - padding;
  std::vector<stbrp_rect> pending;
  pending.reserve(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const int w = sizes[i].w + padding, h = sizes[i].h + padding;
    if (w > binSize || h > binSize) {
      throw std::runtime_error("a sprite of " + std::to_string(sizes[i].w) + " x " +
                               std::to_string(sizes[i].h) + " px does not fit a " +
                               std::to_string(maxPage) + " px atlas page");
    }
    pending.push_back(stbrp_rect{static_cast<int>(i), w, h, 0, 0, 0});
  }

  PackedPages result;
  result.placements.resize(sizes.size());
  std::vector<stbrp_node> nodes(static_cast<size_t>(binSize));
  // Fill one page at a time; what does not fit moves on to the next page. stb keeps the
  // input order among equal rectangles, so the layout is deterministic.
  while (!pending.empty()) {
    stbrp_context context;
    stbrp_init_target(&context, binSize, binSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&context, pending.data(), static_cast<int>(pending.size()));

    const int page = static_cast<int>(result.pageSizes.size());
    RectSize pageSize;
    std::vector<stbrp_rect> left;
    for (const stbrp_rect& r : pending) {
      if (!r.was_packed) {
        left.push_back(r);
        continue;
      }
      result.placements[static_cast<size_t>(r.id)] = Placement{page, r.x + padding, r.y + padding};
      pageSize.w = std::max(pageSize.w, r.x + r.w + padding);
      pageSize.h = std::max(pageSize.h, r.y + r.h + padding);
    }
    if (left.size() == pending.size()) throw std::runtime_error("atlas packing made no progress");
    result.pageSizes.push_back(pageSize);
    pending = std::move(left);
  }
  for (RectSize& s : result.pageSizes) {
    // Multiples of four keep rows aligned for the decoder; never past the page limit.
    s.w = std::min(maxPage, (s.w + 3) / 4 * 4);
    s.h = std::min(maxPage, (s.h + 3) / 4 * 4);
  }
  return result;
}

}  // namespace contentgen::bake
