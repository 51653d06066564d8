#include "tools/contentgen/dressup/WardrobeCheck.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "tools/contentgen/bake/Parallel.h"
#include "tools/contentgen/dressup/DrawingOrder.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {

namespace {

// Half size is enough to tell a heart-shaped pupil from a round one.
constexpr double kScale = 0.5;
constexpr int kW = static_cast<int>(kCanvasW * kScale);
constexpr int kH = static_cast<int>(kCanvasH * kScale);

// One rendering: alpha and luminance per pixel.
struct Picture {
  std::vector<unsigned char> alpha, luma;
};

Picture Render(const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kScale, kScale);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Picture picture{std::vector<unsigned char>(kW * kH), std::vector<unsigned char>(kW * kH)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const unsigned p = *reinterpret_cast<const unsigned*>(data + y * stride + x * 4);
      const unsigned a = p >> 24;
      const size_t i = static_cast<size_t>(y * kW + x);
      picture.alpha[i] = static_cast<unsigned char>(a);
      // Premultiplied: un-premultiply so a soft edge does not read as a darker line.
      const double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      picture.luma[i] = a == 0 ? 0 : static_cast<unsigned char>(std::min(255.0, (0.299 * r + 0.587 * g + 0.114 * b) * 255.0 / a));
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}

// The share of the two cuts' painted area where they differ, 0 for the same picture.
double Difference(const Picture& a, const Picture& b) {
  int painted = 0, differing = 0;
  for (size_t i = 0; i < a.alpha.size(); ++i) {
    const int aa = a.alpha[i], ba = b.alpha[i];
    if (aa < 48 && ba < 48) continue;
    ++painted;
    const bool shape = std::abs(aa - ba) > 32;
    const bool detail = aa > 160 && ba > 160 && std::abs(a.luma[i] - b.luma[i]) > 48;
    differing += shape || detail;
  }
  return painted == 0 ? 0 : static_cast<double>(differing) / painted;
}

// Below this share of differing pixels two cuts are one cut in two colours.
constexpr double kRecolourBelow = 0.02;

std::string Describe(const ItemDef& item) {
  return item.info.name + (item.info.colorFamily.empty() ? "" : " (" + item.info.colorFamily + ")");
}

std::string RegionText(const Region& r) {
  char text[96];
  std::snprintf(text, sizeof text, "x %.0f..%.0f, y %.0f..%.0f", r.x0, r.x1, r.y0, r.y1);
  return text;
}

}  // namespace

Region CategoryRegion(const std::string& code) {
  // Regions follow the landmarks of both bodies with room for volume; hats, hair and wings
  // may fill the width, everything on the face stays on the face.
  static const std::map<std::string, Region> regions{
      {"ha", {20, 0, 580, 560}},     {"fh", {90, 40, 510, 560}},     {"bh", {20, 20, 580, 1060}},
      {"ph", {40, 60, 560, 900}},    {"mh", {40, 100, 560, 1000}},   {"th", {0, 20, 600, 1100}},
      {"ey", {150, 230, 450, 410}},  {"eb", {150, 200, 450, 320}},   {"mo", {230, 360, 370, 450}},
      {"ch", {140, 320, 460, 430}},  {"fp", {120, 150, 480, 470}},   {"gs", {110, 230, 490, 420}},
      {"fa", {110, 130, 490, 520}},  {"ea", {100, 290, 500, 560}},   {"rb", {20, 0, 580, 560}},
      {"hr", {40, 40, 560, 760}},    {"ho", {60, 0, 540, 300}},      {"in", {120, 460, 480, 900}},
      {"bo", {110, 620, 490, 1130}}, {"dr", {60, 440, 540, 1140}},   {"to", {60, 440, 540, 1000}},
      {"gl", {100, 580, 500, 880}},  {"so", {180, 760, 420, 1190}},  {"sh", {170, 900, 430, 1200}},
      {"ne", {160, 400, 440, 760}},  {"ba", {40, 420, 560, 1000}},   {"wi", {0, 200, 600, 1100}},
      {"ta", {0, 380, 600, 1200}},   {"sk", {0, 0, 600, 1200}},
  };
  const auto found = regions.find(code);
  return found == regions.end() ? Region{0, 0, kCanvasW, kCanvasH} : found->second;
}

int CutGoal(const std::string& code) {
  static const std::set<std::string> main{"bh", "fh", "dr", "to", "bo", "in", "ha", "sh"};
  if (code == "sk") return 0;
  return main.count(code) ? 12 : 8;
}

WardrobeReport CheckWardrobe(const std::vector<ItemDef>& items) {
  WardrobeReport report;
  // Every item for the region check; the first colour of every cut for the silhouettes.
  std::vector<const ItemDef*> cuts;
  std::set<std::string> families;
  for (const ItemDef& item : items) {
    ++report.items[item.info.category];
    if (item.info.isDefault) continue;
    if (!item.info.colorFamily.empty() && !families.insert(item.info.colorFamily).second) continue;
    cuts.push_back(&item);
    ++report.cuts[item.info.category];
  }

  std::vector<std::string> outside(items.size());
  bake::ParallelFor(items.size(), [&](size_t i) {
    const ItemDef& item = items[i];
    const Picture picture = Render([&](cairo_t* cr) { item.sprites.front().draw(cr); });
    const Region r = CategoryRegion(item.info.category);
    const bool pair = IsPairCategory(item.info.category);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (picture.alpha[static_cast<size_t>(y * kW + x)] <= 24) continue;
        const double ux = (x + 0.5) / kScale, uy = (y + 0.5) / kScale;
        // The mirrored right piece lands inside when the left one does: regions are symmetric.
        const bool inside = ux >= r.x0 && ux <= r.x1 && uy >= r.y0 && uy <= r.y1 && (!pair || ux <= kCenterX + 2);
        if (!inside) {
          char at[48];
          std::snprintf(at, sizeof at, ", first at %.0f, %.0f", ux, uy);
          outside[i] = item.info.name + " paints outside the " + item.info.category + " region (" + RegionText(r) + at + ")";
          return;
        }
      }
    }
  });
  for (std::string& finding : outside) {
    if (!finding.empty()) report.outOfRegion.push_back(std::move(finding));
  }

  // Every cut in one grey, so only shape and line work are compared.
  const draw::Color grey = draw::Hex("#B8B0C0");
  std::vector<Picture> pictures(cuts.size());
  bake::ParallelFor(cuts.size(), [&](size_t i) {
    const ItemDef& item = *cuts[i];
    pictures[i] = Render([&](cairo_t* cr) {
      if (item.cut) {
        item.cut(cr, grey);
      } else {
        item.sprites.front().draw(cr);
      }
    });
  });
  for (size_t i = 0; i < cuts.size(); ++i) {
    if (cuts[i]->info.category == "sk") continue;
    for (size_t j = 0; j < i; ++j) {
      if (cuts[j]->info.category != cuts[i]->info.category) continue;
      if (Difference(pictures[i], pictures[j]) < kRecolourBelow) {
        report.recolours.push_back(Describe(*cuts[i]) + " repeats the silhouette of " + Describe(*cuts[j]));
        break;
      }
    }
  }

  for (const Layer& layer : DrawingOrder()) {
    const std::string& code = layer.code;
    const int goal = CutGoal(code);
    const int have = report.cuts.count(code) ? report.cuts.at(code) : 0;
    if (have < goal) report.belowGoal.push_back(code + " " + std::to_string(have) + "/" + std::to_string(goal));
  }
  return report;
}

}  // namespace contentgen::dressup
