// The dress-up screen on the null backend: what it opens with, the item panel's marks,
// side modes, palettes and rating prompt, the gender switch, slots, and what happens
// without internet or when a save fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "DressupScreenFixture.h"
#include "engine/ads/HouseAdsView.h"
#include "engine/core/Templates.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileFaults.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotButton.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/ChoiceButton.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/DressupModel.h"
#include "game/dressup/GamePlayScene.h"
#include "game/dressup/PalleteButton.h"
#include "game/dressup/RunOutfits.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "game/localization/LocalizeTerms.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupScreen.h"

namespace game::testing {
namespace {

constexpr const char* kPanel = "Canvas/ChoicePanelHolder/ChoicePanel/Panel";

// Builds the whole screen anew for each test and drives it in two ways: Tap and Open call the
// handlers directly, while TapAt and PressKey send input events through the runtime. Shown reads
// what the avatar displays, Marked what the panel highlights and Message what the popup says, so a
// test can compare these with the model.
class DressupMenuTest : public DressupScreenTest {
 protected:
  DressupMenuTest() {
    ::setenv("FRILLORA_REACHABILITY", "network", 1);
    // The helpers look the screen up by the name "Canvas". Under another name the fixture's own
    // canvas cannot be found in place of the one that Build makes.
    canvas->SetName("TestCanvas");
    world.SetAtlas("UIAtlas", {"slotEmpty", "slotOccupied", "femaleShop", "maleShop", "avatarIcon_female",
                               "avatarIcon_male", "icon_in", "icon_ey"});
    // Owned before the screen is built. The default items, such as in_00 and bo_00, are not added
    // here, and in_01 is the one inner that the panel will list.
    Model().Dressup(Gender::Female).AddClosetItems({"in_01", "bo_01", "ey_01", "ey_02", "dr_02"});
    RegisterCommonPopupScreen();
    GamePlayScene::Build();
    Frames(2);
    control = runtime.FindObject("Canvas")->GetComponent<DressupMenuControl>();
    panel = control->choicePanel.Get();
    avatar = control->avatar.Get();
  }
  // The variable belongs to the process, so it would otherwise reach the tests that run after this
  // one.
  ~DressupMenuTest() override { ::unsetenv("FRILLORA_REACHABILITY"); }

  engine::GameObject* Find(const std::string& path) const { return runtime.FindObject(path); }
  // Gives null when the grid has no item of that name, for instance while another category is
  // listed.
  ChoiceButton* Item(const std::string& name) const {
    engine::GameObject* o = Find(std::string(kPanel) + "/Grid/Content/" + name);
    return o != nullptr ? o->GetComponent<ChoiceButton>() : nullptr;
  }
  // Presses the button itself, with no hit test, so it works even when something covers the
  // button. Use TapAt where covering matters. A failed ASSERT leaves only this helper; the calling
  // test goes on.
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    object->GetComponent<engine::Button>()->Press();
    Frames(1);
  }
  void TapItem(const std::string& name) {
    ChoiceButton* item = Item(name);
    ASSERT_NE(item, nullptr) << name;
    Tap(&item->GetGameObject());
  }
  // Opens a menu and waits until the panel has come in: at 60 frames a second, 25 frames are about
  // 0.4 seconds. Without a category the panel stays on the one it chose itself.
  void Open(const std::string& menu, const std::string& category = "") {
    control->OnClickDressButton(menu);
    Frames(25);
    if (!category.empty()) {
      panel->OnSelectCategory(control->gender, category);
      Frames(1);
    }
  }
  // An empty result stands for three cases: no image for the code, an image without a sprite, or a
  // layer switched off. For the eyes, side 0 is the left one and 1 the right one; codes that are
  // not pairs keep -1.
  std::string Shown(const std::string& code, int side = -1) const {
    engine::Image* image = avatar->ImageOf(code, side);
    return image != nullptr && image->GetSprite() != nullptr && image->GetGameObject().IsActiveSelf()
               ? image->GetSprite()->name
               : "";
  }
  std::vector<std::string> GridNames() const {
    std::vector<std::string> names;
    engine::GameObject* content = Find(std::string(kPanel) + "/Grid/Content");
    // Destroyed objects can still be among the children for a while, so after a new listing the
    // old buttons are passed over here; otherwise both listings would be counted.
    for (const auto& child : content->Children())
      if (!child->IsDestroying()) names.push_back(child->GetName());
    return names;
  }
  std::vector<std::string> Marked() const {
    std::vector<std::string> names;
    for (const std::string& name : GridNames())
      if (ChoiceButton* b = Item(name); b != nullptr && b->IsSelected()) names.push_back(name);
    return names;
  }
  // Message: the text of the message popup on screen (once it has grown in), "" for none.
  std::string Message() {
    // Time passes in here, so anything that must be seen right after an action has to be checked
    // before Message is called.
    Frames(25);
    engine::GameObject* text = Find(std::string(CommonPopup::kHostName) + "/CommonPopup/Window/Message");
    if (text == nullptr || text->IsDestroying()) return "";
    return text->GetComponent<engine::Text>()->GetText();
  }
  // A real tap at the middle of `object`, through the event system.
  void TapAt(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle. The point is then
    // mapped to pixels, as input events carry pixel positions.
    const auto corners = object->GetTransform().WorldCorners();
    for (auto type : {engine::InputEventType::PointerDown, engine::InputEventType::PointerUp}) {
      engine::InputEvent e;
      e.type = type;
      e.position = runtime.Mapping().ToPixels((corners[0] + corners[2]) * 0.5f);
      runtime.InjectEvent(e);
      // Press and release get a frame each, so the event system handles them one after the other.
      Frames(1);
    }
  }
  // The default wait lets a panel or popup finish closing. Undo needs one frame only, and a change
  // of scene is checked after three.
  void PressKey(engine::KeyCode key, int frames = 25) {
    engine::InputEvent e;
    e.type = engine::InputEventType::Key;
    e.key = key;
    runtime.InjectEvent(e);
    Frames(frames);
  }
  void CloseMessage() {
    CommonPopup::Instance().Close();
    Frames(25);
  }

  // Plain pointers into the screen built by the constructor. A test that destroys the screen and
  // builds it again must fetch those it goes on using, as the old ones then point at nothing.
  DressupMenuControl* control = nullptr;
  ChoicePanelController* panel = nullptr;
  AvatarController* avatar = nullptr;
};

TEST_F(DressupMenuTest, OpensWithHerInTheStartingOutfit) {
  EXPECT_EQ(GenderName(control->gender), "female");
  EXPECT_EQ(GenderName(avatar->gender), "female");
  EXPECT_EQ(control->genderIcon->GetSprite()->name, "femaleShop");
  EXPECT_EQ(control->loadIcon->GetSprite()->name, "avatarIcon_female");
  // Both genders start from the same outfit, including the one that is not on screen.
  EXPECT_EQ(Model().CurrentEquipItems(Gender::Male), Model().InitialOutfit());
  EXPECT_EQ(Model().CurrentEquipItems(Gender::Female), Model().InitialOutfit());
  EXPECT_EQ(control->menuButtonContainer->ChildCount(), 6);
  EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
}

TEST_F(DressupMenuTest, OutfitMenuListsItsCategoriesAndTheInnersWithoutTheDefault) {
  Open("OutfitMenu");
  std::vector<std::string> codes;
  for (const auto& b : panel->currentSubMenuButtons) codes.push_back(b->GetGameObject().GetName());
  EXPECT_EQ(codes, (std::vector<std::string>{"in", "bo", "dr", "to", "gl"}));
  EXPECT_EQ(panel->currentCategory, "in");
  // She wears in_00, yet the grid leaves the default inner out. That is also why nothing is
  // marked, although an inner is being worn.
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"in_01"}));
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(control->menuButtonContainer->IsActiveSelf());
  // The avatar shrinks to 0.8 while the panel is open and must be back at exactly 1.0 after
  // closing, together with the menu buttons that were hidden.
  EXPECT_FLOAT_EQ(avatar->GetTransform().LocalScale().x, 0.8f);
  EXPECT_EQ(panel->currentSubMenuButtons[0]->GetComponent<engine::Image>()->GetColor(), panel->selectedColor);
  EXPECT_EQ(panel->currentSubMenuButtons[1]->GetComponent<engine::Image>()->GetColor(), panel->idleColor);

  panel->OnClosePanel();
  Frames(25);
  EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(control->menuButtonContainer->IsActiveSelf());
  EXPECT_FLOAT_EQ(avatar->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(DressupMenuTest, TappingMarksAndPutsOnTappingAgainTakesOff) {
  Open("OutfitMenu", "dr");
  TapItem("dr_01");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"dr_01"}));
  EXPECT_EQ(Shown("dr"), "dr_01");
  TapItem("dr_02");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"dr_02"}));
  // A second tap on the worn dress takes it off. The default inner and bottom then come back, so
  // the avatar is never left with nothing in place of the dress.
  TapItem("dr_02");
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Shown("dr"), "");
  EXPECT_EQ(Shown("in"), "in_00");
  EXPECT_EQ(Shown("bo"), "bo_00");
  // Listed again, the worn item comes marked.
  TapItem("dr_01");
  // Going to another category and back fills the grid again, so the mark must be worked out from
  // the worn outfit and cannot be left over from the old button.
  panel->OnSelectCategory(Gender::Female, "in");
  panel->OnSelectCategory(Gender::Female, "dr");
  Frames(1);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"dr_01"}));
}

TEST_F(DressupMenuTest, SideButtonsStartOnBothAndLeftChangesOnlyTheLeftEye) {
  Open("FaceMenu");
  EXPECT_TRUE(panel->sideButtonsMenu->IsActiveSelf());
  // The mode is also the index of the side button: 0 is left and 2 is both, the mode a pair starts
  // with.
  EXPECT_EQ(panel->currentPairEquipedMode, 2);
  EXPECT_EQ(panel->sideButtons[2]->GetComponent<engine::Image>()->GetColor(), panel->selectedColor);
  Tap(&panel->sideButtons[0]->GetGameObject());
  EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), 0);
  TapItem("ey_01");
  EXPECT_EQ(Shown("ey", 0), "ey_01");
  EXPECT_EQ(Shown("ey", 1), "");
  // One side of a pair is stored under the code with the mode added, so the left eye is at "ey_0"
  // and there is no plain "ey" entry.
  EXPECT_EQ(ValueOf(Model().CurrentEquipItems(Gender::Female), "ey_0"), "ey_01");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"ey_01"}));
  panel->OnSelectCategory(Gender::Female, "ey");
  Frames(1);
  EXPECT_TRUE(Marked().empty()) << "listed again: a pair has no entry under its bare code to mark";
  panel->OnSelectCategory(Gender::Female, "mo");
  // The mouth is not a pair, so the side buttons go away with the change of category.
  EXPECT_FALSE(panel->sideButtonsMenu->IsActiveSelf());
}

TEST_F(DressupMenuTest, PaletteColourChangesTheAvatarButNotTheMarks) {
  Open("HatMenu");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"ha_02"})) << "a family shows once, by its first owned colour";
  TapItem("ha_02");
  ASSERT_TRUE(panel->palleteContainer->IsActiveSelf());
  engine::GameObject* colours = panel->palleteContainer->FindChild("Pallete");
  // The strip lists the colours of the tapped family, ha_02 and ha_03, while the grid shows that
  // family as ha_02 alone. So picking ha_03 changes the avatar but leaves the mark on ha_02.
  ASSERT_EQ(colours->ChildCount(), 2);
  EXPECT_EQ(colours->GetChild(0)->GetName(), "ha_02");
  EXPECT_EQ(colours->GetChild(1)->GetName(), "ha_03");
  Tap(colours->GetChild(1));
  EXPECT_EQ(Shown("ha"), "ha_03");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"ha_02"}));
  // Only the tap on ha_02 has been counted; the colour tap after it leaves the counter at 1.
  EXPECT_EQ(panel->countDownForAutoPopup, 1) << "colours are not counted as item taps";
  // An item without a family hides the strip.
  panel->OnSelectCategory(Gender::Female, "dr");
  TapItem("dr_01");
  EXPECT_FALSE(panel->palleteContainer->IsActiveSelf());
}

TEST_F(DressupMenuTest, RatingPromptIsOfferedOnTheSixthItemTap) {
  Open("OutfitMenu", "dr");
  // The same item is tapped each time, so it goes on and off in turn, and taking off counts as a
  // tap too. Five taps bring no prompt, the sixth brings the first, and the second has come by the
  // ninth.
  for (int tap = 1; tap <= 5; ++tap) TapItem("dr_01");
  EXPECT_EQ(world.reviewPrompts, 0);
  TapItem("dr_01");
  EXPECT_EQ(world.reviewPrompts, 1);
  for (int tap = 7; tap <= 9; ++tap) TapItem("dr_01");
  EXPECT_EQ(world.reviewPrompts, 2);
}

TEST_F(DressupMenuTest, SwitchingGenderTwiceReturnsToHerInWhatSheWore) {
  Open("OutfitMenu", "dr");
  TapItem("dr_01");
  panel->OnClosePanel();
  Frames(25);
  control->ChangeGender();
  EXPECT_EQ(control->genderIcon->GetSprite()->name, "maleShop");
  EXPECT_EQ(GenderName(avatar->gender), "male");
  // The second switch has to bring back the outfit and not the starting look: the dress is on and,
  // because of it, the inner is not.
  control->ChangeGender();
  EXPECT_EQ(GenderName(avatar->gender), "female");
  EXPECT_EQ(Shown("dr"), "dr_01") << "her dressing is kept for the run";
  EXPECT_EQ(Shown("in"), "");
}

TEST_F(DressupMenuTest, SkinButtonCyclesOwnedSkins) {
  // With sk_00 and sk_01 owned, the first press moves on to sk_01 and the second wraps round to
  // sk_00.
  control->OnChangeSkin();
  EXPECT_EQ(Shown("sk"), "sk_01");
  control->OnChangeSkin();
  EXPECT_EQ(Shown("sk"), "sk_00");
}

TEST_F(DressupMenuTest, WithoutInternetThePanelStaysClosedWithAMessage) {
  Open("OutfitMenu", "dr");
  ::setenv("FRILLORA_REACHABILITY", "none", 1);
  // The panel was opened while there was a connection, so this tests the check made at the tap
  // itself. The check made on opening comes further down.
  TapItem("dr_01");
  EXPECT_EQ(Shown("dr"), "") << "item taps do nothing offline";
  const std::string offline = Message();
  EXPECT_NE(offline, "");
  CloseMessage();
  // Closed first, as a panel still open from before would spoil the check that the next menu does
  // not open one.
  panel->OnClosePanel();
  Frames(25);
  control->OnClickDressButton("HeadMenu");
  Frames(25);
  EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
  // Both refusals must give the same text, which is why the first message was kept.
  EXPECT_EQ(Message(), offline);
}

TEST_F(DressupMenuTest, EscapeClosesTheTopmostPopupOrPanelFirstAndOnlyThenLeaves) {
  // An empty scene gives the last Escape somewhere to go without building the real title screen.
  engine::SceneManager::RegisterScene("Title", [] {});
  // The reference turns null once the object is destroyed, so it shows whether the screen has
  // outlived each key press.
  engine::Ref<engine::GameObject> screen = Find("Canvas");
  control->OnClickDressButton("HeadMenu");
  Frames(25);
  CommonPopup::Instance().Show("over the panel", std::nullopt, nullptr);
  EXPECT_EQ(Message(), "over the panel");

  PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(Message(), "") << "the message is on top, it goes first";
  EXPECT_TRUE(panel->GetGameObject().IsActiveSelf());
  PressKey(engine::KeyCode::Back);
  EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(control->menuButtonContainer->IsActiveSelf()) << "closed as its close button does";
  EXPECT_EQ(avatar->GetTransform().LocalScale().x, 1.0f);
  EXPECT_NE(screen.Get(), nullptr) << "the screen stays";

  control->OnSaveAvatar();
  Frames(25);
  PressKey(engine::KeyCode::Escape);
  EXPECT_FALSE(control->saveSlotPanel->GetGameObject().IsActiveSelf());
  EXPECT_NE(screen.Get(), nullptr);

  // Neither a message nor a panel is left by now, so this press leaves the screen. The steps above
  // took one layer each: message, item panel, slot panel.
  PressKey(engine::KeyCode::Escape, 3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Title") << "with nothing open it goes back";
}

TEST_F(DressupMenuTest, AnOpenPanelTakesTheTapsAndTheToolsBehindItDoNot) {
  const std::string skin = Shown("sk");
  control->OnSaveAvatar();
  Frames(25);
  AvatarSlotPanel* slots = control->saveSlotPanel.Get();
  // These taps must go through the event system. Tap would press the buttons directly and would
  // reach them even behind the open panel.
  for (const char* tool : {"GenderButton", "SkinButton", "LoadButton"}) TapAt(Find(std::string("Canvas/LeftTools/") + tool));
  EXPECT_EQ(GenderName(control->gender), "female");
  EXPECT_EQ(Shown("sk"), skin);
  EXPECT_EQ(Message(), "") << "Load stacked nothing over the panel";
  EXPECT_TRUE(slots->GetGameObject().IsActiveSelf());

  TapAt(Find("Canvas/SlotPanelHolder/SlotPanel/Panel/CloseButton"));
  Frames(25);
  EXPECT_FALSE(slots->GetGameObject().IsActiveSelf()) << "its own close works";
  TapAt(Find("Canvas/LeftTools/GenderButton"));
  EXPECT_EQ(GenderName(control->gender), "male") << "closed, the tools answer again";
}

TEST_F(DressupMenuTest, LoadingWithoutSavedAvatarsSaysSoInTheDisplayLanguage) {
  // The tables hold just the one term this test needs, the first in English and the third in Thai.
  // The same call to OnLoadAvatar must then answer in whichever language is set.
  LocalizeTerms::Instance().SetTables({{"saveAtLeastOneAvatar", "Save one first!"}}, {},
                                      {{"saveAtLeastOneAvatar", "บันทึกก่อนนะ!"}});
  LocalizeTerms::Instance().ChangeLanguage(DisplayLanguage::THAI);
  control->OnLoadAvatar();
  EXPECT_EQ(Message(), "บันทึกก่อนนะ!");
  CloseMessage();
  LocalizeTerms::Instance().ChangeLanguage(DisplayLanguage::ENGLISH);
  control->OnLoadAvatar();
  EXPECT_EQ(Message(), "Save one first!");
  CloseMessage();
  LocalizeTerms::DestroyInstance();  // the next test reads the shipped terms again
}

TEST_F(DressupMenuTest, EveryKindOfChangeIsUndoneAndRedone) {
  // The extra items give every change below something to work on, such as a second skin to move to
  // and dr_03 as another colour for dr_01.
  Model().Dressup(Gender::Female).AddClosetItems({"sk_01", "dr_01", "dr_03", "ey_01", "ha_01"});
  avatar->ChangeOutfit("dr", "dr_02", -1);
  control->OnSaveAvatar();
  Frames(25);
  // Slot 0 now holds an outfit with dr_02. The dress is taken off afterwards, so that loading the
  // slot later really changes something.
  Tap(control->saveSlotPanel->container->GetChild(0));
  Frames(25);
  avatar->ChangeOutfit("dr", "", -1);
  struct Kind {
    const char* name;
    std::function<void()> change;
    std::function<void()> before = [] {};  // brings the avatar where the change starts
  };
  // The order matters. Each round ends with a redo, so its change stays in force: "item off" taps
  // the very ha_01 that "item on" put on.
  const std::vector<Kind> kinds = {
      {"item on", [&] { Open("HatMenu", "ha"); TapItem("ha_01"); }},
      {"item off", [&] { Open("HatMenu", "ha"); TapItem("ha_01"); }},
      {"colour", [&] { panel->OnSelectPallete(Gender::Female, "dr_03", "dr"); }, [&] { Open("OutfitMenu", "dr"); TapItem("dr_01"); }},
      {"side", [&] { Open("FaceMenu", "ey"); panel->OnChangePairEquipment(0); }},
      {"skin", [&] { control->OnChangeSkin(); }},
      {"loaded slot", [&] { control->OnLoadAvatar(); Frames(25); Tap(control->saveSlotPanel->container->GetChild(0)); Frames(25); }},
      {"random outfit", [&] { control->OnRandomise(); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Runs ahead of the snapshot, so that what it does is not part of the change under test. For
    // the colour, one undo must lead back to dr_01 and not to the look before it.
    kind.before();
    const Outfit before = Model().CurrentEquipItems(Gender::Female);
    const int eyeModeBefore = Model().GetCurrentPairMode(Gender::Female, "ey");
    kind.change();
    const Outfit after = Model().CurrentEquipItems(Gender::Female);
    const int eyeModeAfter = Model().GetCurrentPairMode(Gender::Female, "ey");
    // The side change may show in the pair mode alone, so the mode is compared as well as the
    // outfit. Without this check a change that did nothing would pass the undo test.
    ASSERT_TRUE(after != before || eyeModeAfter != eyeModeBefore) << "the change changed something";
    PressKey(engine::KeyCode::Undo, 1);
    EXPECT_EQ(Shown("dr"), before.Find("dr") ? *before.Find("dr") : "");
    EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), eyeModeBefore);
    EXPECT_TRUE(control->CanRedo());
    control->OnRedo();
    EXPECT_EQ(Model().GetCurrentPairMode(Gender::Female, "ey"), eyeModeAfter);
    EXPECT_EQ(Shown("ha"), after.Find("ha") ? *after.Find("ha") : "");
    EXPECT_EQ(Shown("sk"), after.Find("sk") ? *after.Find("sk") : Shown("sk"));
    // The next round opens its menu from the plain screen, so a panel left open by this one is
    // closed first.
    if (panel->GetGameObject().IsActiveSelf()) {
      panel->OnClosePanel();
      Frames(25);
    }
  }
  while (control->CanUndo()) PressKey(engine::KeyCode::Undo, 1);
  // The loop also undoes the setup steps, the dr_02 put on and taken off, so it ends at the
  // starting outfit.
  EXPECT_EQ(Shown("in"), "in_00") << "back to the look the visit began with";
  EXPECT_EQ(Shown("dr"), "");
}

// One page under every sprite of the atlas, so what the screen keeps resident can be seen.
std::shared_ptr<engine::Texture> GivePage(const std::string& atlasPath) {
  std::shared_ptr<engine::SpriteAtlas> atlas = GameServices::LoadAtlas(atlasPath);
  // The page is 4 by 4 pixels with 4 bytes each, hence 64 bytes. It gets a function that makes the
  // pixels, so the texture can be dropped and decoded again, as the tests below need.
  auto page = std::make_shared<engine::Texture>(
      4, 4, [] { return engine::PixelImage{4, 4, std::vector<std::uint8_t>(64, 255)}; });
  for (const std::shared_ptr<engine::Sprite>& sprite : atlas->GetSprites()) {
    // All sprites share one page, so a single texture tells whether this gender's art is held.
    sprite->texture = page;
    sprite->frame = {0, 0, 4, 4};
  }
  return page;
}
// A decode still under way counts too, so "not resident" means that no work for the page is
// pending either.
bool Resident(const engine::Texture& page) { return page.IsDecoded() || page.IsDecoding() || page.IsUploaded(); }

// ArtFor: the art set of an output of that size for one test, the one before restored after.
class ArtFor {
 public:
  // The old scale is read before the new size is set; in the other order the destructor would
  // restore the test's own setting.
  explicit ArtFor(engine::Vector2Int output) : before_(engine::Resources::PreferredScale()) {
    engine::Resources::SetOutputSize(output);
  }
  // Only the scale was kept, not the size, so one of two sizes that stand for it is set: 1080 x
  // 1920 from scale 1 upwards, 540 x 960 below.
  ~ArtFor() { engine::Resources::SetOutputSize(before_ >= 1.0f ? engine::Vector2Int{1080, 1920} : engine::Vector2Int{540, 960}); }
  ArtFor(const ArtFor&) = delete;
  ArtFor& operator=(const ArtFor&) = delete;

 private:
  float before_;
};

// With the small art set both wardrobes stay: switching back decodes nothing.
TEST_F(DressupMenuTest, WithTheSmallArtBothGendersKeepTheirPagesAcrossTheSwitch) {
  ArtFor small({540, 960});
  ASSERT_TRUE(DressupMenuControl::KeepsBothWardrobes()) << "a 540 x 960 output draws the small art";
  std::shared_ptr<engine::Texture> hers = GivePage("Dressup/FemaleDressupAtlas");
  std::shared_ptr<engine::Texture> his = GivePage("Dressup/MaleDressupAtlas");
  // Drawing a frame is what uploads the page of the gender on screen.
  Frames(1);
  EXPECT_TRUE(hers->IsUploaded());
  control->ChangeGender();
  Frames(1);
  EXPECT_TRUE(his->IsUploaded());
  EXPECT_TRUE(hers->IsUploaded()) << "her pages stay for the switch back";
  control->ChangeGender();
  Frames(3);
  EXPECT_TRUE(hers->IsUploaded());
  EXPECT_TRUE(his->IsUploaded());
  // Outfits kept for the run outlive the screen, so they are cleared here; the next test would
  // otherwise start with them.
  RunOutfits::Clear();
}

TEST_F(DressupMenuTest, OnlyTheGenderOnScreenKeepsItsPagesAndTheyComeBackDrawn) {
  ArtFor full({1080, 1920});  // the full-size art: one gender at a time
  ASSERT_FALSE(DressupMenuControl::KeepsBothWardrobes());
  std::shared_ptr<engine::Texture> hers = GivePage("Dressup/FemaleDressupAtlas");
  std::shared_ptr<engine::Texture> his = GivePage("Dressup/MaleDressupAtlas");
  Frames(1);
  EXPECT_TRUE(hers->IsUploaded());
  EXPECT_FALSE(Resident(*his));

  // The avatar comes back once its pages have decoded on a worker; the frames go on meanwhile.
  auto drawnSoon = [this](const engine::Texture& page) {
    // The decode runs on a worker and needs real time, which frames alone do not give it. The loop
    // sleeps 2 ms a round, so it allows at least 500 x 2 ms = 1 second before it gives up.
    for (int i = 0; i < 500 && !page.IsUploaded(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
    }
    return page.IsUploaded();
  };
  control->ChangeGender();
  // Checked before any further frame: the switch itself must let her page go and start decoding
  // his.
  EXPECT_FALSE(Resident(*hers)) << "her pages go with the switch";
  EXPECT_TRUE(his->IsDecoding() || his->IsDecoded()) << "his decode ahead of the draw";
  EXPECT_TRUE(drawnSoon(*his)) << "drawn";
  EXPECT_FALSE(Resident(*hers));

  control->ChangeGender();
  EXPECT_TRUE(drawnSoon(*hers)) << "back, and drawn, not blank";
  EXPECT_FALSE(Resident(*his));

  // Another scene: the dress-up pages go once it has drawn its first frame; the screen built
  // again brings back the gender dressed last.
  engine::SceneManager::RegisterScene("Elsewhere", [] {});
  engine::SceneManager::RegisterScene("GamePlay", GamePlayScene::Build);
  engine::SceneManager::LoadSceneAsync("Elsewhere");
  // The first frame draws the new scene while her page is still held; the second one lets it go.
  Frames(1);
  EXPECT_TRUE(hers->IsUploaded()) << "not before the new scene has drawn";
  Frames(1);
  EXPECT_FALSE(Resident(*hers));
  engine::SceneManager::LoadSceneAsync("GamePlay");
  Frames(2);
  EXPECT_TRUE(hers->IsUploaded());
  // She was on screen when the scene was left, so only her page comes back.
  EXPECT_FALSE(Resident(*his));
  RunOutfits::Clear();
}

TEST_F(DressupMenuTest, EachGendersOutfitIsKeptForTheRunAndComesBackWithTheScreen) {
  avatar->ChangeOutfit("dr", "dr_02", -1);
  control->ChangeGender();
  avatar->ChangeOutfit("sk", "sk_01", -1);
  control->ChangeGender();
  EXPECT_EQ(Shown("dr"), "dr_02") << "switching gender keeps her dressing";
  control->ChangeGender();  // he was dressed last
  // A trip to another scene: the screen is built anew, the equip status changed meanwhile.
  engine::Object::Destroy(&control->GetGameObject());
  // The destroyed screen needs a frame to go, so that the lookup of "Canvas" after the rebuild
  // finds the new one.
  Frames(1);
  // With the model's own record emptied, dr_02 can only come back from the outfits kept for the
  // run.
  Model().EmptyCurrentEquippedItems(Gender::Female);
  GamePlayScene::Build();
  Frames(2);
  // The old pointers went with the old screen. The panel is not fetched again, as the rest of this
  // test does not use it.
  control = runtime.FindObject("Canvas")->GetComponent<DressupMenuControl>();
  avatar = control->avatar.Get();
  EXPECT_EQ(control->gender, Gender::Male) << "the gender dressed last";
  control->ChangeGender();
  EXPECT_EQ(Shown("dr"), "dr_02");
  EXPECT_FALSE(control->CanUndo()) << "the history lasts for one visit";
  RunOutfits::Clear();
}

TEST_F(DressupMenuTest, SavingIntoASlotShowsAShortSavedCue) {
  control->OnSaveAvatar();
  Frames(25);
  Tap(control->saveSlotPanel->container->GetChild(2));
  engine::Text* cue = control->cue.Get();
  ASSERT_NE(cue, nullptr);
  EXPECT_TRUE(cue->GetGameObject().IsActiveInHierarchy());
  EXPECT_EQ(cue->GetText(), "Saved");
  EXPECT_FALSE(cue->IsRaycastTarget()) << "it blocks nothing";
  // Frames are counted at 60 a second. The 5 extra make up for the fraction that the cast cuts off
  // and leave the cue time to go.
  Frames(static_cast<int>(DressupMenuControl::kCueSeconds * 60) + 5);
  EXPECT_FALSE(cue->GetGameObject().IsActiveInHierarchy());
}

TEST_F(DressupMenuTest, SaveThenLoadBringsTheOutfitBack) {
  control->OnLoadAvatar();
  EXPECT_EQ(Message(), LocalizeTerms::Instance().SaveAtLeastOneAvatar());
  CloseMessage();
  AvatarSlotPanel* slots = control->saveSlotPanel.Get();
  EXPECT_FALSE(slots->GetGameObject().IsActiveSelf());

  avatar->ChangeOutfit("dr", "dr_01", -1);
  control->OnSaveAvatar();
  Frames(25);
  // Saving offers all ten slots, empty ones included, so child 3 is slot 3. Loading lists filled
  // slots only, so further down the same slot is child 0, and its SlotId has to be read to know
  // which it is.
  ASSERT_EQ(slots->container->ChildCount(), 10);
  Tap(slots->container->GetChild(3));
  Frames(25);
  EXPECT_FALSE(slots->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(world.HasPlayerFile("female_avatar_slot_id_03.bin"));

  avatar->ChangeOutfit("dr", "", -1);
  control->OnLoadAvatar();
  Frames(25);
  ASSERT_EQ(slots->container->ChildCount(), 1);
  auto* slotButton = slots->container->GetChild(0)->GetComponent<AvatarSlotButton>();
  EXPECT_EQ(slotButton->item.SlotId, 3);
  EXPECT_EQ(slotButton->dressContainer->FindChild("dress")->GetComponent<engine::Image>()->GetSprite()->name, "dr_01");
  // The stored outfit has a dress and no bottom, so the card must switch that layer off and not
  // show an empty image.
  EXPECT_FALSE(slotButton->dressContainer->FindChild("bottom")->IsActiveSelf());
  Tap(&slotButton->GetGameObject());
  EXPECT_EQ(Shown("dr"), "dr_01");
  EXPECT_EQ(Shown("in"), "");
}

TEST_F(DressupMenuTest, FailedSaveTellsThePlayerAndKeepsTheOldSlot) {
  avatar->ChangeOutfit("dr", "dr_01", -1);
  control->OnSaveAvatar();
  Frames(25);
  Tap(control->saveSlotPanel->container->GetChild(0));
  Frames(25);
  // The bytes of the first save, dr_01, are kept for comparison. The empty check matters, as two
  // missing files would also compare equal.
  const std::string before = world.ReadPlayerFile("female_avatar_slot_id_00.bin");
  ASSERT_FALSE(before.empty());
  // A data folder that cannot exist (its parent is a file) fails every write, whoever runs.
  engine::DataPaths::SetPersistentDataPath(world.DataFolder() / "female_avatar_slot_id_00.bin" / "blocked");
  avatar->ChangeOutfit("dr", "dr_02", -1);
  control->OnSaveAvatar();
  Frames(25);
  Tap(control->saveSlotPanel->container->GetChild(0));
  // The real folder is set again before the file is read back, since only the save was meant to
  // fail.
  engine::DataPaths::SetPersistentDataPath(world.DataFolder());
  Frames(1);
  const std::string message = Message();
  EXPECT_EQ(message.rfind(DressupMenuControl::kSaveFailedMessage, 0), 0u) << message;
  EXPECT_NE(message.find("(Not a directory)"), std::string::npos) << "the error's own text: " << message;
  EXPECT_EQ(world.ReadPlayerFile("female_avatar_slot_id_00.bin"), before);
  // The failed save must not reach the slot in memory either: it still has dr_01, although dr_02
  // was being worn.
  EXPECT_EQ(ValueOf(Model().GetAvatar(Gender::Female, 0), "dr"), "dr_01") << "the slot keeps what was stored";
}

// The message of a failed slot save names its true cause: a read-only or locked folder is
// never told as a full disk, and any other error by its own text.
TEST_F(DressupMenuTest, AFailedSlotSaveNamesItsCause) {
  struct Case {
    int error;
    const char* cause;
  };
  const Case cases[] = {
      {ENOSPC, "The disk is full."},
      {EDQUOT, "The disk is full."},
      {EROFS, "The data folder is read-only."},
      {EACCES, "There is no permission to write in the data folder."},
      {EPERM, "There is no permission to write in the data folder."},
      {EIO, "The file could not be written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    control->OnSaveAvatar();
    Frames(25);
    // Only writes to names that begin with slot 1's file name fail. Matching the beginning also
    // catches a name with something added at the end, and other files can still be written.
    engine::FileFaults::Set([&](engine::FileOperation op, const std::filesystem::path& path) {
      return op == engine::FileOperation::Write && path.filename().string().starts_with("female_avatar_slot_id_01")
                 ? c.error
                 : 0;
    });
    Tap(control->saveSlotPanel->container->GetChild(1));
    Frames(1);
    engine::FileFaults::Clear();
    const std::string message = Message();
    // Searching backwards from position 0 can only match at the very start, so the message must
    // begin with the general sentence and give the cause after it.
    EXPECT_EQ(message.rfind(DressupMenuControl::kSaveFailedMessage, 0), 0u) << message;
    EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("(") + std::strerror(c.error) + ")"), std::string::npos) << message;
    EXPECT_NE(message.find(world.DataFolder().string()), std::string::npos) << message;
    if (c.error != ENOSPC && c.error != EDQUOT) {
      EXPECT_EQ(message.find("full"), std::string::npos) << message;
      EXPECT_EQ(message.find("free space"), std::string::npos) << message;
    }
    // A failed save into an empty slot leaves no file behind, so the next case finds the slot
    // empty again.
    EXPECT_FALSE(world.HasPlayerFile("female_avatar_slot_id_01.bin"));
    CloseMessage();
    Frames(25);
  }
}

TEST_F(DressupMenuTest, SlotCardsShowTheWholeStoredAvatar) {
  struct Case {
    Outfit cloth;
    const char* background;
    std::vector<std::pair<std::string, std::string>> layers;  // layer -> item shown, "" none
  };
  // The cases are an empty slot, a dressed avatar with both eyes, and one with the left eye only.
  // "ey_2" puts ey_01 on both sides, while "ey_0" fills the left and leaves the right empty. The
  // last case stores no skin, and its card shows sk_00.
  const Case cases[] = {
      {Outfit{}, "slotEmpty", {}},
      {Outfit{{"sk", "sk_01"}, {"bh", "bh_01"}, {"dr", "dr_01"}, {"ey_2", "ey_01"}, {"ha", "ha_02"}},
       "slotOccupied",
       {{"dress", "dr_01"}, {"backHair", "bh_01"}, {"leftEye", "ey_01"}, {"rightEye", "ey_01"}, {"hat", "ha_02"},
        {"skin", "sk_01"}, {"inner", ""}}},
      {Outfit{{"in", "in_01"}, {"bo", "bo_01"}, {"ey_0", "ey_02"}}, "slotOccupied",
       {{"inner", "in_01"}, {"bottom", "bo_01"}, {"leftEye", "ey_02"}, {"rightEye", ""}, {"skin", "sk_00"}}},
  };
  for (const Case& c : cases) {
    auto* button = engine::Templates::Instantiate(AvatarSlotButton::kPath, canvas)->GetComponent<AvatarSlotButton>();
    button->SetContent(AvatarSlot(1, c.cloth, Gender::Female), nullptr);
    EXPECT_EQ(button->background->GetSprite()->name, c.background);
    engine::GameObject* picture = button->dressContainer.Get();
    ASSERT_NE(picture, nullptr);
    // An empty slot hides the whole picture, so its layers need no check of their own.
    EXPECT_EQ(picture->IsActiveSelf(), !c.cloth.Empty());
    for (const auto& [layer, item] : c.layers) {
      engine::Image* image = picture->FindChild(layer)->GetComponent<engine::Image>();
      const std::string shown = image->GetGameObject().IsActiveSelf() && image->GetSprite() ? image->GetSprite()->name : "";
      EXPECT_EQ(shown, item) << layer;
    }
  }
}

TEST_F(DressupMenuTest, PaletteButtonTintsItsDiscAndReportsItsColour) {
  auto* button = engine::Templates::Instantiate(PalleteButton::kPath, canvas)->GetComponent<PalleteButton>();
  std::string got;
  button->Setup(Gender::Female, "ha_03", "#0000FF", "ha",
                [&](Gender g, std::string s, std::string c) { got = GenderName(g) + s + c; });
  // "#0000FF" has no red or green and full blue, and without an alpha part the disc is opaque: 0,
  // 0, 1, 1.
  EXPECT_EQ(button->icon->GetColor(), (engine::Color{0, 0, 1, 1}));
  Tap(&button->GetGameObject());
  // Gender, item and category are joined in the order in which the action receives them, so
  // swapped arguments would show.
  EXPECT_EQ(got, "femaleha_03ha");
  // A second Setup replaces the colour and the action, so the press that follows has nothing to
  // call.
  button->Setup(Gender::Female, "ha_03", "not a colour", "ha", nullptr);
  EXPECT_EQ(button->icon->GetColor().a, 1.0f) << "a bad colour leaves a visible disc";
  button->Choose();  // no action: nothing happens
}

TEST_F(DressupMenuTest, TheAvatarsCanvasWhereEveryItemIsDrawnStaysUnderTheBannerWhetherThePanelIsOpenOrNot) {
  // The tallest hats and ribbons reach the very top of the avatar's canvas.
  const float bannerBottom = 1920 - engine::ads::HouseAdsView::kBannerHeight;
  // Both limits start far outside the screen, so the first corner replaces them. Going through all
  // the corners makes the result independent of their order.
  auto extent = [&] {
    float top = -1e9f, bottom = 1e9f;
    for (const engine::Vector2& corner : avatar->GetTransform().WorldCorners()) {
      top = std::max(top, corner.y);
      bottom = std::min(bottom, corner.y);
    }
    return std::pair{top, bottom};
  };
  auto [top, bottom] = extent();
  // Heights grow upwards on a canvas 1920 high, and the banner takes the top strip, so the
  // avatar's top may reach the banner's lower edge at most.
  EXPECT_LE(top, bannerBottom);
  EXPECT_GE(bottom, 0);  // the feet stay on the screen
  Open("OutfitMenu");
  // Measured again because opening the panel scales the avatar, which moves its corners.
  std::tie(top, bottom) = extent();
  EXPECT_LE(top, bannerBottom);
}

}  // namespace
}  // namespace game::testing
