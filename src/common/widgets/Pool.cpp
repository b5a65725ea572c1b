/*
 * Uses an object's active flag as the sole record of whether it is taken, so code that deactivates
 * an instance for its own reasons also releases it.
 */
#include "common/widgets/Pool.h"

namespace Marovia {

engine::GameObject* Pool::Make() const {
  engine::GameObject* prefab = ObjectToPool_.Get();
  // Without a template the slots stay empty, and GetObject tries to fill them again on each walk.
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(prefab, parent_.Get());
  made->SetActive(false);
  return made;
}

void Pool::CreatePool(engine::GameObject* objectToPool, int32_t numberOfObjects, engine::Transform* parent) {
  ObjectToPool_ = objectToPool;
  parent_ = parent;
  ObjectPool_.assign(static_cast<size_t>(numberOfObjects > 0 ? numberOfObjects : 0), nullptr);
  for (auto& slot : ObjectPool_) slot = Make();
}

engine::GameObject* Pool::GetObject() {
  for (auto& slot : ObjectPool_) {
    if (!slot) {
      // Destroyed by other code: refilled, and free only from the next walk on.
      slot = Make();
      continue;
    }
    if (!slot->activeSelf()) {
      slot->SetActive(true);
      return slot.Get();
    }
  }
  return nullptr;
}

}  // namespace Marovia
