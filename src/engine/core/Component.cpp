/*
 * Forwards a component's transform, tag and name to its object, with a fallback while it is
 * unattached, and hands destruction to the scene.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
  // Static because the tag is returned by reference and must outlive the call.
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetName(std::string name) {
  if (gameObject_) {
    // Renames the whole object; only an unattached component stores a name itself.
    gameObject_->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

void Component::Destroy(Object* obj, float delay) { Scene::Destroy(obj, delay); }
void Component::DestroyImmediate(Object* obj) { Scene::DestroyImmediate(obj); }
void Component::DontDestroyOnLoad(GameObject* obj) { Scene::DontDestroyOnLoad(obj); }

}  // namespace engine
