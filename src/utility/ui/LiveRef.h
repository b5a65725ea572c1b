#pragma once
// A pointer to an object known only by an interface (a helper, a list owner, a cell). When the
// object is also an engine object, the handle reads as null once it is destroyed, so a late call
// never reaches freed memory.
#include <memory>

#include "engine/core/Object.h"

namespace Utility {

template <class I>
class LiveRef {
 public:
  LiveRef() = default;
  LiveRef(I* p) : ptr_(p) {  // NOLINT: implicit on purpose, like a pointer
    if (auto* o = dynamic_cast<engine::Object*>(p)) alive_ = o->AliveFlag();
  }
  I* Get() const {
    if (!ptr_) return nullptr;
    if (alive_ && !*alive_) return nullptr;
    return ptr_;
  }
  explicit operator bool() const { return Get() != nullptr; }
  I* operator->() const { return Get(); }

 private:
  I* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace Utility
