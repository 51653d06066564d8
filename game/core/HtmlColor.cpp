/*
 * Decodes a hex colour string two digits at a time into 8-bit channels, and gives up on the whole
 * text at the first character that does not fit.
 */
#include "game/core/HtmlColor.h"

namespace game {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  unsigned channels[4] = {0, 0, 0, 255};
  // For "#FF8000", i takes 0, 2 and 4 and fills the channels with 255, 128 and 0; channel 3 keeps
  // its preset 255.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    channels[i / 2] = static_cast<unsigned>(high * 16 + low);
  }
  return engine::Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace game
