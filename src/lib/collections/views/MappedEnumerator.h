#pragma once
// The cursor and shared steps of every mapped view: it walks the view's source and maps each element with the
// view's mapping as it stands at that step. The view must outlive its cursors.
#include <functional>
#include <memory>
#include <optional>

#include <cstdint>
#include <vector>

#include "runtime/collections/ICollection.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class TIn, class TOut>
class MappedEnumerator final : public sys::IEnumerator<TOut> {
 public:
  using Mapping = std::function<TOut(const TIn&)>;

  MappedEnumerator(sys::IEnumerable<TIn>* source, const Mapping* mapping) : source_(source), mapping_(mapping) {}
  ~MappedEnumerator() override { Dispose(); }

  bool MoveNext() override {
    if (finished_) return false;
    try {
      if (!inner_) inner_ = source_->GetEnumerator();
      if (!inner_->MoveNext()) {
        Dispose();
        return false;
      }
      current_ = (*mapping_)(inner_->Current());
      return true;
    } catch (...) {
      Dispose();
      throw;
    }
  }
  TOut Current() const override { return current_ ? *current_ : TOut{}; }
  void Reset() override { throw sys::NotSupportedException(); }
  void Dispose() override {
    if (inner_) inner_->Dispose();
    inner_.reset();
    finished_ = true;
  }

 private:
  sys::IEnumerable<TIn>* source_;
  const Mapping* mapping_;
  std::unique_ptr<sys::IEnumerator<TIn>> inner_;
  std::optional<TOut> current_;
  bool finished_ = false;
};

// Mapped elements compare by the element type's own ==, the mapped element first (pointers:
// the same object, both null equal).
template <class TOut>
bool MappedEquals(const TOut& mapped, const TOut& item) {
  return mapped == item;
}

// Writing needs a reverse mapping.
[[noreturn]] inline void ThrowWithoutReverseMapping() {
  throw sys::NotSupportedException(
      "Adding or replacing items in the mapped collection is not supported unless a reverse mapping is provided.");
}

// CopyTo of a mapped collection: every check before anything is written.
template <class TIn, class TOut>
void MappedCopyTo(sys::ICollection<TIn>& source, const std::function<TOut(const TIn&)>& mapping, std::vector<TOut>* array,
                  int32_t arrayIndex) {
  if (!array) throw sys::ArgumentNullException("array", "Array is null.");
  if (arrayIndex < 0) throw sys::ArgumentOutOfRangeException("arrayIndex", "ArrayIndex is less than 0.");
  if (static_cast<int64_t>(array->size()) < static_cast<int64_t>(arrayIndex) + source.Count())
    throw sys::ArgumentException(
        "The number of elements in the source ICollection<T> is greater than the available space from arrayIndex to "
        "the end of the destination array.");
  auto walk = source.GetEnumerator();
  size_t at = static_cast<size_t>(arrayIndex);
  while (walk->MoveNext()) (*array)[at++] = mapping(walk->Current());
  walk->Dispose();
}

}  // namespace Stagio_Tools::Collections
