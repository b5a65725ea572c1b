#pragma once
// Idle empty lists handed out by capacity. Put clears a list (also one then dropped) and trims
// its storage to MaxListCapacity; Get hands out the idle list of the smallest sufficient capacity,
// removed by swapping the last idle list into its place, or a new list of capacity 0.
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "lib/collections/pooling/IPool.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Pooling {

template <class T>
class ListPool : public IPool<std::vector<T>> {
 public:
  using List = std::vector<T>;

  ListPool() = default;

  int32_t MaxSize() const override { return maxSize_; }
  void SetMaxSize(int32_t value) override {
    if (value == maxSize_) return;
    maxSize_ = value < 1 ? 1 : value;
    while (static_cast<int32_t>(lists_.size()) > maxSize_) ExtractSmallest(0);
  }

  int32_t MaxListCapacity() const { return maxListCapacity_; }
  void SetMaxListCapacity(int32_t value) {
    if (value == maxListCapacity_) return;
    maxListCapacity_ = value < 1 ? 1 : value;
    for (auto& list : lists_) Trim(*list);
  }

  std::unique_ptr<List> Get() override { return Get(0); }
  // A pooled list only when its capacity is at least minCapacity; the capacity of a new list is
  // not reserved.
  std::unique_ptr<List> Get(int32_t minCapacity) {
    if (auto list = ExtractSmallest(minCapacity)) return list;
    return std::make_unique<List>();
  }

  void Put(std::unique_ptr<List> item) override {
    if (!item) throw sys::ArgumentNullException("item");
    item->clear();
    if (static_cast<int32_t>(lists_.size()) >= maxSize_) return;
    Trim(*item);
    lists_.push_back(std::move(item));
  }

  // The idle lists in their current order (for tests and diagnostics).
  const std::vector<std::unique_ptr<List>>& IdleLists() const { return lists_; }

 private:
  std::unique_ptr<List> ExtractSmallest(int32_t requiredCapacity) {
    size_t best = lists_.size();
    size_t bestCapacity = INT_MAX;
    for (size_t i = 0; i < lists_.size(); ++i) {
      size_t capacity = lists_[i]->capacity();
      if (capacity >= static_cast<size_t>(requiredCapacity < 0 ? 0 : requiredCapacity) && capacity < bestCapacity) {
        best = i;
        bestCapacity = capacity;
      }
    }
    if (best == lists_.size()) return nullptr;
    std::unique_ptr<List> found = std::move(lists_[best]);
    if (best != lists_.size() - 1) lists_[best] = std::move(lists_.back());
    lists_.pop_back();
    return found;
  }

  void Trim(List& list) const {
    if (list.capacity() <= static_cast<size_t>(maxListCapacity_)) return;
    List trimmed;
    trimmed.reserve(static_cast<size_t>(maxListCapacity_));
    list.swap(trimmed);
  }

  std::vector<std::unique_ptr<List>> lists_;
  int32_t maxListCapacity_ = 4096;
  int32_t maxSize_ = 128;
};

}  // namespace Stagio_Tools::Pooling
