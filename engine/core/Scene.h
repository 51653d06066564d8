#pragma once
// Scene: a named set of root objects. The runtime keeps the active scene and a scene of
// objects that survive scene loads; each owns its roots.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // FindRoot: the first root with that name, or null.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
