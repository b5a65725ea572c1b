#pragma once
// One shared list pool per element type for the whole process; dropped by
// sys::StaticState::ResetAll like every static state.
#include "lib/collections/pooling/ListPool.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Pooling {

template <class T>
class GlobalListPool {
 public:
  using List = std::vector<T>;
  static ListPool<T>& Pool() { return sys::Singleton<ListPool<T>>::I(); }
  static int32_t MaxListCapacity() { return Pool().MaxListCapacity(); }
  static void SetMaxListCapacity(int32_t value) { Pool().SetMaxListCapacity(value); }
  static int32_t MaxSize() { return Pool().MaxSize(); }
  static void SetMaxSize(int32_t value) { Pool().SetMaxSize(value); }
  static std::unique_ptr<List> Get() { return Pool().Get(); }
  static std::unique_ptr<List> Get(int32_t minCapacity) { return Pool().Get(minCapacity); }
  static void Put(std::unique_ptr<List> item) { Pool().Put(std::move(item)); }
};

}  // namespace Stagio_Tools::Pooling
