#pragma once
// A stack of idle objects: Get pops the one put back last (or creates one), Put resets a reusable
// object and pushes it, or disposes it when the pool is full. Whether objects are reset
// (IReusable) or disposed (a Dispose() member) is decided once by the declared element type.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "lib/collections/pooling/IPool.h"
#include "lib/collections/pooling/IReusable.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Pooling {

template <class T>
class PoolBase : public IPool<T> {
 public:
  static constexpr bool ImplementsReusable = std::is_base_of_v<Core::IReusable, T>;
  static constexpr bool ImplementsDisposable = requires(T& t) { t.Dispose(); };

  int32_t MaxSize() const final { return maxSize_; }
  void SetMaxSize(int32_t value) final {
    if (value == maxSize_) return;
    maxSize_ = value < 1 ? 1 : value;
    while (static_cast<int32_t>(items_.size()) > maxSize_) {
      std::unique_ptr<T> top = std::move(items_.back());
      items_.pop_back();
      Drop(std::move(top));
    }
  }

  std::unique_ptr<T> Get() final {
    if (items_.empty()) return CreateItem();
    std::unique_ptr<T> item = std::move(items_.back());
    items_.pop_back();
    return item;
  }

  void Put(std::unique_ptr<T> item) final {
    if (!item) throw sys::ArgumentNullException("item");
    if (static_cast<int32_t>(items_.size()) >= maxSize_) {
      Drop(std::move(item));
      return;
    }
    if constexpr (ImplementsReusable) item->Reuse();
    items_.push_back(std::move(item));
  }

  // Idle objects held (for tests and diagnostics).
  int32_t IdleCount() const { return static_cast<int32_t>(items_.size()); }

 protected:
  PoolBase() { SetMaxSize(128); }
  virtual std::unique_ptr<T> CreateItem() = 0;

 private:
  static void Drop(std::unique_ptr<T> item) {
    if constexpr (ImplementsDisposable) item->Dispose();
  }

  std::vector<std::unique_ptr<T>> items_;
  int32_t maxSize_ = 0;
};

}  // namespace Stagio_Tools::Pooling
