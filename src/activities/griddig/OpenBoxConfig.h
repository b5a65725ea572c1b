#pragma once
// A grid dig level of the activity table "OpenBoxConfig", keyed by `ID` (the level), with the
// alternative gem layouts of that level. List k of a layout holds the cells of the level's k-th gem.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace MaroviaActivity {

struct OpenBoxInfo {
  std::vector<int32_t> Gemposition1, Gemposition2, Gemposition3, Gemposition4, Gemposition5, Gemposition6,
      Gemposition7, Gemposition8;

  static constexpr int32_t MaxGems = 8;
  // List k (1..8); null outside.
  const std::vector<int32_t>* Gemposition(int32_t k) const;

  SYS_JSON_FIELDS(OpenBoxInfo, Gemposition1, Gemposition2, Gemposition3, Gemposition4, Gemposition5, Gemposition6,
                  Gemposition7, Gemposition8)
  SYS_JSON_HOOKS(OpenBoxInfo)
};

struct OpenBoxConfig {
  int32_t ID = 0;
  std::vector<OpenBoxInfo> Infos;

  SYS_JSON_FIELDS(OpenBoxConfig, ID, Infos)
  SYS_JSON_HOOKS(OpenBoxConfig)
};

// Why layout `info` cannot be drawn for level `lv`, or "" when it can: the level's gems fill lists
// 1 to N without a gap, each list is exactly the rectangle of its shape on the board, named from
// its top-left to its bottom-right cell, and no two lists share a cell. A restored board re-creates
// gem i from list i, so a layout breaking these would come back with the wrong shapes.
std::string OpenBoxLayoutFault(int32_t lv, const OpenBoxInfo& info);
// Drops, with a log line each, the layouts of `row` that cannot be drawn. Returns how many remain.
size_t DropBadOpenBoxLayouts(OpenBoxConfig& row);

}  // namespace MaroviaActivity
