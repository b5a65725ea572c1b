#pragma once
#include <functional>
#include <memory>

#include "lib/collections/pooling/PoolBase.h"

namespace Stagio_Tools::Pooling {

// An object pool that creates its objects through a factory.
template <class T>
class SpecializedPool : public PoolBase<T> {
 public:
  // An empty factory raises ArgumentNullException ("constructor").
  explicit SpecializedPool(std::function<std::unique_ptr<T>()> constructor) : constructor_(std::move(constructor)) {
    if (!constructor_) throw sys::ArgumentNullException("constructor");
  }

 protected:
  std::unique_ptr<T> CreateItem() override { return constructor_(); }

 private:
  std::function<std::unique_ptr<T>()> constructor_;
};

}  // namespace Stagio_Tools::Pooling
