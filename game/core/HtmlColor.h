#pragma once
// HtmlColor: "#RRGGBB" (or "#RRGGBBAA") colour strings, as the palette files and the
// interface colours write them.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// ParseHtmlColor: the colour, alpha 1 unless given; nothing for any other text.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace game
