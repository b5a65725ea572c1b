#pragma once
// Row of the shop goods table. Every field starts at 0, false or empty, which is what a key missing
// from the file leaves.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One shop product.
struct GoodsConfig {
  std::string id;  // purchase id
  std::string Iosid;
  std::string ChinaIosName;
  std::string ChinaIosid;  // product id of the other store family; empty: none
  mc::GoodsType GoodsType{};
  int32_t GoodsTypeNumber = 0;  // sub-number within the goods type
  int32_t Value = 0;
  mc::CostType CostType{};
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  std::string Subscript;
  std::string Descr;
  std::string Icon;

  SYS_JSON_FIELDS(GoodsConfig, id, Iosid, ChinaIosName, ChinaIosid, GoodsType, GoodsTypeNumber, Value, CostType, Price,
                  ChinaIosPrice, Off, Subscript, Descr, Icon)
  SYS_JSON_HOOKS(GoodsConfig)
};

}  // namespace Marovia
