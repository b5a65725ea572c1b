#pragma once
#include <memory>

#include "runtime/collections/IEnumerator.h"

namespace sys {

// A sequence that hands out independent forward cursors.
template <class T>
class IEnumerable {
 public:
  virtual ~IEnumerable() = default;
  virtual std::unique_ptr<IEnumerator<T>> GetEnumerator() = 0;
};

}  // namespace sys
