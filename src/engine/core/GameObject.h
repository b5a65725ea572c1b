#pragma once
// A scene object: a name, tag, layer, active flag, a Transform and its components, which it owns.
// The scene owns every GameObject; create them with GameObject::Create and keep them as Ref<T>.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace engine {

class Transform;

class GameObject final : public Object {
 public:
  // Creates an active object at the root of the scene (owned by the scene).
  static GameObject* Create(std::string name = "New Game Object");
  // Creates it as the last child of `parent` (null: at the root), at local zero.
  static GameObject* Create(std::string name, Transform* parent);
  ~GameObject() override;
  // Renames the object and its components.
  void SetName(std::string name) override;

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int32_t layer() const { return layer_; }
  void SetLayer(int32_t layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation calls Awake (first time) and OnEnable on the components of the object and its
  // children that become active; deactivation calls OnDisable and stops their routines.
  void SetActive(bool value);

  // Adds a component built from `args`. Adding a Transform subclass (a RectTransform) replaces the
  // object's Transform, keeping its place in the hierarchy and its local values.
  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // Same as Destroy(component).
  void RemoveComponent(Component* component);
  // Components that are not destroyed, in the order they were added (the Transform first).
  std::vector<Component*> GetAllComponents() const;
  size_t componentCount() const;

  // Delivers an engine message to every MonoBehaviour of this object that registered `method`,
  // at once; logs a warning when none did.
  void SendMessage(const std::string& method, const std::string& text = {});

  // An active object by name, or by path from a root ("Canvas/Panel/Button"); null when none.
  static GameObject* Find(const std::string& name);
  // Kept across Scene::UnloadAll.
  bool isPersistent() const { return persistent_; }

 private:
  friend class Scene;
  friend class Transform;
  GameObject();
  Component* Attach(std::unique_ptr<Component> component);
  int32_t ChildObjectCount() const;
  GameObject* ChildObject(int32_t index) const;
  GameObject* ParentObject() const;
  Transform* ReplaceTransform(std::unique_ptr<Transform> t, bool keepLocalValues = true);

  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool hasDeadComponents_ = false;
  uint64_t seq_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
    return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<A>(args)...)));
  } else {
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    static_cast<Component*>(made.get())->loopPhases_ = detail::LoopPhasesOf<T>();
    return static_cast<T*>(Attach(std::move(made)));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* p = ComponentCast<T>(c.get())) return p;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* p = ComponentCast<T>(c.get())) out.push_back(p);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* p = GetComponent<T>()) return p;
  for (int32_t i = 0; i < ChildObjectCount(); ++i) {
    if (T* p = ChildObject(i)->template GetComponentInChildren<T>(includeInactive)) return p;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* p : GetComponents<T>()) out.push_back(p);
  for (int32_t i = 0; i < ChildObjectCount(); ++i) {
    for (T* p : ChildObject(i)->template GetComponentsInChildren<T>(includeInactive)) {
      out.push_back(p);
    }
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->ParentObject()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* p = go->template GetComponent<T>()) return p;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->template GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->template GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->template GetComponentInParent<T>();
}

// The first live component of type T on an active object, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Scene::ForEachComponent(includeInactive, [&](Component* c) {
    if (auto* p = ComponentCast<T>(c)) {
      found = p;
      return false;
    }
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Scene::ForEachComponent(includeInactive, [&](Component* c) {
    if (auto* p = ComponentCast<T>(c)) out.push_back(p);
    return true;
  });
  return out;
}

// Clones a component's object tree and returns the matching component of the clone.
template <class T>
T* Instantiate(T* original, Transform* parent = nullptr) {
  static_assert(std::is_base_of_v<Component, T>);
  if (!original) return nullptr;
  GameObject* clone = Instantiate(original->gameObject(), parent);
  auto originals = original->gameObject()->template GetComponents<T>();
  auto clones = clone->template GetComponents<T>();
  for (size_t i = 0; i < originals.size() && i < clones.size(); ++i) {
    if (originals[i] == original) return clones[i];
  }
  return clone->template GetComponent<T>();
}

}  // namespace engine
