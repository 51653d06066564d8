/*
 * Builds the shop scene in code: money bar, header, and three carousel pages for items, packs and
 * gacha. Build registers the templates and requests the atlases first, then creates the canvas
 * with its ShopController, and finally the header and the pages. Each page builder adds its panel
 * component before any widget, because the buttons bind to the panel's methods and the panel's
 * fields receive the widgets. The controller gets the pages as a list and reports a page change
 * through onPageChanged, which updates the title and the dots. Page titles, dots and the
 * controller's list share one order and must change together.
 */
#include "game/shop/ShopScene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameServices.h"
#include "game/core/Gender.h"
#include "game/model/MainGameModel.h"
#include "game/dressup/DressupTemplates.h"
#include "game/gacha/GachaPanel.h"
#include "game/photo_booth/RoomModel.h"
#include "game/localization/ScreenLabels.h"
#include "game/shop/MoneyBar.h"
#include "game/shop/MoneyTemplates.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItemMainShopPanel.h"
#include "game/shop/ShopPackPanel.h"
#include "game/shop/ShopTemplates.h"
#include "game/sound/ButtonSound.h"
#include "game/ui/BackButton.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Layout of the 1080 x 1920 canvas (centre 0, 0): the banner strip at the top, the money
// bar under it, the header with the back button and the page arrows, then the pages.
constexpr float kMoneyBarY = 730;
// With its height of 160 the header spans y 510 to 670, which leaves 40 units above the top edge
// of the pages at 470.
constexpr float kHeaderY = 590;
constexpr Vector2 kPageSize{1080, 1400};
// The pages are 1400 high, so they reach from y 470 down to -930, just inside the canvas edge at
// -960.
constexpr float kPagesY = -230;
// Indexed by page number, so the order must match controller->list in Build. The strings are keys
// for ScreenLabel, not the final text.
const std::array<const char*, 3> kPageTitles = {"Items", "Packs", "Gacha"};

// A page of the carousel: a rectangle of the page size with the four page clips.
engine::Animation* NewPage(GameObject* pages, const std::string& name) {
  // The panel builders later add their component to this same node, so a page's clips and its
  // logic sit on one object.
  GameObject* page = ui::NewNode(pages, name, {0, 0}, kPageSize);
  auto* clips = page->AddComponent<engine::Animation>();
  clips->AddLibraryClips({"FromCenterToLeft", "FromCenterToRight", "LeftToCenter", "RightToCenter"});
  return clips;
}

// The gacha's round list buttons, each with its name under it.
constexpr ui::ToolLook kListButton{140, 34, 0, {0, -96}, {240, 48}};

// Positions are relative to the page centre, and the page runs from y 700 to -700. The three type
// buttons sit at the top, the category column at the left, the item grid beside it and the cart
// bar at the bottom.
void BuildItemPage(GameObject* page) {
  auto* panel = page->AddComponent<ShopItemMainShopPanel>();
  GameObject* types = ui::NewNode(page, "Types", {0, 600}, {700, 200});
  panel->femaleIcon = ui::NewButton(types, "FemaleButton", "femaleShop", {-200, 20}, {130, 130},
                                    ui::Bind(panel, &ShopItemMainShopPanel::OnFemaleShopItems))
                          ->GetGameObject()
                          .GetComponent<engine::Image>();
  panel->maleIcon = ui::NewButton(types, "MaleButton", "maleShop", {0, 20}, {130, 130},
                                  ui::Bind(panel, &ShopItemMainShopPanel::OnMaleShopItems))
                        ->GetGameObject()
                        .GetComponent<engine::Image>();
  panel->roomIcon = ui::NewButton(types, "RoomButton", "roomShop", {200, 20}, {130, 130},
                                  ui::Bind(panel, &ShopItemMainShopPanel::OnRoomShopItems))
                        ->GetGameObject()
                        .GetComponent<engine::Image>();

  // The backdrop shares its centre with the category list and is slightly larger (190 x 1010
  // against 180 x 990), so a rim of 5 units at the sides and 10 at top and bottom stays visible
  // around the list.
  engine::Image* column = ui::NewImage(page, "CategoryBackdrop", "panel_inner", {-440, 30}, {190, 1010});
  column->SetType(engine::Image::Type::Sliced);
  column->SetBorder({50, 50, 50, 50});
  panel->categoryScroll = ui::NewScrollView(page, "Categories", {-440, 30}, {180, 990}, true, 16);
  // The padding is set only if the content carries a vertical layout group; without one the list
  // keeps its default spacing.
  if (auto* list = panel->categoryScroll.Get()->content.Get()->GetGameObject().GetComponent<engine::VerticalLayoutGroup>()) {
    list->padding = {0, 0, 14, 14};
  }
  // The area spans x -340 to 530, so it starts 5 units right of the category backdrop, which ends
  // at -345. Three columns of 220 take 660 of the 870 units.
  panel->scrollRect = ui::NewScrollArea(page, "Items", {95, 30}, {870, 1010}, false, ui::ScrollGrid{{220, 300}, 3});
  panel->soldOutLabel = ui::NewText(page, "SoldOut", ScreenLabel("Sold out"), 64, {95, 30}, {700, 300});

  // Spans y -535 to -665. The item grid ends at -475, so the two don't touch.
  GameObject* bar = ui::NewNode(page, "CartBar", {0, -600}, {1060, 130});
  GameObject* totals = ui::NewNode(bar, "Totals", {-250, 0}, {560, 110});
  ui::NewImage(totals, "Pill", "money_pill", {0, 0}, {560, 104});
  ui::NewImage(totals, "CoinIcon", "coin", {-230, 2}, {60, 60});
  // Starts at "0", which fits a cart without items.
  panel->totalCoins = ui::NewText(totals, "Coins", "0", 46, {-95, 2}, {200, 80});
  ui::NewImage(totals, "DiamondIcon", "diamond", {40, 2}, {62, 52});
  panel->totalDiamonds = ui::NewText(totals, "Diamonds", "0", 46, {170, 2}, {200, 80});
  engine::Button* clear = ui::NewButton(bar, "ClearButton", "button_small", {160, 0}, {},
                                        ui::Bind(panel, &ShopItemMainShopPanel::OnEmptyCart));
  ui::NewText(&clear->GetGameObject(), "Label", ScreenLabel("Clear"), 44, {0, 4}, {200, 90});
  engine::Button* buy = ui::NewButton(bar, "BuyButton", "button_small_pink", {410, 0}, {},
                                      ui::Bind(panel, &ShopItemMainShopPanel::OnPurchase));
  ui::NewText(&buy->GetGameObject(), "Label", ScreenLabel("Buy"), 44, {0, 4}, {200, 90});
  // The chime of a purchase: the second note of the money game's scale.
  GameObject* chime = GameObject::Create("PurchaseChime", page);
  // The sound component sits on an object of its own instead of on the buy button, and the panel
  // keeps a pointer to it, so the chime can be tied to the purchase and not to the press.
  auto* sound = chime->AddComponent<ButtonSound>();
  sound->sound = engine::Resources::LoadAudioClip("Sounds/so_sound");
  panel->purchaseSound = sound;
}

// The filter tabs come from a table, so a new filter needs a row here and a matching method in
// ShopPackPanel. The start and step of x must then be adapted to keep the row centred.
void BuildPackPage(GameObject* page) {
  auto* panel = page->AddComponent<ShopPackPanel>();
  GameObject* tabs = ui::NewNode(page, "Filters", {0, 600}, {900, 130});
  const struct {
    const char* name;
    const char* icon;
    const char* label;
    // A pointer to member function lets a single loop bind a different handler for each tab.
    void (ShopPackPanel::*action)();
  } filters[] = {{"AllButton", nullptr, "All", &ShopPackPanel::OnAllType},
                 {"DiamondButton", "diamond", "Diamonds", &ShopPackPanel::OnDiamondType},
                 {"CoinButton", "coin", "Coins", &ShopPackPanel::OnCoinType}};
  // The tabs land at x -290, 0 and 290.
  float x = -290;
  for (const auto& filter : filters) {
    engine::Button* tab = ui::NewButton(tabs, filter.name, "tab_idle", {x, 0}, {}, ui::Bind(panel, filter.action));
    GameObject* face = &tab->GetGameObject();
    // Without an icon the label is centred and 220 wide. With one, the icon covers x -108 to -56
    // and the label -52 to 108, so they stay clear of each other.
    if (filter.icon != nullptr) {
      ui::NewImage(face, "Icon", filter.icon, {-82, 4}, {52, 52});
      ui::NewText(face, "Label", ScreenLabel(filter.label), 40, {28, 4}, {160, 80});
    } else {
      ui::NewText(face, "Label", ScreenLabel(filter.label), 40, {0, 4}, {220, 80});
    }
    // filterTabs follows the table order: all, diamonds, coins. Code that picks a tab by index
    // depends on it.
    panel->filterTabs.emplace_back(face->GetComponent<engine::Image>());
    x += 290;
  }
  panel->scrollRect = ui::NewScrollView(page, "Packs", {0, 10}, {1060, 1000}, false, 30);
  if (auto* row = panel->scrollRect.Get()->content.Get()->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>()) {
    row->padding = {30, 30, 0, 0};
  }
  // The panel receives the message's object, not its Text, so the whole message can be switched on
  // and off.
  panel->emptyListMessage =
      &ui::NewText(page, "EmptyMessage", ScreenLabel("No packs left here."), 56, {0, 10}, {800, 200})->GetGameObject();
}

// Labels created with an empty text here, the price and the three progress lines, are handed to
// GachaPanel to fill. The layout runs from the machine at the top through price, preview and list
// buttons down to the draw button.
void BuildGachaPage(GameObject* page) {
  auto* panel = page->AddComponent<GachaPanel>();
  engine::Image* machine = ui::NewImage(page, "Machine", "gacha_machine", {0, 390});
  machine->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
  ui::NewButton(page, "RuleButton", "button_info", {-440, 620}, {}, ui::Bind(panel, &GachaPanel::OnRule));

  GameObject* price = ui::NewNode(page, "Price", {0, 120}, {360, 96});
  ui::NewImage(price, "Pill", "money_pill", {0, 0}, {360, 96});
  ui::NewImage(price, "CoinIcon", "coin", {-120, 2}, {64, 64});
  panel->gachaPriceLabel = ui::NewText(price, "Label", "", 56, {40, 2}, {220, 84});

  // The preview: a strip of the samples, each on its card with its name.
  ui::NewImage(page, "PreviewStrip", "preview_strip", {0, -80});
  GameObject* holder = ui::NewNode(page, "Preview", {0, -80}, GachaPanel::kPreviewSize);
  engine::ScrollRect* samples = ui::NewScrollView(holder, "Samples", {0, 0}, GachaPanel::kPreviewSize, false, 40);
  samples->GetTransform().Stretch();
  panel->scrollRect = samples;

  const struct {
    const char* name;
    const char* icon;
    const char* label;
    void (GachaPanel::*action)();
    // A pointer to data member: each row names the GachaPanel field that takes its progress text,
    // so the loop can fill three different fields.
    engine::Ref<engine::Text> GachaPanel::*line;
  } lists[] = {{"FemaleList", "femaleShop", "Female", &GachaPanel::OnFemaleDetail, &GachaPanel::femaleProgress},
               {"MaleList", "maleShop", "Male", &GachaPanel::OnMaleDetail, &GachaPanel::maleProgress},
               {"RoomList", "roomShop", "Room", &GachaPanel::OnRoomDetail, &GachaPanel::roomProgress}};
  // The columns stand at x -330, 0 and 330. The progress texts are 320 wide, which leaves 10 units
  // between neighbours.
  float x = -330;
  for (const auto& list : lists) {
    ui::NewToolButton(page, list.name, list.icon, {x, -320}, ScreenLabel(list.label), ui::Bind(panel, list.action),
                      kListButton);
    // The member pointer is read from the row first and then applied to the panel, so the first
    // pass sets femaleProgress on an object called "FemaleListProgress".
    panel->*list.line = ui::NewText(page, std::string(list.name) + "Progress", "", 30, {x, -482}, {320, 80});
    x += 330;
  }
  engine::Button* draw =
      ui::NewButton(page, "DrawButton", "button_wide_pink", {0, -630}, {}, ui::Bind(panel, &GachaPanel::OnDrawGacha));
  ui::NewText(&draw->GetGameObject(), "Label", ScreenLabel("Spin"), 60, {-60, 6}, {380, 120});
  ui::NewImage(&draw->GetGameObject(), "CoinIcon", "coin", {170, 6}, {60, 60});
  // Written once from the model's constant while the page is built, unlike gachaPriceLabel above,
  // which the panel holds a reference to.
  ui::NewText(&draw->GetGameObject(), "Price", std::to_string(MainGameModel::GachaPriceInCoin), 52, {270, 6}, {140, 100});
}

}  // namespace

void ShopScene::Register() {
  DressupTemplates::Register();  // the category buttons
  RegisterMoneyTemplates();
  RegisterShopTemplates();
}

void ShopScene::Build() {
  // Must come before the money bar is instantiated below, since that looks up a template by its
  // path.
  Register();
  // Item icons of every type: female, male and room.
  for (Gender gender : {Gender::Female, Gender::Male}) GameServices::NeedAtlas(DressupAtlasPath(gender));
  GameServices::NeedAtlas(RoomModel::kAtlasPath);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  ui::NewBackground(canvas, "UI/Backgrounds/shop");
  // Created before the header, because the arrow buttons bind to its methods.
  auto* controller = canvas->AddComponent<ShopController>();

  // If the template yields no object, the scene is built without a money bar.
  if (GameObject* bar = engine::Templates::Instantiate(MoneyBar::kTemplatePath, canvas)) {
    bar->GetTransform().SetAnchoredPosition({0, kMoneyBarY});
  }
  GameObject* header = ui::NewNode(canvas, "Header", {0, kHeaderY}, {1080, 160});
  // No handler is bound here; the BackButton component added to the same object takes that part.
  engine::Button* back = ui::NewButton(header, "BackButton", "buttonPink_back", {-450, 0}, {}, nullptr);
  back->GetGameObject().AddComponent<BackButton>();
  ui::NewButton(header, "LeftButton", "buttonPink_left", {-230, 0}, {}, ui::Bind(controller, &ShopController::OnLeft));
  ui::NewButton(header, "RightButton", "buttonPink_right", {230, 0}, {},
                ui::Bind(controller, &ShopController::OnRight));
  engine::Image* titleBack = ui::NewImage(header, "TitleBackdrop", "title_ribbon", {0, 0}, {330, 110});
  engine::Text* title = ui::NewText(&titleBack->GetGameObject(), "Title", "", 56, {0, 4}, {300, 90});
  GameObject* dots = ui::NewNode(header, "Dots", {0, -78}, {120, 24});
  std::vector<engine::Ref<engine::Image>> dotImages;
  // One dot for each page, at x -36, 0 and 36. The count has to follow kPageTitles and the
  // controller's list.
  for (int i = 0; i < 3; ++i) {
    dotImages.emplace_back(ui::NewImage(dots, "Dot" + std::to_string(i), "white", {-36.0f + 36 * i, 0}, {20, 20}));
  }

  GameObject* pages = ui::NewNode(canvas, "Pages", {0, kPagesY}, kPageSize);
  engine::Animation* items = NewPage(pages, "ItemShop");
  BuildItemPage(&items->GetGameObject());
  engine::Animation* packs = NewPage(pages, "Packs");
  BuildPackPage(&packs->GetGameObject());
  engine::Animation* gacha = NewPage(pages, "Gacha");
  BuildGachaPage(&gacha->GetGameObject());
  // The position in this list is the page index: 0 items, 1 packs, 2 gacha.
  controller->list = {items, packs, gacha};

  engine::Ref<engine::Text> titleRef = title;
  // The callback owns copies of the references, since the local variables end with Build. It looks
  // each widget up again on every call and skips those that no longer exist.
  controller->onPageChanged = [titleRef, dotImages](int index) {
    // An index outside 0 to 2 makes at() throw std::out_of_range; a negative one becomes a huge
    // unsigned number in the cast and is caught too.
    if (engine::Text* t = titleRef.Get()) t->SetText(ScreenLabel(kPageTitles.at(static_cast<std::size_t>(index))));
    for (std::size_t i = 0; i < dotImages.size(); ++i) {
      if (engine::Image* dot = dotImages[i].Get()) {
        // For index 1 the middle dot turns pink and the outer two turn white at 0.8 opacity. Every
        // dot is set on each call, so the previous mark needs no separate reset.
        dot->SetColor(static_cast<int>(i) == index ? ui::kPink : engine::Color{1, 1, 1, 0.8f});
      }
    }
  };
}

}  // namespace game
