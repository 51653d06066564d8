/*
 * Keeps one table of terms per language and the current language, and answers a key with the best
 * text it has. The first Instance call builds the object and reads the files; the language then
 * comes from the system unless a stored choice overrides it. Lookups through Term try the current
 * table, then the English one, then the key's own name. SelectLanguage changes the language and
 * stores it, while ChangeLanguage changes it in memory only.
 */
#include "game/localization/LocalizeTerms.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "game/core/Util.h"

namespace game {

std::mutex LocalizeTerms::lockObject;
LocalizeTerms* LocalizeTerms::instance = nullptr;
// Owns the object that Instance builds. The plain pointer above names whichever object registered
// first, which may be one constructed elsewhere.
std::unique_ptr<LocalizeTerms> LocalizeTerms::created;

namespace {

// The result is a view into the argument's text and must not outlive it. Text of white space alone
// gives an empty view.
std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

// The pointer leads into the table, so it is good only until SetTables replaces the contents. A
// term that is present but empty counts as found.
const std::string* Find(const TermTable& table, std::string_view key) {
  const auto found = table.find(std::string(key));
  return found == table.end() ? nullptr : &found->second;
}

// The key names, kept as strings so that the last fallback can be returned by reference.
const std::string& KeyNameString(TermKey key) {
  // Static strings keep the returned references valid after the call; a key outside the range gets
  // the shared empty string.
  static const std::vector<std::string> names(kTermKeyNames.begin(), kTermKeyNames.end());
  static const std::string empty;
  const int index = static_cast<int>(key);
  return index >= 0 && index < kTermKeyCount ? names[static_cast<std::size_t>(index)] : empty;
}

}  // namespace

LocalizeTerms::LocalizeTerms() {
  // Instance() constructs under its lock; a second object is a programming error, so it
  // is only logged and the first one stays the instance.
  if (instance == nullptr) {
    instance = this;
  } else {
    engine::LogError("Cannot have two instances of singleton. Self destruction in 3...");
  }
}

LocalizeTerms::~LocalizeTerms() {
  // Only the registered object clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (instance == this) instance = nullptr;
}

LocalizeTerms& LocalizeTerms::Instance() {
  std::lock_guard<std::mutex> lock(lockObject);
  if (instance == nullptr) {
    created = std::make_unique<LocalizeTerms>();
    // The lock is still held while the files are read, and std::mutex is not recursive, so nothing
    // on this path may call Instance.
    created->ReadTermFiles();
  }
  return *instance;
}

void LocalizeTerms::DestroyInstance() {
  std::lock_guard<std::mutex> lock(lockObject);
  // The destructor clears the instance pointer, so the next Instance call builds a new object and
  // reads the files again. References taken earlier are dead from here on.
  created.reset();
}

void LocalizeTerms::ReadTermFiles() {
  ReadTermFiles(engine::Application::SystemLanguage());
  // This must come after the call above, which sets the language from the system and would
  // overwrite the stored choice.
  if (std::optional<DisplayLanguage> stored = StoredLanguage()) currentLanguage = *stored;
}

void LocalizeTerms::ReadTermFiles(std::string_view systemLanguage) {
  SetTables(ReadTermFile("Terms_en", true), ReadTermFile("Terms_jp", false), ReadTermFile("Terms_th", false));
  currentLanguage = LanguageForSystem(systemLanguage);
}

TermTable LocalizeTerms::ReadTermFile(const std::string& name, bool english) {
  TermTable table = TermFileParser::Parse(Util::GetStreamText(name, ".txt"));
  int missing = 0;
  // Counts the known keys the file lacks. Extra entries in the file go unnoticed.
  for (std::string_view key : kTermKeyNames) missing += table.count(std::string(key)) == 0 ? 1 : 0;
  if (missing == 0) return table;
  // A damaged, empty or missing file is not silent: its texts come from the English table
  // (English's own from the key names) and the log says which file lacks how many.
  const std::string fallback = english ? "the key names are shown for them" : "English is shown for them";
  const std::string what = table.empty() ? " is missing, empty or damaged (no terms); "
                                         : " lacks " + std::to_string(missing) + " of its terms; ";
  if (english) {
    engine::LogError(name + ".txt" + what + fallback);
  } else {
    engine::LogWarning(name + ".txt" + what + fallback);
  }
  return table;
}

void LocalizeTerms::SetTables(TermTable english, TermTable japanese, TermTable thai) {
  termsDictionary_en = std::move(english);
  termsDictionary_jp = std::move(japanese);
  termsDictionary_th = std::move(thai);
}

DisplayLanguage LocalizeTerms::LanguageForSystem(std::string_view systemLanguage) {
  if (systemLanguage == "Japanese") return DisplayLanguage::JAPANESE;
  if (systemLanguage == "Thai") return DisplayLanguage::THAI;
  return DisplayLanguage::ENGLISH;
}

const TermTable& LocalizeTerms::TableOf(DisplayLanguage lang) const {
  switch (lang) {
    case DisplayLanguage::JAPANESE:
      return termsDictionary_jp;
    case DisplayLanguage::THAI:
      return termsDictionary_th;
    case DisplayLanguage::ENGLISH:
      break;
  }
  return termsDictionary_en;
}

// The text is returned untrimmed and by reference, into a table or into the static key names, so a
// caller that keeps it across SetTables needs a copy.
const std::string& LocalizeTerms::Term(TermKey key) const {
  const std::string_view name = TermKeyName(key);
  if (const std::string* text = Find(TableOf(currentLanguage), name)) return *text;
  if (const std::string* text = Find(termsDictionary_en, name)) return *text;
  return KeyNameString(key);
}

std::string LocalizeTerms::GetByKey(TermKey key) const { return std::string(TrimWhiteSpace(Term(key))); }

// There is no fallback here, so a caller can tell a term the current language lacks from one it
// has.
std::optional<std::string> LocalizeTerms::FindInCurrent(TermKey key) const {
  if (const std::string* text = Find(TableOf(currentLanguage), TermKeyName(key))) return *text;
  return std::nullopt;
}

namespace {

// The stored names are the engine's language names, which LanguageForSystem reads back.
const char* StoredName(DisplayLanguage lang) {
  switch (lang) {
    case DisplayLanguage::JAPANESE:
      return "Japanese";
    case DisplayLanguage::THAI:
      return "Thai";
    case DisplayLanguage::ENGLISH:
      break;
  }
  return "English";
}

}  // namespace

void LocalizeTerms::SelectLanguage(DisplayLanguage lang) {
  ChangeLanguage(lang);
  // Stores the name of the language that ChangeLanguage settled on, so what is written is one of
  // the names StoredLanguage recognises.
  engine::PlayerPrefs::SetString(kLanguageKeyName, StoredName(currentLanguage));
  try {
    engine::PlayerPrefs::Save();
  } catch (const std::system_error& error) {
    // The store keeps the value in memory and writes it with its next save.
    engine::LogWarning(std::string("The language choice could not be saved: ") + error.what());
  }
}

std::optional<DisplayLanguage> LocalizeTerms::StoredLanguage() {
  const std::string stored = engine::PlayerPrefs::GetString(kLanguageKeyName);
  for (DisplayLanguage lang : {DisplayLanguage::ENGLISH, DisplayLanguage::JAPANESE, DisplayLanguage::THAI})
    if (stored == StoredName(lang)) return lang;
  // A stored text that matches none of the names exactly gives no choice, and ReadTermFiles then
  // keeps the system's language.
  return std::nullopt;
}

TermKey LocalizeTerms::GetTermKeyByText(std::string_view t) {
  // An unknown name is not reported; it comes back as accept.
  return TermKeyFromName(t).value_or(TermKey::accept);
}

std::string LocalizeTerms::GetLanguageLocalTerm(DisplayLanguage lang) const {
  switch (lang) {
    case DisplayLanguage::THAI:
      return Thai();
    case DisplayLanguage::JAPANESE:
      return Japanese();
    case DisplayLanguage::ENGLISH:
      break;
  }
  return English();
}

std::string LocalizeTerms::GetLanguageOwnName(DisplayLanguage lang) const {
  const TermKey key = lang == DisplayLanguage::THAI       ? TermKey::thai
                      : lang == DisplayLanguage::JAPANESE ? TermKey::japanese
                                                          : TermKey::english;
  // Looks in the table of the language asked for, not the current one, so each language can be
  // named in its own words. If that table lacks the term, GetByKey supplies it through the usual
  // fallbacks.
  if (const std::string* text = Find(TableOf(lang), TermKeyName(key))) return std::string(TrimWhiteSpace(*text));
  return GetByKey(key);
}

void LocalizeTerms::ChangeLanguage(DisplayLanguage lang) {
  switch (lang) {
    case DisplayLanguage::THAI:
    case DisplayLanguage::JAPANESE:
      currentLanguage = lang;
      return;
    case DisplayLanguage::ENGLISH:
      break;
  }
  // A value outside the three enumerators, such as a cast integer, also ends as English.
  currentLanguage = DisplayLanguage::ENGLISH;
}

}  // namespace game
