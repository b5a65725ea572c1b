#pragma once
// The change counter of a walkable collection and the check a walk makes at every step.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

struct ChangeGuard {
  int32_t version = 0;
  void Changed() { version = static_cast<int32_t>(static_cast<uint32_t>(version) + 1u); }
  void Check(int32_t seen) const {
    if (seen != version) throw sys::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
  }
};

// Walks a list of entries in order, yielding each entry's `Member`; every step checks the
// owner's change guard, so a walk fails once the list has changed.
template <class Entry, class T, T Entry::*Member>
class GuardedListIterator {
 public:
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::input_iterator_tag;
  using pointer = const T*;
  using reference = const T&;
  GuardedListIterator() = default;
  GuardedListIterator(const std::vector<Entry>* items, const ChangeGuard* guard, size_t index)
      : items_(items), guard_(guard), index_(index), version_(guard->version) {}
  const T& operator*() const {
    guard_->Check(version_);
    return (*items_)[index_].*Member;
  }
  GuardedListIterator& operator++() {
    guard_->Check(version_);
    ++index_;
    return *this;
  }
  bool operator==(const GuardedListIterator& o) const { return index_ == o.index_; }

 private:
  const std::vector<Entry>* items_ = nullptr;
  const ChangeGuard* guard_ = nullptr;
  size_t index_ = 0;
  int32_t version_ = 0;
};

}  // namespace Stagio_Tools::Collections
