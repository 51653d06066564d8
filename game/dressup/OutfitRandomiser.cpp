#include "game/dressup/OutfitRandomiser.h"

#include <string_view>

#include "game/dressup/Category.h"

namespace game {
namespace {

constexpr double kUsually = 0.85;
constexpr double kSometimes = 0.25;

class Drawing {
 public:
  Drawing(const OutfitRandomiser::OwnedItems& owned, Random& random) : owned_(owned), random_(random) {}

  bool Chance(double p) { return random_.NextDouble() < p; }

  // Pick: one of the owned items of the category, or "" when none is owned.
  std::string Pick(const std::string& code, const std::string& fallback = "") {
    std::vector<std::string> items = owned_(code);
    if (!fallback.empty()) items.push_back(fallback);
    return Any(items);
  }

  std::string PickFrom(const std::vector<std::string>& items) { return Any(items); }

  // PickInColour: one of the owned items in that colour; any owned item when none is.
  std::string PickInColour(const std::string& code, const std::string& colour, const OutfitRandomiser::ColourOf& colourOf) {
    std::vector<std::string> items = owned_(code);
    if (colour.empty() || !colourOf) return Any(items);
    std::vector<std::string> matching;
    for (const std::string& item : items)
      if (colourOf(item) == colour) matching.push_back(item);
    return Any(matching.empty() ? items : matching);
  }

  // Wear: the item under its key (a pair on both sides); nothing for "".
  void Wear(Outfit& outfit, const std::string& code, const std::string& item, bool pair) {
    if (!item.empty()) outfit.Set(pair ? code + "_" + std::to_string(Category::BothSide) : code, item);
  }

 private:
  std::string Any(const std::vector<std::string>& items) {
    return items.empty() ? "" : items[static_cast<std::size_t>(random_.Next(static_cast<int>(items.size())))];
  }

  const OutfitRandomiser::OwnedItems& owned_;
  Random& random_;
};

std::string Starting(const Outfit& starting, const std::string& code) {
  const std::string* value = starting.Find(code);
  return value != nullptr ? *value : "";
}

}  // namespace

Outfit OutfitRandomiser::Draw(const OwnedItems& owned, const Outfit& starting, Random& random, const ColourOf& colourOf) {
  Drawing d(owned, random);
  Outfit outfit;
  d.Wear(outfit, Category::Skin, d.Pick(Category::Skin, Starting(starting, Category::Skin)), false);

  // Hair: the front always when owned, then back hair or tail hair, in the front's colour.
  // A front whose colour the player also owns in back or tail hair comes first.
  auto ownsIn = [&owned, &colourOf](const std::string& code, const std::string& colour) {
    if (!colourOf || colour.empty()) return false;
    for (const std::string& item : owned(code))
      if (colourOf(item) == colour) return true;
    return false;
  };
  std::vector<std::string> fronts;
  if (colourOf)
    for (const std::string& item : owned("fh"))
      if (ownsIn(Category::BackHair, colourOf(item)) || ownsIn(Category::TailHair, colourOf(item))) fronts.push_back(item);
  const std::string front = fronts.empty() ? d.Pick("fh") : d.PickFrom(fronts);
  d.Wear(outfit, "fh", front, false);
  const std::string hairColour = !front.empty() && colourOf ? colourOf(front) : "";
  const bool backMatches = ownsIn(Category::BackHair, hairColour), tailsMatch = ownsIn(Category::TailHair, hairColour);
  bool tails = !owned("th").empty() && (owned("bh").empty() || d.Chance(0.4));
  if (backMatches != tailsMatch) tails = tailsMatch;  // the layer that matches the front
  if (tails)
    d.Wear(outfit, Category::TailHair, d.PickInColour(Category::TailHair, hairColour, colourOf), true);
  else
    d.Wear(outfit, Category::BackHair, d.PickInColour(Category::BackHair, hairColour, colourOf), false);

  // The face.
  for (const char* pair : {"ey", "eb"}) d.Wear(outfit, pair, d.Pick(pair), true);
  d.Wear(outfit, "mo", d.Pick("mo"), false);

  // Clothes: a dress, or an inner with a bottom and sometimes a top over them.
  const bool dress = !owned(Category::Dress).empty() && d.Chance(0.45);
  if (dress) {
    d.Wear(outfit, Category::Dress, d.Pick(Category::Dress), false);
  } else {
    d.Wear(outfit, Category::Inner, d.Pick(Category::Inner, Starting(starting, Category::Inner)), false);
    d.Wear(outfit, Category::Bottom, d.Pick(Category::Bottom, Starting(starting, Category::Bottom)), false);
    if (d.Chance(0.4)) d.Wear(outfit, "to", d.Pick("to"), false);
  }
  for (const char* pair : {"so", "sh"})
    if (d.Chance(kUsually)) d.Wear(outfit, pair, d.Pick(pair), true);

  // Accessories, each now and then.
  for (const char* single : {"ha", "gs", "fa", "ne", "fp", "ba", "rb"})
    if (d.Chance(kSometimes)) d.Wear(outfit, single, d.Pick(single), false);
  for (const char* pair : {"ea", "ch", "gl", "wi", "mh", "hr", "ho", "ta", "ph"}) {
    if (!d.Chance(kSometimes)) continue;
    const bool hair = std::string_view(pair) == "mh" || std::string_view(pair) == "ph";
    d.Wear(outfit, pair, hair ? d.PickInColour(pair, hairColour, colourOf) : d.Pick(pair), true);
  }
  return outfit;
}

}  // namespace game
