#pragma once
// GachaManager: one gacha catalogue — the weighted draw, the entries already won (kept
// in the preference store) and the gacha's own advertising and review cadence.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/core/BaseSpriteModel.h"
#include "game/core/Random.h"
#include "game/gacha/GachaMaster.h"

namespace game {

class GachaManager {
 public:
  using SpriteLookup = std::function<SpriteList(const std::vector<std::string>& names)>;

  static constexpr int showAdsAtCount = 3;
  static constexpr int kLotsToWin = 5;

  // Reads TYPE_gacha.json and the won names. Throws CatalogueMissing (after asking the
  // application to quit) without the catalogue. getSpritsAction, when given, turns the
  // entries' and the samples' names into sprites.
  GachaManager(const std::string& type, const SpriteLookup& getSpritsAction);
  GachaManager(const GachaManager&) = delete;
  GachaManager& operator=(const GachaManager&) = delete;

  std::string kAlreadyGotGachaKey() const { return dataType + "_kAlreadyGotGachaKey"; }
  const std::string& DataType() const { return dataType; }

  // GetGacha: draws once; the won entry (recorded and saved), or null for a miss.
  const Gacha* GetGacha();

  // DrawNew: draws once without recording: the entry if it is new, null for a miss (an
  // entry already won, or a catalogue with no lot at all). The caller grants the item and
  // then calls RecordWon, so a crash in between never loses an item for good.
  const Gacha* DrawNew();
  // RecordWon: adds the entry to the won set and saves the won names. A failed save
  // (std::system_error) leaves the set unchanged. The ads and review cadence
  // (AutoShowAdsAndReview) is the caller's, once the win is stored with its grant.
  void RecordWon(const Gacha* entry);

  // Rand: the weighted race. Each entry holds round(DropPercent x 10) lots; lots are drawn
  // one at a time and the first entry drawn five times wins. Null when no entry has a lot.
  const Gacha* Rand(const std::vector<Gacha>& valueAndWeightList, Random& random = Random::Shared()) const;
  // LotsOf: the lots an entry holds in the pool (halves rounded away from zero).
  static int LotsOf(const Gacha& entry);

  void AutoShowAdsAndReview();
  std::vector<std::string> AlreadyGotIds() const;
  // PutBackWon: the won set becomes these names again (an operation that did not reach
  // the disk); saves nothing.
  void PutBackWon(const std::vector<std::string>& names);
  bool IsAlreadyGot(const Gacha* entry) const { return alreadyGotItems.count(entry) != 0; }

  const SpriteList& GetGachaSprites() const { return allSprites; }
  const SpriteList& GetSample() const { return samples; }
  const GachaMaster& Master() const { return master; }
  int CountDownToShowAds() const { return countDownTosShowAds; }

 private:
  GachaMaster master;
  std::unordered_set<const Gacha*> alreadyGotItems;  // by identity: entries of master.Gachas
  std::string dataType;
  SpriteList allSprites;
  SpriteList samples;
  int countDownTosShowAds = 0;
  std::vector<int> showReviewPopupAt{2, 5, 8, 14};
};

}  // namespace game
