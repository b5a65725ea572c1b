#pragma once
// An allocator that lends a block inside its owner (the arena: `bytes`, a byte array, and
// `used`) to one allocation at a time, and takes the heap for larger ones or while the block is
// lent. A list reserved up to the block then keeps its elements next to the owner's other fields.
// Lists sharing an arena must not be swapped or move-assigned across owners.
#include <cstddef>
#include <memory>

namespace Stagio_Tools::Collections::Internals {

template <class E, class Arena>
class InlineFirstAllocator {
 public:
  using value_type = E;

  explicit InlineFirstAllocator(Arena* arena) noexcept : arena_(arena) {}
  template <class U>
  InlineFirstAllocator(const InlineFirstAllocator<U, Arena>& other) noexcept : arena_(other.arena()) {}

  E* allocate(size_t n) {
    if (!arena_->used && n * sizeof(E) <= sizeof(arena_->bytes) && alignof(E) <= alignof(Arena)) {
      arena_->used = true;
      return reinterpret_cast<E*>(arena_->bytes);
    }
    return std::allocator<E>().allocate(n);
  }
  void deallocate(E* p, size_t n) noexcept {
    if (static_cast<void*>(p) == static_cast<void*>(arena_->bytes)) {
      arena_->used = false;
      return;
    }
    std::allocator<E>().deallocate(p, n);
  }

  Arena* arena() const noexcept { return arena_; }
  template <class U>
  bool operator==(const InlineFirstAllocator<U, Arena>& other) const noexcept {
    return arena_ == other.arena();
  }

 private:
  Arena* arena_;
};

}  // namespace Stagio_Tools::Collections::Internals
