/*
 * The constructor checks its arguments, fills the target list and subscribes last; after that,
 * Replay alone changes the list. It works from the positions and items carried by each event and
 * rereads the source only on a reset. Reads go straight to the target list, so an element keeps
 * its target until an event replaces or drops it.
 */
#pragma once
// One target object per element of an announcing source list, made by a factory and kept in the
// source's order: every source announcement is replayed on an owned announcing list of targets,
// whose announcements reach the mapper's listeners. The remove action sees every dropped target.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/collections/IList.h"
#include "runtime/collections/ObservableCollection.h"
#include "runtime/core/Event.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class TSource, class TTarget>
class ObservableCollectionMapper {
 public:
  using Factory = std::function<TTarget(const TSource&)>;
  using RemoveActionFunction = std::function<void(const TTarget&)>;

  // Passing false lets the missing remove action through; the constructor below passes true, which
  // makes an empty one an error.
  ObservableCollectionMapper(sys::IList<TSource>* source, Factory newItemFactory)
      : ObservableCollectionMapper(source, std::move(newItemFactory), nullptr, false) {}
  ObservableCollectionMapper(sys::IList<TSource>* source, Factory newItemFactory, RemoveActionFunction removeAction)
      : ObservableCollectionMapper(source, std::move(newItemFactory), std::move(removeAction), true) {}
  // The subscription's handler captures this, so a copy would share a handler that still points at
  // the first mapper.
  ObservableCollectionMapper(const ObservableCollectionMapper&) = delete;
  ObservableCollectionMapper& operator=(const ObservableCollectionMapper&) = delete;

  TTarget operator[](int32_t index) { return target_.Get(index); }
  int32_t Count() const { return target_.Count(); }
  std::unique_ptr<sys::IEnumerator<TTarget>> GetEnumerator() { return target_.GetEnumerator(); }
  // Listeners are called with the target list as sender.
  typename sys::INotifyCollectionChanged<TTarget>::CollectionChangedEvent& CollectionChanged() {
    return target_.CollectionChanged();
  }

 private:
  using Args = sys::NotifyCollectionChangedEventArgs<TSource>;

  ObservableCollectionMapper(sys::IList<TSource>* source, Factory newItemFactory, RemoveActionFunction removeAction,
                             bool removeActionGiven)
      : source_(source) {
    if (!source) throw sys::ArgumentNullException("source");
    if (!newItemFactory) throw sys::ArgumentNullException("newItemFactory");
    factory_ = std::move(newItemFactory);
    auto* announcing = dynamic_cast<sys::INotifyCollectionChanged<TSource>*>(source);
    if (!announcing) throw sys::ArgumentException("The source needs to implement the INotifyCollectionChanged interface.");
    // Filled before subscribing, so the first replayed event finds the targets its positions refer
    // to.
    AppendAll();
    if (removeActionGiven && !removeAction) throw sys::ArgumentNullException("removeAction");
    RemoveAction = std::move(removeAction);
    // Unsubscribed with the mapper, so a source that outlives it never calls a freed mapper.
    subscription_ = announcing->CollectionChanged().Subscribe([this](const void*, const Args& e) { Replay(e); });
  }

  void AppendAll() {
    auto walk = source_->GetEnumerator();
    while (walk->MoveNext()) target_.Add(factory_(walk->Current()));
    walk->Dispose();
  }

  void Drop(const TTarget& t) {
    if (RemoveAction) RemoveAction(t);
  }

  void Replay(const Args& e) {
    using Action = sys::NotifyCollectionChangedAction;
    switch (e.Action) {
      case Action::Add: {
        const int32_t p = e.NewStartingIndex;
        // Each item goes one place further on, which keeps the block in order: two items announced
        // at 3 land at 3 and 4.
        for (size_t i = 0; i < e.NewItems.size(); ++i) target_.Insert(p + static_cast<int32_t>(i), factory_(e.NewItems[i]));
        break;
      }
      case Action::Remove: {
        const int32_t p = e.OldStartingIndex;
        // Runs backwards so that a removal does not shift the targets still to go: three items at
        // 2 are taken from 4, 3 and 2. The action sees each target while it is still in the list.
        for (int32_t i = static_cast<int32_t>(e.OldItems.size()) - 1; i >= 0; --i) {
          TTarget t = target_.Get(p + i);
          Drop(t);
          target_.RemoveAt(p + i);
        }
        break;
      }
      case Action::Replace: {
        const int32_t p = e.OldStartingIndex;
        for (size_t i = 0; i < e.OldItems.size(); ++i) {
          const int32_t at = p + static_cast<int32_t>(i);
          TTarget t = target_.Get(at);
          // The old target is dropped before the factory makes its successor. If NewItems is
          // shorter than OldItems, at() throws.
          Drop(t);
          target_.Set(at, factory_(e.NewItems.at(i)));
        }
        break;
      }
      case Action::Move: {
        const int32_t n = static_cast<int32_t>(e.OldItems.size()), o = e.OldStartingIndex, d = e.NewStartingIndex;
        if (o < d) {
          // Each step sends the item at o to the end of the destination block, and the next one
          // slides into o. With n = 2, o = 0 and d = 2, A B C D becomes B C D A, then C D A B.
          for (int32_t k = 0; k < n; ++k) target_.Move(o, d + n - 1);
        } else {
          // Items already moved now lie in front, so the next one is still at o + i. With n = 2, o
          // = 2 and d = 0, A B C D becomes C A B D, then C D A B.
          for (int32_t i = 0; i < n; ++i) target_.Move(o + i, d + i);
        }
        break;
      }
      case Action::Reset: {
        // A copy, so the walk does not depend on the list while the remove action runs outside
        // code.
        const std::vector<TTarget> dropped = target_.Items();
        for (const TTarget& t : dropped) Drop(t);
        target_.Clear();
        AppendAll();
        break;
      }
    }
  }

  Factory factory_;
  RemoveActionFunction RemoveAction;
  sys::IList<TSource>* source_;
  sys::ObservableCollection<TTarget> target_;
  // Declared last and so destroyed first, while the list and functions used by Replay still exist.
  sys::Subscription subscription_;
};

}  // namespace Stagio_Tools::Collections
