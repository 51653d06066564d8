/*
 * Flattens the active objects that have layout components into one list, then sizes and places
 * them from it. Collect writes parents before their children, and Run relies on that order in both
 * directions. The entry points differ only in where collecting starts.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

struct LayoutNode {
  LayoutGroup* group = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

// Objects with layout components, parents before children. Inactive subtrees are skipped.
void Collect(GameObject& object, std::vector<LayoutNode>& out) {
  // Checks only the object's own flag; ForceRebuildLayoutImmediate tests the ancestors beforehand.
  if (!object.IsActiveSelf()) return;
  LayoutNode node;
  for (const auto& c : object.Components()) {
    unsigned roles = ComponentRoles::Of(*c);
    if ((roles & (ComponentRoles::kLayoutGroup | ComponentRoles::kSizeFitter)) == 0 || !c->IsEnabled()) continue;
    // The role bits stand in for a dynamic cast, and the first enabled component of each kind
    // wins.
    if (node.group == nullptr && (roles & ComponentRoles::kLayoutGroup) != 0) node.group = static_cast<LayoutGroup*>(c.get());
    if (node.fitter == nullptr && (roles & ComponentRoles::kSizeFitter) != 0)
      node.fitter = static_cast<ContentSizeFitter*>(c.get());
  }
  if (node.group != nullptr || node.fitter != nullptr) out.push_back(node);
  for (const auto& child : object.Children()) Collect(*child, out);
}

void Run(const std::vector<LayoutNode>& nodes) {
  for (int round = 0; round < 2; ++round) {
    // Walking the list backwards reaches children before their parents, so a fitter measures
    // entries that already have their size.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      if (it->fitter != nullptr) it->fitter->Fit();
    for (const LayoutNode& node : nodes)
      if (node.group != nullptr) node.group->Arrange();
  }
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
  std::vector<LayoutNode> nodes;
  Collect(root, nodes);
  Run(nodes);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform& root) {
  if (!root.GetGameObject().IsActiveInHierarchy()) return;
  Rebuild(root.GetGameObject());
}

void LayoutRebuilder::RebuildAll(Scene& scene) {
  std::vector<LayoutNode> nodes;
  for (const auto& root : scene.Roots()) Collect(*root, nodes);
  Run(nodes);
}

}  // namespace engine
