/*
 * AddItem only queues what an earlier stage hands over, and a derived ProcessNextItem takes it out
 * later through GetNextItem, so emitting to this stage does none of its work.
 */
#pragma once
// A stage with a first-in first-out queue of items waiting for it.
#include <cstdint>
#include <deque>

#include "lib/collections/pipeline/PipelineBase.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Pipeline {

template <class Tin, class Tout>
class PipelineWorker : public PipelineBase<Tout>, public IItemReceiver<Tin> {
 public:
  void AddItem(Tin item) final { queue_.push_back(std::move(item)); }
  bool HasWaitingItems() const { return !queue_.empty(); }
  int32_t WaitingItemCount() const { return static_cast<int32_t>(queue_.size()); }
  // Items already waiting stay queued.
  void Initialize() override {}

 protected:
  // Throws on an empty queue, so callers test HasWaitingItems first.
  Tin GetNextItem() {
    if (queue_.empty()) throw sys::InvalidOperationException("Queue empty.");
    Tin item = std::move(queue_.front());
    queue_.pop_front();
    return item;
  }

 private:
  std::deque<Tin> queue_;
};

}  // namespace Stagio_Tools::Pipeline
