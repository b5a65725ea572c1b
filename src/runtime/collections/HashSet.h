#pragma once
// A hash set with the same entry array and free list as Dictionary: iteration in insertion order,
// a slot freed by a removal reused by the next insertion, and adding or removing while walking
// detected on the walk's next step.
#include <initializer_list>
#include <iterator>
#include <vector>

#include "runtime/collections/Dictionary.h"

namespace sys {

template <class T, class Hash = typename DefaultKeyHash<T>::type, class KeyEqual = typename DefaultKeyEqual<T>::type>
class HashSet {
  struct Nothing {
    bool operator==(const Nothing&) const = default;
  };
  using Map = Dictionary<T, Nothing, Hash, KeyEqual>;

 public:
  using value_type = T;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;
    const_iterator() = default;
    explicit const_iterator(typename Map::const_iterator it) : it_(it) {}
    reference operator*() const { return it_->first; }
    pointer operator->() const { return &it_->first; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++it_;
      return old;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.it_ == b.it_; }

   private:
    typename Map::const_iterator it_;
  };
  using iterator = const_iterator;

  HashSet() = default;
  HashSet(std::initializer_list<T> items) {
    for (const auto& item : items) Add(item);
  }

  std::size_t Count() const { return map_.Count(); }
  bool Empty() const { return map_.Empty(); }
  // False when the item is already present.
  template <class Q = T>
  bool Add(Q&& item) {
    return map_.TryAdd(std::forward<Q>(item), Nothing{});
  }
  template <class Q = T>
  bool Contains(const Q& item) const {
    return map_.ContainsKey(item);
  }
  template <class Q = T>
  bool Remove(const Q& item) {
    return map_.Remove(item);
  }
  void Clear() { map_.Clear(); }

  const_iterator begin() const { return const_iterator(map_.begin()); }
  const_iterator end() const { return const_iterator(map_.end()); }
  std::vector<T> ToVector() const { return {begin(), end()}; }

 private:
  Map map_;
};

}  // namespace sys
