/*
 * Checks what the game asks of the desktop: language, network state, quitting, opening addresses
 * and files, the clipboard and the picture gallery. Most answers depend on environment variables,
 * so the tests set them through scoped objects that restore them and work in temporary folders.
 * Opening is observed through a recorder named xdg-open, put in a folder that becomes the whole
 * PATH; the test then waits for the line it logs, since the program runs on its own. Gallery saves
 * return futures, and their results are read after waiting on them.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "../render/TestImages.h"
#include "FakeDesktop.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/FileUri.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;
using testing::WaitForFile;
using testing::WriteRecorder;

// A file that cannot be read becomes an empty vector, so the caller's check on the content fails
// instead of this helper throwing.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  const std::string text = ReadWholeFile(file).value_or("");
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(ApplicationTest, NamesAndVersion) {
  EXPECT_EQ(Application::ProductName(), "Frillora");
  EXPECT_EQ(Application::Version(), FRILLORA_VERSION);
  EXPECT_NE(Application::Identifier().find('.'), std::string::npos);
  EXPECT_FALSE(Application::IsEditor());
}

TEST(ApplicationTest, QuitIsARequestTheLoopReads) {
  // The request and exit code are static, so the test clears them first and again at the end; a
  // leftover request would be seen by later tests in the same process.
  Application::ResetQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit(3);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 3);
  // A script that ends after the game gave up (art it cannot draw) leaves the failure.
  Application::Quit(0);
  EXPECT_EQ(Application::ExitCode(), 3);
  // A failure code gives way to another failure code but not to 0: after 3, Quit(0) leaves 3 and
  // Quit(1) gives 1.
  Application::Quit(1);
  EXPECT_EQ(Application::ExitCode(), 1);
  Application::ResetQuitRequest();
  // After a reset the old failure is forgotten, so 0 is accepted again.
  Application::Quit(0);
  EXPECT_EQ(Application::ExitCode(), 0);
  Application::ResetQuitRequest();
}

TEST(ApplicationTest, LanguageComesFromTheLocaleString) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The language part ends at an underscore, dot, at sign or colon, and case does not matter:
  // fr_FR@euro is read as fr, JA_jp as ja. C, POSIX and an empty string mean English, while a code
  // without a known name gives Unknown and not English.
  const Case cases[] = {
      {"ja_JP.UTF-8", "Japanese"}, {"th_TH.UTF-8", "Thai"}, {"en_GB.UTF-8", "English"}, {"fr_FR@euro", "French"},
      {"pt_BR", "Portuguese"},     {"de", "German"},        {"C", "English"},           {"POSIX", "English"},
      {"C.UTF-8", "English"},      {"", "English"},         {"xx_YY", "Unknown"},       {"JA_jp", "Japanese"},
      {"zh_TW:zh", "Chinese"},
  };
  for (const Case& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(ApplicationTest, LocaleVariablesAreReadInGlibcOrder) {
  // A null value unsets the variable for the scope. LANGUAGE and LC_ALL must be out of the way, or
  // the settings of the machine running the test would decide.
  ScopedEnv languages("LANGUAGE", nullptr);
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv messages("LC_MESSAGES", "th_TH.UTF-8");
  ScopedEnv lang("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(Application::SystemLanguage(), "Thai");
  {
    // LC_ALL beats LC_MESSAGES, which beats LANG. At the end of this block LC_ALL is unset again
    // and LC_MESSAGES is back to Thai.
    ScopedEnv overrideAll("LC_ALL", "ja_JP.UTF-8");
    ScopedEnv english("LC_MESSAGES", "en_US.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), "Japanese");
  }
  // An empty variable counts as unset: LC_MESSAGES is passed over and LANG answers with Japanese.
  ScopedEnv noMessages("LC_MESSAGES", "");
  EXPECT_EQ(Application::SystemLanguage(), "Japanese");
}

// LANGUAGE, as GNOME sets it, names the languages in order of preference; gettext reads
// its first entry before the locale, except in the C locale.
TEST(ApplicationTest, LanguageListComesFirstUnlessTheLocaleIsC) {
  struct Case {
    const char* language;  // LANGUAGE, nullptr: unset
    const char* all;       // LC_ALL
    const char* lang;      // LANG
    const char* expected;
  };
  // The locale is settled first, LC_ALL before LANG. In the fourth row LC_ALL is C.UTF-8, so the
  // ja in LANGUAGE is ignored and LANG's Thai is not reached: English. In the fifth row the empty
  // entry before the first colon is skipped, which leaves th.
  const Case cases[] = {
      {"ja_JP:en", nullptr, "en_US.UTF-8", "Japanese"}, {"th:en", "ja_JP.UTF-8", "en_US.UTF-8", "Thai"},
      {"ja", nullptr, "C", "English"},                  {"ja", "C.UTF-8", "th_TH.UTF-8", "English"},
      {":th:en", nullptr, "en_US.UTF-8", "Thai"},       {"", nullptr, "ja_JP.UTF-8", "Japanese"},
      {nullptr, nullptr, "th_TH.UTF-8", "Thai"},        {nullptr, nullptr, nullptr, "English"},
  };
  // LC_MESSAGES ranks between LC_ALL and LANG, so a value from outside would change the rows that
  // leave LC_ALL unset.
  ScopedEnv messages("LC_MESSAGES", nullptr);
  for (const Case& c : cases) {
    // Created inside the loop, so a row's values are undone before the next row sets its own.
    ScopedEnv language("LANGUAGE", c.language);
    ScopedEnv all("LC_ALL", c.all);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(Application::SystemLanguage(), c.expected)
        << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.all ? c.all : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

TEST(ApplicationTest, ReachabilityCanBeForced) {
  for (const char* value : {"network", "online"}) {
    ScopedEnv online("FRILLORA_REACHABILITY", value);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork) << value;
  }
  for (const char* value : {"none", "offline"}) {
    ScopedEnv offline("FRILLORA_REACHABILITY", value);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable) << value;
  }
  // Without a forced answer (or with a value it does not know) the interfaces decide,
  // and the answer matches what the system lists: some interface other than loopback up
  // and running with an address.
  ScopedEnv unknown("FRILLORA_REACHABILITY", "maybe");
  // The expected answer is worked out from the system's own list, because the test cannot know
  // whether the machine it runs on has a network.
  bool expected = false;
  ifaddrs* list = nullptr;
  ASSERT_EQ(getifaddrs(&list), 0);
  // The list holds an entry per address, and ifa_addr may be null, so that is checked before the
  // family is read. IPv4 and IPv6 count; an interface with just a link-level entry does not.
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    expected = expected || (entry->ifa_addr != nullptr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
                            !(entry->ifa_flags & IFF_LOOPBACK) &&
                            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6));
  // getifaddrs allocates the list and the caller has to free it. No assertion stands between the
  // two calls, so no early return can skip this.
  freeifaddrs(list);
  EXPECT_EQ(Application::InternetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork, expected);
}

TEST(ApplicationTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  WriteRecorder(folder.Path(), "xdg-open", log);
  // With this folder as the whole PATH, the recorder is found instead of the desktop's own
  // xdg-open.
  ScopedEnv path("PATH", folder.Path().c_str());
  // The space, semicolon, ampersand and $(id) would be split or replaced by a shell. The log must
  // show them unchanged on a single line.
  const std::string tricky = "https://example.com/a b;touch " + (folder.Path() / "pwned").string() + "&x=$(id)";
  ASSERT_TRUE(Application::OpenURL(tricky));
  EXPECT_EQ(WaitForFile(log), tricky + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(ApplicationTest, OpenUrlRefusesWhatIsNotAnAddressOrCannotStart) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  WriteRecorder(folder.Path(), "xdg-open", log);
  {
    ScopedEnv path("PATH", folder.Path().c_str());
    // Unknown schemes, an https address without a host, a line break, a leading dash and bare
    // paths are refused. So are file addresses in three spellings: local files go through
    // OpenFile, which checks them first.
    for (const char* refused : {"", "--help", "javascript:alert(1)", "ftp://x", "https://", "https://a\nb", "/etc/passwd",
                                "file:///etc/passwd", "file://localhost/etc/passwd", "file:/etc/passwd"})
      EXPECT_FALSE(Application::OpenURL(refused)) << refused;
    EXPECT_TRUE(Application::OpenURL("mailto:someone@example.com"));
    EXPECT_EQ(WaitForFile(log), "mailto:someone@example.com\n");
  }
  // No program can be found under this PATH, so a good address still returns false: the result
  // also tells whether the opener could be started.
  ScopedEnv empty("PATH", (folder.Path() / "nothing-here").c_str());
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

// A file the game wrote is opened by its file:// address; nothing but an existing file is.
TEST(ApplicationTest, OpenFileOpensOnlyAFileByItsAddress) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  WriteRecorder(folder.Path(), "xdg-open", log);
  const std::filesystem::path photo = folder.Path() / "Frillora 1.png";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // opened. The space in its name makes the address differ from the plain path.
  std::ofstream(photo) << "png";
  ScopedEnv path("PATH", folder.Path().c_str());
  // Refused in turn: a relative path, a folder, a missing file and an empty path.
  for (const std::filesystem::path& refused :
       {std::filesystem::path("relative.png"), folder.Path(), folder.Path() / "missing.png", std::filesystem::path()})
    EXPECT_FALSE(Application::OpenFile(refused)) << refused;
  ASSERT_TRUE(Application::OpenFile(photo));
  EXPECT_EQ(WaitForFile(log), FileUri(photo) + "\n");
  EXPECT_EQ(FileUri(photo).rfind("file:///", 0), 0u);
}

TEST(ApplicationTest, ClipboardWithoutAPlatformIsEmpty) {
  // With no platform set, writing reports false and reading gives an empty string; neither needs a
  // window or a display.
  Application::SetPlatform(nullptr);
  EXPECT_FALSE(Application::SetClipboardText("x"));
  EXPECT_EQ(Application::GetClipboardText(), "");
}

TEST(GalleryTest, FolderComesFromTheOverrideElseTheSystemsPicturesFolder) {
  TempFolder folder;
  {
    // The override is used exactly as given. The Frillora subfolder is added just to the system's
    // pictures folder.
    ScopedEnv forced("FRILLORA_PICTURES_DIR", (folder.Path() / "shots").c_str());
    EXPECT_EQ(Gallery::Folder(), folder.Path() / "shots");
  }
  ScopedEnv unforced("FRILLORA_PICTURES_DIR", nullptr);
  EXPECT_EQ(Gallery::Folder(), os::PicturesFolder() / "Frillora");
}

TEST(GalleryTest, SharingTakesOnlyTheGallerysOwnAddresses) {
  TempFolder folder;
  const std::filesystem::path log = folder.Path() / "opened.txt";
  WriteRecorder(folder.Path(), "xdg-open", log);
  ScopedEnv path("PATH", folder.Path().c_str());
  for (const char* refused : {"", "file:///", "https://example.com/a.png", "-file:///a.png", "/home/a.png",
                              "file:///a\n.png", "file://host/a.png"})
    EXPECT_FALSE(Gallery::SharePicture(refused)) << refused;
  // The test creates no such picture, so the address is judged by its form. It reaches the opener
  // with %20 still encoded.
  const std::string picture = "file:///pictures/Frillora/Frillora%20a.png";
  ASSERT_TRUE(Gallery::SharePicture(picture));
  EXPECT_EQ(WaitForFile(log), picture + "\n");
}

TEST(GalleryTest, SavedPicturesGetNewNamesAndTheirTitle) {
  TempFolder folder;
  // The pics folder does not exist yet, so the first save also has to create it.
  ScopedEnv forced("FRILLORA_PICTURES_DIR", (folder.Path() / "pics").c_str());
  const PixelImage frame = testing::SolidImage(8, 8, 10, 20, 30);
  const ScreenCapture::SaveResult first = Gallery::SavePicture(frame, "Frillora", "Frillora for Android").get();
  ASSERT_TRUE(first.saved) << first.error;
  EXPECT_EQ(first.file.parent_path(), folder.Path() / "pics");
  EXPECT_EQ(ReadPngText(Bytes(first.file)).title, "Frillora");
  ASSERT_TRUE(Gallery::SavePicture(frame, "Frillora", "Frillora for Android").get().saved);
  // Two photos in one go, before either is on disk, still get a file each.
  std::future<ScreenCapture::SaveResult> third = Gallery::SavePicture(frame, "Frillora", "");
  // Started before the third save is waited for, so a check for existing files alone could pick
  // the same name twice.
  std::future<ScreenCapture::SaveResult> fourth = Gallery::SavePicture(frame, "Frillora", "");
  EXPECT_NE(third.get().file, fourth.get().file);
  std::vector<std::filesystem::path> files;
  // The folder is listed after the four saves were waited for, so the count of 4 cannot miss one
  // still being written.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "pics")) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 4u);
  for (const auto& file : files) {
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_EQ(file.filename().string().rfind("Frillora_", 0), 0u);
  }
  // A title that is not a plain name cannot steer where the file goes.
  const std::filesystem::path odd = Gallery::NewPictureFile("../../x/ชุด");
  EXPECT_EQ(odd.parent_path(), folder.Path() / "pics");
}

TEST(GalleryTest, AnUnwritableFolderIsAClearFailure) {
  TempFolder folder;
  // A plain file in the folder's place blocks its creation even for root, whom permission bits
  // would not stop.
  testing::WriteFile(folder.Path() / "blocked", "a file where the folder should be");
  ScopedEnv forced("FRILLORA_PICTURES_DIR", (folder.Path() / "blocked" / "pics").c_str());
  const ScreenCapture::SaveResult result = Gallery::SavePicture(testing::SolidImage(2, 2, 1, 1, 1), "Frillora", "").get();
  EXPECT_FALSE(result.saved);
  // The message has to name the path, so that a player can tell which folder is the trouble.
  EXPECT_NE(result.error.find((folder.Path() / "blocked").string()), std::string::npos) << result.error;
  EXPECT_FALSE(Gallery::SavePicture(PixelImage{}, "Frillora", "").get().saved);
}

TEST(ApplicationTest, DataFoldersComeFromTheDataPaths) {
  EXPECT_EQ(Application::PersistentDataPath(), DataPaths::PersistentDataPath());
  // StreamingAssets sits directly under the assets root, so it moves along when the root is
  // changed.
  EXPECT_EQ(Application::StreamingAssetsPath(), DataPaths::AssetsRoot() / "StreamingAssets");
}

}  // namespace
}  // namespace engine
