#include "game/gacha/GachaManager.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "game/core/CatalogueMissing.h"
#include "game/core/GameServices.h"
#include "game/core/SaveManager.h"

namespace game {

GachaManager::GachaManager(const std::string& type, const SpriteLookup& getSpritsAction) : dataType(type) {
  master = LoadCatalogue<GachaMaster>(dataType + "_gacha.json");
  const auto wonNames = SaveManager::LoadIds(kAlreadyGotGachaKey());
  for (const auto& entry : master.Gachas) {
    if (wonNames.count(entry.ImageName)) alreadyGotItems.insert(&entry);
  }
  if (getSpritsAction) {
    std::vector<std::string> names;
    names.reserve(master.Gachas.size());
    for (const auto& entry : master.Gachas) names.push_back(entry.ImageName);
    allSprites = getSpritsAction(names);
    samples = getSpritsAction(master.Samples);
  }
}

int GachaManager::LotsOf(const Gacha& entry) {
  const float product = entry.DropPercent * 10.0f;  // single precision, as the weights were authored
  const double rounded = std::round(static_cast<double>(product));  // halves away from zero
  if (!(rounded >= 1.0)) return 0;  // also refuses NaN
  if (rounded > 1e6) return 1000000;  // a crafted weight must not exhaust memory
  return static_cast<int>(rounded);
}

const Gacha* GachaManager::Rand(const std::vector<Gacha>& valueAndWeightList, Random& random) const {
  // Each draw takes a uniformly chosen lot of the pool, which is what shuffling the whole
  // pool and taking its first lot amounts to, without the cost of a shuffle per draw.
  std::vector<const Gacha*> pool;
  for (const auto& entry : valueAndWeightList) {
    const int lots = LotsOf(entry);
    pool.insert(pool.end(), static_cast<std::size_t>(lots), &entry);
  }
  if (pool.empty()) return nullptr;
  std::vector<int> draws(valueAndWeightList.size(), 0);
  const Gacha* first = valueAndWeightList.data();
  for (;;) {
    const Gacha* drawn = pool[static_cast<std::size_t>(random.Next(static_cast<int>(pool.size())))];
    if (++draws[static_cast<std::size_t>(drawn - first)] == kLotsToWin) return drawn;
  }
}

const Gacha* GachaManager::DrawNew() {
  const Gacha* entry = Rand(master.Gachas);
  if (!entry || IsAlreadyGot(entry)) return nullptr;
  return entry;
}

void GachaManager::RecordWon(const Gacha* entry) {
  if (!entry) return;
  const std::vector<std::string> before = AlreadyGotIds();
  const bool isNew = alreadyGotItems.insert(entry).second;
  try {
    SaveManager::SaveIds(kAlreadyGotGachaKey(), AlreadyGotIds());
  } catch (const std::system_error&) {
    // Not stored: the entry stays undrawn, in memory as in the store.
    if (isNew) alreadyGotItems.erase(entry);
    try {
      SaveManager::SaveIds(kAlreadyGotGachaKey(), before);
    } catch (const std::system_error&) {
      // The store's value in memory is the old one again; its file never changed.
    }
    throw;
  }
}

void GachaManager::PutBackWon(const std::vector<std::string>& names) {
  const std::unordered_set<std::string> won(names.begin(), names.end());
  alreadyGotItems.clear();
  for (const auto& entry : master.Gachas) {
    if (won.count(entry.ImageName)) alreadyGotItems.insert(&entry);
  }
}

const Gacha* GachaManager::GetGacha() {
  const Gacha* entry = DrawNew();
  RecordWon(entry);
  if (entry) AutoShowAdsAndReview();
  return entry;
}

void GachaManager::AutoShowAdsAndReview() {
  const int c = countDownTosShowAds;
  if (c >= 1 && c % showAdsAtCount == 0) GameServices::ShowGachaInterstitial();
  if (std::find(showReviewPopupAt.begin(), showReviewPopupAt.end(), c) != showReviewPopupAt.end()) {
    GameServices::PromptReview();
  }
  countDownTosShowAds = c + 1;
}

std::vector<std::string> GachaManager::AlreadyGotIds() const {
  // Catalogue order, so the stored list does not depend on hash order.
  std::vector<std::string> names;
  for (const auto& entry : master.Gachas) {
    if (alreadyGotItems.count(&entry)) names.push_back(entry.ImageName);
  }
  return names;
}

}  // namespace game
