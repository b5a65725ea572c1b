#pragma once
// A growable list that announces every change: Add for an insertion, Remove for a removal,
// Replace for a write by position, Move for a move and Reset for clearing, each with its position.
#include <cstdint>
#include <utility>

#include "runtime/collections/INotifyCollectionChanged.h"
#include "runtime/collections/List.h"

namespace sys {

template <class T>
class ObservableCollection : public List<T>, public INotifyCollectionChanged<T> {
 public:
  using Args = NotifyCollectionChangedEventArgs<T>;
  using List<T>::List;

  typename INotifyCollectionChanged<T>::CollectionChangedEvent& CollectionChanged() override { return changed_; }

  void Add(const T& item) override { Insert(this->Count(), item); }
  void Insert(int32_t index, const T& item) override {
    List<T>::Insert(index, item);
    OnCollectionChanged(Args::Added({item}, index));
  }
  void RemoveAt(int32_t index) override {
    T item = this->Get(index);
    List<T>::RemoveAt(index);
    OnCollectionChanged(Args::Removed({item}, index));
  }
  void Set(int32_t index, const T& value) override {
    T old = this->Get(index);
    List<T>::Set(index, value);
    OnCollectionChanged(Args::Replaced(value, old, index));
  }
  void Clear() override {
    List<T>::Clear();
    OnCollectionChanged(Args::Reset());
  }
  void Move(int32_t oldIndex, int32_t newIndex) {
    T item = this->Get(oldIndex);
    List<T>::RemoveAt(oldIndex);
    List<T>::Insert(newIndex, item);
    OnCollectionChanged(Args::Moved({item}, newIndex, oldIndex));
  }

 protected:
  virtual void OnCollectionChanged(const Args& args) { changed_.Invoke(this, args); }

 private:
  typename INotifyCollectionChanged<T>::CollectionChangedEvent changed_;
};

}  // namespace sys
