#pragma once
// The room module's pieces: every background, decoration, pet, emoticon and text bubble
// drawing, listed by name. RoomAtlas.cpp puts them together.

#include <string>
#include <vector>

#include "tools/contentgen/ArtTypes.h"

namespace contentgen::room {

// Every background is a full portrait room of this size; avatars stand on the floor line.
inline constexpr double kRoomWidth = 1080;
inline constexpr double kRoomHeight = 1920;
inline constexpr double kFloorY = 1300;

struct RoomDrawing {
  std::string name;  // "bg_01", "obj_03", ...
  double width = 0;
  double height = 0;
  DrawFunction draw;
};

std::vector<RoomDrawing> Backgrounds();      // every background, the first six and the rest
std::vector<RoomDrawing> MoreBackgrounds();  // bg_07 and on (MoreBackgrounds.cpp)
std::vector<RoomDrawing> Decorations();      // every decoration
std::vector<RoomDrawing> MoreDecorations();  // obj_10 and on (MoreDecorations.cpp)
std::vector<RoomDrawing> Pets();
std::vector<RoomDrawing> Emoticons();
std::vector<RoomDrawing> TextBubbles();

// Small shared scenery pieces (RoomScenery.cpp).
void Cloud(cairo_t* cr, double cx, double cy, double size, double alpha = 1.0);
void Bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags);
void Window(cairo_t* cr, double x, double y, double w, double h, const std::string& skyTop,
            const std::string& skyBottom, bool night);
void Curtains(cairo_t* cr, double x, double y, double w, double h, const std::string& fill);
void PottedPlant(cairo_t* cr, double cx, double baseY, double size, const std::string& pot);
void Flower(cairo_t* cr, double cx, double cy, double size, const std::string& petal);

}  // namespace contentgen::room
