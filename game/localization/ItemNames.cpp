/*
 * Turns an item id into a readable name: the part before the first underscore is looked up in a
 * fixed table of kinds, and the part after it is read as a number. The form without a language
 * asks LocalizeTerms for the current one and passes it on. An id that fails at some step is
 * returned unchanged.
 */
#include "game/localization/ItemNames.h"

#include <array>
#include <charconv>
#include <string_view>

#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"

namespace game {
namespace {

// The code is compared whole and with its case, so "txtB" is found and "txtb" is not.
struct Kind {
  std::string_view code;
  ScreenLabelText name;
};

// Every category code of both wardrobes and of the room.
constexpr std::array<Kind, 34> kKinds = {{
    {"ha", {"Hat", "帽子", "หมวก"}},
    {"fh", {"Front hair", "前髪", "ผมหน้า"}},
    {"bh", {"Back hair", "後ろ髪", "ผมหลัง"}},
    {"ph", {"Side locks", "横髪", "ผมข้าง"}},
    {"mh", {"Middle hair", "中髪", "ผมกลาง"}},
    {"th", {"Ponytail", "ポニーテール", "หางม้า"}},
    {"ey", {"Eyes", "目", "ดวงตา"}},
    {"eb", {"Eyebrows", "まゆげ", "คิ้ว"}},
    {"mo", {"Mouth", "口", "ปาก"}},
    {"ch", {"Cheeks", "チーク", "แก้ม"}},
    {"fp", {"Face paint", "フェイスペイント", "เพ้นท์หน้า"}},
    {"gs", {"Glasses", "メガネ", "แว่นตา"}},
    {"fa", {"Face cover", "フェイスカバー", "ที่ปิดหน้า"}},
    {"ea", {"Earrings", "イヤリング", "ต่างหู"}},
    {"in", {"Innerwear", "インナー", "ชุดชั้นใน"}},
    {"bo", {"Bottoms", "ボトムス", "กางเกงกระโปรง"}},
    {"dr", {"Dress", "ドレス", "ชุดเดรส"}},
    {"to", {"Top", "トップス", "เสื้อ"}},
    {"so", {"Socks", "くつした", "ถุงเท้า"}},
    {"sh", {"Shoes", "くつ", "รองเท้า"}},
    {"ne", {"Necklace", "ネックレス", "สร้อยคอ"}},
    {"gl", {"Gloves", "手袋", "ถุงมือ"}},
    {"sk", {"Skin", "肌", "ผิว"}},
    {"wi", {"Wings", "羽", "ปีก"}},
    {"ba", {"Body accessory", "ボディアクセ", "เครื่องประดับตัว"}},
    {"hr", {"Hair ribbon", "髪リボン", "โบผม"}},
    {"rb", {"Back ribbon", "後ろリボン", "โบหลัง"}},
    {"ho", {"Horns", "ツノ", "เขา"}},
    {"ta", {"Tail", "しっぽ", "หาง"}},
    {"bg", {"Background", "背景", "พื้นหลัง"}},
    {"obj", {"Decoration", "デコ", "ของตกแต่ง"}},
    {"emo", {"Emoticon", "スタンプ", "อีโมติคอน"}},
    {"pet", {"Pet", "ペット", "สัตว์เลี้ยง"}},
    {"txtB", {"Text bubble", "ふきだし", "กรอบข้อความ"}},
}};

// English also answers for a language value that has no branch here.
std::string_view InLanguage(const ScreenLabelText& text, DisplayLanguage language) {
  if (language == DisplayLanguage::JAPANESE) return text.japanese;
  if (language == DisplayLanguage::THAI) return text.thai;
  return text.english;
}

}  // namespace

std::string ItemName(const std::string& itemId, DisplayLanguage language) {
  const std::size_t cut = itemId.find('_');
  if (cut == std::string::npos) return itemId;
  const std::string_view code(itemId.data(), cut);
  const std::string_view digits(itemId.data() + cut + 1, itemId.size() - cut - 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest must be a number: "pet_012" gives 12, without its zero, but "ey_2_04" stops at
  // the second underscore and is refused. An empty rest or a number too large for int sets the
  // error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return itemId;
  for (const Kind& kind : kKinds)
    if (kind.code == code) return std::string(InLanguage(kind.name, language)) + " " + std::to_string(number);
  return itemId;
}

// The language is read on each call, so names built after a language change follow it; texts
// already on screen do not.
std::string ItemName(const std::string& itemId) { return ItemName(itemId, LocalizeTerms::Instance().CurrentLanguage()); }

}  // namespace game
