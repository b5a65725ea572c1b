#pragma once
#include <cstdint>

#include "runtime/collections/ICollection.h"

namespace sys {

// A collection read and written by position. Get and Set stand for the indexer.
template <class T>
class IList : public ICollection<T> {
 public:
  virtual T Get(int32_t index) = 0;
  virtual void Set(int32_t index, const T& value) = 0;
  virtual int32_t IndexOf(const T& item) = 0;
  virtual void Insert(int32_t index, const T& item) = 0;
  virtual void RemoveAt(int32_t index) = 0;
};

}  // namespace sys
