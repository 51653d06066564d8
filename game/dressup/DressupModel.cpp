/*
 * Holds one gender's wardrobe in memory and keeps its closet and avatar slots in step with their
 * files. Setup loads the sprites, then the slots, the closet and the colour families. Listings
 * filter the filed sprites by the owned ids, and the colour-filtered listing also rebuilds the
 * families that GetPallete later answers from, so it has to run first. Equip changes go into
 * currentEquippedItems, with a side suffix for pair categories, and reach a file when SaveAvatar
 * stores them in a slot.
 */
#include "game/dressup/DressupModel.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/Helpers.h"
#include "game/core/PlayerFiles.h"
#include "game/core/PutBackRecord.h"
#include "game/core/SaveManager.h"
#include "game/core/Util.h"
#include "game/dressup/Category.h"

namespace game {

namespace {
// GetAvatar returns a reference, so its empty answer needs an object that outlives the call.
const Outfit kNoOutfit;
}

// The members' default values, such as the ten slots and the initial outfit, are in place before
// the body runs, so Setup can rely on them and on gender, which goes into the file names.
DressupModel::DressupModel(const std::string& atlasName, Gender which) : gender(which) { Setup(atlasName); }

void DressupModel::Setup(const std::string& atlasName) {
  LoadAtlasSprites("Dressup/" + atlasName);
  if (!atlas) engine::LogWarning("The sprite atlas Dressup/" + atlasName + " is missing; no " + GenderName(gender) + " items can be shown.");
  FileByCategories(Category::getAllBaseCategories());
  InitAllAvatarSlots();
  LoadClosetJson();
  InitColorViewModel();
}

// --- Closet ---------------------------------------------------------------------------

void DressupModel::LoadClosetJson() {
  // Read before the player's closet because its free items are the fallback. A closet that loads
  // is taken as saved, without adding the catalogue's free items to it.
  master = LoadCatalogue<ClosetMaster>(ClosetMasterFileName());
  if (auto saved = LoadPlayerRecord<UserCloset>(UserClosetFileName())) {
    closet = std::move(*saved);
    return;
  }
  closet = UserCloset{};
  closet.AvailableIds = master.Free;
  UpdateCloset();
}

void DressupModel::UpdateCloset() { SaveManager::SaveJsonToDisk(closet, UserClosetFileName()); }

void DressupModel::PutBackCloset(const UserCloset& before) { PutBackRecord(closet, before, UserClosetFileName()); }

bool DressupModel::IsOwned(const std::string& item) const {
  const auto& ids = closet.AvailableIds;
  return std::find(ids.begin(), ids.end(), item) != ids.end();
}

void DressupModel::AddNewCloset(const std::string& item) {
  // An item already owned is not added twice, though the file is still written.
  if (!IsOwned(item)) closet.AvailableIds.push_back(item);
  UpdateCloset();
}

void DressupModel::AddClosetItems(const std::vector<std::string>& items) {
  // The whole batch is merged first and then written once, instead of one write per item as with
  // AddNewCloset.
  closet.AvailableIds = MergedUnique(closet.AvailableIds, items);
  UpdateCloset();
}

SpriteList DressupModel::GetItemsByCategory(const std::string& category) const {
  const std::unordered_set<std::string> owned(closet.AvailableIds.begin(), closet.AvailableIds.end());
  const std::string* hidden = nullptr;
  // For these two categories the default piece is skipped even when owned: "in_00" does not appear
  // in the "in" list, nor "bo_00" in "bo". Other categories leave hidden null and list every owned
  // sprite.
  if (category == "in" || category == "bo") hidden = initialOutfit.Find(category);
  SpriteList items;
  for (const auto& sprite : SpritesOf(category)) {
    if (!owned.count(sprite->name)) continue;
    if (hidden && sprite->name == *hidden) continue;
    items.push_back(sprite);
  }
  return items;
}

// --- Equip status and pair modes --------------------------------------------------------

std::string DressupModel::GetCurrentEquippedItems(const std::string& category) const {
  // Pair categories are stored under suffixed keys, so a caller has to pass the key with its side
  // to find such an entry. Nothing stored gives an empty string.
  const std::string* value = currentEquippedItems.Find(category);
  return value ? *value : std::string();
}

void DressupModel::UpdateEquipStatus(const std::string& category, const std::string& spriteName) {
  std::string key = category;
  // A registered pair category is stored per side: with mode 1 the key becomes the category plus
  // "_1". A mode outside 0 to 2 records nothing, and a category without a mode uses its plain
  // name.
  if (auto mode = currentPairMode.find(category); mode != currentPairMode.end()) {
    if (mode->second < 0 || mode->second > 2) return;
    key = category + "_" + std::to_string(mode->second);
  }
  UpdateEquippedItems(key, spriteName);
}

void DressupModel::SetPairedCategories(const std::vector<std::string>& list) {
  pairedCategories = list;
  // Each listed category starts in mode 2, also when it had another mode before. This entry is
  // what makes UpdateEquipStatus treat the category as a pair.
  for (const auto& code : list) currentPairMode[code] = 2;
}

int DressupModel::GetCurrentPairMode(const std::string& category) const {
  // Uses find because operator[] would insert mode 0 and so turn an ordinary category into a pair.
  auto mode = currentPairMode.find(category);
  return mode == currentPairMode.end() ? -1 : mode->second;
}

// --- Skin -------------------------------------------------------------------------------

SpriteList DressupModel::OwnedSkins() const {
  const std::unordered_set<std::string> owned(closet.AvailableIds.begin(), closet.AvailableIds.end());
  SpriteList skins;
  for (const auto& sprite : SpritesOf("sk")) {
    if (owned.count(sprite->name)) skins.push_back(sprite);
  }
  return skins;
}

std::string DressupModel::ChangeSkin() {
  const SpriteList skins = OwnedSkins();
  if (skins.empty()) {
    // Nothing to cycle through: keep the skin the avatar wears.
    currentSkinIndex = 0;
    if (const std::string* worn = currentEquippedItems.Find("sk"); worn && !worn->empty()) return *worn;
    const std::string* initial = initialOutfit.Find("sk");
    return initial ? *initial : std::string();
  }
  ++currentSkinIndex;
  // Wraps round to the first skin. With three skins, calls from the start give indexes 1, 2, 0;
  // with one skin, the index goes to 1 and back to 0, giving the same skin again. The check also
  // catches an index left too high after the closet has shrunk.
  if (currentSkinIndex > static_cast<int>(skins.size()) - 1) currentSkinIndex = 0;
  std::string name = skins[static_cast<std::size_t>(currentSkinIndex)]->name;
  UpdateEquippedItems("sk", name);
  return name;
}

// --- Colour families --------------------------------------------------------------------

void DressupModel::InitColorViewModel() {
  const std::string fileName = ColorSetFileName();
  // Cleared before loading, so a palette file that cannot be read leaves no colours from an
  // earlier load.
  colorSets.clear();
  palleteTargets.clear();
  auto loaded = Util::LoadJson<ColorSet>(fileName);
  if (!loaded) {
    engine::LogWarning("No colour families for " + GenderName(gender) + ": " + fileName + " could not be read.");
    colorSetMaster = ColorSet{};
    return;
  }
  colorSetMaster = std::move(*loaded);
  for (const auto& entry : colorSetMaster.Palettes) {
    colorSets.insert_or_assign(entry.SpriteName, entry);
    palleteTargets.insert(entry.SpriteName);
  }
}

SpriteList DressupModel::GetItemsByCategoryWithColorFilter(const std::string& category) {
  SpriteList items = GetItemsByCategory(category);
  // Leaves before the families are cleared, so an empty category keeps those of the previous
  // listing.
  if (items.empty()) return items;
  currentPalleteSet.clear();
  SpriteList result;
  std::unordered_set<std::string> keysSeen;
  for (const auto& sprite : items) {
    if (!palleteTargets.count(sprite->name)) {
      result.push_back(sprite);
      continue;
    }
    // The lookup cannot fail: InitColorViewModel fills colorSets and palleteTargets from the same
    // entries.
    const PaletteInfo& entry = colorSets.at(sprite->name);
    // Insert reports true for the first member of a family, and that one stands for it in the
    // list. If A and B share a family, C has no palette entry and D has its own family, the result
    // is A, C, D, while the families hold A with B, and D alone.
    if (keysSeen.insert(entry.Key).second) result.push_back(sprite);
    auto family = std::find_if(currentPalleteSet.begin(), currentPalleteSet.end(),
                               [&](const ColorChoice& choice) { return choice.Key == entry.Key; });
    if (family != currentPalleteSet.end()) {
      family->Palettes.push_back(entry);
    } else {
      currentPalleteSet.emplace_back(entry.Key, std::vector<PaletteInfo>{entry});
    }
  }
  return result;
}

std::string DressupModel::ColourOf(const std::string& spriteName) const {
  // Answers from the whole palette file, whether or not the item is owned or was in the last
  // listing.
  auto found = colorSets.find(spriteName);
  return found != colorSets.end() ? found->second.HexColor : "";
}

const std::vector<PaletteInfo>* DressupModel::GetPallete(const std::string& spriteName) const {
  if (!palleteTargets.count(spriteName)) return nullptr;
  const auto& palettes = colorSetMaster.Palettes;
  auto first = std::find_if(palettes.begin(), palettes.end(),
                            [&](const PaletteInfo& p) { return p.SpriteName == spriteName; });
  if (first == palettes.end()) return nullptr;
  // The result points into currentPalleteSet and is valid until the next colour-filtered listing
  // rebuilds it. A family that was not in the last listing gives null.
  for (const auto& choice : currentPalleteSet) {
    if (choice.Key == first->Key) return &choice.Palettes;
  }
  return nullptr;
}

// --- Avatar slots -----------------------------------------------------------------------

std::string DressupModel::GetSlotName(Gender gender, int slotId) {
  char number[16];
  // Pads to two digits: slot 3 ends in "_avatar_slot_id_03.bin". Changing the format would cut
  // existing slot files off from their slots.
  std::snprintf(number, sizeof number, "%02d", slotId);
  return GenderName(gender) + "_avatar_slot_id_" + number + ".bin";
}

std::vector<AvatarSlot> DressupModel::CreateSlots() {
  std::vector<AvatarSlot> built;
  built.reserve(static_cast<std::size_t>(maxSlot));
  for (int number = 0; number < maxSlot; ++number) {
    const std::string fileName = GetSlotName(gender, number);
    auto outfit = LoadPlayerDictionary(fileName);
    // A slot whose file yields no outfit is still created, just empty. That keeps every slot's
    // number equal to its position, which SaveAvatar and GetAvatar rely on when they index the
    // list.
    built.emplace_back(number, outfit ? std::move(*outfit) : Outfit{}, gender);
  }
  return built;
}

std::vector<AvatarSlot> DressupModel::GetAvailableSlots() const {
  std::vector<AvatarSlot> available;
  for (const auto& slot : slots) {
    // Positions in this list are not slot numbers: with slots 2 and 5 filled, they stand at 0 and
    // 1. Callers have to use SlotId.
    if (!slot.Cloth.Empty()) available.push_back(slot);
  }
  return available;
}

bool DressupModel::SaveAvatar(int slotId) { return SaveAvatar(slotId, currentEquippedItems); }

bool DressupModel::SaveAvatar(int slotId, const Outfit& equipment) {
  if (slotId < 0 || slotId >= static_cast<int>(slots.size())) return false;
  Outfit copy;  // compact copy: same entries in the same order, no free slots carried over
  for (const auto& [key, value] : equipment) copy.Set(key, value);
  // The file is written before the slot in memory changes, so if the write throws, the slot still
  // shows the old outfit.
  SaveManager::SaveDictionary(copy, GetSlotName(gender, slotId));
  slots[static_cast<std::size_t>(slotId)] = AvatarSlot(slotId, std::move(copy), gender);
  return true;
}

const Outfit& DressupModel::GetAvatar(int slotId) const {
  if (slotId < 0 || slotId >= static_cast<int>(slots.size())) return kNoOutfit;
  // Refers to the slot's own outfit, which a later save to that slot replaces. Copy it to keep the
  // present state.
  return slots[static_cast<std::size_t>(slotId)].Cloth;
}

}  // namespace game
