/*
 * Stores items in one vector and hands out cursors that read it in place. Calls that take an
 * item's position pass one shared range check before the vector is touched. Each cursor keeps a
 * bare pointer to the list and the change count it started from, so the list must outlive any
 * cursor still being stepped.
 */
#pragma once
// A growable list behind the list interface, as the language library's: a change counter raised by
// every change makes a running cursor fail on its next step; positions are checked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/collections/IList.h"
#include "runtime/core/Exceptions.h"

namespace sys {

template <class T>
class List : public IList<T> {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}

  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
  bool IsReadOnly() const override { return false; }
  void Add(const T& item) override {
    items_.push_back(item);
    ++version_;
  }
  void Clear() override {
    items_.clear();
    ++version_;
  }
  bool Contains(const T& item) override { return IndexOf(item) >= 0; }
  // The target is never resized: with 3 items and arrayIndex 2 it needs a size of at least 5.
  void CopyTo(std::vector<T>* array, int32_t arrayIndex) override {
    if (!array) throw ArgumentNullException("array");
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + items_.size() > array->size())
      throw ArgumentException("Destination array was not long enough.", "destinationArray");
    std::copy(items_.begin(), items_.end(), array->begin() + arrayIndex);
  }
  // Removes just the first equal item; when none matches, the change count stays put and cursors
  // keep running.
  bool Remove(const T& item) override {
    int32_t i = IndexOf(item);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
  }
  T Get(int32_t index) override { return items_[Checked(index, false)]; }
  // Replacing a value counts as a change too, so writing through Set during a walk ends that walk
  // with an exception.
  void Set(int32_t index, const T& value) override {
    items_[Checked(index, false)] = value;
    ++version_;
  }
  int32_t IndexOf(const T& item) override {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
  }
  void Insert(int32_t index, const T& item) override {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index, true)), item);
    ++version_;
  }
  void RemoveAt(int32_t index) override {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index, false)));
    ++version_;
  }
  std::unique_ptr<IEnumerator<T>> GetEnumerator() override { return std::make_unique<Enumerator>(this); }

  // This is the live vector, not a copy; later changes to the list can invalidate iterators and
  // references taken from it.
  const std::vector<T>& Items() const { return items_; }

 private:
  class Enumerator : public IEnumerator<T> {
   public:
    explicit Enumerator(List* list) : list_(list), version_(list->version_) {}
    bool MoveNext() override {
      if (!list_) return false;
      // Tested before the end check, so a change made after the last item was read still throws
      // instead of returning false.
      if (version_ != list_->version_)
        throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
      if (next_ >= list_->items_.size()) return false;
      current_ = list_->items_[next_++];
      return true;
    }
    T Current() const override { return current_; }
    // Adopts the list's present count, so a cursor stopped by a change can walk again from the
    // first item.
    void Reset() override {
      version_ = list_ ? list_->version_ : version_;
      next_ = 0;
    }
    void Dispose() override { list_ = nullptr; }

   private:
    List* list_;
    uint32_t version_;
    size_t next_ = 0;
    T current_{};
  };

  // With 3 items, index 3 passes for Insert, which then appends, but throws for Get, Set and
  // RemoveAt.
  size_t Checked(int32_t index, bool allowEnd) const {
    if (index < 0 || static_cast<size_t>(index) > items_.size() || (!allowEnd && static_cast<size_t>(index) == items_.size()))
      throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return static_cast<size_t>(index);
  }

  std::vector<T> items_;
  uint32_t version_ = 0;
};

}  // namespace sys
