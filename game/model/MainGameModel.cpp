/*
 * Creates the single game model on demand, builds its sub-models in a fixed order and passes calls
 * on to them. Instance() runs Setup() once under a lock; after that a call is routed by Gender to
 * one of two dress-up models, or by the strings "female", "male" and "room" to a model or gacha
 * manager. The forwarding methods dereference the sub-models unchecked, so they need a set-up that
 * has got far enough to build them. A missing catalogue is remembered and reported on each later
 * Instance() call, while other set-up errors leave the way open for a new attempt.
 */
#include "game/model/MainGameModel.h"

#include "engine/io/PlayerPrefs.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/HtmlColor.h"
#include "game/core/NameOrder.h"
#include "game/core/PlayerFiles.h"
#include "game/core/SaveManager.h"
#include "game/core/Shuffle.h"
#include "game/dressup/DressupModel.h"
#include "game/gacha/GachaManager.h"
#include "game/photo_booth/RoomModel.h"
#include "game/shop/ShopModel.h"

namespace game {

// Guards creating and dropping the instance. It is recursive because set-up code may call
// Instance() on the same thread, which would deadlock on a plain mutex. Instance() releases it on
// return, so calls made on the returned model are not covered by it.
std::recursive_mutex MainGameModel::lockObject;
std::unique_ptr<MainGameModel> MainGameModel::instance;

// --- Access and set-up ----------------------------------------------------------------

MainGameModel::MainGameModel()
    : gachaTypePotentialDraw{Female, Female, Male, Male, Room},
      initialOutfit{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}},
      randomMoneyTypeList{Coin, Coin, Coin, Coin, Diamond, Coin, Coin, Coin, Diamond},
      melody{"do", "re", "me", "fa", "so", "ti", "la", "ti"} {}

// Defined here, where the sub-model types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
MainGameModel::~MainGameModel() = default;

MainGameModel& MainGameModel::Instance() {
  std::lock_guard<std::recursive_mutex> guard(lockObject);
  if (!instance) {
    // Stored before the set-up runs, so code reached from the set-up that asks for the
    // instance gets the model under construction (the lock is re-entrant).
    instance = std::make_unique<MainGameModel>();
    try {
      instance->Setup();
    } catch (const CatalogueMissing&) {
      throw;  // kept, failed: the game is quitting and every later call says so again
    } catch (...) {
      // Without this reset the next call would find a non-null instance with failed still false,
      // skip Setup() and hand out a model with no sub-models.
      instance.reset();  // a write error: a later call may try again
      throw;
    }
  }
  // Reached on calls after the failed one: the object still exists, so Setup() is not run again
  // and the stored file name rebuilds the same exception.
  if (instance->failed) throw CatalogueMissing(instance->missingCatalogue);
  return *instance;
}

// Only CatalogueMissing becomes null. An unreadable player file or a failed write still leaves as
// an exception, so a caller must be ready for both.
MainGameModel* MainGameModel::TryInstance() {
  try {
    return &Instance();
  } catch (const CatalogueMissing&) {
    return nullptr;
  }
}

// References and pointers obtained from the model are invalid afterwards. A remembered catalogue
// failure goes with the object, so the next Instance() call builds and tries afresh.
void MainGameModel::DestroyInstance() {
  std::lock_guard<std::recursive_mutex> guard(lockObject);
  instance.reset();
}

// Releases in the reverse of the build order, so the gacha managers, whose callbacks use the
// dress-up and room models, go before those models do. The pocket is left as it is.
void MainGameModel::ReleaseModels() {
  shopModel.reset();
  roomGacha.reset();
  maleGacha.reset();
  femaleGacha.reset();
  roomModel.reset();
  maleModel.reset();
  femaleModel.reset();
  ready = false;
}

void MainGameModel::Setup() {
  // A repeated call on a finished model does nothing, and neither does a nested call while the
  // sub-models are being built.
  if (ready || settingUp) return;
  settingUp = true;
  try {
    InitTakeMoneyAvailable();
    femaleModel = std::make_unique<DressupModel>("FemaleDressupAtlas", Gender::Female);
    maleModel = std::make_unique<DressupModel>("MaleDressupAtlas", Gender::Male);
    roomModel = std::make_unique<RoomModel>();
    // Each gacha manager gets a callback for its sprites instead of a model. The callback captures
    // this and looks the model up when it runs, so the dress-up and room models are built first,
    // and the object must stay at its address, which the deleted copy operations ensure.
    femaleGacha = std::make_unique<GachaManager>(
        Female, [this](const std::vector<std::string>& names) { return GetSpritesByIdList(Gender::Female, names); });
    maleGacha = std::make_unique<GachaManager>(
        Male, [this](const std::vector<std::string>& names) { return GetSpritesByIdList(Gender::Male, names); });
    roomGacha = std::make_unique<GachaManager>(
        Room, [this](const std::vector<std::string>& names) { return roomModel->GetSpritesByIdList(names); });
    shopModel = std::make_unique<ShopModel>();
    if (auto saved = LoadPlayerRecord<Pocket>(PocketSavedFileName)) {
      pocket = std::move(*saved);
    } else {
      // With no stored pocket the player starts with a default one, written at once so that the
      // file exists from the first run. A failure of that write ends the set-up through the
      // general handler below.
      pocket = Pocket{};
      SavePocket();
    }
    // The gacha managers have read the preference store: one that cannot be read now
    // must not be saved over by the first draw.
    if (auto failure = engine::PlayerPrefs::ReadFailure())
      throw PlayerFileUnreadable(engine::PlayerPrefs::FileName(), *failure);
    // When the store reports a side copy, it is noted for the player under its bare file name,
    // without the folder.
    if (auto copy = engine::PlayerPrefs::TakeSideCopy())
      PlayerFileRepairs::Note({engine::PlayerPrefs::FileName(), copy->filename().string()});
  } catch (const CatalogueMissing& missing) {
    // No half-built model is ever used: drop what was built and let the caller know.
    ReleaseModels();
    settingUp = false;
    // Set only for a missing catalogue; together with the stored name it lets Instance() repeat
    // the error without a new set-up.
    failed = true;
    missingCatalogue = missing.FileName();
    throw;
  } catch (...) {
    // failed stays false here, so Setup() can be called again on this object: both flags that
    // would make it return early are off.
    ReleaseModels();
    settingUp = false;
    throw;
  }
  // The colours are filled in after the sub-models, so code that runs during the set-up still sees
  // their initial values. A text that does not parse gives a default Color instead of stopping the
  // game.
  categorySelectColor = ParseHtmlColor("#FFA9B7").value_or(engine::Color{});
  categoryIdleColor = ParseHtmlColor("#FCEED3").value_or(engine::Color{});
  coinColor = ParseHtmlColor("#FFE26F").value_or(engine::Color{});
  diamondColor = ParseHtmlColor("#FAA6B4").value_or(engine::Color{});
  settingUp = false;
  failed = false;
  // Set last, so IsReady() is true only when the sub-models, the pocket and the colours are all in
  // place.
  ready = true;
}

// --- Forwarding by gender -------------------------------------------------------------

DressupModel& MainGameModel::Dressup(Gender gender) {
  // Every by-gender call goes through here. It needs the dress-up models to exist, and any value
  // other than Female selects the male model.
  return gender == Gender::Female ? *femaleModel : *maleModel;
}

void MainGameModel::UpdateEquipStatus(Gender gender, const std::string& category,
                                      const std::string& spriteName) {
  Dressup(gender).UpdateEquipStatus(category, spriteName);
}
void MainGameModel::EmptyCurrentEquippedItems(Gender gender) { Dressup(gender).EmptyCurrentEquippedItems(); }
std::string MainGameModel::GetCurrentEquippedItems(Gender gender, const std::string& category) {
  return Dressup(gender).GetCurrentEquippedItems(category);
}
SpriteList MainGameModel::GetItemsByCategoryWithColorFilter(Gender gender, const std::string& category) {
  return Dressup(gender).GetItemsByCategoryWithColorFilter(category);
}
const std::vector<std::string>& MainGameModel::PairedCategories(Gender gender) {
  return Dressup(gender).PairedCategories();
}
// Unlike the getter, this takes no gender: both models receive the same list, which keeps their
// pairing alike.
void MainGameModel::SetPairedCategories(const std::vector<std::string>& list) {
  femaleModel->SetPairedCategories(list);
  maleModel->SetPairedCategories(list);
}
int MainGameModel::GetCurrentPairMode(Gender gender, const std::string& category) {
  return Dressup(gender).GetCurrentPairMode(category);
}
void MainGameModel::UpdateCurrentPairMode(Gender gender, const std::string& category, int mode) {
  Dressup(gender).UpdateCurrentPairMode(category, mode);
}
SpriteList MainGameModel::GetSpritesByIdList(Gender gender, const std::vector<std::string>& list) {
  return Dressup(gender).GetSpritesByIdList(list);
}
void MainGameModel::AddNewCloset(Gender gender, const std::string& item) { Dressup(gender).AddNewCloset(item); }
const std::vector<PaletteInfo>* MainGameModel::GetPallete(Gender gender, const std::string& spriteName) {
  return Dressup(gender).GetPallete(spriteName);
}
const std::vector<AvatarSlot>& MainGameModel::GetAvatarSlots(Gender gender) {
  return Dressup(gender).GetAvatarSlots();
}
std::vector<AvatarSlot> MainGameModel::GetAvailableSlots(Gender gender) {
  return Dressup(gender).GetAvailableSlots();
}
bool MainGameModel::SaveAvatar(Gender gender, int slotId, const Outfit* equipment) {
  DressupModel& model = Dressup(gender);
  return equipment ? model.SaveAvatar(slotId, *equipment) : model.SaveAvatar(slotId);
}
const Outfit& MainGameModel::GetAvatar(Gender gender, int slotId) { return Dressup(gender).GetAvatar(slotId); }
std::string MainGameModel::ChangeSkin(Gender gender) { return Dressup(gender).ChangeSkin(); }
const Outfit& MainGameModel::CurrentEquipItems(Gender gender) { return Dressup(gender).CurrentEquipItems(); }

// --- Room -----------------------------------------------------------------------------

SpriteList MainGameModel::GetRoomItemByCategory(const std::string& category) {
  return roomModel->GetItemByCategory(category);
}
std::string MainGameModel::GetLastTimeBackgroundName() { return roomModel->GetLastTimeBackgroundName(); }
std::string MainGameModel::ChangeBackground() { return roomModel->ChangeBackground(); }

// --- Sprite lookups -------------------------------------------------------------------

SpritePtr MainGameModel::GetSpriteBy(const std::string& type, const std::string& spriteName) {
  if (type == Female) return femaleModel->GetSpriteBy(spriteName);
  if (type == Male) return maleModel->GetSpriteBy(spriteName);
  if (type == Room) return roomModel->GetSpriteBy(spriteName);
  return nullptr;
}

SpritePtr MainGameModel::GetSpriteBy(Gender gender, const std::string& spriteName) {
  return Dressup(gender).GetSpriteBy(spriteName);
}

SpritePtr MainGameModel::GetShopItemSprite(const ShopItem& item) {
  std::string name = item.ImageName;
  // Skins are shown in the shop by an icon: "sk_01" is looked up as "icon_sk_01". The change is
  // made on a copy, so the item keeps its own name.
  if (StartsWith(name, "sk_")) name = "icon_" + name;
  return GetSpriteBy(item.ItemType, name);
}

// Lists female, male and then room items, each with its type so that the caller knows which
// catalogue the sprite came from. An unknown pack gives an empty list. Skins are left out here,
// not swapped for icons, so the list can be shorter than the pack.
std::vector<ShopSprite> MainGameModel::GetShopPackSpriteListBy(const std::string& identifier) {
  std::vector<ShopSprite> list;
  const ShopItemPack* pack = shopModel->GetPack(identifier);
  if (!pack) return list;
  for (const auto& name : pack->FemaleClosetItems) {
    if (!StartsWith(name, "sk_")) list.emplace_back(femaleModel->GetSpriteBy(name), Female);
  }
  for (const auto& name : pack->MaleClosetItems) {
    if (!StartsWith(name, "sk_")) list.emplace_back(maleModel->GetSpriteBy(name), Male);
  }
  for (const auto& name : pack->RoomItems) list.emplace_back(roomModel->GetSpriteBy(name), Room);
  return list;
}

// --- Gacha lists ------------------------------------------------------------------------

GachaManager* MainGameModel::GachaOf(const std::string& type) {
  if (type == Female) return femaleGacha.get();
  if (type == Male) return maleGacha.get();
  if (type == Room) return roomGacha.get();
  return nullptr;
}

const Gacha* MainGameModel::GetGacha(const std::string& type) {
  GachaManager* manager = GachaOf(type);
  return manager ? manager->GetGacha() : nullptr;
}

SpriteList MainGameModel::GetGachaSprites(const std::string& type) {
  GachaManager* manager = GachaOf(type);
  return manager ? manager->GetGachaSprites() : SpriteList{};
}

std::vector<std::string> MainGameModel::AlreadyGotGachaIds(const std::string& type) {
  GachaManager* manager = GachaOf(type);
  return manager ? manager->AlreadyGotIds() : std::vector<std::string>{};
}

// The share comes from the weighted list: "female" fills 2 of 5 places and gives 0.4, "room" fills
// 1 and gives 0.2. An unknown type gets a share of 0 and zero counts. Shuffling the list for a
// draw changes its order only, so the share stays the same.
MainGameModel::GachaProgress MainGameModel::GachaProgressOf(const std::string& type) const {
  GachaProgress progress;
  int all = 0;
  for (const auto& kind : gachaTypePotentialDraw) {
    ++all;
    if (kind == type) progress.typeShare += 1;
  }
  if (all > 0) progress.typeShare /= all;
  const GachaManager* manager = type == Female ? femaleGacha.get()
                                : type == Male ? maleGacha.get()
                                : type == Room ? roomGacha.get()
                                               : nullptr;
  if (manager == nullptr) return progress;
  for (const auto& entry : manager->Master().Gachas) {
    if (GachaManager::LotsOf(entry) < 1) continue;  // never drawn: not to be won
    ++progress.total;
    // Counted after total and only for drawable entries, so notWon never exceeds total, and it
    // reaches 0 once all of them are won.
    if (!manager->IsAlreadyGot(&entry)) ++progress.notWon;
  }
  return progress;
}

// Joins the samples in the order female, male, room. All three managers must exist, as they do
// after a completed set-up.
SpriteList MainGameModel::GetAllGachaSample() {
  SpriteList all;
  for (GachaManager* manager : {femaleGacha.get(), maleGacha.get(), roomGacha.get()}) {
    const SpriteList& samples = manager->GetSample();
    all.insert(all.end(), samples.begin(), samples.end());
  }
  return all;
}

// --- Misc -------------------------------------------------------------------------------

bool MainGameModel::IsRoomObj(const std::string& item) {
  // An item counts as a room object when its name starts with any room category code; the rest of
  // the name is not checked, nor whether such an item exists.
  for (const auto& code : RoomModel::Categories()) {
    if (StartsWith(item, code)) return true;
  }
  return false;
}

std::string MainGameModel::GetRandomDoremeSoundPath() {
  // Shuffles the member list in place, so each call starts from the order the last one left. With
  // "re" in front the result is "Sounds/re_sound", without a file extension.
  Shuffle::ShuffleList(melody);
  return "Sounds/" + melody.front() + "_sound";
}

}  // namespace game
