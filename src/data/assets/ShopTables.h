/*
 * Holds the goods rows in two dictionaries, one giving a list of rows per goods kind, the other
 * keyed by string. Copying is deleted, so code must pass the tables by reference or pointer.
 */
#pragma once
// The shop's goods tables (AssetsManagerTablesOffers.cpp fills them). Read through
// `AssetsManager::Shop()`.
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct ShopTables {
  ShopTables();
  ~ShopTables();
  ShopTables(const ShopTables&) = delete;
  ShopTables& operator=(const ShopTables&) = delete;

  sys::Dictionary<MaroviaCommon::GoodsType, ConfigList<GoodsConfig>> _goodsConfig;
  ConfigDic<std::string, GoodsConfig> _goodsValue;
};

}  // namespace Marovia
