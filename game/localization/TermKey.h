#pragma once
// TermKey: the key of every localized text. A value's name is also its key in the term
// files ("accept", "moneyRewardsMessage").
//
// Two names are C++ keywords, so their values carry a trailing underscore (delete_, or_);
// their names in the files stay "delete" and "or".

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class TermKey : int {
  accept = 0,
  alreadyPurchased,
  cancel,
  checkNetConnect,
  chooseLanguage,
  close,
  delete_,
  deleteAllWarning,
  doNotShowAgain,
  english,
  gachaHelp,
  getCoin,
  getDia,
  goldenTimeIsOn,
  itemNotFound,
  japanese,
  load,
  moneyNotEnough,
  moneyRewardsMessage,
  moreApps,
  noPermission,
  or_,
  packContents,
  playNow,
  pleaseRead,
  privacyPolicy,
  ratePopup,
  review,
  roomFirstEnterMessage,
  save,
  saveAtLeastOneAvatar,
  share,
  shopFirstMessage,
  termsCondition,
  thai,
  transactionComplete,
  unknownError,
  videoIsNotReady,
  wantToShare,
  watchVideo,
  youmissed,
};

inline constexpr int kTermKeyCount = 41;

// The file name of every key, indexed by its value.
inline constexpr std::array<std::string_view, kTermKeyCount> kTermKeyNames = {
    "accept",           "alreadyPurchased",
    "cancel",           "checkNetConnect",
    "chooseLanguage",   "close",
    "delete",           "deleteAllWarning",
    "doNotShowAgain",   "english",
    "gachaHelp",        "getCoin",
    "getDia",           "goldenTimeIsOn",
    "itemNotFound",     "japanese",
    "load",             "moneyNotEnough",
    "moneyRewardsMessage", "moreApps",
    "noPermission",     "or",
    "packContents",     "playNow",
    "pleaseRead",       "privacyPolicy",
    "ratePopup",        "review",
    "roomFirstEnterMessage", "save",
    "saveAtLeastOneAvatar", "share",
    "shopFirstMessage", "termsCondition",
    "thai",             "transactionComplete",
    "unknownError",     "videoIsNotReady",
    "wantToShare",      "watchVideo",
    "youmissed",
};

static_assert(static_cast<int>(TermKey::youmissed) == kTermKeyCount - 1);

// TermKeyName: the key's name as written in the term files; "" for a value out of range.
constexpr std::string_view TermKeyName(TermKey key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kTermKeyCount ? kTermKeyNames[static_cast<std::size_t>(index)]
                                             : std::string_view{};
}

// TermKeyFromName: the value whose name equals name exactly (case-sensitive), or nothing.
constexpr std::optional<TermKey> TermKeyFromName(std::string_view name) {
  for (int i = 0; i < kTermKeyCount; ++i) {
    if (kTermKeyNames[static_cast<std::size_t>(i)] == name) return static_cast<TermKey>(i);
  }
  return std::nullopt;
}

}  // namespace game
