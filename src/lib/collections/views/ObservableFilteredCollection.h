/*
 * Keeps a filtered copy, data_, beside the borrowed source and updates it from three sides: the
 * view's own writes, the source's announcements and the property events of single elements. Own
 * writes raise ignoreChange_ while they run, so the source's echo of the same change is not
 * applied a second time. For observable elements, watched_ holds registrations for rejected
 * elements as well as accepted ones. data_ is changed before listeners hear of it, and a notice
 * for Count follows.
 */
#pragma once
// The elements of a source collection that pass a filter, in the order they joined. It follows the
// source's Add, Remove and Reset announcements (each item of a block on its own) and, when the
// elements announce property changes, each element's own changes; Add, Remove and Clear through
// the view change the source. Property registrations follow the source's membership, so an
// element that left the source never rejoins.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lib/collections/views/IFilter.h"
#include "runtime/collections/ICollection.h"
#include "runtime/collections/INotifyCollectionChanged.h"
#include "runtime/collections/INotifyPropertyChanged.h"
#include "runtime/collections/List.h"
#include "runtime/core/Event.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class T>
class ObservableFilteredCollection : public sys::ICollection<T>,
                                     public sys::INotifyCollectionChanged<T>,
                                     public sys::INotifyPropertyChanged {
 public:
  using Args = sys::NotifyCollectionChangedEventArgs<T>;
  using Predicate = std::function<bool(const T&)>;

  ObservableFilteredCollection(sys::ICollection<T>* source, std::shared_ptr<Core::IFilter<T>> filter,
                               const std::vector<std::string>* usedProperties = nullptr) {
    if (!source) throw sys::ArgumentNullException("source");
    if (!filter) throw sys::ArgumentNullException("filter");
    source_ = source;
    filter_ = std::move(filter);
    if (usedProperties && !usedProperties->empty()) usedProperties_ = *usedProperties;
    Initialise();
    // A source that announces nothing is accepted; the view then follows only its own writes and
    // its elements' property events.
    if (auto* announcing = dynamic_cast<sys::INotifyCollectionChanged<T>*>(source))
      sourceSubscription_ =
          announcing->CollectionChanged().Subscribe([this](const void*, const Args& e) { OnSourceChanged(e); });
  }
  // The adapter is built before the main constructor runs, so an empty function is reported ahead
  // of a null source.
  ObservableFilteredCollection(sys::ICollection<T>* source, Predicate filter,
                               const std::vector<std::string>* usedProperties = nullptr)
      : ObservableFilteredCollection(source, std::make_shared<FuncFilter>(std::move(filter)), usedProperties) {}
  ObservableFilteredCollection(const ObservableFilteredCollection&) = delete;
  ObservableFilteredCollection& operator=(const ObservableFilteredCollection&) = delete;

  int32_t Count() const override { return data_.Count(); }
  bool IsReadOnly() const override { return false; }

  void Add(const T& item) override {
    IgnoreGuard guard(ignoreChange_);
    source_->Add(item);
    // Watched whatever the filter says: a rejected item still joins the source, without an
    // announcement, and a later property change can bring it into the view.
    Watch(item);
    if (filter_->Filter(item)) {
      data_.Add(item);
      OnCollectionChanged(Args::Added({item}, -1));
      OnPropertyChanged("Count");
    }
  }

  bool Remove(const T& item) override {
    int32_t i = data_.IndexOf(item);
    // An item that the filter holds back is not in data_, so the call returns false and leaves it
    // in the source.
    if (i < 0) return false;
    IgnoreGuard guard(ignoreChange_);
    data_.RemoveAt(i);
    // The registration ends only if the source really gave the item up.
    if (source_->Remove(item)) Unwatch(item);
    OnCollectionChanged(Args::Removed({item}, i));
    OnPropertyChanged("Count");
    return true;
  }

  void Clear() override {
    IgnoreGuard guard(ignoreChange_);
    // Only the elements in view leave the source. With a filter for even numbers, a source of 1,
    // 2, 3, 4 keeps 1 and 3.
    const std::vector<T> removed = data_.Items();
    for (const T& x : removed)
      if (source_->Remove(x)) Unwatch(x);
    data_.Clear();
    OnCollectionChanged(Args::Reset());
    OnPropertyChanged("Count");
  }

  bool Contains(const T& item) override { return data_.Contains(item); }
  void CopyTo(std::vector<T>* array, int32_t arrayIndex) override { data_.CopyTo(array, arrayIndex); }
  std::unique_ptr<sys::IEnumerator<T>> GetEnumerator() override { return data_.GetEnumerator(); }

  typename sys::INotifyCollectionChanged<T>::CollectionChangedEvent& CollectionChanged() override { return changed_; }
  PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }

  const std::vector<std::string>& UsedProperties() const { return usedProperties_; }

 protected:
  // A failing listener is dropped from this announcement and every listener is told to reset.
  virtual void OnCollectionChanged(const Args& args) {
    if (changed_.Empty()) return;
    try {
      changed_.Invoke(this, args);
    } catch (...) {
      // Nothing catches a second failure: an exception from this reset round reaches the caller.
      if (!changed_.Empty()) changed_.Invoke(this, Args::Reset());
    }
  }
  virtual void OnPropertyChanged(const std::string& name) {
    if (!propertyChanged_.Empty()) propertyChanged_.Invoke(this, name);
  }

 private:
  class FuncFilter final : public Core::IFilter<T> {
   public:
    explicit FuncFilter(Predicate function) : function_(std::move(function)) {
      if (!function_) throw sys::ArgumentNullException("function");
    }
    bool Filter(const T& item) override { return function_(item); }

   private:
    Predicate function_;
  };

  // Sets the flag for the life of an operation, whatever way it ends.
  struct IgnoreGuard {
    explicit IgnoreGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~IgnoreGuard() { flag_ = false; }
    bool& flag_;
  };

  // Decides at compile time whether elements can be watched. Only shared_ptr<U> and U* qualify,
  // with U derived from INotifyPropertyChanged; for any other T, Watch and Unwatch do nothing and
  // watched_ stays empty.
  template <class U>
  struct Observable : std::false_type {};
  template <class U>
  struct Observable<std::shared_ptr<U>> : std::is_base_of<sys::INotifyPropertyChanged, U> {};
  template <class U>
  struct Observable<U*> : std::is_base_of<sys::INotifyPropertyChanged, U> {};
  static constexpr bool isItemObservable = Observable<T>::value;

  // For a shared_ptr, the copy in item keeps the element alive as long as it is watched.
  struct Watched {
    T item;
    sys::Subscription subscription;
  };

  void Watch(const T& x) {
    if constexpr (isItemObservable) {
      if (!x) return;  // an absent element has nothing to announce
      const void* key = &*x;
      // The handler finds the element by address, so the element's own event holds no owning copy.
      watched_.push_back(Watched{x, x->PropertyChanged().Subscribe([this, key](const void*, const std::string&) {
                                   OnElementChanged(key);
                                 })});
    }
  }
  void Unwatch(const T& x) {
    if constexpr (isItemObservable) {
      // Ends one registration only. An element that is in the source twice was watched twice, and
      // it stays watched until both have gone.
      auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.item == x; });
      if (it != watched_.end()) watched_.erase(it);
    }
  }

  // Appends to data_ and watched_ without clearing them, so a caller that refills the view has to
  // empty both first.
  void Initialise() {
    auto walk = source_->GetEnumerator();
    while (walk->MoveNext()) {
      T x = walk->Current();
      if (filter_->Filter(x)) data_.Add(x);
      Watch(x);
    }
    walk->Dispose();
  }

  void OnSourceChanged(const Args& e) {
    // Set while this view's own Add, Remove or Clear runs; those methods update data_ and announce
    // the change themselves.
    if (ignoreChange_) return;
    using Action = sys::NotifyCollectionChangedAction;
    switch (e.Action) {
      case Action::Add:
        for (size_t i = 0; i < e.NewItems.size(); ++i) {
          const T& x = e.NewItems[i];
          Watch(x);
          if (!filter_->Filter(x)) continue;
          data_.Add(x);
          OnCollectionChanged(Args::Added({x}, Offset(e.NewStartingIndex, i)));
          OnPropertyChanged("Count");
        }
        break;
      case Action::Remove:
        for (size_t i = 0; i < e.OldItems.size(); ++i) {
          const T& x = e.OldItems[i];
          Unwatch(x);
          if (!filter_->Filter(x)) continue;
          data_.Remove(x);
          OnCollectionChanged(Args::Removed({x}, Offset(e.OldStartingIndex, i)));
          OnPropertyChanged("Count");
        }
        break;
      case Action::Reset:
        // Old registrations go before Initialise makes new ones; otherwise an element present
        // before and after the reset would be watched twice.
        watched_.clear();
        data_.Clear();
        Initialise();
        OnCollectionChanged(e);
        OnPropertyChanged("Count");
        break;
      default:
        break;
    }
  }

  // Gives the place of item i of an announced block in the source's numbering: in a block starting
  // at 4, the third item is at 6. A negative start means no position, and each item then gets -1.
  static int32_t Offset(int32_t start, size_t i) { return start < 0 ? -1 : start + static_cast<int32_t>(i); }

  // Looks at the element's verdict again after any property announcement; the property's name is
  // not consulted. Only a changed verdict has an effect: a newly passing element joins at the end,
  // one that no longer passes leaves, and the other two cases stay silent.
  void OnElementChanged(const void* key) {
    auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return &*w.item == key; });
    if (it == watched_.end()) return;
    // A copy, because listeners called below may add to or remove from watched_, which would leave
    // the iterator invalid.
    const T x = it->item;
    const bool passes = filter_->Filter(x);
    const int32_t at = data_.IndexOf(x);
    if (passes && at < 0) {
      data_.Add(x);
      OnCollectionChanged(Args::Added({x}, -1));
      OnPropertyChanged("Count");
    } else if (!passes && at >= 0) {
      data_.RemoveAt(at);
      OnCollectionChanged(Args::Removed({x}, -1));
      OnPropertyChanged("Count");
    }
  }

  sys::List<T> data_;
  std::shared_ptr<Core::IFilter<T>> filter_;
  sys::ICollection<T>* source_ = nullptr;
  std::vector<std::string> usedProperties_;
  bool ignoreChange_ = false;
  std::vector<Watched> watched_;
  typename sys::INotifyCollectionChanged<T>::CollectionChangedEvent changed_;
  PropertyChangedEvent propertyChanged_;
  // Declared last and so destroyed first: the source's handler is gone before the lists and the
  // filter it uses.
  sys::Subscription sourceSubscription_;
};

}  // namespace Stagio_Tools::Collections
