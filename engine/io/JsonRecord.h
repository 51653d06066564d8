#pragma once
// JsonRecord: plain records that declare their JSON members once.
//
//   struct Pocket {
//     int Coin = 0;
//     std::vector<std::string> FemaleShopPurchasedItems;
//     static constexpr auto kJsonFields = std::make_tuple(
//         engine::JsonField("Coin", &Pocket::Coin),
//         engine::JsonField("FemaleShopPurchasedItems", &Pocket::FemaleShopPurchasedItems));
//   };
//
// Writing gives compact JSON with the members in declaration order (UTF-8, no BOM).
// Reading accepts a leading BOM, ignores unknown members, keeps the default of a missing
// member and reads null or a missing array as empty. Text that is not JSON, a top level
// that is not an object, or a member of the wrong type (a string for an int, a fraction
// or an out-of-range number for an int) gives nothing and a message.
//
// Member types: int, int64_t, float, double, bool, std::string, std::vector of those,
// nested records (with their own kJsonFields) and std::vector of records.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

template <class Record, class Member>
struct JsonFieldInfo {
  const char* name;
  Member Record::*member;
};

// JsonField: one member's JSON name and the record member it maps to.
template <class Record, class Member>
constexpr JsonFieldInfo<Record, Member> JsonField(const char* name, Member Record::*member) {
  return {name, member};
}

template <class T>
concept JsonRecordType = requires { T::kJsonFields; };

namespace json_detail {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Json ToValue(const T& value);

template <JsonRecordType T>
Json RecordToValue(const T& record) {
  Json object = Json::object();
  std::apply([&](const auto&... field) { ((object[field.name] = ToValue(record.*(field.member))), ...); },
             T::kJsonFields);
  return object;
}

template <class T>
Json ToValue(const T& value) {
  if constexpr (JsonRecordType<T>) {
    return RecordToValue(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToValue(item));
    return array;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    return Json(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    // JSON has no NaN or infinity; the .NET serializer writes them as 0 would be a guess,
    // so keep the file valid and write null, which reads back as the member's default.
    if (!std::isfinite(value)) return Json(nullptr);
    return Json(value);
  } else {
    static_assert(sizeof(T) == 0, "unsupported JSON record member type");
  }
}

inline std::string TypeName(const Json& value) { return value.type_name(); }

template <class Int>
bool ReadInteger(const Json& value, Int& out, std::string& error) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
        error = "number out of range";
        return false;
      }
      out = static_cast<Int>(u);
      return true;
    }
    auto s = value.get<std::int64_t>();
    if (s < std::numeric_limits<Int>::min() || s > std::numeric_limits<Int>::max()) {
      error = "number out of range";
      return false;
    }
    out = static_cast<Int>(s);
    return true;
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<Int>::min()) ||
        d > static_cast<double>(std::numeric_limits<Int>::max())) {
      error = "expected an integer, got a fraction or an out-of-range number";
      return false;
    }
    out = static_cast<Int>(d);
    return true;
  }
  error = "expected a number, got " + TypeName(value);
  return false;
}

template <class T>
bool FromValue(const Json& value, T& out, std::string& error);

template <JsonRecordType T>
bool RecordFromValue(const Json& value, T& record, std::string& error) {
  if (!value.is_object()) {
    error = "expected an object, got " + TypeName(value);
    return false;
  }
  bool ok = true;
  std::apply(
      [&](const auto&... field) {
        auto readOne = [&](const auto& f) {
          if (!ok) return;
          auto found = value.find(f.name);
          if (found == value.end()) return;
          auto& member = record.*(f.member);
          using Member = std::remove_reference_t<decltype(member)>;
          if (found->is_null()) {
            // A null array reads as empty; a null scalar keeps its default.
            if constexpr (IsVector<Member>::value) member.clear();
            return;
          }
          if (!FromValue(*found, member, error)) {
            error = std::string("member \"") + f.name + "\": " + error;
            ok = false;
          }
        };
        (readOne(field), ...);
      },
      T::kJsonFields);
  return ok;
}

template <class T>
bool FromValue(const Json& value, T& out, std::string& error) {
  if constexpr (JsonRecordType<T>) {
    return RecordFromValue(value, out, error);
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) {
      error = "expected an array, got " + TypeName(value);
      return false;
    }
    T items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type item{};
      if (!FromValue(value[i], item, error)) {
        error = "item " + std::to_string(i) + ": " + error;
        return false;
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) {
      error = "expected a boolean, got " + TypeName(value);
      return false;
    }
    out = value.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) {
      error = "expected a string, got " + TypeName(value);
      return false;
    }
    out = value.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    return ReadInteger(value, out, error);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) {
      error = "expected a number, got " + TypeName(value);
      return false;
    }
    // A number past the member's range would become infinity, which JSON cannot write back.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
      error = "number out of range";
      return false;
    }
    out = static_cast<T>(number);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "unsupported JSON record member type");
  }
}

// StripBom: the text without a leading UTF-8 byte-order mark.
inline std::string_view StripBom(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

}  // namespace json_detail

// ToJsonValue: the record as an ordered JSON object (members in declaration order).
template <JsonRecordType T>
nlohmann::ordered_json ToJsonValue(const T& record) {
  return json_detail::RecordToValue(record);
}

// ToJsonText: compact JSON text of the record. Bytes of a string that are not valid UTF-8
// are written as U+FFFD rather than failing the save.
template <JsonRecordType T>
std::string ToJsonText(const T& record) {
  return ToJsonValue(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// FromJsonValue: reads a record from parsed JSON. Returns nothing (message in *error when
// error is not null) for a value of the wrong shape.
template <JsonRecordType T>
std::optional<T> FromJsonValue(const nlohmann::ordered_json& value, std::string* error = nullptr) {
  T record{};
  std::string message;
  if (!json_detail::RecordFromValue(value, record, message)) {
    if (error) *error = message;
    return std::nullopt;
  }
  return record;
}

// FromJsonText: parses the text (a leading BOM allowed) and reads a record from it.
// Never throws: text that is not JSON or of the wrong shape gives nothing and a message.
template <JsonRecordType T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
  text = json_detail::StripBom(text);
  nlohmann::ordered_json parsed;
  try {
    parsed = nlohmann::ordered_json::parse(text.begin(), text.end());
  } catch (const nlohmann::ordered_json::exception& e) {
    if (error) *error = e.what();  // the parser's own message: which byte, and why
    return std::nullopt;
  }
  return FromJsonValue<T>(parsed, error);
}

}  // namespace engine
