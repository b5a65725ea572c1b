#pragma once
// One shared object pool per element type for the whole process; dropped by
// sys::StaticState::ResetAll like every static state.
#include "lib/collections/pooling/Pool.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Pooling {

template <class T>
class GlobalPool {
 public:
  static ::Stagio_Tools::Pooling::Pool<T>& Pool() { return sys::Singleton<::Stagio_Tools::Pooling::Pool<T>>::I(); }
  static int32_t MaxSize() { return Pool().MaxSize(); }
  static void SetMaxSize(int32_t value) { Pool().SetMaxSize(value); }
  static std::unique_ptr<T> Get() { return Pool().Get(); }
  static void Put(std::unique_ptr<T> item) { Pool().Put(std::move(item)); }
};

}  // namespace Stagio_Tools::Pooling
