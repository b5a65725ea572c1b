/*
 * Turns collection change events into short strings that tests can compare, and provides a source
 * whose single event covers several items. BlockList edits its storage through the List base and
 * then raises one event for the whole block, while Recorder formats each event it is called with,
 * using Kind and show, and appends the text to log.
 */
#pragma once
// Announcement helpers shared by the observable view tests.
#include <functional>
#include <string>
#include <vector>

#include "runtime/collections/ObservableCollection.h"

namespace viewtest {

using sys::NotifyCollectionChangedAction;

// An announcing list that can also announce blocks of items, as a custom source may.
class BlockList : public sys::ObservableCollection<int> {
 public:
  using ObservableCollection::ObservableCollection;
  // The qualified List::Insert bypasses the overriding Insert, so the block is announced once,
  // when all items are in place.
  void InsertRange(int32_t index, const std::vector<int>& items) {
    for (size_t i = 0; i < items.size(); ++i) List::Insert(index + static_cast<int32_t>(i), items[i]);
    OnCollectionChanged(Args::Added(items, index));
  }
  void RemoveRange(int32_t index, int32_t count) {
    // Copied first, because the event still needs the items after they have left the list.
    std::vector<int> items(Items().begin() + index, Items().begin() + index + count);
    for (int32_t i = 0; i < count; ++i) List::RemoveAt(index);
    OnCollectionChanged(Args::Removed(items, index));
  }
};

inline std::string Kind(NotifyCollectionChangedAction a) {
  // Indexed by the enum's numeric value, so the order here must match the enum's.
  static const char* names[] = {"Add", "Remove", "Replace", "Move", "Reset"};
  return names[static_cast<int>(a)];
}

// Records announcements as "Kind@position:item".
template <class T>
struct Recorder {
  std::vector<std::string> log;
  std::function<std::string(const T&)> show;
  void operator()(const sys::NotifyCollectionChangedEventArgs<T>& e) {
    std::string line = Kind(e.Action);
    if (e.Action == NotifyCollectionChangedAction::Add) line += "@" + std::to_string(e.NewStartingIndex) + ":" + show(e.NewItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Remove) line += "@" + std::to_string(e.OldStartingIndex) + ":" + show(e.OldItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Replace) line += "@" + std::to_string(e.NewStartingIndex) + ":" + show(e.NewItems.at(0));
    if (e.Action == NotifyCollectionChangedAction::Move)
      line += "@" + std::to_string(e.OldStartingIndex) + ">" + std::to_string(e.NewStartingIndex);
    log.push_back(line);
  }
};

}  // namespace viewtest
