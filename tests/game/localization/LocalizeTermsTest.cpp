/*
 * Exercises the game's translated texts from the term files up to the language a player chose in
 * an earlier run. The first group of tests parses the shipped files and then drives LocalizeTerms
 * with small tables or temporary files, covering fallbacks, key lookup and the single shared
 * instance. The second adds a locale and a preference store of its own, and imitates a restart by
 * reloading the store and rebuilding the instance. Assets root, locale, preferences and instance
 * are all process-wide, so the fixtures put them in place before the first read and restore them
 * afterwards.
 */
#include "game/localization/LocalizeTerms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/Util.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The shipped term files live in the source tree, so a fresh clone can test them before
// anything is generated.
fs::path ShippedTermsFolder() { return fs::path(FRILLORA_TEST_FIXTURES).parent_path().parent_path() / "content" / "terms"; }

// Binary mode keeps carriage returns as they are, which the line feed check relies on. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Points the engine's assets root at a fresh temporary folder for the object's lifetime, then
// restores the former root and deletes the folder. The random number in the name keeps test
// processes running side by side apart.
class TempAssets {
 public:
  TempAssets() {
    std::random_device seed;
    root = fs::temp_directory_path() / ("frillora-terms-" + std::to_string(seed()));
    fs::create_directories(root / "StreamingAssets");
    previous = engine::DataPaths::AssetsRoot();
    engine::DataPaths::SetAssetsRoot(root);
  }
  ~TempAssets() {
    engine::DataPaths::SetAssetsRoot(previous);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  // Replaces a file of the same name. The temporary stream closes at the end of the statement, so
  // the text is on disk before the next line reads it.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(root / "StreamingAssets" / name, std::ios::binary) << text;
  }
  fs::path root;
  fs::path previous;
};

// Drops the shared instance before and after each test, so neither tables nor a chosen language
// pass from one test to the next.
class LocalizeTermsTest : public ::testing::Test {
 protected:
  void SetUp() override { LocalizeTerms::DestroyInstance(); }
  void TearDown() override { LocalizeTerms::DestroyInstance(); }
};

TEST_F(LocalizeTermsTest, EveryShippedFileDefinesEveryKeyWithTheGamesParser) {
  for (const char* file : {"Terms_en.txt", "Terms_jp.txt", "Terms_th.txt"}) {
    const fs::path path = ShippedTermsFolder() / file;
    ASSERT_TRUE(fs::exists(path)) << path;
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find('\r'), std::string::npos) << file << " must use line feeds only";
    const TermTable table = TermFileParser::Parse(text);
    for (std::string_view name : kTermKeyNames) {
      const auto found = table.find(std::string(name));
      ASSERT_NE(found, table.end()) << file << " lacks " << name;
      EXPECT_FALSE(found->second.empty()) << file << ": " << name << " is empty";
    }
    const auto money = table.find("moneyRewardsMessage");
    EXPECT_NE(money->second.find("{0}"), std::string::npos) << file;
    // All known names were found above, so an equal count proves that the file holds no others.
    EXPECT_EQ(table.size(), static_cast<std::size_t>(kTermKeyCount)) << file << " defines unknown keys";
  }
}

// The set merges equal texts: if one file had kept another's word for English, the size would be 2
// instead of 3.
TEST_F(LocalizeTermsTest, ShippedLanguagesNameThemselvesDifferently) {
  std::set<std::string> englishNames;
  for (const char* file : {"Terms_en.txt", "Terms_jp.txt", "Terms_th.txt"}) {
    englishNames.insert(TermFileParser::Parse(ReadFile(ShippedTermsFolder() / file)).at("english"));
  }
  EXPECT_EQ(englishNames.size(), 3u) << "each file names English in its own language";
}

// The language name is matched exactly, case included: "Japanese" picks the Japanese table, while
// "japanese", an empty name and an unsupported language all end at English.
TEST_F(LocalizeTermsTest, SystemLanguagePicksTheFirstTable) {
  TempAssets assets;
  assets.Write("Terms_en.txt", "close\tClose\n");
  assets.Write("Terms_jp.txt", "close\t閉じる\n");
  assets.Write("Terms_th.txt", "close\tปิด\n");
  struct Case {
    const char* system;
    const char* expected;
  };
  for (const Case& c : {Case{"Japanese", "閉じる"}, Case{"Thai", "ปิด"}, Case{"Chinese", "Close"},
                        Case{"English", "Close"}, Case{"", "Close"}, Case{"japanese", "Close"}}) {
    LocalizeTerms terms;
    terms.ReadTermFiles(c.system);
    EXPECT_EQ(terms.Close(), c.expected) << c.system;
  }
}

TEST_F(LocalizeTermsTest, InstanceReadsTheFilesOnceAndIsShared) {
  TempAssets assets;
  assets.Write("Terms_en.txt", "save\tSave\n");
  LocalizeTerms& first = LocalizeTerms::Instance();
  // The file changes after the first Instance() call has read it, so "Save" below shows that later
  // calls do not read again.
  assets.Write("Terms_en.txt", "save\tChanged\n");
  EXPECT_EQ(&LocalizeTerms::Instance(), &first);
  // English is set explicitly, because the machine's own language may have picked another table.
  first.ChangeLanguage(DisplayLanguage::ENGLISH);
  EXPECT_EQ(first.Save(), "Save");
}

// The tables are given in the order English, Japanese, Thai. A lookup tries the current table,
// then the English one, then returns the key's name: with Thai current, "close" is found at once,
// "share" comes from English and "load" is in neither.
TEST_F(LocalizeTermsTest, ChangeLanguageSwitchesTablesAndMissingKeysFallBack) {
  LocalizeTerms terms;
  terms.SetTables({{"close", "Close"}, {"share", "Share"}, {"english", "English"}, {"thai", "Thai"}},
                  {{"close", "閉じる"}},
                  {{"close", "ปิด"}, {"thai", "ภาษาไทย"}});
  terms.ChangeLanguage(DisplayLanguage::THAI);
  EXPECT_EQ(terms.Close(), "ปิด");
  EXPECT_EQ(terms.Share(), "Share") << "missing in Thai: English text";
  EXPECT_EQ(terms.Load(), "load") << "missing everywhere: the key's name";
  EXPECT_EQ(terms.Delete(), "delete");
  // FindInCurrent does not fall back, so it tells a missing translation from one borrowed from
  // English.
  EXPECT_EQ(terms.FindInCurrent(TermKey::share), std::nullopt);
  EXPECT_EQ(terms.GetLanguageLocalTerm(DisplayLanguage::THAI), "ภาษาไทย");
  EXPECT_EQ(terms.GetLanguageLocalTerm(DisplayLanguage::ENGLISH), "English");
  terms.ChangeLanguage(DisplayLanguage::JAPANESE);
  EXPECT_EQ(terms.Close(), "閉じる");
  EXPECT_EQ(terms.CurrentLanguage(), DisplayLanguage::JAPANESE);
  // 7 is none of the three languages; such a value selects English instead of leaving Japanese in
  // place.
  terms.ChangeLanguage(static_cast<DisplayLanguage>(7));
  EXPECT_EQ(terms.CurrentLanguage(), DisplayLanguage::ENGLISH);
  EXPECT_EQ(terms.Close(), "Close");
}

// GetByKey strips the leading spaces and the trailing carriage return, while Close() returns the
// same entry untouched.
TEST_F(LocalizeTermsTest, GetByKeyTrimsWhilePropertiesKeepTheText) {
  LocalizeTerms terms;
  terms.SetTables({{"close", "  Close\r"}, {"moneyRewardsMessage", "x{0}"}}, {}, {});
  EXPECT_EQ(terms.GetByKey(TermKey::close), "Close");
  EXPECT_EQ(terms.Close(), "  Close\r");
  EXPECT_EQ(terms.MoneyRewardsMessage(), "x{0}");
}

// Text that matches no key gives accept, so a caller cannot tell an unknown name from the real
// "accept".
TEST_F(LocalizeTermsTest, TermKeyByTextIsExact) {
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText("load"), TermKey::load);
  EXPECT_EQ(static_cast<int>(TermKey::load), 16);
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText("Load"), TermKey::accept);
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText(""), TermKey::accept);
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText("delete"), TermKey::delete_);
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText("or"), TermKey::or_);
  EXPECT_EQ(LocalizeTerms::GetTermKeyByText("youmissed"), TermKey::youmissed);
  // Every key must survive the way to its name and back, including delete_ and or_, whose names in
  // the files lack the underscore.
  for (int i = 0; i < kTermKeyCount; ++i) {
    const auto key = static_cast<TermKey>(i);
    EXPECT_EQ(LocalizeTerms::GetTermKeyByText(TermKeyName(key)), key);
  }
}

// A second object only logs the error: it neither replaces the registered instance nor unregisters
// it when it goes out of scope.
TEST_F(LocalizeTermsTest, SecondObjectLeavesTheRegisteredInstance) {
  std::string logged;
  engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged += line; });
  LocalizeTerms first;
  {
    LocalizeTerms second;
    EXPECT_EQ(&LocalizeTerms::Instance(), &first);
  }
  // The sink holds a reference to the local string, so it is removed before the test ends.
  engine::SetLogSink({});
  EXPECT_NE(logged.find("Cannot have two instances of singleton"), std::string::npos);
  EXPECT_EQ(&LocalizeTerms::Instance(), &first);
  EXPECT_EQ(LocalizeTerms::Instance().DisplayLanguages,
            (std::vector<DisplayLanguage>{DisplayLanguage::ENGLISH, DisplayLanguage::JAPANESE, DisplayLanguage::THAI}));
}

// Missing files are no failure: the lookup finds nothing in either table and Close() gives the
// key's name.
TEST_F(LocalizeTermsTest, UnreadableFilesGiveEmptyTables) {
  TempAssets assets;  // no term files at all
  LocalizeTerms terms;
  terms.ReadTermFiles("English");
  EXPECT_EQ(terms.Close(), "close");
  EXPECT_EQ(terms.FindInCurrent(TermKey::close), std::nullopt);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The system's language for the engine, from LC_ALL (which gettext reads first), restored
// afterwards; and a preference store of the test's own.
class LanguageChoiceTest : public LocalizeTermsTest {
 protected:
  void SetUp() override {
    LocalizeTermsTest::SetUp();
    // Only variables that were set are remembered; the others simply stay unset afterwards.
    // LANGUAGE is cleared because gettext would let it override the locale a test chooses.
    for (const char* name : {"LC_ALL", "LANGUAGE"})
      if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv("LANGUAGE");
    prefsFolder = fs::temp_directory_path() / ("frillora-language-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same number could hold a stored language, so it
    // is emptied first.
    fs::remove_all(prefsFolder);
    fs::create_directories(prefsFolder);
    previousPrefs = engine::DataPaths::PersistentDataPath();
    engine::DataPaths::SetPersistentDataPath(prefsFolder);
    // The store keeps its values in memory, so changing the path alone would leave the former
    // folder's preferences in use.
    engine::PlayerPrefs::Reload();
    assets.Write("Terms_en.txt", "close\tClose\n");
    assets.Write("Terms_jp.txt", "close\t閉じる\n");
    assets.Write("Terms_th.txt", "close\tปิด\n");
  }
  void TearDown() override {
    ::unsetenv("LC_ALL");
    // LC_ALL was unset just above, so it returns only if it had a value before the test.
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    engine::PlayerPrefs::Reload();
    engine::DataPaths::SetPersistentDataPath(previousPrefs);
    // Reloaded again under the restored path, so later tests see the former store and not this
    // test's.
    engine::PlayerPrefs::Reload();
    fs::remove_all(prefsFolder);
    LocalizeTermsTest::TearDown();
  }
  // Call this before Start(): the system language is consulted when the instance is built.
  static void SetSystemLocale(const char* locale) { ::setenv("LC_ALL", locale, 1); }
  // Start: the next run of the game: the store read back from its file, the terms anew.
  static LocalizeTerms& Start() {
    // Values not yet saved are lost here, as in a real restart, so only what reached the file can
    // influence the new instance. References from an earlier Start() are invalid after this.
    engine::PlayerPrefs::Reload();
    LocalizeTerms::DestroyInstance();
    return LocalizeTerms::Instance();
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the temporary root
  // covers both.
  TempAssets assets;
  std::vector<std::pair<std::string, std::string>> saved;
  fs::path prefsFolder;
  fs::path previousPrefs;
};

// The preference folder starts empty, so the locale alone decides; German has no table and gets
// English.
TEST_F(LanguageChoiceTest, WithNoChoiceStoredTheSystemLanguageDecides) {
  for (const auto& [locale, expected] : {std::pair{"ja_JP.UTF-8", "閉じる"}, std::pair{"th_TH.UTF-8", "ปิด"},
                                         std::pair{"en_US.UTF-8", "Close"}, std::pair{"de_DE.UTF-8", "Close"}}) {
    SetSystemLocale(locale);
    EXPECT_EQ(Start().Close(), expected) << locale;
  }
}

TEST_F(LanguageChoiceTest, TheChosenLanguageOutlivesTheRunAndOverridesTheSystem) {
  struct Case {
    const char* system;
    DisplayLanguage chosen;
    const char* expected;
  };
  // Each choice differs from the system's language, so the expected text cannot come from the
  // locale. The store is kept between rounds, so the second choice must also replace the Thai
  // stored by the first.
  for (const Case& c : {Case{"ja_JP.UTF-8", DisplayLanguage::THAI, "ปิด"},
                        Case{"th_TH.UTF-8", DisplayLanguage::ENGLISH, "Close"},
                        Case{"en_US.UTF-8", DisplayLanguage::JAPANESE, "閉じる"}}) {
    SetSystemLocale(c.system);
    // No explicit save follows: SelectLanguage itself must write the choice to the file for the
    // next Start() to find it.
    Start().SelectLanguage(c.chosen);
    EXPECT_EQ(LocalizeTerms::Instance().Close(), c.expected) << "this run, " << c.system;
    LocalizeTerms& next = Start();
    EXPECT_EQ(next.CurrentLanguage(), c.chosen) << "next run, " << c.system;
    EXPECT_EQ(next.Close(), c.expected) << "next run, " << c.system;
  }
}

TEST_F(LanguageChoiceTest, ChangeLanguageAloneKeepsNothingAndAStrangeStoredValueIsIgnored) {
  SetSystemLocale("ja_JP.UTF-8");
  Start().ChangeLanguage(DisplayLanguage::THAI);
  // Saving by hand makes sure that anything ChangeLanguage had put in the store would reach the
  // file and show up after the restart.
  engine::PlayerPrefs::Save();
  EXPECT_EQ(Start().CurrentLanguage(), DisplayLanguage::JAPANESE) << "only the player's choice is kept";
  // Near misses count as strange too: neither the lower-case name nor a number is accepted, and
  // the Japanese locale decides again.
  for (const char* stored : {"Klingon", "", "thai", "2"}) {
    engine::PlayerPrefs::SetString(LocalizeTerms::kLanguageKeyName, stored);
    engine::PlayerPrefs::Save();
    EXPECT_EQ(Start().CurrentLanguage(), DisplayLanguage::JAPANESE) << "stored '" << stored << "'";
  }
}

}  // namespace
}  // namespace game
