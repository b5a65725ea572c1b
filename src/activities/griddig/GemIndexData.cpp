/*
 * Holds the shape facts the dig board is built from: one table gives a gem shape its size in cells
 * and its sprite suffix, and a switch gives a level its gems. InitGemIndex stores one level's list
 * in GridData under the board's side and Shapes reads it back by that side, so InitGemIndex has to
 * run first.
 */
#include "activities/griddig/GemIndexData.h"

namespace Marovia {

namespace {

using G = GridGemType;

struct GemShapeRow {
  GridGemType type;
  GridGemSize size;
  const char* suffix;
};

// Rows are found by type, so their order is free; a type without a row gets size 0 x 0.
constexpr GemShapeRow GemShapeRows[] = {
    {G::GemType1x2, {1, 2}, "1x2"}, {G::GemType2x1, {2, 1}, "2x1"}, {G::GemType1x3, {1, 3}, "1x3"},
    {G::GemType2x2, {2, 2}, "2x2"}, {G::GemType3x2, {3, 2}, "3x2"}, {G::GemType3x3, {3, 3}, "3x3"},
    {G::GemType1x4, {1, 4}, "1x4"}, {G::GemType2x3, {2, 3}, "2x3"}, {G::GemType3x1, {3, 1}, "3x1"},
    {G::GemType4x4, {4, 4}, "4x4"},
};

const GemShapeRow* GemShapeRowOf(GridGemType type) {
  for (const auto& row : GemShapeRows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

GridGemSize GemSize(GridGemType type) {
  const GemShapeRow* row = GemShapeRowOf(type);
  return row ? row->size : GridGemSize{};
}

std::string GemSpriteSuffix(GridGemType type) {
  const GemShapeRow* row = GemShapeRowOf(type);
  return row ? row->suffix : "";
}

std::vector<GridGemType> GemIndexData::ShapesOf(int32_t lv) {
  switch (lv) {
    case 1: return {G::GemType2x1, G::GemType1x3, G::GemType2x2, G::GemType2x1};
    case 2: return {G::GemType1x3, G::GemType2x3, G::GemType1x3, G::GemType2x1, G::GemType2x1};
    case 3: return {G::GemType2x3, G::GemType2x3, G::GemType2x1, G::GemType3x1, G::GemType3x1, G::GemType2x2};
    case 4:
      return {G::GemType3x3, G::GemType1x4, G::GemType3x2, G::GemType1x4, G::GemType2x2, G::GemType1x2, G::GemType2x2};
    case 5:
      return {G::GemType4x4, G::GemType2x1, G::GemType3x1, G::GemType2x1,
              G::GemType3x1, G::GemType1x4, G::GemType1x4, G::GemType2x3};
    default: return {};
  }
}

void GemIndexData::InitGemIndex(int32_t lv) {
  // Cleared before the lookup, so a level without shapes leaves no old board behind. Level 2
  // stores its five shapes under key 5.
  GridData.Clear();
  auto shapes = ShapesOf(lv);
  if (!shapes.empty()) GridData[Side(lv)] = std::move(shapes);
}

const std::vector<GridGemType>* GemIndexData::Shapes(int32_t side) const { return GridData.Find(side); }

}  // namespace Marovia
