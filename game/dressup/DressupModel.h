#pragma once
// DressupModel: everything the game knows about one gender's clothes — the atlas sprites
// filed by category, the closet the player owns, what the avatar wears (the equip
// status), the side mode of each pair category, the skin cycle, the colour families and
// the ten avatar slots. Every change of player data is written to disk before returning.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/core/BaseSpriteModel.h"
#include "game/core/Gender.h"
#include "game/dressup/AvatarSlot.h"
#include "game/dressup/ClosetMaster.h"
#include "game/dressup/ColorChoice.h"
#include "game/dressup/ColorSet.h"
#include "game/dressup/UserCloset.h"

namespace game {

class DressupModel : public BaseSpriteModel {
 public:
  // Builds the model: atlas "Dressup/<atlasName>", slot files, closet catalogue, the
  // player's closet and the palette file, in that order. Throws CatalogueMissing (after
  // asking the application to quit) when the closet catalogue cannot be read.
  DressupModel(const std::string& atlasName, Gender gender);

  Gender GetGender() const { return gender; }

  // --- Closet -------------------------------------------------------------------------
  // LoadClosetJson: reads the catalogue and the player's closet; a missing or damaged
  // closet becomes the catalogue's free items and is written at once (a damaged file is
  // first moved aside under a side-copy name). A closet that cannot be read now throws
  // PlayerFileUnreadable and is left as it is.
  void LoadClosetJson();
  void InitClosetViewModel() { LoadClosetJson(); }
  void UpdateCloset();
  void AddNewCloset(const std::string& item);
  void AddClosetItems(const std::vector<std::string>& items);
  bool IsOwned(const std::string& item) const;
  const UserCloset& Closet() const { return closet; }
  // PutBackCloset: the closet as it was before a money operation that failed (and its file
  // rewritten; when that fails too, the closet is what the file holds).
  void PutBackCloset(const UserCloset& before);
  const ClosetMaster& Master() const { return master; }
  // GetItemsByCategory: owned sprites of a category in name order; the default inner and
  // bottom are never offered as choices.
  SpriteList GetItemsByCategory(const std::string& category) const;

  // --- Equip status and pair modes ----------------------------------------------------
  std::string GetCurrentEquippedItems(const std::string& category) const;
  void EmptyCurrentEquippedItems() { currentEquippedItems.Clear(); }
  void UpdateEquipStatus(const std::string& category, const std::string& spriteName);
  const Outfit& CurrentEquipItems() const { return currentEquippedItems; }
  Outfit& CurrentEquipItems() { return currentEquippedItems; }
  void SetPairedCategories(const std::vector<std::string>& list);
  const std::vector<std::string>& PairedCategories() const { return pairedCategories; }
  // GetCurrentPairMode: the side mode of a registered pair category; -1 (no side) for a
  // category that was never registered.
  int GetCurrentPairMode(const std::string& category) const;
  void UpdateCurrentPairMode(const std::string& category, int mode) { currentPairMode[category] = mode; }
  const Outfit& InitialOutfit() const { return initialOutfit; }

  // --- Skin ---------------------------------------------------------------------------
  // ChangeSkin: the next owned skin, recorded under "sk". With no owned skin at all the
  // avatar keeps the skin it wears (or the default skin) and nothing is recorded.
  std::string ChangeSkin();

  // --- Colour families ----------------------------------------------------------------
  // InitColorViewModel: reads the gender's ColorSetFileName(). A missing palette file is not
  // fatal: every item is then listed on its own.
  void InitColorViewModel();
  // GetItemsByCategoryWithColorFilter: owned items of a category with each colour family
  // reduced to its first owned member; rebuilds the families (unless nothing is owned).
  SpriteList GetItemsByCategoryWithColorFilter(const std::string& category);
  // GetPallete: the owned colours of the item's family from the last listing, or null.
  const std::vector<PaletteInfo>* GetPallete(const std::string& spriteName) const;
  // ColourOf: the colour the palette file gives the item ("#4B4150"), "" when none.
  std::string ColourOf(const std::string& spriteName) const;
  const std::vector<ColorChoice>& CurrentPalleteSet() const { return currentPalleteSet; }

  // --- Avatar slots -------------------------------------------------------------------
  static std::string GetSlotName(Gender gender, int slotId);
  std::vector<AvatarSlot> CreateSlots();
  void InitAllAvatarSlots() { slots = CreateSlots(); }
  const std::vector<AvatarSlot>& GetAvatarSlots() const { return slots; }
  std::vector<AvatarSlot> GetAvailableSlots() const;
  // SaveAvatar: stores a copy of the outfit (the equip status when none is given) in the
  // slot and its file. A slot number outside 0..9 is refused (returns false).
  bool SaveAvatar(int slotId);
  bool SaveAvatar(int slotId, const Outfit& equipment);
  // GetAvatar: the stored outfit of a slot; an empty outfit for a number outside 0..9.
  const Outfit& GetAvatar(int slotId) const;
  int MaxSlot() const { return maxSlot; }

  std::string UserClosetFileName() const { return GenderName(gender) + "_UserClosetJsonFileName.json"; }
  std::string ClosetMasterFileName() const { return GenderName(gender) + "_ClosetMaster.json"; }
  std::string ColorSetFileName() const { return GenderName(gender) + "_ClosetColorset.json"; }

 private:
  void Setup(const std::string& atlasName);
  void UpdateEquippedItems(const std::string& key, const std::string& spriteName) {
    currentEquippedItems.Set(key, spriteName);
  }
  SpriteList OwnedSkins() const;

  int maxSlot = 10;
  std::vector<AvatarSlot> slots;
  ColorSet colorSetMaster;
  std::vector<ColorChoice> currentPalleteSet;
  std::unordered_map<std::string, PaletteInfo> colorSets;
  std::unordered_set<std::string> palleteTargets;
  ClosetMaster master;
  UserCloset closet;
  Gender gender;
  Outfit initialOutfit{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}};
  Outfit currentEquippedItems;
  std::unordered_map<std::string, int> currentPairMode;
  std::vector<std::string> pairedCategories;
  int currentSkinIndex = 0;
};

}  // namespace game
