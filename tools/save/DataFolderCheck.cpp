/*
 * Compares what a player owns with the ways of having come by it and collects contradictions as
 * problem texts. Leftovers of interrupted saves are looked for first; then the shop catalogue, the
 * pocket and the preferences are parsed, and without either of the first two the comparison stops
 * there. The rest is set arithmetic on item names, run once per row of kKinds: names are pulled
 * out of the JSON into sorted sets, and what one set has and another lacks becomes a problem. A
 * single FolderReport goes through the helpers, which append to it rather than throw or return
 * errors.
 */
#include "tools/save/DataFolderCheck.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileTransaction.h"

namespace savetool {
namespace {

using Json = nlohmann::json;
using Names = std::set<std::string>;
namespace fs = std::filesystem;

// The game's own file names and keys, as it stores them.
constexpr const char* kPocket = "pocketSavedFileName.json";
constexpr const char* kPreferences = "PlayerPrefs.json";
// One row of names per kind of item, so that the same loop body in CheckDataFolder serves all
// kinds. The name also begins the preference key of the gacha winnings: "female" gives
// "female_kAlreadyGotGachaKey".
struct Kind {
  const char* name;         // "female", "male", "room"
  const char* ownedFile;    // its closet or room
  const char* ownedMember;  // the list of owned items in it
  const char* boughtMember; // the pocket's list of items bought in the shop
  const char* packMember;   // a pack's items of this kind
  const char* catalogue;    // free items ("Free")
  const char* shopMember;   // the shop catalogue's items of this kind
};
// The rows are filled by position, so their strings must keep the order of Kind's fields; two
// swapped member names would still compile and simply find no items.
constexpr Kind kKinds[] = {
    {"female", "female_UserClosetJsonFileName.json", "AvailableIds", "FemaleShopPurchasedItems", "FemaleClosetItems",
     "female_ClosetMaster.json", "FemaleItems"},
    {"male", "male_UserClosetJsonFileName.json", "AvailableIds", "MaleShopPurchasedItems", "MaleClosetItems",
     "male_ClosetMaster.json", "MaleItems"},
    {"room", "RoomJsonFileName.json", "AvailableItems", "RoomShopPurchasedItems", "RoomItems", "RoomMaster.json",
     "RoomItems"},
};

// 16 MiB (16 x 1,048,576 = 16,777,216 bytes), the limit handed to each read in ReadJson.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// ReadJson: the file parsed, nothing when it is missing (a new player); a problem when it
// cannot be read or parsed.
std::optional<Json> ReadJson(const fs::path& path, FolderReport& report, bool required) {
  engine::FileRead read = engine::ReadFileChecked(path, kMaxFileBytes);
  // A missing file is a problem only when the caller requires it: the catalogues must exist, while
  // a player's file may not have been written yet.
  if (read.status == engine::FileRead::Status::Missing) {
    if (required) report.problems.push_back(path.filename().string() + " is missing");
    return std::nullopt;
  }
  if (!read.Ok()) {
    report.problems.push_back(path.filename().string() + " cannot be read: " + read.Reason());
    return std::nullopt;
  }
  // A view into read.bytes, so read has to live until the parse is over. A UTF-8 byte order mark
  // is cut off first.
  std::string_view text = read.bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next test catches.
  Json parsed = Json::parse(text, nullptr, false);
  // Well-formed JSON of another shape, such as [] or 5, is reported as damaged too.
  if (parsed.is_discarded() || !parsed.is_object()) {
    report.problems.push_back(path.filename().string() + " is damaged (not a JSON object)");
    return std::nullopt;
  }
  return parsed;
}

// Tolerant by design of its tests: an absent member or one that is not an array gives an empty
// set, and elements that are not strings are passed over. Duplicates collapse, so sizes count
// distinct names.
Names StringsOf(const Json& object, const char* member) {
  Names names;
  auto found = object.find(member);
  if (found == object.end() || !found->is_array()) return names;
  for (const auto& value : *found) {
    if (value.is_string()) names.insert(value.get<std::string>());
  }
  return names;
}

// Cuts a comma-separated list into names: "a,b" yields "a" (start 0, comma at 1) and then "b" from
// start 2. Empty text yields no names, but a comma at the end yields an empty one, since start may
// equal the size.
Names Split(const std::string& joined) {
  Names names;
  std::size_t start = 0;
  while (!joined.empty() && start <= joined.size()) {
    const std::size_t comma = joined.find(',', start);
    names.insert(joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

// Names come out in the set's sorted order, so the same folder gives the same message each time.
std::string Joined(const Names& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void CheckLeftovers(const fs::path& folder, FolderReport& report) {
  const fs::path journal = folder / engine::FileTransaction::kJournalName;
  std::error_code ec;
  // The status of the link itself is taken, so even a symbolic link that leads nowhere counts as a
  // journal and is then reported as unreadable.
  if (fs::exists(fs::symlink_status(journal, ec))) {
    std::string files;
    // The limit is larger than for a single file because a journal carries the contents of several
    // files.
    if (auto bytes = engine::ReadWholeFileBounded(journal, 64u << 20)) {
      std::string reason;
      if (auto entries = engine::ParseJournal(*bytes, &reason)) {
        for (const auto& entry : *entries) files += (files.empty() ? "" : ", ") + entry.name;
        report.problems.push_back("an unfinished operation waits in " + journal.filename().string() + " (" + files +
                                  "); the game completes it at its next start");
      } else {
        report.problems.push_back(journal.filename().string() + " is torn (" + reason +
                                  "); the game drops it at its next start, no file had been changed");
      }
    } else {
      report.problems.push_back(journal.filename().string() + " cannot be read");
    }
  }
  // Constructing the iterator sets ec anew, so an error left from looking for the journal does not
  // stop the scan. Advancing with increment(ec) keeps a failing folder read from throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (engine::IsTemporaryFileName(it->path().filename().string())) {
      report.problems.push_back("a temporary file of an interrupted save is left: " + it->path().filename().string());
    }
  }
}

}  // namespace

FolderReport CheckDataFolder(const fs::path& folder, const fs::path& streamingAssets) {
  FolderReport report;
  CheckLeftovers(folder, report);

  // All three files are read before the first early return, so damage in one does not hide damage
  // in another.
  const auto shop = ReadJson(streamingAssets / "shopMaster.json", report, true);
  const auto pocket = ReadJson(folder / kPocket, report, false);
  const auto preferences = ReadJson(folder / kPreferences, report, false);
  if (!shop) return report;
  if (!pocket) {
    report.notes.push_back("no pocket: a player who has not started yet");
    return report;
  }
  std::map<std::string, Json> packs;
  if (auto found = shop->find("Packs"); found != shop->end() && found->is_array()) {
    for (const auto& pack : *found) {
      // The pack is const here, and operator[] on a const JSON object requires the key to exist;
      // contains must therefore come first.
      if (pack.is_object() && pack.contains("Identifier") && pack["Identifier"].is_string()) {
        // If an identifier occurs twice in the catalogue, the later pack replaces the earlier one.
        packs[pack["Identifier"].get<std::string>()] = pack;
      }
    }
  }
  const Names boughtPacks = StringsOf(*pocket, "PurchasedPackedIdentifiers");
  for (const auto& identifier : boughtPacks) {
    if (!packs.count(identifier)) report.problems.push_back("bought pack " + identifier + " is not in the catalogue");
  }

  for (const Kind& kind : kKinds) {
    const auto owned = ReadJson(folder / kind.ownedFile, report, false);
    // Read before the test below, so a missing catalogue is reported even when the player has no
    // file of this kind.
    const auto master = ReadJson(streamingAssets / kind.catalogue, report, true);
    if (!owned || !master) continue;
    const Names ownedNames = StringsOf(*owned, kind.ownedMember);
    const Names free = StringsOf(*master, "Free");
    const Names bought = StringsOf(*pocket, kind.boughtMember);
    Names forSale;
    if (auto items = shop->find(kind.shopMember); items != shop->end() && items->is_array()) {
      for (const auto& item : *items) {
        if (item.is_object() && item.contains("ImageName") && item["ImageName"].is_string()) {
          forSale.insert(item["ImageName"].get<std::string>());
        }
      }
    }
    // Gathers the items of this kind from the bought packs, owned or not; the search for unpaid
    // items below needs the whole set.
    Names fromPacks;
    for (const auto& identifier : boughtPacks) {
      // Unknown packs were reported above. Skipping them also keeps packs[identifier] from
      // inserting an empty entry.
      if (!packs.count(identifier)) continue;
      for (const auto& item : StringsOf(packs[identifier], kind.packMember)) {
        fromPacks.insert(item);
        if (!ownedNames.count(item)) {
          report.problems.push_back("pack " + identifier + " was bought but its " + kind.name + " item " + item +
                                    " is not owned");
        }
      }
    }
    Names won;
    // The preferences hold the winnings as one comma-joined string, not an array. Without them the
    // set stays empty, and items got only from the gacha end up among the unpaid ones.
    if (preferences) {
      auto found = preferences->find(std::string(kind.name) + "_kAlreadyGotGachaKey");
      if (found != preferences->end() && found->is_string()) won = Split(found->get<std::string>());
    }
    Names missing;
    Names unknown;
    // The two tests are independent: a bought item that is neither owned nor for sale appears in
    // both messages.
    for (const auto& item : bought) {
      if (!ownedNames.count(item)) missing.insert(item);
      if (!forSale.count(item)) unknown.insert(item);
    }
    if (!missing.empty()) {
      report.problems.push_back(std::string("bought ") + kind.name + " items not owned: " + Joined(missing));
    }
    if (!unknown.empty()) {
      report.problems.push_back(std::string("bought ") + kind.name + " items the shop does not sell: " + Joined(unknown));
    }
    Names wonMissing;
    for (const auto& item : won) {
      if (!ownedNames.count(item)) wonMissing.insert(item);
    }
    if (!wonMissing.empty()) {
      report.problems.push_back(std::string("won ") + kind.name + " gacha items not owned: " + Joined(wonMissing));
    }
    Names unpaid;
    // The reverse direction: one source is enough to account for an item. With "a", "b" and "c"
    // owned, "a" free and "b" won, only "c" is unpaid.
    for (const auto& item : ownedNames) {
      if (!free.count(item) && !bought.count(item) && !fromPacks.count(item) && !won.count(item)) unpaid.insert(item);
    }
    if (!unpaid.empty()) {
      report.problems.push_back(std::string("owned ") + kind.name +
                                " items that are neither free, bought, in a bought pack nor won: " + Joined(unpaid));
    }
    // The counts may overlap and need not add up: an item both bought and in a bought pack is
    // counted under each.
    report.notes.push_back(std::string(kind.name) + ": " + std::to_string(ownedNames.size()) + " owned, " +
                           std::to_string(bought.size()) + " bought, " + std::to_string(fromPacks.size()) +
                           " from packs, " + std::to_string(won.size()) + " won");
  }
  report.notes.push_back(std::to_string(boughtPacks.size()) + " packs bought");
  return report;
}

}  // namespace savetool
