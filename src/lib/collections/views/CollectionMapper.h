/*
 * Presents a source collection as one of another element type and stores no elements of its own:
 * counting, reading and changing all go to the source. Reads apply the forward mapping as they go.
 * Lookups by value convert the item back when a reverse mapping is set, and otherwise walk the
 * source comparing mapped values. The source is held by plain pointer and not owned, so it must
 * outlive the mapper.
 */
#pragma once
// A collection of TOut read through a mapping of a source collection of TIn. Writes reach the
// source only through a reverse mapping; without one the view is read-only, yet Clear and Remove
// still change the source.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lib/collections/views/MappedEnumerator.h"
#include "runtime/collections/ICollection.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class TIn, class TOut>
class CollectionMapper : public sys::ICollection<TOut> {
 public:
  using MappingFunction = std::function<TOut(const TIn&)>;
  using ReverseMappingFunction = std::function<TIn(const TOut&)>;

  CollectionMapper(sys::ICollection<TIn>* source, MappingFunction mapping) : CollectionMapper(source, std::move(mapping), nullptr) {}
  // An empty reverse mapping is accepted here, unlike in SetReverseMapping, so a mapper that has
  // been given one cannot be set back to having none.
  CollectionMapper(sys::ICollection<TIn>* source, MappingFunction mapping, ReverseMappingFunction reverseMapping)
      : source_(source) {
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
    if (!value) throw sys::ArgumentNullException("");
    remapping_ = std::move(value);
  }

  int32_t Count() const override { return source_->Count(); }
  bool IsReadOnly() const override { return source_->IsReadOnly() || !remapping_; }
  void Add(const TOut& item) override {
    RequireReverse();
    source_->Add(remapping_(item));
  }
  void Clear() override { source_->Clear(); }
  bool Contains(const TOut& item) override {
    // The forward mapping is not consulted here, so the answer agrees with an enumeration only if
    // the reverse mapping undoes it.
    if (remapping_) return source_->Contains(remapping_(item));
    return FindSource(item).has_value();
  }
  void CopyTo(std::vector<TOut>* array, int32_t arrayIndex) override {
    MappedCopyTo(*source_, mapping_, array, arrayIndex);
  }
  bool Remove(const TOut& item) override {
    if (remapping_) return source_->Remove(remapping_(item));
    // With x / 10 as an integer mapping over 15, 23, 27, removing 2 finds 23 first and removes
    // that from the source; 27 stays. The walk is disposed before the source changes.
    std::optional<TIn> match = FindSource(item);
    return match && source_->Remove(*match);
  }
  std::unique_ptr<sys::IEnumerator<TOut>> GetEnumerator() override {
    // The enumerator gets the address of mapping_ and not a copy.
    return std::make_unique<MappedEnumerator<TIn, TOut>>(source_, &mapping_);
  }

 private:
  void RequireReverse() const {
    if (!remapping_) ThrowWithoutReverseMapping();
  }
  // The first source element whose mapped value equals `item`; the walk ends there.
  std::optional<TIn> FindSource(const TOut& item) {
    auto walk = source_->GetEnumerator();
    while (walk->MoveNext()) {
      // A copy, so the element can still be returned once the walk is disposed.
      TIn x = walk->Current();
      if (MappedEquals(mapping_(x), item)) {
        walk->Dispose();
        return x;
      }
    }
    walk->Dispose();
    return std::nullopt;
  }

  sys::ICollection<TIn>* source_;
  MappingFunction mapping_;
  ReverseMappingFunction remapping_;
};

}  // namespace Stagio_Tools::Collections
