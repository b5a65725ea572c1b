#pragma once
// Base of everything attached to a GameObject. A component belongs to exactly one object, which
// owns it; code keeps it through Ref<T>.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LoopPhases.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
class FieldList;
namespace detail {
struct ComponentTypeRecord;
}

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's tag (components share their object's tag).
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  // The component shares its object's name.
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Object operations reachable unqualified from inside components.
  static void Destroy(Object* obj, float delay = 0.0f);
  static void DestroyImmediate(Object* obj);
  static void DontDestroyOnLoad(GameObject* obj);

 protected:
  // True for MonoBehaviours (saves a cast per component on every frame).
  bool isMono_ = false;

 private:
  friend class GameObject;
  friend class Scene;
  friend class MonoBehaviour;
  template <class T>
  friend T* ComponentCast(Component* c);
  GameObject* gameObject_ = nullptr;
  detail::ComponentTypeRecord* typeRecord_ = nullptr;  // set once attached (ComponentCast.h)
  uint64_t seq_ = 0;            // creation order across the scene
  bool destroyed_ = false;      // OnDestroy ran / removal pending
  bool destroyQueued_ = false;  // Destroy called, waiting for the Destroy phase
  uint8_t loopPhases_ = detail::kAllLoops;  // the per-frame callbacks its class declares (LoopPhases.h)
};

}  // namespace engine

#include "engine/core/GameObject.h"
