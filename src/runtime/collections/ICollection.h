#pragma once
#include <cstdint>
#include <vector>

#include "runtime/collections/IEnumerable.h"

namespace sys {

// A sequence with a count, a read-only flag and single-item changes. CopyTo writes into an array
// (a vector whose size is the array's length) from a position; a null array is refused.
template <class T>
class ICollection : public IEnumerable<T> {
 public:
  virtual int32_t Count() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual void Add(const T& item) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item) = 0;
  virtual void CopyTo(std::vector<T>* array, int32_t arrayIndex) = 0;
  virtual bool Remove(const T& item) = 0;
};

}  // namespace sys
