#pragma once
// Starts fetching every cache line of a block at once, so that a walk over it waits for one
// memory round trip instead of one per line as the reads reach them.
#include <cstddef>
#include <cstdint>

namespace Stagio_Tools::Collections::Internals {

inline void PrefetchLines(const void* block, size_t bytes) {
  if (block == nullptr || bytes == 0) return;
  constexpr uintptr_t kLine = 64;
  uintptr_t at = reinterpret_cast<uintptr_t>(block) & ~(kLine - 1);
  const uintptr_t last = reinterpret_cast<uintptr_t>(block) + bytes - 1;
  for (; at <= last; at += kLine) __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace Stagio_Tools::Collections::Internals
