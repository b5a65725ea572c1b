#pragma once
// Working memory of the path searches, kept between searches: per-cell values in flat arrays
// stamped with the search they belong to (so nothing is cleared per search), and the open set as a
// binary heap keyed by (ranking value, order of first opening). Ties therefore go to the cell
// opened earliest, as a scan of an insertion-ordered open list would choose. Entries whose cell
// changed its value or left the open set are dropped when they reach the top.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Utility {

class PathSearchScratch {
 public:
  struct Cell {
    uint32_t stamp = 0;
    int32_t g = 0;
    int32_t h = 0;
    int32_t w = 0;
    int32_t parent = -1;  // cell index, -1 when none
    uint32_t seq = 0;     // order of first opening
    uint8_t dirs = 0;
    bool open = false;
    bool closed = false;
    bool opened = false;  // has ranking entries (g, h, w)
  };

  // Starts a search over `cellCount` cells.
  void Begin(size_t cellCount) {
    if (cells_.size() < cellCount) cells_.resize(cellCount);
    if (++stamp_ == 0) {
      for (auto& c : cells_) c.stamp = 0;
      stamp_ = 1;
    }
    heap_.clear();
    openCount_ = 0;
    nextSeq_ = 0;
  }

  Cell& At(int32_t index) {
    Cell& c = cells_[static_cast<size_t>(index)];
    if (c.stamp != stamp_) {
      c = Cell{};
      c.stamp = stamp_;
    }
    return c;
  }
  bool Touched(int32_t index) const { return cells_[static_cast<size_t>(index)].stamp == stamp_; }
  bool IsOpen(int32_t index) const { return Touched(index) && cells_[static_cast<size_t>(index)].open; }
  bool IsClosed(int32_t index) const { return Touched(index) && cells_[static_cast<size_t>(index)].closed; }

  // Appends a cell to the open set with its current ranking value.
  void Open(int32_t index) {
    Cell& c = At(index);
    c.open = true;
    c.seq = nextSeq_++;
    ++openCount_;
    Push(index, c);
  }
  // Re-ranks an open cell after its value changed; its place among equals is kept.
  void Rerank(int32_t index) { Push(index, At(index)); }

  bool Empty() const { return openCount_ == 0; }
  size_t OpenCount() const { return openCount_; }

  // Takes the open cell with the smallest value (earliest opened among equals) out of the set.
  int32_t PopMin() {
    while (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), Later);
      Entry e = heap_.back();
      heap_.pop_back();
      Cell& c = cells_[static_cast<size_t>(e.index)];
      if (!c.open || c.w != e.w) continue;  // stale
      c.open = false;
      --openCount_;
      return e.index;
    }
    return -1;
  }

 private:
  struct Entry {
    int32_t w;
    uint32_t seq;
    int32_t index;
  };
  static bool Later(const Entry& a, const Entry& b) {
    if (a.w != b.w) return a.w > b.w;
    return a.seq > b.seq;
  }
  void Push(int32_t index, const Cell& c) {
    heap_.push_back(Entry{c.w, c.seq, index});
    std::push_heap(heap_.begin(), heap_.end(), Later);
  }

  std::vector<Cell> cells_;
  std::vector<Entry> heap_;
  uint32_t stamp_ = 0;
  size_t openCount_ = 0;
  uint32_t nextSeq_ = 0;
};

}  // namespace Utility
