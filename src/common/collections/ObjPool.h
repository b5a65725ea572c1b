#pragma once
// A pool of instances of one template. Pop hands out a queued instance or makes a new one; Push
// queues an instance without touching it (the caller hides and resets it); PopInto and Return do
// the showing and hiding of list rows themselves. The queue is created
// on the first Push, so pools that are only popped cost nothing more than the template handle.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"

namespace Marovia {

template <class T>
class ObjPool {
 public:
  // From a scene object used as the template (an inactive item inside a panel).
  explicit ObjPool(engine::GameObject* prefab) : prefab_(prefab) {}
  // From a template of the asset store.
  explicit ObjPool(const engine::Template* prefab) : template_(prefab) {}

  // A queued instance, oldest first, or a new one at the root of the scene. Instances destroyed
  // while queued are dropped instead of being handed out. Null when the template is gone or its
  // root carries no T.
  T* Pop() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      while (queue_ && !queue_->empty()) {
        engine::Ref<T> item = queue_->front();
        queue_->pop_front();
        if (T* live = item.Get()) return live;
      }
    }
    engine::GameObject* made = nullptr;
    if (engine::GameObject* prefab = prefab_.Get()) {
      made = engine::Instantiate(prefab);
    } else if (const engine::Template* tmpl = template_.Get()) {
      made = tmpl->Instantiate();
    }
    return made ? made->template GetComponent<T>() : nullptr;
  }

  // Pop, placed last under `parent` at scale 1 and shown: a list row taken for display.
  T* PopInto(engine::Transform* parent) {
    T* item = Pop();
    if (!item) return nullptr;
    engine::Transform* t = item->transform();
    t->SetParent(parent, false);
    t->SetAsLastSibling();
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    item->gameObject()->SetActive(true);
    return item;
  }

  // Hidden and queued for the next PopInto.
  void Return(T* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    Push(item);
  }

  void Push(T* item) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!queue_) queue_ = std::make_unique<std::deque<engine::Ref<T>>>();
    queue_->push_back(engine::Ref<T>(item));
  }

  // Forgets the queued instances; they are not destroyed (their parents own them).
  void Dispose() {
    std::lock_guard<std::mutex> guard(lock_);
    if (queue_) queue_->clear();
  }

  int32_t Count() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_ ? static_cast<int32_t>(queue_->size()) : 0;
  }

  bool HasQueue() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queue_ != nullptr;
  }

 private:
  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<const engine::Template> template_;
  std::unique_ptr<std::deque<engine::Ref<T>>> queue_;
  mutable std::mutex lock_;
};

}  // namespace Marovia
