#pragma once
// What a collection-change announcement carries: the kind, the new items from their starting
// position and the old items from theirs (-1 where no position is given).
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/collections/NotifyCollectionChangedAction.h"

namespace sys {

template <class T>
struct NotifyCollectionChangedEventArgs {
  NotifyCollectionChangedAction Action = NotifyCollectionChangedAction::Reset;
  std::vector<T> NewItems;
  int32_t NewStartingIndex = -1;
  std::vector<T> OldItems;
  int32_t OldStartingIndex = -1;

  static NotifyCollectionChangedEventArgs Reset() { return {}; }
  static NotifyCollectionChangedEventArgs Added(std::vector<T> items, int32_t index) {
    return {NotifyCollectionChangedAction::Add, std::move(items), index, {}, -1};
  }
  static NotifyCollectionChangedEventArgs Removed(std::vector<T> items, int32_t index) {
    return {NotifyCollectionChangedAction::Remove, {}, -1, std::move(items), index};
  }
  static NotifyCollectionChangedEventArgs Replaced(T newItem, T oldItem, int32_t index) {
    return {NotifyCollectionChangedAction::Replace, {std::move(newItem)}, index, {std::move(oldItem)}, index};
  }
  static NotifyCollectionChangedEventArgs Moved(std::vector<T> items, int32_t newIndex, int32_t oldIndex) {
    std::vector<T> copy = items;
    return {NotifyCollectionChangedAction::Move, std::move(items), newIndex, std::move(copy), oldIndex};
  }
};

}  // namespace sys
