/*
 * Builds a fixed tree of canvas objects once, then only switches them on or off and refills their
 * sprites, colours and texts from what the stage reports. Create copies the settings, Build makes
 * the objects and Refresh draws the first state, in that order, because Refresh does nothing until
 * the banner object exists. Update polls the stage, and Refresh compares its revision and the
 * whole seconds left with those last drawn, so an unchanged frame touches no object. Closing goes
 * the other way: the button and the back key only tell the stage, and the next Refresh reads the
 * result.
 */
#include "engine/ads/HouseAdsView.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Placeholders.h"
#include "engine/core/Redraw.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ads {

namespace {

// Layout of the ads, in canvas units.
constexpr float kBannerArtSize = 130;
constexpr float kBannerHeadlineSize = 46;
constexpr float kFullArtSize = 760;
constexpr float kFullHeadlineSize = 72;
constexpr float kFullHeadlineY = 620;
constexpr float kCloseSize = 130;
constexpr float kCornerMargin = 40;
constexpr float kCountdownSize = 52;
constexpr float kAdMarkSize = 30;
const Color kInk{0.22f, 0.16f, 0.2f, 1};
const Color kCloseBackground{0.22f, 0.16f, 0.2f, 0.85f};
const Color kWhite{1, 1, 1, 1};

GameObject* Child(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent); }

// FitArt: the art at its own size, made smaller (never larger) to fit a square of `side`,
// so that small interface art stays crisp.
void FitArt(Image* art, float side) {
  const std::shared_ptr<Sprite>& sprite = art->GetSprite();
  // A zero or negative size would break the divisions below, so the rectangle then keeps the size
  // it had.
  if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
  // With a side of 760, art of 1520 x 760 gets min(1, min(0.5, 1)) = 0.5 and becomes 760 x 380;
  // art of 100 x 50 stays at scale 1.
  const float scale = std::min(1.0f, std::min(side / sprite->size.x, side / sprite->size.y));
  art->GetGameObject().GetTransform().SetSizeDelta({sprite->size.x * scale, sprite->size.y * scale});
}

void Stretch(GameObject* o, float inset = 0) {
  Transform& t = o->GetTransform();
  t.SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners the size is relative to the parent: an inset of 10
  // gives -20, which is 10 off each side.
  t.SetSizeDelta({-2 * inset, -2 * inset});
  t.SetAnchoredPosition({0, 0});
}

// Place: a rectangle of `size` whose pivot sits at `position` from the anchor point.
void Place(GameObject* o, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 position) {
  Transform& t = o->GetTransform();
  t.SetAnchors(anchor, anchor);
  t.SetPivot(pivot);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition(position);
}

Text* Label(GameObject* parent, const std::string& name, int fontSize, TextAnchor alignment, Color color) {
  GameObject* o = Child(name, parent);
  Text* text = o->AddComponent<Text>();
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  text->SetColor(color);
  // Labels let touches through, so a tap on the close button's "X" still reaches the button under
  // it.
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

HouseAdsView* HouseAdsView::Create(std::shared_ptr<HouseAdsStage> stage, const HouseAdsConfig& config) {
  GameObject* root = GameObject::Create("HouseAds");
  root->hideFlags = HideFlags::HideAndDontSave;
  GameObject::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  HouseAdsView* view = root->AddComponent<HouseAdsView>();
  view->stage_ = std::move(stage);
  view->creatives_ = config.creatives;
  view->texts_ = config.texts;
  view->closeAtlasPath_ = config.closeAtlasPath;
  view->closeSpriteName_ = config.closeSpriteName;
  // Both lists run parallel to creatives_, so the one range check in ArtOf covers all three.
  view->art_.assign(view->creatives_.size(), nullptr);
  view->artLooked_.assign(view->creatives_.size(), false);
  view->Build();
  view->Refresh();
  return view;
}

void HouseAdsView::Build() {
  GameObject* root = &GetGameObject();

  banner_ = Child("Banner", root);
  {
    Transform& t = banner_->GetTransform();  // across the top edge, whatever the width
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, kBannerHeight});
    t.SetAnchoredPosition({0, 0});
  }
  bannerBackground_ = banner_->AddComponent<Image>();
  GameObject* bannerArt = Child("Art", banner_);
  Place(bannerArt, {0, 0.5f}, {0, 0.5f}, {kBannerArtSize, kBannerArtSize}, {kCornerMargin, 0});
  bannerArt_ = bannerArt->AddComponent<Image>();
  bannerArt_->SetPreserveAspect(true);
  bannerArt_->SetRaycastTarget(false);
  bannerHeadline_ = Label(banner_, "Headline", static_cast<int>(kBannerHeadlineSize), TextAnchor::MiddleLeft, kInk);
  {
    // The headline fills the banner right of the art.
    Transform& t = bannerHeadline_->GetGameObject().GetTransform();
    // left is 40 + 130 + 40 = 210. In a banner 1000 wide the headline is 1000 - 250 = 750 wide and
    // its centre moves right by 85 to 585, so it spans 210 to 960 and keeps the 40 margin on the
    // right.
    const float left = kCornerMargin + kBannerArtSize + 40;
    t.SetAnchors({0, 0}, {1, 1});
    t.SetSizeDelta({-(left + kCornerMargin), 0});
    t.SetAnchoredPosition({(left - kCornerMargin) / 2, 0});
  }
  // The marks are wide enough for the longest word of the languages ("โฆษณา").
  bannerMark_ = Label(banner_, "AdMark", static_cast<int>(kAdMarkSize), TextAnchor::UpperRight, kInk);
  Place(&bannerMark_->GetGameObject(), {1, 1}, {1, 1}, {160, 40}, {-12, -8});

  fullScreen_ = Child("FullScreen", root);
  Stretch(fullScreen_);
  fullBackground_ = fullScreen_->AddComponent<Image>();  // takes every touch meant for the screen below
  GameObject* fullArt = Child("Art", fullScreen_);
  Place(fullArt, {0.5f, 0.5f}, {0.5f, 0.5f}, {kFullArtSize, kFullArtSize}, {0, -40});
  fullArt_ = fullArt->AddComponent<Image>();
  fullArt_->SetPreserveAspect(true);
  fullArt_->SetRaycastTarget(false);
  fullHeadline_ = Label(fullScreen_, "Headline", static_cast<int>(kFullHeadlineSize), TextAnchor::MiddleCenter, kInk);
  // The art's box reaches from -420 to 340 around the centre, and this one from 520 to 720, so a
  // headline within its box stays clear of the art.
  Place(&fullHeadline_->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {960, 200}, {0, kFullHeadlineY});
  countdown_ = Label(fullScreen_, "Countdown", static_cast<int>(kCountdownSize), TextAnchor::MiddleLeft, kInk);
  // Shares the close button's height and top margin, so the two line up in one row.
  Place(&countdown_->GetGameObject(), {0, 1}, {0, 1}, {760, kCloseSize}, {kCornerMargin, -kCornerMargin});
  fullMark_ = Label(fullScreen_, "AdMark", static_cast<int>(kAdMarkSize), TextAnchor::LowerLeft, kInk);
  Place(&fullMark_->GetGameObject(), {0, 0}, {0, 0}, {200, 60}, {kCornerMargin, kCornerMargin});

  GameObject* close = Child("Close", fullScreen_);
  Place(close, {1, 1}, {1, 1}, {kCloseSize, kCloseSize}, {-kCornerMargin, -kCornerMargin});
  Image* closeImage = close->AddComponent<Image>();
  // The listener holds a bare pointer to the view, so the button must not outlive it; it sits
  // below the view's own object.
  close->AddComponent<Button>()->onClick.AddListener([this] { OnClose(); });
  std::shared_ptr<Sprite> closeArt;
  if (!closeAtlasPath_.empty()) {
    // A missing atlas or an empty path leaves closeArt null, and the button is then drawn as a
    // dark square with an "X", so an ad can be closed without any art.
    if (auto atlas = Resources::LoadAtlas(closeAtlasPath_)) closeArt = atlas->GetSprite(closeSpriteName_);
  }
  if (closeArt) {
    closeImage->SetSprite(closeArt);
    closeImage->SetPreserveAspect(true);
  } else {
    closeImage->SetColor(kCloseBackground);
    Text* cross = Label(close, "Label", 64, TextAnchor::MiddleCenter, kWhite);
    cross->SetText("X");
    cross->SetBold(true);
    Stretch(&cross->GetGameObject());
  }
}

void HouseAdsView::Update() {
  // The keys are taken only while a full-screen ad is up; otherwise the press is left for the
  // game's screen.
  if (stage_ && fullScreen_ != nullptr && stage_->FullScreen().kind != FullScreenKind::None) {
    // Both are taken, so neither reaches the screen below in the same frame.
    const bool escape = Input::TakeKeyDown(KeyCode::Escape);
    const bool back = Input::TakeKeyDown(KeyCode::Back);
    if (escape || back) OnClose();
  }
  Refresh();
}

void HouseAdsView::SetTexts(HouseAdTexts texts) {
  texts_ = std::move(texts);
  shownRevision_ = ~std::uint64_t{0};  // the next Refresh draws everything again
  shownSeconds_ = -1;
  Refresh();
}

void HouseAdsView::OnClose() {
  // The result is ignored: false means no ad was up, as on a second tap, and nothing is left to
  // do.
  if (stage_) stage_->CloseFullScreen();
}

std::shared_ptr<Sprite> HouseAdsView::ArtOf(int index) {
  if (index < 0 || index >= static_cast<int>(creatives_.size())) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (!artLooked_[i]) {
    // Set before the load, so art that is missing is not looked for again each time the creative
    // is shown; art_ just stays null.
    artLooked_[i] = true;
    if (auto atlas = Resources::LoadAtlas(creatives_[i].atlasPath)) art_[i] = atlas->GetSprite(creatives_[i].spriteName);
  }
  return art_[i];
}

void HouseAdsView::ShowCreative(int index, Image* art, Text* headline, Image* background) {
  const bool known = index >= 0 && index < static_cast<int>(creatives_.size());
  // An index out of range falls back to a default creative instead of reading past the list.
  const HouseAdCreative creative = known ? creatives_[static_cast<std::size_t>(index)] : HouseAdCreative{};
  background->SetColor({creative.red, creative.green, creative.blue, 1});
  const bool translated = known && static_cast<std::size_t>(index) < texts_.headlines.size() &&
                          !texts_.headlines[static_cast<std::size_t>(index)].empty();
  // A missing or empty translation falls back to the creative's own headline: with three creatives
  // and two translated headlines, index 2 shows its own.
  headline->SetText(translated ? texts_.headlines[static_cast<std::size_t>(index)] : creative.headline);
  std::shared_ptr<Sprite> sprite = ArtOf(index);
  art->SetSprite(sprite);
  // Must follow SetSprite, since FitArt reads the size from the sprite the image now holds.
  FitArt(art, art == bannerArt_ ? kBannerArtSize : kFullArtSize);
  // An image without a sprite would show as a plain rectangle, as the backgrounds here do, so it
  // is hidden.
  art->GetGameObject().SetActive(sprite != nullptr);
}

void HouseAdsView::Refresh() {
  if (!banner_) return;  // added by hand rather than made by Create: nothing to show
  if (!stage_) {
    banner_->SetActive(false);
    fullScreen_->SetActive(false);
    return;
  }
  // Read before the state, as each call locks separately. If the SDK's thread changes something in
  // between, the older number is recorded and the next Refresh draws again; the other order could
  // record a change that was never drawn.
  const std::uint64_t revision = stage_->Revision();
  const FullScreenState full = stage_->FullScreen();
  const HouseAdsStage::Clock::time_point now = HouseAdsStage::Clock::now();
  const int seconds = full.RemainingSeconds(now);
  if (seconds > 0) {
    // The countdown changes when the time left crosses the next whole second.
    const auto next = full.rewardAt - std::chrono::seconds(seconds - 1);
    // With 4.3 s left, seconds is 5 and the next change comes at 4 s left, so a redraw is asked
    // for in 0.3 s.
    Redraw::RequestIn(std::chrono::duration<double>(next - now).count());
  }
  if (revision == shownRevision_ && seconds == shownSeconds_) return;
  const bool changed = revision != shownRevision_;
  shownRevision_ = revision;
  shownSeconds_ = seconds;

  // A mere tick of the countdown skips this block, leaving art and headlines untouched.
  if (changed) {
    const BannerState banner = stage_->Banner();
    banner_->SetActive(banner.visible);
    if (banner.visible) ShowCreative(banner.creative, bannerArt_, bannerHeadline_, bannerBackground_);
    bannerMark_->SetText(texts_.adMark);
    fullMark_->SetText(texts_.adMark);
    fullScreen_->SetActive(full.kind != FullScreenKind::None);
    if (full.kind != FullScreenKind::None) ShowCreative(full.creative, fullArt_, fullHeadline_, fullBackground_);
  }
  countdown_->GetGameObject().SetActive(full.kind == FullScreenKind::Rewarded);
  if (full.kind == FullScreenKind::Rewarded) {
    // Zero seconds counts as earned here even if the stage has not been marked yet, so the text
    // never counts down to "0".
    countdown_->SetText(full.rewardEarned || seconds == 0 ? texts_.rewardEarned
                                                          : ReplacePlaceholders(texts_.rewardIn, {std::to_string(seconds)}));
  }
}

}  // namespace engine::ads
