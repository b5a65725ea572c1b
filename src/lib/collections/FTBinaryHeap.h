#pragma once
// An array-backed binary min-heap ordered by the items' own CompareTo. Items with identity are held
// through pointers (raw or smart): they are ordered by what they point to, and TryUpAdjust finds
// the very object; plain values have no identity, so TryUpAdjust never finds them.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Utility {

template <class T>
class FTBinaryHeap {
 public:
  FTBinaryHeap() : items_(50) {}
  explicit FTBinaryHeap(int32_t size) {
    if (size < 0) throw sys::IndexOutOfRangeException();
    items_.resize(static_cast<size_t>(size));
  }

  int32_t Count() const { return count_; }
  // The number of slots (for growth checks).
  int32_t Capacity() const { return static_cast<int32_t>(items_.size()); }

  void Enqueue(T value) {
    // A heap made with no slots grows to one instead of doubling nothing.
    if (count_ == Capacity()) Resize(count_ == 0 ? 1 : count_ * 2);
    items_[static_cast<size_t>(count_)] = std::move(value);
    ++count_;
    UpAdjust(count_ - 1);
  }

  T Dequeue() {
    if (count_ == 0) throw sys::InvalidOperationException();
    T result = std::move(items_[0]);
    --count_;
    if (count_ > 0) {
      items_[0] = std::move(items_[static_cast<size_t>(count_)]);
      items_[static_cast<size_t>(count_)] = T{};
      DownAdjust();
    } else {
      items_[0] = T{};
    }
    return result;
  }

  T RemoveAtEnd() {
    if (count_ == 0) throw sys::InvalidOperationException();
    --count_;
    T result = std::move(items_[static_cast<size_t>(count_)]);
    items_[static_cast<size_t>(count_)] = T{};
    return result;
  }

  void TryUpAdjust(const T& t) {
    int32_t index = GetIndex(t);
    if (index >= 0) UpAdjust(index);
  }

 private:
  static constexpr bool HasIdentity = std::is_pointer_v<T> || requires(const T& p) {
    p.get();
    *p;
  };

  static int32_t Compare(const T& a, const T& b) {
    if constexpr (HasIdentity) {
      return sys::CompareTo(*a, *b);
    } else {
      return sys::CompareTo(a, b);
    }
  }

  void Resize(int32_t newSize) {
    std::vector<T> next(static_cast<size_t>(newSize));
    for (int32_t i = 0; i < count_; ++i) next[static_cast<size_t>(i)] = std::move(items_[static_cast<size_t>(i)]);
    items_ = std::move(next);
  }

  void UpAdjust(int32_t index) {
    while (index > 0) {
      int32_t parent = (index - 1) / 2;
      if (Compare(items_[static_cast<size_t>(index)], items_[static_cast<size_t>(parent)]) >= 0) return;
      std::swap(items_[static_cast<size_t>(index)], items_[static_cast<size_t>(parent)]);
      index = parent;
    }
  }

  void DownAdjust() {
    int32_t i = 0, c = 1;
    while (c < count_) {
      if (c + 1 < count_ && Compare(items_[static_cast<size_t>(c + 1)], items_[static_cast<size_t>(c)]) < 0) ++c;
      if (Compare(items_[static_cast<size_t>(c)], items_[static_cast<size_t>(i)]) >= 0) return;
      std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(c)]);
      i = c;
      c = 2 * i + 1;
    }
  }

  int32_t GetIndex(const T& value) const {
    if constexpr (HasIdentity) {
      if (!value) return -1;
      for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == value) return static_cast<int32_t>(i);
    }
    return -1;
  }

  std::vector<T> items_;
  int32_t count_ = 0;
};

}  // namespace Utility
