#pragma once
// Templates: screen templates by resource path ("Dressup/ChoiceButton", "Share/CommonPopup").
// A template is a factory that builds an object tree, its components and the references
// between them; instantiating the path runs it.
//
//   Templates::Register("Share/CommonPopup", [](GameObject* parent) { ... return root; });
//   GameObject* popup = Templates::Instantiate("Share/CommonPopup", canvas);
//
// The registry is shared by every runtime of the process (factories are code).

#include <functional>
#include <string>

namespace engine {

class GameObject;

class Templates {
 public:
  // Factory: builds the tree under `parent` (null: a root of the active scene) and
  // returns its root. It must not return null.
  using Factory = std::function<GameObject*(GameObject* parent)>;

  // Register: a second registration under the same path replaces the first. Registering
  // the same builder again (the same function, or a callable of the same type) is how every
  // scene registers what it uses; one with another builder is logged as a warning, because
  // the screens that asked for the path would then get each other's trees.
  static void Register(const std::string& path, Factory factory);
  static bool Has(const std::string& path);

  // Instantiate: builds the template as the last child of `parent` (or a root of the
  // active scene). Awake and OnEnable of the new objects run after the whole tree is built
  // (or, inside a scene builder or another template, when the outermost one is done).
  // An unknown path, or a factory that throws or returns null, is logged and gives null;
  // whatever the factory had made is removed without running any hook.
  static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
};

}  // namespace engine
