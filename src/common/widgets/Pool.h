#pragma once
// A fixed set of instances of one template, all made up front and deactivated. GetObject hands
// out the first inactive one and activates it; deactivating it gives it back. The pool never
// grows: when every instance is in use, GetObject answers null.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Marovia {

class Pool {
 public:
  void CreatePool(engine::GameObject* objectToPool, int32_t numberOfObjects, engine::Transform* parent = nullptr);
  engine::GameObject* GetObject();

  const std::vector<engine::Ref<engine::GameObject>>& ObjectPool() const { return ObjectPool_; }
  engine::GameObject* ObjectToPool() const { return ObjectToPool_.Get(); }

 private:
  engine::GameObject* Make() const;

  std::vector<engine::Ref<engine::GameObject>> ObjectPool_;
  engine::Ref<engine::GameObject> ObjectToPool_;
  engine::Ref<engine::Transform> parent_;
};

}  // namespace Marovia
