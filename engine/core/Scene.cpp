/*
 * Numbers scene loads across threads and finds roots by name.
 */
#include "engine/core/Scene.h"

#include <atomic>

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because destroying roots_ needs the full GameObject type.
Scene::~Scene() = default;

std::uint64_t Scene::NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (const auto& root : roots_)
    if (root->GetName() == name) return root.get();
  return nullptr;
}

}  // namespace engine
