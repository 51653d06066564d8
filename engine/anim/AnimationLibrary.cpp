/*
 * Builds the transition clips on the first lookup, keeps them in one map until the program ends,
 * and hands out shared pointers to the same const objects. Three small builders turn a few numbers
 * into curves; All runs them once and Find searches the result. The list in Names is written out
 * by hand, so a clip added to the map must be added there too.
 */
#include "engine/anim/AnimationLibrary.h"

#include <map>

namespace engine {
namespace {

using Clips = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

// Animates one axis only, so the object keeps its other coordinates. EaseOut puts a slide from
// -2000 to 0 at -250 by half time, since 1 - 0.5^3 = 0.875 of the way is done.
std::shared_ptr<const AnimationClip> Move(const char* name, AnimatedProperty axis, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve(axis, {{0.0f, from, Ease::EaseOut}, {AnimationLibrary::kTransitionSeconds, to}});
  return clip;
}

std::shared_ptr<const AnimationClip> Scale(const char* name, bool appear) {
  constexpr float t = AnimationLibrary::kTransitionSeconds;
  constexpr float hidden = AnimationLibrary::kHiddenScale;
  auto clip = std::make_shared<AnimationClip>(name);
  // Growing overshoots a little and settles; shrinking simply eases away.
  const std::vector<Keyframe> scale = appear ? std::vector<Keyframe>{{0.0f, hidden, Ease::BackOut}, {t, 1.0f}}
                                             : std::vector<Keyframe>{{0.0f, 1.0f, Ease::EaseOut}, {t, hidden}};
  // Equal keys on x and y keep the popup's proportions; z has no curve and stays as it is on the
  // object.
  clip->SetCurve(AnimatedProperty::ScaleX, scale).SetCurve(AnimatedProperty::ScaleY, scale);
  // The fade takes the first half, so the popup is opaque while it settles (and gone
  // before it is a dot when shrinking).
  clip->SetCurve(AnimatedProperty::Alpha, appear ? std::vector<Keyframe>{{0.0f, 0.0f, Ease::EaseOut}, {t * 0.5f, 1.0f}}
                                                 : std::vector<Keyframe>{{0.0f, 1.0f, Ease::Linear}, {t * 0.5f, 1.0f, Ease::EaseOut}, {t, 0.0f}});
  return clip;
}

std::shared_ptr<const AnimationClip> FloatUp(const char* name) {
  constexpr float t = AnimationLibrary::kFloatSeconds;
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve(AnimatedProperty::PositionY, {{0.0f, 0.0f, Ease::EaseOut}, {t, AnimationLibrary::kFloatDistance}});
  // A quick pop, so a tap answers at once; then it holds its size while it drifts away.
  const std::vector<Keyframe> pop{{0.0f, 0.6f, Ease::BackOut}, {t * 0.2f, 1.0f}};
  // The pop ends after 0.24 s, and the curve then holds its last value. BackOut peaks at about 1.1
  // of the way, so the scale reaches about 0.6 + 0.4 * 1.1 = 1.04.
  clip->SetCurve(AnimatedProperty::ScaleX, pop).SetCurve(AnimatedProperty::ScaleY, pop);
  // Two equal keys hold alpha at 1 until 0.6 s; without the middle one the fade would start at
  // once.
  clip->SetCurve(AnimatedProperty::Alpha, {{0.0f, 1.0f, Ease::Linear}, {t * 0.5f, 1.0f, Ease::EaseIn}, {t, 0.0f}});
  return clip;
}

const Clips& All() {
  static const Clips clips = [] {
    constexpr float slide = AnimationLibrary::kSlideDistance;
    constexpr float page = AnimationLibrary::kPageDistance;
    Clips made;
    // The key is read from the clip, so the two names cannot differ. emplace keeps an existing
    // entry, so a second clip with the same name would be dropped silently.
    auto add = [&](std::shared_ptr<const AnimationClip> clip) { made.emplace(clip->Name(), std::move(clip)); };
    add(Move("SlideUp", AnimatedProperty::PositionY, -slide, 0.0f));
    add(Move("SlideDown", AnimatedProperty::PositionY, 0.0f, -slide));
    add(Scale("ScaleOut", true));
    add(Scale("ScaleIn", false));
    add(Move("FromCenterToLeft", AnimatedProperty::PositionX, 0.0f, -page));
    add(Move("FromCenterToRight", AnimatedProperty::PositionX, 0.0f, page));
    add(Move("LeftToCenter", AnimatedProperty::PositionX, -page, 0.0f));
    add(Move("RightToCenter", AnimatedProperty::PositionX, page, 0.0f));
    add(FloatUp("FloatUpAndFade"));
    return made;
  }();
  return clips;
}

}  // namespace

// The map's transparent comparison lets a string_view be looked up without building a string. The
// match is exact, case included.
std::shared_ptr<const AnimationClip> AnimationLibrary::Find(std::string_view name) {
  const Clips& clips = All();
  auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second;
}

const std::vector<std::string>& AnimationLibrary::Names() {
  // Listed by hand because the map iterates in alphabetical order, not in the order promised to
  // callers.
  static const std::vector<std::string> names = {"SlideUp",          "SlideDown",         "ScaleOut",     "ScaleIn",
                                                 "FromCenterToLeft", "FromCenterToRight", "LeftToCenter", "RightToCenter",
                                                 "FloatUpAndFade"};
  return names;
}

}  // namespace engine
