/*
 * Checks that the language popup lists each language under its own name, and that a choice is
 * stored, rebuilds the scene and reaches house ads already on screen. The fixture moves the
 * settings store to a temporary folder and loads a scene with two labels. Tests show the popup,
 * pick a row by its index under the scroll content and call OnClick on it, then run two frames for
 * the reload. After that, pointers into the old scene or popup must not be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/ads/HouseAdsView.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/HouseAdsSetup.h"
#include "game/core/SceneControl.h"
#include "game/localization/LocalizeText.h"
#include "game/title/LanguageButton.h"
#include "game/title/LanguagePopup.h"
#include "game/ui/PopupTestScene.h"
#include "game/ui/UiFactory.h"

namespace gametest {
namespace {

using engine::GameObject;
using game::DisplayLanguage;
using game::LanguagePopup;
using game::LocalizeTerms;

// Popup tests with a settings store of their own; the earlier data path is put back at the end, so
// later tests in the same process find it unchanged.
class LanguageTest : public PopupTest {
 protected:
  LanguageTest() {
    // A choice is saved at once: into a store of this test's own.
    prefsFolder = std::filesystem::temp_directory_path() / ("frillora-language-popup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefsFolder);
    std::filesystem::create_directories(prefsFolder);
    // Remembered before it is replaced, so that the destructor can restore it.
    previousPrefs = engine::DataPaths::PersistentDataPath();
    engine::DataPaths::SetPersistentDataPath(prefsFolder);
    engine::PlayerPrefs::Reload();
    // A scene with one label named by its term, as the screen templates make them.
    engine::SceneManager::RegisterScene("Labelled", [] {
      GameObject* canvas = game::ui::NewCanvas("Canvas");
      engine::Text* label = game::ui::NewText(canvas, "Caption", "template text", 40, {}, {400, 100});
      // A term key in lastDisplayText makes the label show that term, here "Close" in English.
      // Plain has the same component without a key and so keeps its template text.
      label->GetGameObject().AddComponent<game::LocalizeText>()->lastDisplayText = "close";
      engine::Text* plain = game::ui::NewText(canvas, "Plain", "template text", 40, {0, 200}, {400, 100});
      plain->GetGameObject().AddComponent<game::LocalizeText>();
    });
    runtime.LoadSceneNow("Labelled");
  }
  // Reads the rows in child order, so comparing the result checks the order of the languages as
  // well as their names.
  static std::vector<std::string> ButtonNames(LanguagePopup* popup) {
    std::vector<std::string> names;
    engine::Transform* content = popup->scrollRect->content.Get();
    for (int i = 0; i < content->ChildCount(); ++i)
      names.push_back(content->GetChild(i)->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText());
    return names;
  }
  // The index is the position of the row, not a language value: 0 is English, 1 Japanese and 2
  // Thai. A row without a LanguageButton gives null.
  static game::LanguageButton* ButtonFor(LanguagePopup* popup, int index) {
    return popup->scrollRect->content->GetChild(index)->GetGameObject().GetComponent<game::LanguageButton>();
  }
  ~LanguageTest() override {
    // The first reload reads the store while the path still points at the test's folder. The
    // second one, after the path is restored, brings the earlier store's values back into memory
    // before the folder goes.
    engine::PlayerPrefs::Reload();
    engine::DataPaths::SetPersistentDataPath(previousPrefs);
    engine::PlayerPrefs::Reload();
    std::filesystem::remove_all(prefsFolder);
  }
  // Fetch this again after a language change, because the reload replaces the canvas.
  GameObject* Canvas() { return runtime.ActiveScene().Roots().front().get(); }
  std::filesystem::path prefsFolder;
  std::filesystem::path previousPrefs;
};

TEST_F(LanguageTest, PopupNamesEachLanguageInItselfInOrderAndMarksTheCurrentOne) {
  // A player stranded in a language they cannot read must still find their own.
  const std::vector<std::string> ownNames = {"English", "日本語", "ไทย"};
  const std::vector<DisplayLanguage> languages = {DisplayLanguage::ENGLISH, DisplayLanguage::JAPANESE,
                                                  DisplayLanguage::THAI};
  for (std::size_t current = 0; current < languages.size(); ++current) {
    LocalizeTerms::Instance().ChangeLanguage(languages[current]);
    LanguagePopup* popup = LanguagePopup::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ButtonNames(popup), ownNames);
    for (int i = 0; i < 3; ++i) {
      GameObject* mark = ButtonFor(popup, i)->currentMark.Get();
      ASSERT_NE(mark, nullptr);
      // Exactly one mark is on: with current 1, row 1 is marked and rows 0 and 2 are not.
      EXPECT_EQ(mark->IsActiveSelf(), static_cast<std::size_t>(i) == current) << "button " << i << " in " << current;
    }
    engine::Object::Destroy(&popup->GetGameObject());
    Frames(1);
  }
}

TEST_F(LanguageTest, ChoosingALanguageRebuildsTheSceneInItAndLeavesTheHistoryAlone) {
  EXPECT_EQ(TextAt(Canvas(), "Caption"), "Close");
  EXPECT_EQ(TextAt(Canvas(), "Plain"), "template text") << "no key name: the template's text stays";
  // Taken before the choice, because entering a scene from the title adds an entry to this history
  // and a language reload must not.
  std::vector<std::string> history = game::SceneControl::Instance()->SceneOrder();

  LanguagePopup* popup = LanguagePopup::Show();
  Frames(30);
  game::LanguageButton* thai = ButtonFor(popup, 2);
  ASSERT_NE(thai, nullptr);
  EXPECT_EQ(thai->lang, DisplayLanguage::THAI);
  // A Ref turns null when its object is destroyed, which a raw pointer could not show.
  engine::Ref<GameObject> oldCanvas = Canvas();
  thai->OnClick();
  Frames(2);
  EXPECT_EQ(oldCanvas.Get(), nullptr) << "the scene was built anew";
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Labelled");
  EXPECT_EQ(TextAt(Canvas(), "Caption"), "ปิด");
  EXPECT_EQ(game::SceneControl::Instance()->SceneOrder(), history);
}

// The test never calls Save, so the click itself must write the choice: Reload replaces the values
// in memory with those on disk.
TEST_F(LanguageTest, TheChoiceIsOnDiskForTheNextStart) {
  // The test starts in English, so going 2, 1, 0 makes each step a real change of language;
  // starting with 0 would choose the one already in use.
  for (int index : {2, 1, 0}) {
    LanguagePopup* popup = LanguagePopup::Show();
    Frames(30);
    game::LanguageButton* button = ButtonFor(popup, index);
    ASSERT_NE(button, nullptr);
    const DisplayLanguage chosen = button->lang;  // the reload takes the button away
    button->OnClick();
    Frames(2);
    engine::PlayerPrefs::Reload();  // what the next start reads
    EXPECT_EQ(LocalizeTerms::StoredLanguage(), chosen) << "button " << index;
  }
}

TEST_F(LanguageTest, TheHouseAdsOnScreenSpeakTheChosenLanguage) {
  game::HouseAdsSetup::Install();
  GameObject* ads = runtime.FindObject("HouseAds");
  ASSERT_NE(ads, nullptr);
  // Fetched once and read after each of three scene reloads, so the view has to outlive the scene
  // and take new texts in place.
  auto* view = ads->GetComponent<engine::ads::HouseAdsView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Texts().adMark, "Ad");
  struct Case {
    int button;
    const char* mark;
    const char* firstHeadline;
  };
  // The last case goes back to English, so the first texts must return as well.
  for (const Case& c : {Case{2, "โฆษณา", "แต่งตัวไปปาร์ตี้กัน!"}, Case{1, "広告", "パーティーの服を選ぼう！"},
                        Case{0, "Ad", "Dress up for the party!"}}) {
    LanguagePopup* popup = LanguagePopup::Show();
    Frames(30);
    ButtonFor(popup, c.button)->OnClick();
    Frames(2);
    EXPECT_EQ(view->Texts().adMark, c.mark) << "button " << c.button;
    ASSERT_FALSE(view->Texts().headlines.empty());
    EXPECT_EQ(view->Texts().headlines.front(), c.firstHeadline) << "button " << c.button;
  }
  // The ads survive scene changes, so they have to be taken down by hand.
  game::HouseAdsSetup::Uninstall();
  Frames(1);
}

}  // namespace
}  // namespace gametest
