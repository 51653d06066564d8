#pragma once
// MainGameModel: the one long-lived model of the game. It builds and owns every other
// model (two dress-up models, the room, three gacha managers, the shop) and the player's
// pocket, holds the game's vocabulary of genders, item types and currencies, and applies
// the money rules. Screens never keep sub-models: they call this class, which forwards by
// gender (a Gender) or by item type ("female", "male" or "room").
//
// Sections: access and set-up | forwarding | sprite lookups | money | shop | gacha | misc.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/BaseSpriteModel.h"
#include "game/core/Gender.h"
#include "game/core/PackType.h"
#include "game/core/Pocket.h"
#include "game/core/PurchaseStatus.h"
#include "game/dressup/AvatarSlot.h"
#include "game/dressup/PaletteInfo.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemPack.h"
#include "game/shop/ShopSprite.h"

namespace game {

class DressupModel;
class RoomModel;
class ShopModel;
class GachaManager;
struct Gacha;

class MainGameModel {
 public:
  // Item types of the shop, the gacha and the packs: a gender's stored name, or "room".
  static inline const std::string& Female = GenderName(Gender::Female);
  static inline const std::string& Male = GenderName(Gender::Male);
  static inline const std::string Room = "room";
  static inline const std::string Coin = "coin";
  static inline const std::string Diamond = "diamond";
  static inline const std::string PocketSavedFileName = "pocketSavedFileName.json";

  static constexpr int GachaPriceInCoin = 500;
  static constexpr int RateCoinPerDia = 3000;
  static constexpr int RateDiaPerCoin = 10;
  static constexpr int BonusDiamond = 50000;
  static constexpr const char* bonusDiamondOnReviewKey = "kBonusDiamondOnReviewKey";
  static constexpr int finishedReceiveBonusReviewCode = 999;

  // --- Access and set-up --------------------------------------------------------------
  // Instance: the game model, built on first use. When a catalogue is missing the set-up
  // stops at once, logs the file, asks the application to quit and throws
  // CatalogueMissing — now and on every later call; a half-built model is never returned.
  static MainGameModel& Instance();
  // TryInstance: the same, but null instead of the exception (for start-up checks).
  static MainGameModel* TryInstance();
  // DestroyInstance: drops the model (application shutdown; tests that restart the game).
  static void DestroyInstance();

  // A model not yet set up. Instance() is the way in; tests may build their own.
  MainGameModel();
  ~MainGameModel();
  MainGameModel(const MainGameModel&) = delete;
  MainGameModel& operator=(const MainGameModel&) = delete;

  // Setup: builds the sub-models in the game's fixed order and loads the pocket. Throws
  // CatalogueMissing (after the quit request) and leaves no sub-model behind; a player
  // file that cannot be read now (PlayerFileUnreadable, nothing replaced) and errors
  // writing a player file (std::system_error) propagate the same way.
  void Setup();
  bool IsReady() const { return ready; }

  engine::Color CategoryIdleColor() const { return categoryIdleColor; }
  engine::Color CategorySelectedColor() const { return categorySelectColor; }
  engine::Color CoinColor() const { return coinColor; }
  engine::Color DiamondColor() const { return diamondColor; }
  const Outfit& InitialOutfit() const { return initialOutfit; }

  // --- Forwarding by gender ----------------------------------------------------------
  void UpdateEquipStatus(Gender gender, const std::string& category, const std::string& spriteName);
  void EmptyCurrentEquippedItems(Gender gender);
  std::string GetCurrentEquippedItems(Gender gender, const std::string& category);
  SpriteList GetItemsByCategoryWithColorFilter(Gender gender, const std::string& category);
  const std::vector<std::string>& PairedCategories(Gender gender);
  void SetPairedCategories(const std::vector<std::string>& list);
  int GetCurrentPairMode(Gender gender, const std::string& category);
  void UpdateCurrentPairMode(Gender gender, const std::string& category, int mode);
  SpriteList GetSpritesByIdList(Gender gender, const std::vector<std::string>& list);
  void AddNewCloset(Gender gender, const std::string& item);
  const std::vector<PaletteInfo>* GetPallete(Gender gender, const std::string& spriteName);
  const std::vector<AvatarSlot>& GetAvatarSlots(Gender gender);
  std::vector<AvatarSlot> GetAvailableSlots(Gender gender);
  // SaveAvatar: equipment null means what the avatar of that gender wears now.
  bool SaveAvatar(Gender gender, int slotId, const Outfit* equipment = nullptr);
  const Outfit& GetAvatar(Gender gender, int slotId);
  std::string ChangeSkin(Gender gender);
  const Outfit& CurrentEquipItems(Gender gender);

  // --- Room ----------------------------------------------------------------------------
  SpriteList GetRoomItemByCategory(const std::string& category);
  std::string GetLastTimeBackgroundName();
  std::string ChangeBackground();

  // IsOwnedItem: whether the closet of "female" or "male", or the room for "room", holds
  // the item (bought, from a pack, won or free).
  bool IsOwnedItem(const std::string& type, const std::string& item) const;

  // --- Sprite lookups ------------------------------------------------------------------
  // GetSpriteBy: the sprite in the catalogue of "female", "male" or "room"; null otherwise.
  SpritePtr GetSpriteBy(const std::string& type, const std::string& spriteName);
  SpritePtr GetSpriteBy(Gender gender, const std::string& spriteName);
  SpritePtr GetShopItemSprite(const ShopItem& item);
  std::vector<ShopSprite> GetShopPackSpriteListBy(const std::string& identifier);

  // --- Money ---------------------------------------------------------------------------
  // Every balance change saturates at the 32-bit limits instead of wrapping around.
  //
  // Every money operation saves its files as one (engine::FileTransaction): after a kill or
  // a power cut the disk holds the whole operation or none of it. One whose save fails
  // (read-only folder, full disk) changes nothing: the pocket, both closets, the room, the
  // gacha win lists and the preference store are put back as they are on disk, and the
  // operation reports UNKNOWN_ERROR instead of a success.
  std::string CurrentCoins() const;
  std::string CurrentDiamonds() const;
  // AddMoney: OK, or UNKNOWN_ERROR when the pocket could not be saved (nothing added).
  PurchaseStatus AddMoney(const std::string& type, int amount);
  // ExchangeMoney: one exchange step: OK, NOT_ENOUGH_MONEY, UNKNOWN_ERROR, or POCKET_FULL
  // (nothing changes) when the balance received would pass the 32-bit limit.
  PurchaseStatus ExchangeMoney(const std::string& desiredType);
  // CheckGachaMoney: OK when a paid draw's price is there, else NOT_ENOUGH_MONEY.
  PurchaseStatus CheckGachaMoney() const;
  bool IsFinishedBonusReview() const;
  void BonusOnReview();
  // GetRandomMoney: a money-game amount; adds nothing (the caller calls AddMoney).
  std::pair<std::string, int> GetRandomMoney();
  const Pocket& GetPocket() const { return pocket; }

  // --- Shop ----------------------------------------------------------------------------
  std::vector<ShopItem> AvailableShopItems(const std::string& type, const std::string& category);
  std::vector<std::string> GetShopItemCategory(const std::string& type);
  std::vector<ShopItemPack> AvailablePacks(PackType type);
  // BuyPack: OK, ALREADY_PURCHASED, ITEM_NOT_FOUND (not for sale), NOT_ENOUGH_MONEY or
  // UNKNOWN_ERROR.
  PurchaseStatus BuyPack(const ShopItemPack& pack);
  // BuyShopItems: buys a whole cart of one kind (the first item's ItemType decides) or
  // nothing. Totals are summed in 64 bits, so no crafted price can wrap them.
  PurchaseStatus BuyShopItems(const std::vector<ShopItem>& list);

  // --- Gacha ---------------------------------------------------------------------------
  // GachaDraw: the outcome of a paid draw. status is OK for a win and for a miss (won tells
  // which), NOT_ENOUGH_MONEY when the price was not there (nothing taken), UNKNOWN_ERROR
  // when a save failed (nothing taken, nothing granted). A win names its item and kind;
  // its sprite is null when the atlas has none.
  struct GachaDraw {
    PurchaseStatus status = PurchaseStatus::OK;
    bool won = false;
    std::string type;
    std::string itemName;
    SpritePtr sprite;
  };
  // DrawGacha: one paid draw: the 500 coins taken, a new item granted to the closet or
  // room and recorded as won, all saved as one.
  GachaDraw DrawGacha();
  // DoGacha: DrawGacha's sprite: null for a miss, a failure, or a win without a sprite.
  SpritePtr DoGacha();
  // NextGachaType: the kind of item the next paid draw yields: shuffles the weighted list
  // ("female" x2, "male" x2, "room") in place and takes its first entry.
  std::string NextGachaType();
  // GetGacha: the manager's draw (recorded as won, but not granted); null for a type
  // that is not "female", "male" or "room". DoGacha is the paid, granting draw.
  const Gacha* GetGacha(const std::string& type);
  SpriteList GetGachaSprites(const std::string& type);
  std::vector<std::string> AlreadyGotGachaIds(const std::string& type);
  SpriteList GetAllGachaSample();
  // GachaProgressOf: for the gacha page: the share of paid draws that land on the type, and
  // how many of its drawable entries are still not won.
  struct GachaProgress {
    double typeShare = 0;
    int notWon = 0;
    int total = 0;
  };
  GachaProgress GachaProgressOf(const std::string& type) const;

  // --- Misc ----------------------------------------------------------------------------
  static bool IsRoomObj(const std::string& item);
  std::string GetRandomDoremeSoundPath();

  // Sub-models, for the few callers that need a whole one (tests, tools, benchmarks).
  DressupModel& Dressup(Gender gender);
  RoomModel& RoomItems() { return *roomModel; }
  ShopModel& Shop() { return *shopModel; }
  GachaManager* GachaOf(const std::string& type);
  const std::vector<int>& CoinPool() const { return coinRandomAmountList; }
  const std::vector<int>& DiamondPool() const { return diamondRandomAmountList; }

 private:
  void SavePocket();
  // Guarded: runs a money operation in one file transaction; true when it was committed.
  // When it throws or its commit fails, everything it changed is put back in memory (the
  // disk never changed) and the result is false.
  struct PlayerDataSnapshot;
  bool Guarded(const std::function<void()>& operation);
  void InitTakeMoneyAvailable();
  static void SetMoneyAmountList(std::vector<int>& list, int start, int end, int maxLoop);
  void ReleaseModels();
  std::vector<ShopItem> AvailableFemaleItems(const std::string& category);
  std::vector<ShopItem> AvailableMaleItems(const std::string& category);
  std::vector<ShopItem> AvailableRoomItems(const std::string& category);
  PurchaseStatus BuyFemaleShopItems(const std::vector<ShopItem>& list);
  PurchaseStatus BuyMaleShopItems(const std::vector<ShopItem>& list);
  PurchaseStatus BuyRoomShopItems(const std::vector<ShopItem>& list);
  PurchaseStatus BuyKind(const std::vector<ShopItem>& list, std::vector<std::string>& purchased,
                         const std::function<void(const std::vector<std::string>&)>& grant);
  std::pair<PurchaseStatus, std::optional<std::vector<std::string>>> CalCoinDiamondFromPurchases(
      const std::vector<ShopItem>& list, const std::vector<std::string>& purchased);

  static std::recursive_mutex lockObject;
  static std::unique_ptr<MainGameModel> instance;

  std::vector<std::string> gachaTypePotentialDraw;
  Outfit initialOutfit;
  std::vector<int> coinRandomAmountList;
  std::vector<int> diamondRandomAmountList;
  std::vector<std::string> randomMoneyTypeList;
  std::vector<std::string> melody;
  std::unique_ptr<DressupModel> femaleModel;
  std::unique_ptr<DressupModel> maleModel;
  std::unique_ptr<RoomModel> roomModel;
  std::unique_ptr<ShopModel> shopModel;
  std::unique_ptr<GachaManager> femaleGacha;
  std::unique_ptr<GachaManager> maleGacha;
  std::unique_ptr<GachaManager> roomGacha;
  engine::Color categoryIdleColor;
  engine::Color categorySelectColor;
  engine::Color coinColor;
  engine::Color diamondColor;
  Pocket pocket;
  bool ready = false;
  bool settingUp = false;
  bool failed = false;
  std::string missingCatalogue;
};

}  // namespace game
