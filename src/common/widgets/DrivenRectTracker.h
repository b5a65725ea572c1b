#pragma once
// Record of the rectangle properties a layout controller drives, so that it can let them go
// together when it stops driving them.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

enum class DrivenProperty : uint32_t {
  None = 0,
  SizeDeltaX = 1u << 0,
  SizeDeltaY = 1u << 1,
};

class DrivenRectTracker {
 public:
  void Add(engine::RectTransform* rect, DrivenProperty property) {
    for (auto& entry : entries_) {
      if (entry.rect == rect) {
        entry.properties |= static_cast<uint32_t>(property);
        return;
      }
    }
    entries_.push_back({engine::Ref<engine::RectTransform>(rect), static_cast<uint32_t>(property)});
  }
  bool IsDriven(const engine::RectTransform* rect, DrivenProperty property) const {
    for (const auto& entry : entries_) {
      if (entry.rect == rect) return (entry.properties & static_cast<uint32_t>(property)) != 0;
    }
    return false;
  }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    engine::Ref<engine::RectTransform> rect;
    uint32_t properties = 0;
  };
  std::vector<Entry> entries_;
};

}  // namespace Marovia
