// Interface pictograms: each one draws something and stays inside its 100-unit box, so a
// button or a tile never shows a glyph cut off at its edge.

#include "tools/contentgen/ui/Glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tools/contentgen/bake/Baker.h"

namespace contentgen::ui {
namespace {

bake::BakedSprite BakeGlyph(Glyph glyph, double margin) {
  const double box = 100 + 2 * margin;
  return bake::BakeSprite(SpriteDef{"glyph", box, box, 0.5, 0.5, [glyph, margin](cairo_t* cr) {
                                      cairo_translate(cr, margin, margin);
                                      glyph(cr);
                                    }},
                          1.0);
}

TEST(Glyphs, EveryGlyphDrawsInsideItsBox) {
  auto all = CategoryGlyphs();
  for (const auto& entry : InterfaceGlyphs()) all.push_back(entry);
  ASSERT_EQ(CategoryGlyphs().size(), 29u);
  for (const auto& [name, glyph] : all) {
    const bake::BakedSprite fitted = BakeGlyph(glyph, 0);
    const bake::BakedSprite roomy = BakeGlyph(glyph, 40);
    EXPECT_GE(std::max(fitted.w, fitted.h), 50) << name << " draws almost nothing";
    EXPECT_GE(std::min(fitted.w, fitted.h), 15) << name << " draws almost nothing";
    // With room around it the glyph must not grow: nothing of it lay outside the box.
    EXPECT_LE(std::abs(roomy.w - fitted.w), 1) << name << " spills out of its box sideways";
    EXPECT_LE(std::abs(roomy.h - fitted.h), 1) << name << " spills out of its box vertically";
  }
}

TEST(Glyphs, FindGlyphKnowsBothListsAndNothingElse) {
  EXPECT_NE(FindGlyph("ha"), nullptr);
  EXPECT_NE(FindGlyph("camera"), nullptr);
  EXPECT_EQ(FindGlyph("icon_ha"), nullptr);
  EXPECT_EQ(FindGlyph(""), nullptr);
}

}  // namespace
}  // namespace contentgen::ui
