#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
  for (const auto& root : roots_)
    if (root->GetName() == name) return root.get();
  return nullptr;
}

}  // namespace engine
