/*
 * Converts save files to JSON and a JSON object back to binary dictionary bytes, entirely in
 * memory: a failure comes back as an empty optional plus a message. Reading tries the binary
 * format first and falls back to JSON. JSON text in either direction has its BOM stripped and goes
 * through one parse helper, which limits nesting and turns parser exceptions into messages. Both
 * directions share one convention for null values, an entry whose key also stands in
 * nullValueKeys, so they must change together.
 */
#include "tools/save/SaveFileJson.h"

#include <unordered_set>

#include "engine/io/Nrbf.h"

namespace savetool {

using Json = nlohmann::ordered_json;

namespace {

// substr stops at the end of the text, so input shorter than three bytes passes unchanged. The
// result points into the caller's bytes, and positions in parser messages count from after the
// BOM.
std::string_view StripBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// The player's files nest a few levels at most (a record, its lists, their records). Printing
// recurses once per level, so a hostile file nested a million deep would overflow the stack.
constexpr int kMaxDepth = 64;

// Not derived from Json::exception, so it passes the first catch in ParseJson and gets its own
// message.
struct TooDeep {};

// ParseJson: the parsed text, or nothing with the parser's own message (which byte, and why).
// *duplicateKey, when given, receives the first member name that the top-level object
// repeats; the parser itself would keep only one of the two values without a word.
std::optional<Json> ParseJson(std::string_view text, std::string* error,
                              std::optional<std::string>* duplicateKey = nullptr) {
  std::unordered_set<std::string> topLevelKeys;
  Json::parser_callback_t watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // depth counts the containers already open: the 64th nested one arrives with depth 63 and
    // passes, the 65th with depth 64 ends the parse at its opening bracket.
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxDepth) {
      throw TooDeep{};
    }
    // Depth 1 is a key of the outermost object: in {"a":"1","b":{"a":"2"}} the inner "a" arrives
    // at depth 2 and is no repeat.
    if (duplicateKey && !*duplicateKey && event == Json::parse_event_t::key && depth == 1 &&
        !topLevelKeys.insert(parsed.get<std::string>()).second) {
      *duplicateKey = parsed.get<std::string>();
    }
    // Returning false would make the parser drop the value.
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), watch);
  } catch (const Json::exception& e) {
    SetError(error, e.what());
  } catch (const TooDeep&) {
    SetError(error, "nested more than " + std::to_string(kMaxDepth) + " levels deep");
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> SaveFileToJson(std::string_view bytes, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "the file is empty");
    return std::nullopt;
  }
  if (engine::LooksLikeNrbf(bytes)) {
    auto dictionary = engine::ReadNrbfDictionary(bytes);
    if (!dictionary) {
      SetError(error, "damaged binary dictionary file (not exactly a string dictionary as .NET writes it)");
      return std::nullopt;
    }
    // Nulls are told apart by key, so a stored empty string still shows as "".
    std::unordered_set<std::string> nullKeys(dictionary->nullValueKeys.begin(), dictionary->nullValueKeys.end());
    Json object = Json::object();
    for (const auto& [key, value] : dictionary->entries) {
      object[key] = nullKeys.count(key) ? Json(nullptr) : Json(value);
    }
    return object;
  }
  std::string parseError;
  auto parsed = ParseJson(StripBom(bytes), &parseError);
  if (!parsed) {
    SetError(error, "neither a JSON file nor a binary dictionary file (" + parseError + ")");
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    SetError(error, "valid JSON, but its top level is of type " + std::string(parsed->type_name()) +
                        ", not an object, so it is not one of the player's files");
    return std::nullopt;
  }
  return parsed;
}

std::optional<std::string> JsonToDictionaryFile(std::string_view jsonText, std::string* error) {
  std::string parseError;
  std::optional<std::string> duplicateKey;
  auto parsed = ParseJson(StripBom(jsonText), &parseError, &duplicateKey);
  if (!parsed) {
    SetError(error, "not valid JSON (" + parseError + ")");
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    SetError(error, "expected one JSON object of string members, got " + std::string(parsed->type_name()));
    return std::nullopt;
  }
  if (duplicateKey) {
    SetError(error, "member \"" + *duplicateKey + "\" is given more than once");
    return std::nullopt;
  }
  engine::NrbfDictionary dictionary;
  for (const auto& [key, value] : parsed->items()) {
    // {"a":null,"b":""} gives two empty entries, with "a" alone in nullValueKeys.
    if (value.is_null()) {
      dictionary.entries.Add(key, "");
      dictionary.nullValueKeys.push_back(key);
    } else if (value.is_string()) {
      dictionary.entries.Add(key, value.get<std::string>());
    } else {
      SetError(error, "member \"" + key + "\" is " + std::string(value.type_name()) + ", not a string");
      return std::nullopt;
    }
  }
  // Both are derived from the filled table, so they come after the last Add.
  dictionary.version = dictionary.entries.Version();
  dictionary.hashSize = engine::NrbfHashSizeFor(dictionary.entries.SlotCount());
  return engine::WriteNrbfDictionary(dictionary);
}

}  // namespace savetool
