/*
 * Filters the gem layouts of a level by checking them against the shapes and board side in
 * GemIndexData. OpenBoxLayoutFault returns the first fault it meets as text, and
 * DropBadOpenBoxLayouts keeps the layouts whose text is empty. Gem lists are numbered from 1,
 * while the shapes are indexed from 0.
 */
#include "activities/griddig/OpenBoxConfig.h"

#include <algorithm>
#include <set>

#include "activities/griddig/GemIndexData.h"
#include "engine/core/Debug.h"
#include "runtime/json/JsonConvert.h"

namespace MaroviaActivity {

SYS_JSON_DEFINE(OpenBoxInfo)
SYS_JSON_DEFINE(OpenBoxConfig)

const std::vector<int32_t>* OpenBoxInfo::Gemposition(int32_t k) const {
  switch (k) {
    case 1: return &Gemposition1;
    case 2: return &Gemposition2;
    case 3: return &Gemposition3;
    case 4: return &Gemposition4;
    case 5: return &Gemposition5;
    case 6: return &Gemposition6;
    case 7: return &Gemposition7;
    case 8: return &Gemposition8;
    default: return nullptr;
  }
}

std::string OpenBoxLayoutFault(int32_t lv, const OpenBoxInfo& info) {
  const auto shapes = Marovia::GemIndexData::ShapesOf(lv);
  if (shapes.empty()) return "no level " + std::to_string(lv);
  const int32_t n = Marovia::GemIndexData::Side(lv);
  const int32_t gems = static_cast<int32_t>(shapes.size());
  std::set<int32_t> used;
  for (int32_t k = 1; k <= OpenBoxInfo::MaxGems; ++k) {
    const std::vector<int32_t>& cells = *info.Gemposition(k);
    const std::string name = "Gemposition" + std::to_string(k);
    if (k > gems) {
      if (!cells.empty()) return name + " is beyond the level's " + std::to_string(gems) + " gems";
      continue;
    }
    if (cells.empty()) return name + " is missing";
    const Marovia::GridGemSize size = Marovia::GemSize(shapes[static_cast<size_t>(k - 1)]);
    const int32_t first = cells.front();
    if (first < 0 || first >= n * n) return name + " starts outside the board";
    // Cells count row by row. On a board of side 5, first cell 7 is row 1, column 2; a gem 2 wide
    // and 3 high then needs exactly 7, 8, 12, 13, 17 and 18.
    const int32_t row = first / n, col = first % n;
    if (col + size.width > n || row + size.height > n) return name + " runs off the board";
    std::vector<int32_t> rect;
    for (int32_t r = 0; r < size.height; ++r)
      for (int32_t c = 0; c < size.width; ++c) rect.push_back((row + r) * n + col + c);
    std::vector<int32_t> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != rect) return name + " is not the rectangle of its shape";
    // The comparison above ignores order, and the rectangle is built from the first cell, so the
    // last cell needs its own check.
    if (cells.back() != rect.back()) return name + " does not end at its bottom-right cell";
    // The set lives across all lists, so a repeat here means that an earlier gem holds the cell.
    for (int32_t cell : cells)
      if (!used.insert(cell).second) return name + " shares cell " + std::to_string(cell);
  }
  return "";
}

size_t DropBadOpenBoxLayouts(OpenBoxConfig& row) {
  // Kept layouts stay in their order; if all fail, Infos ends up empty and 0 is returned.
  std::vector<OpenBoxInfo> kept;
  for (size_t i = 0; i < row.Infos.size(); ++i) {
    const std::string fault = OpenBoxLayoutFault(row.ID, row.Infos[i]);
    if (fault.empty()) {
      kept.push_back(row.Infos[i]);
      continue;
    }
    engine::Debug::LogWarning("OpenBoxConfig: level " + std::to_string(row.ID) + " layout " + std::to_string(i) +
                              " dropped: " + fault);
  }
  row.Infos = std::move(kept);
  return row.Infos.size();
}

}  // namespace MaroviaActivity
