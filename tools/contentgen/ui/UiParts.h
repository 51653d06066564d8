#pragma once
// The interface atlas's sprite groups. UiAtlas() in UiAtlas.cpp gathers them; each group
// lives in its own file.
//
// Every sprite is drawn in canvas units of the 1080 x 1920 screen, at the size a screen
// shows it, so the engine can draw it 1:1.

#include <string>
#include <tuple>
#include <vector>

#include "tools/contentgen/ArtTypes.h"
#include "tools/contentgen/ui/Glyphs.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::ui {

// Icons.cpp: the category icons ("icon_" + code), the dress-up menu icons, gender and
// avatar icons, money icons, sound and photo-booth switches, round glyph buttons
// ("button_" + glyph, "buttonPink_" + glyph) and bare glyphs ("glyph_" + glyph).
std::vector<SpriteDef> IconSprites();

// Controls.cpp: buttons, cards, item cells, tabs, slot cards, panels, popup frames, bars.
std::vector<SpriteDef> ControlSprites();

// TitleArt.cpp: the title logo, the money game's tap target and golden-time art,
// decorations; and the application icon drawing.
std::vector<SpriteDef> TitleSprites();
void DrawApplicationIcon(cairo_t* cr, double size);

// FeatureArt.cpp: gacha machine and capsule, reward burst, popup title ribbon, photo-booth
// selection frame, house-ad banner and card.
std::vector<SpriteDef> FeatureSprites();

// BoothArt.cpp: the photo booth's own buttons, "button_toFront" and "button_undo".
std::vector<SpriteDef> BoothSprites();

// ScreenBackgrounds.cpp: the full-screen backgrounds, "UI/Backgrounds/" + title, dressup,
// shop, money, gacha, splash (1080 x 1920 textures).
std::vector<TextureDef> ScreenBackgrounds();

// PackCards.cpp: one card per pack of the shop rules ({"image", "name", picks}), themed by
// the categories the pack holds.
struct PackCardInfo {
  std::string image;                    // sprite name, "pack_01"
  std::vector<std::string> categories;  // codes of the pack's picks, in order
};
std::vector<SpriteDef> PackCards(const std::vector<PackCardInfo>& packs);

// ShopArt.cpp: what the shop, the gacha and the reward popups show beyond the shared
// controls: the room category tiles ("icon_bg", "icon_obj", "icon_emo", "icon_pet",
// "icon_txtB_"), the room shop-type button, the cart's check mark, the "owned" and
// "sold out" badges, the gacha preview strip and the placeholder of a picture-less item.
std::vector<SpriteDef> ShopSprites();

// A category tile of `size`: a white rounded tile (tinted by the screens) with a glyph.
void CategoryTile(cairo_t* cr, double size, Glyph glyph);

// A round glossy button of `size` units with a glyph in its middle.
void DrawRoundButton(cairo_t* cr, double size, const sketch::Rgb& fill, Glyph glyph, double glyphShare = 0.58);

}  // namespace contentgen::ui
