#pragma once
// The offers' tables: pass-card packs, gifts and their times and limits, the piggy bank and the
// offline level-up packs (AssetsManagerTablesOffers.cpp fills them). Read through
// `AssetsManager::Offers()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/OfferConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct OfferTables {
  OfferTables();
  ~OfferTables();
  OfferTables(const OfferTables&) = delete;
  OfferTables& operator=(const OfferTables&) = delete;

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
  ConfigDic<OfflineRoleType, OfflineLvUpConfig> OfflineLvUpConfigs;
};

}  // namespace Marovia
