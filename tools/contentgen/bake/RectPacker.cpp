#include "tools/contentgen/bake/RectPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace contentgen::bake {

namespace {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

class MaxRectsBin {
 public:
  explicit MaxRectsBin(int size) { free_.push_back(Rect{0, 0, size, size}); }

  // Best short side fit; returns false when nothing fits.
  bool Find(int w, int h, Rect& out) const {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    bool found = false;
    for (const Rect& f : free_) {
      if (f.w < w || f.h < h) continue;
      const int dw = f.w - w, dh = f.h - h;
      const int shortSide = std::min(dw, dh), longSide = std::max(dw, dh);
      if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
        bestShort = shortSide;
        bestLong = longSide;
        out = Rect{f.x, f.y, w, h};
        found = true;
      }
    }
    return found;
  }

  void Place(const Rect& used) {
    std::vector<Rect> next;
    next.reserve(free_.size() + 4);
    for (const Rect& f : free_) {
      if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h ||
          used.y + used.h <= f.y) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back(Rect{f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w) {
        next.push_back(Rect{used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      }
      if (used.y > f.y) next.push_back(Rect{f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) {
        next.push_back(Rect{f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
      }
    }
    // Drop free rectangles contained in others (keep the first of identical ones).
    free_.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool redundant = false;
      for (size_t j = 0; j < next.size() && !redundant; ++j) {
        if (i == j || !Contains(next[j], next[i])) continue;
        const bool identical = Contains(next[i], next[j]);
        redundant = !identical || j < i;
      }
      if (!redundant) free_.push_back(next[i]);
    }
  }

 private:
  std::vector<Rect> free_;
};

}  // namespace

PackedPages PackRects(const std::vector<RectSize>& sizes, int maxPage, int padding) {
  // Each rectangle reserves its padding on the right and bottom; the bin is shifted by one
  // padding so the top and left page edges get it too.
  const int binSize = maxPage - padding;
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int sa = std::max(sizes[a].w, sizes[a].h), sb = std::max(sizes[b].w, sizes[b].h);
    if (sa != sb) return sa > sb;
    return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h;
  });

  PackedPages result;
  result.placements.resize(sizes.size());
  std::vector<MaxRectsBin> bins;
  for (size_t index : order) {
    const int w = sizes[index].w + padding, h = sizes[index].h + padding;
    if (w > binSize || h > binSize) {
      throw std::runtime_error("a sprite of " + std::to_string(sizes[index].w) + " x " +
                               std::to_string(sizes[index].h) + " px does not fit a " +
                               std::to_string(maxPage) + " px atlas page");
    }
    Rect spot;
    size_t page = 0;
    for (; page < bins.size(); ++page) {
      if (bins[page].Find(w, h, spot)) break;
    }
    if (page == bins.size()) {
      bins.emplace_back(binSize);
      result.pageSizes.push_back(RectSize{0, 0});
      bins.back().Find(w, h, spot);
    }
    bins[page].Place(spot);
    result.placements[index] = Placement{static_cast<int>(page), spot.x + padding, spot.y + padding};
    RectSize& pageSize = result.pageSizes[page];
    pageSize.w = std::max(pageSize.w, spot.x + w + padding);
    pageSize.h = std::max(pageSize.h, spot.y + h + padding);
  }
  for (RectSize& s : result.pageSizes) {
    // Multiples of four keep rows aligned for the decoder; never past the page limit.
    s.w = std::min(maxPage, (s.w + 3) / 4 * 4);
    s.h = std::min(maxPage, (s.h + 3) / 4 * 4);
  }
  return result;
}

}  // namespace contentgen::bake
