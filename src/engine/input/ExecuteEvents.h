#pragma once
// Delivery of UI events. Execute sends to the handlers on one object; ExecuteHierarchy walks up
// from an object to the first one with a handler and sends there (bubbling); GetEventHandler
// finds that object without sending. Only active and enabled behaviours receive events. An
// exception thrown by a handler is logged and delivery goes on.
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventInterfaces.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  using EventFunction = std::function<void(Handler&)>;

  template <class Handler>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->IsAlive()) return false;
    for (Component* c : go->GetAllComponents())
      if (ComponentCast<Handler>(c) && ShouldSendTo(c)) return true;
    return false;
  }

  // Sends to every handler on `go`; true when there was one.
  template <class Handler>
  static bool Execute(GameObject* go, const EventFunction<Handler>& fn) {
    if (!go || !go->IsAlive()) return false;
    std::vector<Ref<Component>> targets;
    for (Component* c : go->GetAllComponents())
      if (ComponentCast<Handler>(c) && ShouldSendTo(c)) targets.emplace_back(c);
    for (auto& ref : targets) {
      Component* c = ref.Get();
      if (!c || !ShouldSendTo(c)) continue;  // removed or switched off by an earlier handler
      try {
        fn(*ComponentCast<Handler>(c));
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogException("unknown exception", "in a UI event handler");
      }
    }
    return !targets.empty();
  }

  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root && root->IsAlive() ? root->transform() : nullptr; t; t = t->parent())
      if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Sends to the first object from `root` upwards that handles the event; returns it.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* root, const EventFunction<Handler>& fn) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target) Execute<Handler>(target, fn);
    return target;
  }

 private:
  static bool ShouldSendTo(const Component* c) {
    if (auto* b = ComponentCast<Behaviour>(c)) return b->isActiveAndEnabled();
    return true;
  }
};

}  // namespace engine
