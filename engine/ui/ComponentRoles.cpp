#include "engine/ui/ComponentRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

unsigned ComponentRoles::Of(const Component& component) {
  // Keyed by the address of the class's type_info: comparing or hashing type names costs
  // as much as the casts this saves. A class seen through two type_info objects simply
  // gets two entries with the same answer. Main thread only, like the rest of the UI.
  static std::unordered_map<const void*, unsigned> known;
  const std::type_info& type = typeid(component);
  auto it = known.find(&type);
  if (it != known.end()) return it->second;
  unsigned roles = kNone;
  if (dynamic_cast<const Graphic*>(&component) != nullptr) roles |= kGraphic;
  if (dynamic_cast<const CanvasGroup*>(&component) != nullptr) roles |= kCanvasGroup;
  if (dynamic_cast<const RectMask2D*>(&component) != nullptr) roles |= kRectMask;
  if (dynamic_cast<const Mask*>(&component) != nullptr) roles |= kMask;
  if (dynamic_cast<const LayoutGroup*>(&component) != nullptr) roles |= kLayoutGroup;
  if (dynamic_cast<const ContentSizeFitter*>(&component) != nullptr) roles |= kSizeFitter;
  known.emplace(&type, roles);
  return roles;
}

}  // namespace engine
