/*
 * Holds the state shared by singletons of every type: the container object and the quitting flag.
 * Container() creates the object on demand and keeps it across scene loads. The flag stays set
 * after an application exit until InitializeInEditor resets it.
 */
#include "utility/provider/SingletonBehaviour.h"

#include "engine/core/Scene.h"

namespace Stagio_Tools::Components {

namespace {
struct HelperState {
  engine::Ref<engine::GameObject> container;
  bool IsQuitting = false;
};
HelperState& State() { return sys::Singleton<HelperState>::I(); }
}  // namespace

engine::GameObject* SingletonHelper::Container() {
  auto& s = State();
  if (!s.container) {
    engine::GameObject* go = engine::GameObject::Create("Singleton Container");
    engine::Component::DontDestroyOnLoad(go);
    s.container = engine::Ref<engine::GameObject>(go);
  }
  return s.container.Get();
}

bool SingletonHelper::IsQuitting() { return State().IsQuitting; }
void SingletonHelper::OnApplicationExit() { State().IsQuitting = true; }
void SingletonHelper::InitializeInEditor() { State().IsQuitting = false; }

void SingletonHelper::RemoveEmptyContainers() {
  for (engine::GameObject* root : engine::Scene::GetRootGameObjects()) {
    if (!root || root->name() != "Singleton Container") continue;
    bool hasBehaviour = false;
    // Any component derived from Behaviour, enabled or not, keeps the container; one holding only
    // other components counts as empty.
    for (auto* c : root->GetAllComponents()) hasBehaviour = hasBehaviour || dynamic_cast<engine::Behaviour*>(c) != nullptr;
    if (!hasBehaviour) engine::Component::DestroyImmediate(root);
  }
}

}  // namespace Stagio_Tools::Components
