/*
 * Hands out parked cells first in, first out, and copies the template once none is left; parked
 * cells are weighed by their Ref at pop time, not when pushed.
 */
#include "utility/ui/ItemCellPool.h"

#include "engine/core/Scene.h"

namespace Utility {

IItemEntity* ItemCellPool::PopOne() {
  while (cellQueue && !cellQueue->empty()) {
    engine::Ref<IItemEntity> cell = cellQueue->front();
    cellQueue->pop_front();
    if (IItemEntity* c = cell.Get()) return c;  // a destroyed cell is skipped
  }
  engine::GameObject* tpl = template_.Get();
  if (!tpl) return nullptr;
  engine::GameObject* copy = engine::Instantiate(tpl);
  return copy ? copy->GetComponent<IItemEntity>() : nullptr;
}

void ItemCellPool::PushOne(IItemEntity* cell) {
  if (!cellQueue) cellQueue = std::make_unique<std::deque<engine::Ref<IItemEntity>>>();
  cellQueue->push_back(cell);
}

// With the queue empty and the template reference gone, PopOne returns null afterwards.
void ItemCellPool::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (cellQueue) cellQueue->clear();
  template_.Reset();
}

}  // namespace Utility
