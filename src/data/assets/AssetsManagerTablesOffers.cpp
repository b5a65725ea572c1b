// Parse steps of the general tables: shop goods, pass cards, gifts and the piggy bank.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseGoodsConfig(const std::string& text) {
  constexpr const char* table = "GoodsConfig";
  _goodsConfig.Clear();
  _goodsValue.Clear();
  for (auto& row : ReadRows<GoodsConfig>(table, text)) {
    if (!row->ChinaIosid.empty() && !AddUnique(_goodsValue, row->ChinaIosid, row, table, "_goodsValue")) continue;
    _goodsConfig[row->GoodsType].push_back(row);
  }
}

void AssetsManager::ParsePassConfig(const std::string& text) {
  constexpr const char* table = "PassConfig";
  _passCardGiftBagConfig.Clear();
  for (auto& row : ReadRows<PassCardConfig>(table, text)) {
    AddUnique(_passCardGiftBagConfig, row->Id, row, table, "_passCardGiftBagConfig");
  }
}

void AssetsManager::ParseGiftConfig(const std::string& text) {
  constexpr const char* table = "GiftConfig";
  for (auto* dic : {&allGiftConfigs, &_giftConfig, &gift_progress, &gift_daily, &gift_first, &gift_boatman,
                    &InterstitialGift, &gift_skinMerge, &gift_DiamondTimelimited, &gift_EmpTimelimited,
                    &gift_CoinDisposable}) {
    dic->Clear();
  }
  _giftValue.Clear();
  for (auto& row : ReadRows<GiftConfig>(table, text)) {
    const std::string& key = row->Key();
    if (!AddUnique(allGiftConfigs, key, row, table, "allGiftConfigs")) continue;
    switch (row->Type) {
      case GiftType::XMAS_Skin:
      case GiftType::Aurora_Skin:
      case GiftType::Hallowmas_Skin:
      case GiftType::Christmas_Skin:
      case GiftType::Frog_Skin:
        if (AddUnique(_giftConfig, key, row, table, "_giftConfig")) {
          _giftValue.Add(key, std::shared_ptr<const std::vector<GiftInfo>>(row, &row->Infos));
        }
        break;
      case GiftType::Gift_Sailing: AddUnique(gift_progress, key, row, table, "gift_progress"); break;
      case GiftType::Gift_Daily: AddUnique(gift_daily, key, row, table, "gift_daily"); break;
      case GiftType::Gift_Recharge: AddUnique(gift_first, key, row, table, "gift_first"); break;
      case GiftType::gift_boatman_b: AddUnique(gift_boatman, key, row, table, "gift_boatman"); break;
      case GiftType::NoAD_Interstitial: AddUnique(InterstitialGift, key, row, table, "InterstitialGift"); break;
      case GiftType::ShinMergeGift: AddUnique(gift_skinMerge, key, row, table, "gift_skinMerge"); break;
      case GiftType::gift_DiamondTimelimited:
        AddUnique(gift_DiamondTimelimited, key, row, table, "gift_DiamondTimelimited");
        break;
      case GiftType::gift_EmpTimelimited:
        AddUnique(gift_EmpTimelimited, key, row, table, "gift_EmpTimelimited");
        break;
      case GiftType::gift_CoinDisposable:
        AddUnique(gift_CoinDisposable, key, row, table, "gift_CoinDisposable");
        break;
      default: break;  // only in allGiftConfigs
    }
  }
}

void AssetsManager::ParseSelectableConfig(const std::string& text) {
  constexpr const char* table = "SelectableConfig";
  gift_limitedtime.Clear();
  for (auto& row : ReadRows<SelectableConfig>(table, text)) {
    if (row->Type != GiftType::Gift_Limitedtime) continue;
    AddUnique(gift_limitedtime, row->PurchaseId(), row, table, "gift_limitedtime");
  }
}

void AssetsManager::ParseDailyConfig(const std::string& text) {
  constexpr const char* table = "DailyConfig";
  gift_dailyCount.Clear();
  for (auto& row : ReadRows<DailyConfig>(table, text)) {
    AddUnique(gift_dailyCount, row->ID, row, table, "gift_dailyCount");
  }
}

void AssetsManager::ParseEndlessConfig(const std::string& text) {
  constexpr const char* table = "EndlessConfig";
  gift_endless.clear();
  gift_endlessInapp.Clear();
  for (auto& row : ReadRows<EndlessGiftConfig>(table, text)) {
    if (row->CostType == mc::CostType::InApp &&
        !AddUnique(gift_endlessInapp, row->PurchaseId(), row, table, "gift_endlessInapp")) {
      continue;
    }
    gift_endless.push_back(row);
  }
}

void AssetsManager::ParsePiggyBankConfig(const std::string& text) {
  constexpr const char* table = "PiggyBankConfig";
  piggyBankConfig.clear();
  for (auto& row : ReadRows<PiggyBankConfig>(table, text)) {
    row->FillPayID();
    piggyBankConfig.push_back(row);
  }
}

void AssetsManager::ParseGiftTimeConfig(const std::string& text) {
  constexpr const char* table = "GiftTimeConfig";
  _giftTimeConfigs.Clear();
  for (auto& row : ReadRows<GiftTimeConfig>(table, text)) {
    AddUnique(_giftTimeConfigs, row->Type, row, table, "_giftTimeConfigs");
  }
}

void AssetsManager::ParseGiftLimitationConfig(const std::string& text) {
  constexpr const char* table = "GiftLimitationConfig";
  GiftLimitationConfigs.Clear();
  for (auto& row : ReadRows<GiftLimitationConfig>(table, text)) {
    AddUnique(GiftLimitationConfigs, row->Type, row, table, "GiftLimitationConfigs");
  }
}

}  // namespace Marovia
