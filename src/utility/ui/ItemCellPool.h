#pragma once
// Parked cells of a recycled list, oldest first; new cells are copies of the template. The pool
// never destroys cell objects: parked ones stay under the list's inactive holder.
#include <deque>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "utility/ui/RecycleTypes.h"

namespace Utility {

class ItemCellPool {
 public:
  explicit ItemCellPool(engine::GameObject* cellTemplate) : template_(cellTemplate) {}
  ~ItemCellPool() { Dispose(); }
  ItemCellPool(const ItemCellPool&) = delete;
  ItemCellPool& operator=(const ItemCellPool&) = delete;

  // The oldest parked cell, else a new copy of the template (null when the template is gone or
  // its copy has no cell component).
  IItemEntity* PopOne();
  void PushOne(IItemEntity* cell);
  void Dispose();

  bool disposed() const { return disposed_; }
  size_t parkedCount() const { return cellQueue ? cellQueue->size() : 0; }

 private:
  std::unique_ptr<std::deque<engine::Ref<IItemEntity>>> cellQueue;
  engine::Ref<engine::GameObject> template_;
  bool disposed_ = false;
};

}  // namespace Utility
