/*
 * Hands out lazy cursors over a borrowed source. Each cursor receives the source pointer and the
 * address of the view's own mapping, so the mapping runs again on every walk, and SetMapping also
 * changes what a walk already under way delivers next.
 */
#pragma once
// A sequence of TOut read through a mapping of a source sequence of TIn; nothing is cached.
#include <functional>
#include <memory>
#include <utility>

#include "lib/collections/views/MappedEnumerator.h"
#include "runtime/collections/IEnumerable.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

template <class TIn, class TOut>
class EnumerableMapper : public sys::IEnumerable<TOut> {
 public:
  using MappingFunction = std::function<TOut(const TIn&)>;

  EnumerableMapper(sys::IEnumerable<TIn>* source, MappingFunction mapping) : source_(source) {
    if (!source) throw sys::ArgumentNullException("source");
    if (!mapping) throw sys::ArgumentNullException("mapping");
    mapping_ = std::move(mapping);
  }

  const MappingFunction& Mapping() const { return mapping_; }
  void SetMapping(MappingFunction value) {
    if (!value) throw sys::ArgumentNullException("");
    mapping_ = std::move(value);
  }

  std::unique_ptr<sys::IEnumerator<TOut>> GetEnumerator() override {
    return std::make_unique<MappedEnumerator<TIn, TOut>>(source_, &mapping_);
  }

 private:
  // Borrowed and not freed here: the source has to outlive the view and the cursors that still
  // read from it.
  sys::IEnumerable<TIn>* source_;
  MappingFunction mapping_;
};

}  // namespace Stagio_Tools::Collections
