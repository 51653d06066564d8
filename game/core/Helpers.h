#pragma once
// Helpers: the small non-UI operations every screen and model shares.
//
//   ToCommaFormat             money amounts with the culture's digit grouping
//   AddOrUpdate               set a map entry, adding the key when absent
//   AddUnique                 append unless already present
//   IsKeyExistValueNotNullEmpty
//   CleanedSpriteName         a sprite name without "(Clone)" and outer white space

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace game {

// ToCommaFormat: the amount as "#,##0": at least one digit, a leading "-" when negative,
// digits grouped with the current culture's group separator (the system's locale for
// numbers, engine::Application::NumberLocale); "," when the culture is unknown.
std::string ToCommaFormat(int amount);
// ToCommaFormat: the same for a named culture ("de-DE", "fr_FR.UTF-8", "C", ...).
std::string ToCommaFormat(int amount, std::string_view cultureName);
// The same for 64-bit sums (a cart's total can pass the 32-bit range).
std::string ToCommaFormat(std::int64_t amount);
std::string ToCommaFormat(std::int64_t amount, std::string_view cultureName);

// CurrentCultureName: the locale name that ToCommaFormat(int) uses ("" when none is set).
std::string CurrentCultureName();

// AddOrUpdate: d[key] := value; a new key goes at the end of the map's order.
template <class T>
void AddOrUpdate(engine::OrderedMap<std::string, T>& d, const std::string& key, T value) {
  d.Set(key, std::move(value));
}

// AddUnique: appends item unless an equal element is already in the list.
template <class T>
void AddUnique(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// IsKeyExistValueNotNullEmpty: true exactly when d has the key with a non-empty value.
inline bool IsKeyExistValueNotNullEmpty(const engine::OrderedMap<std::string, std::string>& d,
                                        const std::string& key) {
  const std::string* value = d.Find(key);
  return value != nullptr && !value->empty();
}

// CleanedSpriteName: the name a sprite is known by in the catalogues: every "(Clone)" and
// "_trim" removed, then white space trimmed at both ends. The one cleaner of sprite names.
std::string CleanedSpriteName(std::string_view name);

// MergedUnique: the owned ids followed by the added ones, each id once, in first-seen order
// (the owned and the room items merged the same way).
std::vector<std::string> MergedUnique(const std::vector<std::string>& owned, const std::vector<std::string>& added);

}  // namespace game
