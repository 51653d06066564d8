#pragma once
// Scene: a named set of root objects. The runtime keeps the active scene and a scene of
// objects that survive scene loads; each owns its roots.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)), serial_(NextSerial()) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // Serial: tells this load of a scene from any other, even of the same name (an address
  // could be reused by the next scene).
  std::uint64_t Serial() const { return serial_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // FindRoot: the first root with that name, or null.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Runtime;
  static std::uint64_t NextSerial();
  std::string name_;
  std::uint64_t serial_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
