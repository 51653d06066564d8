#pragma once
// Conversions between the player's save files and JSON, for frillora-save.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace savetool {

// SaveFileToJson: any of the player's files as JSON. A binary dictionary file becomes one
// object with its entries in stored order (a null value as null); a JSON record file or the
// preference store is parsed as it stands (a BOM allowed). Every one of the player's files
// is an object, so any other JSON (a number, an array, a string) counts as an unknown file.
// Nothing, with a reason in *error, for a damaged or unknown file.
std::optional<nlohmann::ordered_json> SaveFileToJson(std::string_view bytes, std::string* error);

// JsonToDictionaryFile: the binary dictionary bytes for a JSON object of string (or null)
// members, in member order, as .NET writes a dictionary filled by adds in that order.
// A key given twice is refused rather than merged: .NET would refuse such a dictionary, and
// silently keeping one of the two values could lose what the writer meant.
// Nothing, with a reason in *error, for anything else.
std::optional<std::string> JsonToDictionaryFile(std::string_view jsonText, std::string* error);

}  // namespace savetool
