#pragma once
// The containers the shop's tables are read into: goods, pass cards, gifts and the piggy bank
// (AssetsManagerTablesOffers.cpp fills them). A plain base of GeneralTables with its own
// out-of-line constructor and destructor (ShopTables.cpp), like GeneralTables itself.
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct ShopTables {
  ShopTables();
  ~ShopTables();
  ShopTables(const ShopTables&) = delete;
  ShopTables& operator=(const ShopTables&) = delete;

  sys::Dictionary<MaroviaCommon::GoodsType, ConfigList<GoodsConfig>> _goodsConfig;
  ConfigDic<std::string, GoodsConfig> _goodsValue;
  ConfigDic<PassCardType, PassCardConfig> _passCardGiftBagConfig;
  // Gift table, every container keyed by the row's purchase id.
  ConfigDic<std::string, GiftConfig> allGiftConfigs;
  ConfigDic<std::string, GiftConfig> _giftConfig;
  sys::Dictionary<std::string, std::shared_ptr<const std::vector<GiftInfo>>> _giftValue;
  ConfigDic<std::string, GiftConfig> gift_progress;
  ConfigDic<std::string, GiftConfig> gift_daily;
  ConfigDic<std::string, GiftConfig> gift_first;
  ConfigDic<std::string, GiftConfig> gift_boatman;
  ConfigDic<std::string, GiftConfig> InterstitialGift;
  ConfigDic<std::string, GiftConfig> gift_skinMerge;
  ConfigDic<std::string, GiftConfig> gift_DiamondTimelimited;
  ConfigDic<std::string, GiftConfig> gift_EmpTimelimited;
  ConfigDic<std::string, GiftConfig> gift_CoinDisposable;
  ConfigDic<std::string, SelectableConfig> gift_limitedtime;
  ConfigDic<int32_t, DailyConfig> gift_dailyCount;
  ConfigList<EndlessGiftConfig> gift_endless;
  ConfigDic<std::string, EndlessGiftConfig> gift_endlessInapp;
  ConfigList<PiggyBankConfig> piggyBankConfig;
  ConfigDic<GiftType, GiftTimeConfig> _giftTimeConfigs;
  ConfigDic<GiftType, GiftLimitationConfig> GiftLimitationConfigs;
};

}  // namespace Marovia
