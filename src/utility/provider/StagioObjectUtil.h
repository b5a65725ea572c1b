#pragma once
// Finding or creating scene objects and components, and destroying them.
#include <string>

#include "engine/core/GameObject.h"

namespace Stagio_Tools::Core {

class StagioObjectUtil {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* go) {
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
  }
  template <class T>
  static void RemoveComponent(engine::GameObject* go) {
    if (!go) return;
    if (T* c = go->GetComponent<T>()) Remove(c);
  }
  template <class T>
  static void RemoveComponents(engine::GameObject* go) {
    if (!go) return;
    for (T* c : go->GetComponents<T>()) Remove(c);
  }
  static engine::GameObject* GetOrCreateChild(engine::GameObject* go, const std::string& name, bool ignoreCase);
  // "A//B/" gives B under the root A; a path without segments throws std::invalid_argument.
  static engine::GameObject* GetOrCreateHierarchy(const std::string& path);
  // The name, or "name (n)" with the first n under which no object is found.
  static std::string MakeObjectNameUnique(const std::string& name);
  static void Remove(engine::Object* obj);
};

}  // namespace Stagio_Tools::Core
