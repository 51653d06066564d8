/*
 * Turns lists of item names and a rules JSON into the game's catalogue files, held in memory.
 * ReadRules checks the rules first; DressupKind and RoomKind then sort each item list into a Kind,
 * which records what a new player owns (free) and what is a gacha prize (exclusive). ShopList,
 * GachaCatalogue, ColorSetFile and Packs only read the finished Kinds, so they agree on who owns
 * what. They pass items around as pointers into a Kind, which must stay alive and unchanged
 * meanwhile. Fail stops the build on rules it rejects, while unusable items or picks only add a
 * warning.
 */
#include "tools/contentgen/catalog/CatalogBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace contentgen::catalog {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace {

constexpr const char* kGenders[] = {"female", "male"};

// How one category is sold and started with.
struct CategoryRule {
  bool sold = true;
  // Value and currency keep their defaults when the category is not sold, so code that prices an
  // item has to check sold first.
  int value = 0;             // in coins; diamond prices are value / coinsPerDiamond
  std::string currency;      // "coin" or "diamond"
  bool large = false;        // rarer in the gacha
  int starter = 0;           // families given to a new player; -1 = all items
  int starterColours = 1;    // colours of each starter family given with it
};

// The checked form of the rules JSON. The packs array is not held here; Packs reads it straight
// from the JSON.
struct Rules {
  int coinsPerDiamond = 10;
  bool skinsFree = true;
  std::map<std::string, CategoryRule> dressup;
  std::map<std::string, CategoryRule> room;
  // Compared with the number of non-default members, since Families leaves defaults out.
  int exclusiveFamilyMinSize = 4;
  std::map<std::string, int> exclusiveRoom;
  double commonWeight = 1.0;
  double largeWeight = 0.5;
  double exclusiveWeight = 0.3;
  int everyNthShopItem = 2;
  int samples = 6;
};

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error("catalogue rules: " + message); }

// Returns a reference into the caller's JSON, not a copy, so ReadRules can walk items() of the
// result. A value that is not an object is reported like a missing key.
const Json& Member(const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) Fail(std::string("missing \"") + key + "\"");
  return object.at(key);
}

CategoryRule ReadCategoryRule(const std::string& code, const Json& entry, const Json& values) {
  CategoryRule rule;
  rule.sold = entry.value("sold", true);
  // Both branches yield a Json value whose life this reference extends, so the fallback 0 does not
  // dangle. Without a starter entry the category gives nothing away.
  const Json& starter = entry.contains("starter") ? entry.at("starter") : Json(0);
  if (starter.is_string() && starter.get<std::string>() == "all") {
    rule.starter = -1;
  } else if (starter.is_number_integer() && starter.get<int>() >= 0) {
    rule.starter = starter.get<int>();
  } else {
    Fail(code + ": starter must be a count or \"all\"");
  }
  rule.starterColours = entry.value("starterColours", 1);
  if (rule.starterColours < 1) Fail(code + ": starterColours must be at least 1");
  // An unsold category needs no tier or currency, but its starter settings read above still count.
  if (!rule.sold) return rule;
  const std::string tier = Member(entry, "tier").get<std::string>();
  if (!values.contains(tier)) Fail(code + ": unknown tier " + tier);
  rule.value = values.at(tier).get<int>();
  rule.currency = Member(entry, "currency").get<std::string>();
  if (rule.currency != "coin" && rule.currency != "diamond") Fail(code + ": currency must be coin or diamond");
  return rule;
}

Rules ReadRules(const Json& json) {
  Rules rules;
  const Json& values = Member(json, "values");
  rules.coinsPerDiamond = Member(json, "coinsPerDiamond").get<int>();
  if (rules.coinsPerDiamond <= 0) Fail("coinsPerDiamond must be positive");
  rules.skinsFree = json.value("skinsFree", true);
  const Json& gacha = Member(json, "gacha");
  std::set<std::string> largeTiers;
  for (const Json& tier : gacha.value("largeTiers", Json::array())) largeTiers.insert(tier.get<std::string>());
  const auto readTable = [&](const char* key, std::map<std::string, CategoryRule>& into) {
    for (const auto& [code, entry] : Member(json, key).items()) {
      CategoryRule rule = ReadCategoryRule(code, entry, values);
      // The sold test has to come first: a sold entry is known to have a tier by now, while an
      // unsold one may have none and at() would throw.
      rule.large = rule.sold && largeTiers.count(entry.at("tier").get<std::string>()) > 0;
      into[code] = rule;
    }
  };
  readTable("dressup", rules.dressup);
  readTable("room", rules.room);
  rules.exclusiveFamilyMinSize = gacha.value("exclusiveFamilyMinSize", 4);
  // Kept in a local: items() of a temporary would outlive the object it walks.
  const Json exclusiveRoom = gacha.value("exclusiveRoom", Json::object());
  for (const auto& [code, count] : exclusiveRoom.items()) {
    rules.exclusiveRoom[code] = count.get<int>();
  }
  rules.commonWeight = gacha.value("commonWeight", 1.0);
  rules.largeWeight = gacha.value("largeWeight", 0.5);
  rules.exclusiveWeight = gacha.value("exclusiveWeight", 0.3);
  // Kept at 1 or more because GachaCatalogue takes a remainder by it, and 0 would be a division by
  // zero.
  rules.everyNthShopItem = std::max(1, gacha.value("everyNthShopItem", 2));
  rules.samples = gacha.value("samples", 6);
  // For example, 0.3 gives round(3) = 3 lots and passes, while 0.04 gives round(0.4) = 0 and stops
  // the build.
  for (double weight : {rules.commonWeight, rules.largeWeight, rules.exclusiveWeight}) {
    // The draw gives an entry round(10 x weight) lots; below one lot it could never be won.
    if (std::lround(weight * 10) < 1) Fail("a gacha weight gives less than one lot");
  }
  return rules;
}

// A backwards search from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// One kind's items as the catalogues see them: per category, in name order.
struct Item {
  std::string name;
  std::string category;
  std::string family;  // "" when the item has no colour variants
  std::string hexColor;
  bool isDefault = false;
};

// Filled by DressupKind or RoomKind, then only read. No name is both free and exclusive: a
// category's free items are settled first, and its exclusives are chosen from what is left.
struct Kind {
  std::string type;  // "female", "male", "room"
  std::vector<std::string> codes;
  std::map<std::string, std::vector<Item>> byCategory;
  std::set<std::string> free;
  std::vector<std::string> freeOrder;
  std::set<std::string> exclusive;
  // Points into the Rules object held by BuildCatalogues, which must outlive this Kind.
  const std::map<std::string, CategoryRule>* rules = nullptr;

  // A repeated name changes nothing, so an item keeps its first place in freeOrder. DressupKind
  // relies on this, because its passes overlap.
  void AddFree(const std::string& name) {
    if (free.insert(name).second) freeOrder.push_back(name);
  }
  const CategoryRule& RuleOf(const std::string& code) const {
    const auto found = rules->find(code);
    if (found == rules->end()) Fail(type + ": no rule for category " + code);
    return found->second;
  }
};

// The families of a category in order of their first member; an item without a colour
// family is a family of its own.
std::vector<std::vector<const Item*>> Families(const std::vector<Item>& items) {
  // Defaults neither use up a starter place nor count towards a family's size. Items 1 (family X),
  // 2 (no family) and 3 (family X) give two families: 1 with 3, then 2 alone. The pointers lead
  // into items, which must not be resized while they are in use.
  std::vector<std::vector<const Item*>> families;
  std::map<std::string, std::size_t> index;
  for (const Item& item : items) {
    if (item.isDefault) continue;
    if (item.family.empty()) {
      families.push_back({&item});
      continue;
    }
    // families.size() is the slot the next line is about to add, so a new family stores the right
    // index; a known family keeps the index it has.
    const auto [found, added] = index.try_emplace(item.family, families.size());
    if (added) families.emplace_back();
    families[found->second].push_back(&item);
  }
  return families;
}

// Sorts its own copy of the list, groups it by category, then fills free in passes whose order
// sets freeOrder: starting outfit, other defaults, skins, starter families. A category's
// exclusives are picked after its free items because the choice depends on them.
Kind DressupKind(const std::string& gender, std::vector<DressupItemInfo> infos, const Rules& rules,
                 std::vector<std::string>& warnings) {
  Kind kind;
  kind.type = gender;
  kind.codes = DressupCategoryCodes();
  kind.rules = &rules.dressup;
  std::sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const DressupItemInfo& info : infos) {
    // The category must be a known code and the name must begin with it; GachaCatalogue later
    // works out a sample's category from the name alone.
    if (std::find(kind.codes.begin(), kind.codes.end(), info.category) == kind.codes.end() ||
        !StartsWith(info.name, info.category)) {
      warnings.push_back(gender + ": " + info.name + " has no known category; left out of the catalogues");
      continue;
    }
    const bool isDefault = info.isDefault || info.name == "in_00" || info.name == "bo_00" || info.name == "sk_00";
    // The category prefix keeps equally named families of different categories apart: family "a"
    // in ha becomes "ha/a". ColorSetFile writes this string as the palette's Key.
    kind.byCategory[info.category].push_back(
        Item{info.name, info.category, info.colorFamily.empty() ? "" : info.category + "/" + info.colorFamily,
             info.hexColor, isDefault});
  }
  // The starting outfit first, so a new closet lists it first.
  for (const char* name : {"in_00", "bo_00", "sk_00"}) {
    // A name is added only when such an item exists, so the free list cannot mention a piece the
    // input lacks.
    for (const auto& [code, items] : kind.byCategory) {
      for (const Item& item : items) {
        if (item.name == name) kind.AddFree(name);
      }
    }
  }
  // Walks the map, so the remaining defaults follow in alphabetical order of category code, not in
  // the order of kind.codes.
  for (const auto& [code, items] : kind.byCategory) {
    for (const Item& item : items) {
      if (item.isDefault) kind.AddFree(item.name);
    }
  }
  if (rules.skinsFree) {
    for (const Item& skin : kind.byCategory["sk"]) kind.AddFree(skin.name);
  }
  for (const std::string& code : kind.codes) {
    if (code == "sk" && rules.skinsFree) continue;
    const auto& items = kind.byCategory[code];
    if (items.empty()) continue;
    const CategoryRule& rule = kind.RuleOf(code);
    int given = 0;
    for (const auto& family : Families(items)) {
      // A starter of -1 never stops the loop, so every family gives its first colours. With
      // starter 2, starterColours 3 and families of 5, 2 and 6 items, the first gives 3, the
      // second 2 and the third none.
      if (rule.starter >= 0 && given >= rule.starter) break;
      // A free family's palette opens with its first few colours; the rest are to be found.
      const std::size_t colours = std::min(family.size(), static_cast<std::size_t>(rule.starterColours));
      for (std::size_t i = 0; i < colours; ++i) kind.AddFree(family[i]->name);
      ++given;
    }
    // A family's last colour is the gacha's prize when the family is large enough.
    for (const auto& family : Families(items)) {
      const Item& last = *family.back();
      // Items without a colour family are passed over even if the minimum size is 1. With a
      // minimum of 4, a family of 5 with 2 free colours has its fifth colour made exclusive, and
      // the third and fourth stay ordinary. If all 5 are free, the family has no prize.
      if (!last.family.empty() && static_cast<int>(family.size()) >= rules.exclusiveFamilyMinSize &&
          !kind.free.count(last.name)) {
        kind.exclusive.insert(last.name);
      }
    }
  }
  return kind;
}

// Room items carry no colour family or default flag here, so free is the first few items of each
// category in name order, and exclusives are counted from the other end.
Kind RoomKind(std::vector<std::string> names, const Rules& rules, std::vector<std::string>& warnings) {
  Kind kind;
  kind.type = "room";
  kind.codes = RoomCategoryCodes();
  kind.rules = &rules.room;
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const auto code = std::find_if(kind.codes.begin(), kind.codes.end(),
                                   [&](const std::string& c) { return StartsWith(name, c); });
    if (code == kind.codes.end()) {
      warnings.push_back("room: " + name + " has no room category; left out of the catalogues");
      continue;
    }
    kind.byCategory[*code].push_back(Item{name, *code, "", "", false});
  }
  for (const std::string& code : kind.codes) {
    const auto& items = kind.byCategory[code];
    if (items.empty()) continue;
    const int starter = kind.RuleOf(code).starter;
    for (std::size_t i = 0; i < items.size() && (starter < 0 || static_cast<int>(i) < starter); ++i) {
      kind.AddFree(items[i].name);
    }
    const auto exclusive = rules.exclusiveRoom.find(code);
    if (exclusive == rules.exclusiveRoom.end()) continue;
    int taken = 0;
    // Free items sit at the front, so the first one met from the back ends the search: all before
    // it are free too. With 5 items, starter 3 and a count of 4, only the fifth and fourth are
    // taken.
    for (auto item = items.rbegin(); item != items.rend() && taken < exclusive->second; ++item) {
      if (kind.free.count(item->name)) break;
      kind.exclusive.insert(item->name);
      ++taken;
    }
  }
  return kind;
}

// Integer division rounds diamond prices down, with 1 as the floor: at 10 coins per diamond, a
// value of 59 costs 5, and a value of 5 costs 1 instead of 0.
int PriceOf(const CategoryRule& rule, int coinsPerDiamond) {
  return rule.currency == "coin" ? rule.value : std::max(1, rule.value / coinsPerDiamond);
}

// Items a player can buy singly, per category in name order.
std::map<std::string, std::vector<const Item*>> ShopItems(const Kind& kind) {
  // A category gets an entry only once it has something to sell, so callers read a missing code as
  // nothing on offer.
  std::map<std::string, std::vector<const Item*>> shop;
  for (const std::string& code : kind.codes) {
    const auto found = kind.byCategory.find(code);
    if (found == kind.byCategory.end() || !kind.RuleOf(code).sold) continue;
    for (const Item& item : found->second) {
      if (item.isDefault || kind.free.count(item.name) || kind.exclusive.count(item.name)) continue;
      shop[code].push_back(&item);
    }
  }
  return shop;
}

OrderedJson ShopList(const Kind& kind, const Rules& rules) {
  OrderedJson list = OrderedJson::array();
  const auto shop = ShopItems(kind);
  // Follows kind.codes rather than the shop map, whose alphabetical order would rearrange the
  // categories in the file.
  for (const std::string& code : kind.codes) {
    const auto found = shop.find(code);
    if (found == shop.end()) continue;
    const CategoryRule& rule = kind.RuleOf(code);
    for (const Item* item : found->second) {
      list.push_back(OrderedJson{{"ImageName", item->name},
                                 {"Category", code},
                                 {"Price", PriceOf(rule, rules.coinsPerDiamond)},
                                 {"PaymentType", rule.currency},
                                 {"ItemType", kind.type}});
    }
  }
  return list;
}

// Offers the exclusive items plus every Nth shop item of each category. Exclusives enter even from
// a category that is not sold, because they were chosen without looking at sold.
OrderedJson GachaCatalogue(const Kind& kind, const Rules& rules) {
  OrderedJson entries = OrderedJson::array();
  std::vector<std::string> exclusiveOrder;
  std::vector<std::string> otherOrder;
  std::set<std::string> seenCategories;
  const auto shop = ShopItems(kind);
  for (const std::string& code : kind.codes) {
    const auto category = kind.byCategory.find(code);
    if (category == kind.byCategory.end()) continue;
    const CategoryRule& rule = kind.RuleOf(code);
    std::set<std::string> drawn;
    if (const auto sold = shop.find(code); sold != shop.end()) {
      for (std::size_t i = 0; i < sold->second.size(); ++i) {
        // With N = 2 this picks indexes 1, 3, 5 and so on; with N = 1 it picks all of them. A
        // category with fewer than N shop items adds none.
        if (static_cast<int>(i % static_cast<std::size_t>(rules.everyNthShopItem)) == rules.everyNthShopItem - 1) {
          drawn.insert(sold->second[i]->name);
        }
      }
    }
    // Walks the whole category instead of the drawn set, so prizes and shop items are listed
    // together in name order.
    for (const Item& item : category->second) {
      const bool exclusive = kind.exclusive.count(item.name) > 0;
      if (!exclusive && !drawn.count(item.name)) continue;
      // The exclusive weight wins over the large one. DropPercent carries this raw weight, so the
      // entries need not add up to 100.
      const double weight = exclusive ? rules.exclusiveWeight : (rule.large ? rules.largeWeight : rules.commonWeight);
      entries.push_back(OrderedJson{{"ImageName", item.name}, {"Category", code}, {"DropPercent", weight}});
      (exclusive ? exclusiveOrder : otherOrder).push_back(item.name);
    }
  }
  // The preview shows the prizes, one per category first, so it promises what is rare.
  OrderedJson samples = OrderedJson::array();
  std::set<std::string> sampled;
  // The four passes share seenCategories, so a category shown by a prize is not repeated in the
  // second pass; the last two ignore it and fill the places left. With prizes ha_05, ha_09 and
  // sh_04, others ha_02 and to_02, and six places, the order is ha_05, sh_04, to_02, ha_09, ha_02.
  const auto addSamples = [&](const std::vector<std::string>& names, bool onePerCategory) {
    for (const std::string& name : names) {
      if (static_cast<int>(samples.size()) >= rules.samples) return;
      // A name without an underscore is used whole, and so counts as a category of its own.
      const std::string code = name.substr(0, name.find('_'));
      if (sampled.count(name) || (onePerCategory && seenCategories.count(code))) continue;
      seenCategories.insert(code);
      sampled.insert(name);
      samples.push_back(name);
    }
  };
  addSamples(exclusiveOrder, true);
  addSamples(otherOrder, true);
  addSamples(exclusiveOrder, false);
  addSamples(otherOrder, false);
  return OrderedJson{{"Gachas", entries}, {"Samples", samples}};
}

OrderedJson ColorSetFile(const Kind& kind, std::vector<std::string>& warnings) {
  OrderedJson palettes = OrderedJson::array();
  OrderedJson targets = OrderedJson::array();
  for (const std::string& code : kind.codes) {
    const auto category = kind.byCategory.find(code);
    if (category == kind.byCategory.end()) continue;
    bool any = false;
    for (const Item& item : category->second) {
      if (item.family.empty()) continue;
      // Tests only the length and the leading #, which is the shape draw::ToHex produces; the
      // digits themselves are not checked.
      if (item.hexColor.size() != 7 || item.hexColor[0] != '#') {
        warnings.push_back(kind.type + ": " + item.name + " has a colour family but no button colour");
        continue;
      }
      palettes.push_back(OrderedJson{
          {"SpriteName", item.name}, {"HexColor", item.hexColor}, {"Key", item.family}, {"Category", code}});
      any = true;
    }
    // A category with no usable palette is not listed as a target, even if some of its items have
    // a colour family.
    if (any) targets.push_back(code);
  }
  return OrderedJson{{"Palettes", palettes}, {"TargetCatogories", targets}};
}

// The pack-eligible items of a category: everything a new player does not own yet.
std::vector<const Item*> PackChoices(const Kind& kind, const std::string& code) {
  // Unlike ShopItems, this keeps exclusives and ignores sold, so a pack can hold gacha prizes and
  // items that cannot be bought singly.
  std::vector<const Item*> choices;
  const auto found = kind.byCategory.find(code);
  if (found == kind.byCategory.end()) return choices;
  for (const Item& item : found->second) {
    if (!item.isDefault && !kind.free.count(item.name)) choices.push_back(&item);
  }
  return choices;
}

OrderedJson Packs(const Json& packRules, const std::map<std::string, const Kind*>& kinds, const Rules& rules,
                  std::vector<std::string>& warnings) {
  OrderedJson packs = OrderedJson::array();
  for (const Json& pack : packRules) {
    const std::string identifier = Member(pack, "identifier").get<std::string>();
    const std::string currency = Member(pack, "currency").get<std::string>();
    if (currency != "coin" && currency != "diamond") Fail(identifier + ": currency must be coin or diamond");
    const double discount = pack.value("discount", 0.7);
    if (discount <= 0 || discount > 1) Fail(identifier + ": discount must be in (0, 1]");
    OrderedJson lists[3] = {OrderedJson::array(), OrderedJson::array(), OrderedJson::array()};
    long long value = 0;
    int count = 0;
    const char* keys[3] = {"female", "male", "room"};
    for (int k = 0; k < 3; ++k) {
      if (!pack.contains(keys[k])) continue;
      const Kind& kind = *kinds.at(keys[k]);
      // Fresh for each kind, so only repeats within one list are dropped; the female and male
      // lists may hold the same name.
      std::set<std::string> taken;
      for (const Json& pick : pack.at(keys[k])) {
        const std::string code = Member(pick, "category").get<std::string>();
        const std::vector<const Item*> choices = PackChoices(kind, code);
        if (choices.empty()) {
          warnings.push_back(identifier + ": no " + kind.type + " item of " + code + " to pack");
          continue;
        }
        // Wraps around, so a pick past the end still finds an item: pick 7 of 5 choices gives
        // index 2. Two picks can then meet on one item; the second is dropped below and adds
        // neither value nor count.
        const std::size_t index = static_cast<std::size_t>(pick.value("pick", 0)) % choices.size();
        const Item& item = *choices[index];
        if (!taken.insert(item.name).second) continue;
        lists[k].push_back(item.name);
        const CategoryRule& rule = kind.RuleOf(code);
        // An item of an unsold category adds nothing to the total but still counts as content, so
        // it can keep a pack from being left out.
        value += rule.sold ? rule.value : 0;
        ++count;
      }
    }
    if (count == 0) {
      warnings.push_back(identifier + ": nothing to pack; pack left out");
      continue;
    }
    // Bought together, the items cost less than one by one: round the discounted total
    // down to a tidy price.
    const double discounted = static_cast<double>(value) * discount;
    // The discount is the share still paid, so 0.7 takes 30% off. A value of 1250 becomes 875,
    // which gives 800 coins, or 80 diamonds at 10 coins per diamond. The minimums of 100 and 10
    // also cover packs whose items add no value.
    const int price = currency == "coin"
                          ? std::max(100, static_cast<int>(discounted / 100) * 100)
                          : std::max(10, static_cast<int>(discounted / rules.coinsPerDiamond / 10) * 10);
    packs.push_back(OrderedJson{{"Identifier", identifier},
                                {"ImageName", Member(pack, "image").get<std::string>()},
                                {"FemaleClosetItems", lists[0]},
                                {"MaleClosetItems", lists[1]},
                                {"RoomItems", lists[2]},
                                {"Price", price},
                                {"PaymentType", currency},
                                {"PackName", pack.value("name", identifier)}});
  }
  return packs;
}

OrderedJson StringArray(const std::vector<std::string>& names) {
  OrderedJson array = OrderedJson::array();
  for (const std::string& name : names) array.push_back(name);
  return array;
}

}  // namespace

// This order sets the category order of the shop lists, gacha entries and palettes, so moving a
// code rearranges the written files.
const std::vector<std::string>& DressupCategoryCodes() {
  static const std::vector<std::string> codes = {"ha", "fh", "bh", "ey", "mo", "gs", "fa", "ea", "ch", "in",
                                                 "ph", "bo", "dr", "to", "so", "sh", "ne", "gl", "sk", "wi",
                                                 "th", "mh", "ba", "hr", "ho", "eb", "fp", "ta", "rb"};
  return codes;
}

// RoomKind uses these as name prefixes and takes the first match. None is a prefix of another, so
// a name can fit only one; a new code should keep that true.
const std::vector<std::string>& RoomCategoryCodes() {
  static const std::vector<std::string> codes = {"bg", "obj", "emo", "txtB_", "pet"};
  return codes;
}

std::vector<CatalogueFile> BuildCatalogues(const CatalogueInputs& inputs, const Json& rulesJson,
                                           std::vector<std::string>* warningsOut) {
  std::vector<std::string> warnings;
  // Has to stay in scope until the files are built, because each Kind below points into its
  // tables.
  const Rules rules = ReadRules(rulesJson);
  const Kind female = DressupKind("female", inputs.female, rules, warnings);
  const Kind male = DressupKind("male", inputs.male, rules, warnings);
  const Kind room = RoomKind(inputs.room, rules, warnings);
  // The keys are the same words that Packs looks up and kGenders lists, so they have to change
  // together.
  const std::map<std::string, const Kind*> kinds = {{"female", &female}, {"male", &male}, {"room", &room}};

  std::vector<CatalogueFile> files;
  for (const char* gender : kGenders) {
    const Kind& kind = *kinds.at(gender);
    files.push_back({std::string(gender) + "_ClosetMaster.json",
                     OrderedJson{{"Rewards", OrderedJson::array()},
                                 {"Free", StringArray(kind.freeOrder)},
                                 {"RewardsSample", OrderedJson::array()}}});
    files.push_back({std::string(gender) + "_ClosetColorset.json", ColorSetFile(kind, warnings)});
  }
  files.push_back({"shopMaster.json",
                   OrderedJson{{"Packs", Packs(Member(rulesJson, "packs"), kinds, rules, warnings)},
                               {"FemaleItems", ShopList(female, rules)},
                               {"MaleItems", ShopList(male, rules)},
                               {"RoomItems", ShopList(room, rules)}}});
  for (const Kind* kind : {&female, &male, &room}) {
    files.push_back({kind->type + "_gacha.json", GachaCatalogue(*kind, rules)});
  }
  files.push_back({"RoomMaster.json",
                   OrderedJson{{"Free", StringArray(room.freeOrder)},
                               {"RewardsSample", OrderedJson::array()},
                               {"Rewards", OrderedJson::array()}}});
  // The maker's other apps: we have none to list, and an invented entry would send
  // players to a page that does not exist.
  files.push_back({"moreApp.json", OrderedJson{{"Apps", OrderedJson::array()}}});
  // Comes last because the colour sets and packs add warnings too. The caller's list is extended,
  // not replaced, and stays untouched if anything above throws.
  if (warningsOut) warningsOut->insert(warningsOut->end(), warnings.begin(), warnings.end());
  return files;
}

}  // namespace contentgen::catalog
