#pragma once
#include <cstdint>

namespace sys {

// The kind of a collection change.
enum class NotifyCollectionChangedAction : int32_t { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

}  // namespace sys
