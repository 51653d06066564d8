#pragma once
// LocalizeTerms: the three term tables and the current language. One instance per run,
// created on first use; the tables are read once, from the term files in the read-only data
// folder, and the system language picks the first current table.
//
// A key missing from the current table falls back to the English text, then to the key's
// name, so no screen ever shows an empty label because one file lacks a line.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/DisplayLanguage.h"
#include "game/localization/TermFileParser.h"
#include "game/localization/TermKey.h"

namespace game {

class LocalizeTerms {
 public:
  // Registers this object as the instance when none is registered; otherwise logs an error
  // and leaves the registered one in place. The tables start empty.
  LocalizeTerms();
  ~LocalizeTerms();
  LocalizeTerms(const LocalizeTerms&) = delete;
  LocalizeTerms& operator=(const LocalizeTerms&) = delete;

  // Instance: the registered instance; on first use creates one (under a lock) and reads
  // the term files "Terms_en.txt", "Terms_jp.txt", "Terms_th.txt" from the read-only data
  // folder. A file that cannot be read or is damaged gives an empty or partial table,
  // logged by name; its texts fall back to English as a missing key's do.
  static LocalizeTerms& Instance();

  // DestroyInstance: drops the instance Instance() created, so that the next use reads the
  // files again (tests that change the data folder or the language). Not for game code.
  static void DestroyInstance();

  // ReadTermFiles: reads the three files and picks the current table by systemLanguage
  // (the engine's name, "Japanese", "Thai", ...). The no-argument form takes the player's
  // stored choice (SelectLanguage) and, with none stored, asks the engine.
  void ReadTermFiles();
  void ReadTermFiles(std::string_view systemLanguage);

  // SetTables: replaces the three tables; the current language is kept.
  void SetTables(TermTable english, TermTable japanese, TermTable thai);

  // LanguageForSystem: Japanese -> JAPANESE, Thai -> THAI, anything else -> ENGLISH.
  static DisplayLanguage LanguageForSystem(std::string_view systemLanguage);

  // One property per key: the current table's text, untrimmed; see the fallback above.
  const std::string& Accept() const { return Term(TermKey::accept); }
  const std::string& AlreadyPurchased() const { return Term(TermKey::alreadyPurchased); }
  const std::string& Cancel() const { return Term(TermKey::cancel); }
  const std::string& CheckNetConnect() const { return Term(TermKey::checkNetConnect); }
  const std::string& ChooseLanguage() const { return Term(TermKey::chooseLanguage); }
  const std::string& Close() const { return Term(TermKey::close); }
  const std::string& Delete() const { return Term(TermKey::delete_); }
  const std::string& DeleteAllWarning() const { return Term(TermKey::deleteAllWarning); }
  const std::string& DoNotShowAgain() const { return Term(TermKey::doNotShowAgain); }
  const std::string& English() const { return Term(TermKey::english); }
  const std::string& GachaHelp() const { return Term(TermKey::gachaHelp); }
  const std::string& GetCoin() const { return Term(TermKey::getCoin); }
  const std::string& GetDia() const { return Term(TermKey::getDia); }
  const std::string& GoldenTimeIsOn() const { return Term(TermKey::goldenTimeIsOn); }
  const std::string& ItemNotFound() const { return Term(TermKey::itemNotFound); }
  const std::string& Japanese() const { return Term(TermKey::japanese); }
  const std::string& Load() const { return Term(TermKey::load); }
  const std::string& MoneyNotEnough() const { return Term(TermKey::moneyNotEnough); }
  const std::string& MoneyRewardsMessage() const { return Term(TermKey::moneyRewardsMessage); }
  const std::string& MoreApps() const { return Term(TermKey::moreApps); }
  const std::string& NoPermission() const { return Term(TermKey::noPermission); }
  const std::string& Or() const { return Term(TermKey::or_); }
  const std::string& PackContents() const { return Term(TermKey::packContents); }
  const std::string& PlayNow() const { return Term(TermKey::playNow); }
  const std::string& PleaseRead() const { return Term(TermKey::pleaseRead); }
  const std::string& PrivacyPolicy() const { return Term(TermKey::privacyPolicy); }
  const std::string& RatePopup() const { return Term(TermKey::ratePopup); }
  const std::string& Review() const { return Term(TermKey::review); }
  const std::string& RoomFirstEnterMessage() const { return Term(TermKey::roomFirstEnterMessage); }
  const std::string& Save() const { return Term(TermKey::save); }
  const std::string& SaveAtLeastOneAvatar() const { return Term(TermKey::saveAtLeastOneAvatar); }
  const std::string& Share() const { return Term(TermKey::share); }
  const std::string& ShopFirstMessage() const { return Term(TermKey::shopFirstMessage); }
  const std::string& TermsCondition() const { return Term(TermKey::termsCondition); }
  const std::string& Thai() const { return Term(TermKey::thai); }
  const std::string& TransactionComplete() const { return Term(TermKey::transactionComplete); }
  const std::string& UnknownError() const { return Term(TermKey::unknownError); }
  const std::string& VideoIsNotReady() const { return Term(TermKey::videoIsNotReady); }
  const std::string& WantToShare() const { return Term(TermKey::wantToShare); }
  const std::string& WatchVideo() const { return Term(TermKey::watchVideo); }
  const std::string& Youmissed() const { return Term(TermKey::youmissed); }

  // Term: the text of a key, with the fallback. The reference stays valid until the
  // tables are replaced.
  const std::string& Term(TermKey key) const;

  // GetByKey: the text of a key trimmed of surrounding white space, with the fallback.
  std::string GetByKey(TermKey key) const;

  // FindInCurrent: the current table's own text of a key, or nothing when that table
  // lacks it (labels keep their template text then).
  std::optional<std::string> FindInCurrent(TermKey key) const;

  // GetTermKeyByText: the key named exactly t; accept for any other text.
  static TermKey GetTermKeyByText(std::string_view t);

  // GetLanguageLocalTerm: the name of a language in the current language.
  std::string GetLanguageLocalTerm(DisplayLanguage lang) const;
  // GetLanguageOwnName: the name a language has in itself ("English", "日本語", ...), so a
  // player who cannot read the current language still finds their own.
  std::string GetLanguageOwnName(DisplayLanguage lang) const;

  // ChangeLanguage: THAI and JAPANESE pick their tables, any other value the English one.
  void ChangeLanguage(DisplayLanguage lang);
  DisplayLanguage CurrentLanguage() const { return currentLanguage; }

  // SelectLanguage: the player's choice: ChangeLanguage, and the choice kept in the
  // preference store (saved at once) so the next start opens in it. A store that cannot be
  // written is logged; the language still changes for this run.
  void SelectLanguage(DisplayLanguage lang);
  // StoredLanguage: the choice kept by SelectLanguage, or nothing when none is stored (or
  // the stored value names no language offered).
  static std::optional<DisplayLanguage> StoredLanguage();
  // The preference key of the choice; its value is the language's engine name.
  static constexpr const char* kLanguageKeyName = "displayLanguage";

  // The languages offered, in the order the language popup lists them.
  std::vector<DisplayLanguage> DisplayLanguages{DisplayLanguage::ENGLISH, DisplayLanguage::JAPANESE,
                                                DisplayLanguage::THAI};

 private:
  const TermTable& TableOf(DisplayLanguage lang) const;
  // ReadTermFile: one table; a file lacking terms (or all of them) is logged by name.
  static TermTable ReadTermFile(const std::string& name, bool english);

  DisplayLanguage currentLanguage = DisplayLanguage::ENGLISH;
  TermTable termsDictionary_en;
  TermTable termsDictionary_jp;
  TermTable termsDictionary_th;

  static std::mutex lockObject;
  static LocalizeTerms* instance;
  static std::unique_ptr<LocalizeTerms> created;
};

}  // namespace game
