#pragma once
// CollectionSet: a named list of item identifiers in the closet and room catalogues.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct CollectionSet {
  std::string Identifier;
  std::vector<std::string> ItemList;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Identifier", &CollectionSet::Identifier),
      engine::JsonField("ItemList", &CollectionSet::ItemList));
};

}  // namespace game
