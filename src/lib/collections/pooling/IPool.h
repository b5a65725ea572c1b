#pragma once
// A pool of idle objects. Get hands ownership to the caller, Put takes it back; a pool never tracks
// what it has handed out, and an object never put back is simply not reused.
#include <cstdint>
#include <memory>

namespace Stagio_Tools::Pooling {

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  // The most idle objects kept; at least 1.
  virtual int32_t MaxSize() const = 0;
  virtual void SetMaxSize(int32_t value) = 0;
  virtual std::unique_ptr<T> Get() = 0;
  // A null item raises ArgumentNullException ("item").
  virtual void Put(std::unique_ptr<T> item) = 0;
};

}  // namespace Stagio_Tools::Pooling
