#pragma once
#include <memory>
#include <type_traits>

#include "lib/collections/pooling/PoolBase.h"

namespace Stagio_Tools::Pooling {

// An object pool that creates its objects by default construction.
template <class T>
  requires std::is_default_constructible_v<T>
class Pool : public PoolBase<T> {
 public:
  Pool() = default;

 protected:
  std::unique_ptr<T> CreateItem() override { return std::make_unique<T>(); }
};

}  // namespace Stagio_Tools::Pooling
