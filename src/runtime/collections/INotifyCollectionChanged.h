#pragma once
#include "runtime/collections/NotifyCollectionChangedEventArgs.h"
#include "runtime/core/Event.h"

namespace sys {

// A collection that announces its changes; listeners get the sender and the change.
template <class T>
class INotifyCollectionChanged {
 public:
  using CollectionChangedEvent = Event<const void*, const NotifyCollectionChangedEventArgs<T>&>;
  virtual ~INotifyCollectionChanged() = default;
  virtual CollectionChangedEvent& CollectionChanged() = 0;
};

}  // namespace sys
