// The camera button end to end on the null backend: what the scene hides and shows around
// a photo, the picture stored in the pictures folder, the question that follows, sharing,
// and what the player sees when the picture cannot be stored.

#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/camera/ShareButton.h"
#include "game/core/Util.h"
#include "game/ui/PopupTestScene.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

constexpr engine::Color kHiddenMenusColour = engine::Color::FromRgba8(250, 120, 170);
constexpr engine::Color kMenusBackColour = engine::Color::FromRgba8(20, 40, 60);

// What libpng finds in a stored picture: its text chunks (tEXt only, keyed by keyword) and
// the colour of its top-left pixel.
struct StoredPicture {
  bool readable = false;
  int width = 0, height = 0;
  std::map<std::string, std::string> plainText;
  int otherTextChunks = 0;
  std::vector<int> firstPixel;
};

// The only code between setjmp and a libpng error: nothing with a destructor lives here,
// so a longjmp out of libpng can clobber nothing.
bool ReadPng(std::FILE* in, png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, in);
  png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_16, nullptr);
  return true;
}

StoredPicture ReadPicture(const fs::path& file) {
  StoredPicture picture;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return picture;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info != nullptr && ReadPng(in, png, info)) {
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i) {
      if (texts[i].compression == PNG_TEXT_COMPRESSION_NONE)
        picture.plainText[texts[i].key] = std::string(texts[i].text, texts[i].text_length);
      else
        ++picture.otherTextChunks;
    }
    png_bytepp rows = png_get_rows(png, info);
    const int channels = png_get_channels(png, info);
    if (rows != nullptr && picture.width > 0 && picture.height > 0)
      for (int c = 0; c < channels; ++c) picture.firstPixel.push_back(rows[0][c]);
    picture.readable = true;
  }
  png_destroy_read_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr, nullptr);
  std::fclose(in);
  return picture;
}

std::vector<fs::path> PicturesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    if (entry.path().extension() == ".png") found.push_back(entry.path());
  return found;
}

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "frillora-share-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

class ShareTest : public PopupTest {
 protected:
  ShareTest() : temp(MakeTempFolder()), pictures(temp / "Pictures") {
    // A small frame keeps the encoding on the worker short.
    backend.renderer.SetOutputSize({48, 80});
    game::TermTable english{{"close", "Close"},       {"cancel", "Cancel"},
                            {"share", "Share"},       {"wantToShare", "Share your photo?"},
                            {"noPermission", "No permission"}};
    game::LocalizeTerms::Instance().SetTables(english, {}, {});
    setenv("FRILLORA_PICTURES_DIR", pictures.c_str(), 1);
    engine::Application::SetPlatform(&backend.platform);
    runtime.SetClearColor(kMenusBackColour);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    menu = GameObject::Create("Menu", canvas);
    camera = GameObject::Create("CameraButton", canvas);
    button = camera->AddComponent<engine::Button>();
    // A listener from before the share button took the button over must not run.
    button->onClick.AddListener([this] { events.push_back("old listener"); });
    share = camera->AddComponent<game::ShareButton>();
    share->Setup(
        [this] {
          events.push_back("before");
          rootsWhenMenusHid = runtime.ActiveScene().Roots().size();
          menu->SetActive(false);
          runtime.SetClearColor(kHiddenMenusColour);
        },
        [this] {
          events.push_back("after");
          picturesWhenMenusCameBack = PicturesIn(pictures).size();
          // A popup, even one still growing in with no text yet, is a new root.
          rootsWhenMenusCameBack = runtime.ActiveScene().Roots().size();
          menu->SetActive(true);
          runtime.SetClearColor(kMenusBackColour);
        });
  }
  ~ShareTest() override {
    engine::Application::SetPlatform(nullptr);
    unsetenv("FRILLORA_PICTURES_DIR");
    std::error_code ignored;
    fs::remove_all(temp, ignored);
  }

  // Frames until `done` holds; the picture is written by a worker, so the wait is on the
  // wall clock with a generous bound that only a hang reaches.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool PhotoFinished() {
    return RunUntil([this] { return !share->IsTakingPhoto(); });
  }
  // Lets popups finish their show clips, so their texts are in place.
  void Settle() { Frames(30); }

  // Whatever tells the player something is a text on an active object of the scene.
  std::vector<engine::Text*> ShownTexts() {
    std::vector<engine::Text*> shown;
    for (const auto& root : runtime.ActiveScene().Roots())
      for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
        if (text->GetGameObject().IsActiveInHierarchy()) shown.push_back(text);
    return shown;
  }
  bool IsShowing(const std::string& message) {
    for (engine::Text* text : ShownTexts())
      if (text->GetText() == message) return true;
    return false;
  }
  // PressLabelled: the button that shows `label`, pressed as a tap would.
  bool PressLabelled(const std::string& label) {
    for (engine::Text* text : ShownTexts())
      if (text->GetText() == label)
        if (auto* labelled = text->GetGameObject().GetComponentInParent<engine::Button>()) {
          labelled->Press();
          return true;
        }
    return false;
  }

  fs::path temp, pictures;
  GameObject* menu = nullptr;
  GameObject* camera = nullptr;
  engine::Button* button = nullptr;
  game::ShareButton* share = nullptr;
  std::vector<std::string> events;
  std::size_t picturesWhenMenusCameBack = 0;
  std::size_t rootsWhenMenusHid = 0, rootsWhenMenusCameBack = 0;
};

TEST_F(ShareTest, MenusHideForTheShotAndComeBackBeforeTheQuestion) {
  Frames(2);
  button->Press();
  EXPECT_EQ(events, (std::vector<std::string>{"before"}));
  EXPECT_FALSE(menu->IsActiveSelf());
  ASSERT_TRUE(PhotoFinished());
  Settle();

  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(menu->IsActiveSelf());
  EXPECT_EQ(picturesWhenMenusCameBack, 1u) << "the menus came back before the picture was stored";
  EXPECT_EQ(rootsWhenMenusCameBack, rootsWhenMenusHid) << "the question came before the menus";
  EXPECT_TRUE(IsShowing("Share your photo?"));
  EXPECT_TRUE(IsShowing("Share"));
  EXPECT_TRUE(IsShowing("Cancel"));

  // The picture is of a frame drawn after the menus were hidden.
  const std::vector<fs::path> stored = PicturesIn(pictures);
  ASSERT_EQ(stored.size(), 1u);
  const StoredPicture picture = ReadPicture(stored.front());
  ASSERT_TRUE(picture.readable);
  // The canvas only: a 48 x 80 output is wider than 9:16, and its bars are left out.
  EXPECT_EQ(picture.width, 45);
  EXPECT_EQ(picture.height, 80);
  ASSERT_GE(picture.firstPixel.size(), 3u);
  EXPECT_EQ(picture.firstPixel[0], 250);
  EXPECT_EQ(picture.firstPixel[1], 120);
  EXPECT_EQ(picture.firstPixel[2], 170);
}

TEST_F(ShareTest, StoredPictureIsTitledWithTheProductNameAndDescribed) {
  button->Press();
  ASSERT_TRUE(PhotoFinished());
  const std::vector<fs::path> stored = PicturesIn(pictures);
  ASSERT_EQ(stored.size(), 1u);
  const StoredPicture picture = ReadPicture(stored.front());
  ASSERT_TRUE(picture.readable);
  EXPECT_EQ(picture.otherTextChunks, 0) << "ASCII texts belong in plain tEXt chunks";
  EXPECT_EQ(picture.plainText, (std::map<std::string, std::string>{{"Title", "Frillora"},
                                                                    {"Description", "Frillora for Android"}}));
}

TEST_F(ShareTest, SecondTapWhilePhotographingTakesNoSecondPhoto) {
  button->Press();
  button->Press();
  Frames(1);
  button->Press();
  ASSERT_TRUE(PhotoFinished());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(PicturesIn(pictures).size(), 1u);
}

TEST_F(ShareTest, UnwritableFolderBringsMenusBackWithAMessageAndTheNextPhotoWorks) {
  // A file where the folder should be: not even root can create the folder below it.
  { std::ofstream(temp / "blocked") << "x"; }
  const fs::path blocked = temp / "blocked" / "Pictures";
  setenv("FRILLORA_PICTURES_DIR", blocked.c_str(), 1);
  button->Press();
  ASSERT_TRUE(PhotoFinished());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(menu->IsActiveSelf());
  EXPECT_FALSE(IsShowing("Share your photo?"));
  EXPECT_FALSE(IsShowing("Share"));
  bool toldWhy = false;
  for (engine::Text* text : ShownTexts()) toldWhy = toldWhy || text->GetText().find("photo") != std::string::npos;
  EXPECT_TRUE(toldWhy) << "the player is not told that the photo was not stored";
  // The player closes the message, as the next photo's question would otherwise wait for it.
  ASSERT_TRUE(PressLabelled("Close") || PressLabelled("OK"));
  Settle();

  setenv("FRILLORA_PICTURES_DIR", pictures.c_str(), 1);
  events.clear();
  button->Press();
  ASSERT_TRUE(PhotoFinished());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(PicturesIn(pictures).size(), 1u);
  EXPECT_TRUE(IsShowing("Share your photo?"));
}

TEST_F(ShareTest, SceneLeftDuringThePhotoSkipsTheAfterActionButStoresThePicture) {
  engine::SceneManager::RegisterScene("Elsewhere", [] {});
  button->Press();
  // As the game leaves a scene: the new one replaces it at the end of the frame, after the
  // frame the photo is read from was drawn.
  engine::SceneManager::LoadSceneAsync("Elsewhere");
  ASSERT_TRUE(RunUntil([this] { return PicturesIn(pictures).size() == 1; }));
  Settle();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Elsewhere");
  EXPECT_EQ(events, (std::vector<std::string>{"before"}));
  EXPECT_FALSE(IsShowing("Share your photo?")) << "the question belongs to the screen left behind";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShareTest, AButtonWithoutActionsStillStoresThePhotoAndAsks) {
  GameObject* bare = GameObject::Create("BareCamera", camera->GetParent());
  auto* plain = bare->AddComponent<engine::Button>();
  game::ShareButton* unset = bare->AddComponent<game::ShareButton>();
  plain->Press();
  ASSERT_TRUE(RunUntil([unset] { return !unset->IsTakingPhoto(); }));
  Settle();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PicturesIn(pictures).size(), 1u);
  EXPECT_TRUE(IsShowing("Share your photo?"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShareTest, ShareOpensThePictureAndPutsTheStorePageOnTheClipboard) {
  // A stand-in for the desktop's handler that notes what it was asked to open.
  const fs::path bin = temp / "bin";
  fs::create_directories(bin);
  const fs::path opened = temp / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opened.string() << ".part'\nmv '" << opened.string()
           << ".part' '" << opened.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  button->Press();
  ASSERT_TRUE(PhotoFinished());
  Settle();
  const std::vector<fs::path> stored = PicturesIn(pictures);
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_TRUE(PressLabelled("Share"));
  const bool handlerRan = RunUntil([&] { return fs::exists(opened); });
  setenv("PATH", oldPath.c_str(), 1);

  // The page the rating prompt opens, so the game names one store page everywhere.
  EXPECT_EQ(backend.platform.Clipboard(), "From " + game::Util::StoreDetailsPage());
  const std::string idQuery = "?id=" + engine::Application::Identifier();
  EXPECT_EQ(backend.platform.Clipboard().rfind("From https://", 0), 0u);
  EXPECT_TRUE(backend.platform.Clipboard().ends_with(idQuery));
  ASSERT_TRUE(handlerRan);
  std::ifstream asked(opened);
  std::string address;
  std::getline(asked, address);
  EXPECT_EQ(address, "file://" + stored.front().string());
  // The question stays until the player closes it.
  EXPECT_TRUE(IsShowing("Share your photo?"));
}

}  // namespace
}  // namespace gametest
