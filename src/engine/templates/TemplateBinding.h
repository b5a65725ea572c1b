#pragma once
// Finding the children a piece of code uses in an instantiated template, by their path from the
// template's root, as the code names them:
//
//   Ref<Text> title = engine::Bind<Text>(panel, "Content/Title");
//
// The path "" (or ".") is the root itself. Bind gives the first T on the object at the path (the
// object itself for GameObject, its transform for Transform), or null with a warning naming what
// is missing; TryBind is the same without the warning, for optional children.
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "runtime/core/TypeName.h"

namespace engine {

template <class T>
T* TryBind(GameObject* root, const std::string& path) {
  if (!root || !root->IsAlive()) return nullptr;
  Transform* t = (path.empty() || path == ".") ? root->transform() : root->transform()->Find(path);
  if (!t) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return t->gameObject();
  } else {
    return t->gameObject()->template GetComponent<T>();
  }
}

template <class T>
T* TryBind(Component* root, const std::string& path) {
  return root ? TryBind<T>(root->gameObject(), path) : nullptr;
}

template <class T>
T* Bind(GameObject* root, const std::string& path) {
  if (!root || !root->IsAlive()) {
    Debug::LogWarning("Bind '" + path + "': the root object is null");
    return nullptr;
  }
  if (T* found = TryBind<T>(root, path)) return found;
  bool objectThere = TryBind<GameObject>(root, path) != nullptr;
  Debug::LogWarning("Bind '" + path + "' under '" + root->name() + "': " +
                    (objectThere ? "the object has no " + sys::DemangledTypeName(typeid(T)) : std::string("no such object")));
  return nullptr;
}

template <class T>
T* Bind(Component* root, const std::string& path) {
  if (!root) {
    Debug::LogWarning("Bind '" + path + "': the root object is null");
    return nullptr;
  }
  return Bind<T>(root->gameObject(), path);
}

}  // namespace engine
