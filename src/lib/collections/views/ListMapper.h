/*
 * Keeps no elements of its own: reads fetch from the borrowed source and map on the way out, while
 * Set, Insert and Add first turn the value back into a source element. Indexes and counts are
 * therefore the source's own. Searching takes one of two routes, depending on whether a reverse
 * mapping is present, and Contains and Remove both rest on it.
 */
#pragma once
// An indexed list of TOut read through a mapping of a source list of TIn. Writes reach the source
// only through a reverse mapping; RemoveAt, Remove and Clear work without one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lib/collections/views/MappedEnumerator.h"
#include "runtime/collections/IList.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class TIn, class TOut>
class ListMapper : public sys::IList<TOut> {
 public:
  using MappingFunction = std::function<TOut(const TIn&)>;
  using ReverseMappingFunction = std::function<TIn(const TOut&)>;

  // The reverse mapping starts out empty, so IsReadOnly is true at least until SetReverseMapping
  // is called.
  ListMapper(sys::IList<TIn>* source, MappingFunction mapping) : ListMapper(source, std::move(mapping), nullptr) {}
  ListMapper(sys::IList<TIn>* source, MappingFunction mapping, ReverseMappingFunction reverseMapping) : source_(source) {
    if (!source) throw sys::ArgumentNullException("source");
    if (!mapping) throw sys::ArgumentNullException("mapping");
    mapping_ = std::move(mapping);
    remapping_ = std::move(reverseMapping);
  }

  const MappingFunction& Mapping() const { return mapping_; }
  void SetMapping(MappingFunction value) {
    if (!value) throw sys::ArgumentNullException("");
    mapping_ = std::move(value);
  }
  const ReverseMappingFunction& ReverseMapping() const { return remapping_; }
  void SetReverseMapping(ReverseMappingFunction value) {
    // With empty functions refused, a reverse mapping can be replaced later but not taken away
    // again.
    if (!value) throw sys::ArgumentNullException("");
    remapping_ = std::move(value);
  }

  TOut Get(int32_t index) override { return mapping_(source_->Get(index)); }
  void Set(int32_t index, const TOut& value) override {
    RequireReverse();
    source_->Set(index, remapping_(value));
  }
  int32_t IndexOf(const TOut& item) override {
    // The item is mapped back once and the source searches by its own equality; the loop below
    // instead maps each element and compares the results. The routes can differ when several
    // elements map alike: if 3 and 4 both map to 1, and 1 maps back to 4, the source {3, 4} gives
    // index 1 here and 0 in the loop.
    if (remapping_) return source_->IndexOf(remapping_(item));
    for (int32_t i = 0; i < source_->Count(); ++i)
      if (MappedEquals(mapping_(source_->Get(i)), item)) return i;
    return -1;
  }
  void Insert(int32_t index, const TOut& item) override {
    RequireReverse();
    source_->Insert(index, remapping_(item));
  }
  void RemoveAt(int32_t index) override { source_->RemoveAt(index); }

  int32_t Count() const override { return source_->Count(); }
  bool IsReadOnly() const override { return source_->IsReadOnly() || !remapping_; }
  void Add(const TOut& item) override {
    RequireReverse();
    source_->Add(remapping_(item));
  }
  void Clear() override { source_->Clear(); }
  bool Contains(const TOut& item) override { return IndexOf(item) >= 0; }
  void CopyTo(std::vector<TOut>* array, int32_t arrayIndex) override {
    MappedCopyTo(*source_, mapping_, array, arrayIndex);
  }
  bool Remove(const TOut& item) override {
    int32_t i = IndexOf(item);
    if (i < 0) return false;
    // Removal goes by the position found, so one element leaves even when several map to an equal
    // value.
    source_->RemoveAt(i);
    return true;
  }
  std::unique_ptr<sys::IEnumerator<TOut>> GetEnumerator() override {
    return std::make_unique<MappedEnumerator<TIn, TOut>>(source_, &mapping_);
  }

 private:
  void RequireReverse() const {
    if (!remapping_) ThrowWithoutReverseMapping();
  }

  sys::IList<TIn>* source_;
  MappingFunction mapping_;
  ReverseMappingFunction remapping_;
};

}  // namespace Stagio_Tools::Collections
