#pragma once
// The search-side copy of a baked grid: one plain record per cell, kept in one flat block so the
// searches read cells by coordinate without touching scene objects.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace Utility {

struct JobPathGrid {
  engine::Vector2Int Pos;
  bool Walkable = true;
  engine::Vector2 Position;
};

// Cell coordinate -> record, for a width x height grid. Absent keys (outside the grid, or before
// Create) read as not found.
class JobGridMap {
 public:
  JobGridMap() = default;

  void Create(int32_t width, int32_t height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), JobPathGrid{});
    walkable_.assign(cells_.size(), 0);
    present_.assign(cells_.size(), 0);
    count_ = 0;
    created_ = true;
  }
  void Dispose() {
    cells_.clear();
    cells_.shrink_to_fit();
    walkable_.clear();
    walkable_.shrink_to_fit();
    present_.clear();
    present_.shrink_to_fit();
    width_ = height_ = 0;
    count_ = 0;
    created_ = false;
  }
  bool IsCreated() const { return created_; }
  int32_t Capacity() const { return static_cast<int32_t>(cells_.size()); }
  int32_t Count() const { return count_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  bool InRange(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Stores the record under its key; a key outside the grid is ignored (returns false).
  bool Set(const engine::Vector2Int& key, const JobPathGrid& record) {
    if (!InRange(key.x, key.y)) return false;
    size_t i = Index(key.x, key.y);
    cells_[i] = record;
    walkable_[i] = record.Walkable ? 1 : 0;
    if (!present_[i]) {
      present_[i] = 1;
      ++count_;
    }
    return true;
  }
  bool TryGetValue(const engine::Vector2Int& key, JobPathGrid& out) const {
    if (!InRange(key.x, key.y) || !present_[Index(key.x, key.y)]) return false;
    out = cells_[Index(key.x, key.y)];
    return true;
  }
  bool ContainsKey(const engine::Vector2Int& key) const {
    return InRange(key.x, key.y) && present_[Index(key.x, key.y)];
  }

  // Fast reads for the searches (the caller has checked the range).
  bool WalkableAt(int32_t x, int32_t y) const { return walkable_[Index(x, y)] != 0; }
  const JobPathGrid& At(int32_t x, int32_t y) const { return cells_[Index(x, y)]; }
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

 private:
  std::vector<JobPathGrid> cells_;
  std::vector<uint8_t> walkable_;
  std::vector<uint8_t> present_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t count_ = 0;
  bool created_ = false;
};

}  // namespace Utility
