// Parse steps of the general tables: shop goods, pass cards, gifts and the piggy bank.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/OfferTables.h"
#include "data/assets/ShopTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Loads what the player can buy or be offered: shop goods, pass cards, gifts, the endless offers
// and the piggy bank, with the times and limits of gifts. Gifts are stored once under their key in
// a dictionary for all types and, for the types the switch knows, again in one of their own, the
// two sharing the same row object. Where the order of offers matters or no key exists, rows go to
// a list instead. Each step clears its targets first and does not depend on the others.
void AssetsManager::ParseGoodsConfig(const std::string& text) {
  constexpr const char* table = "GoodsConfig";
  Shop()._goodsConfig.Clear();
  Shop()._goodsValue.Clear();
  for (auto& row : ReadRows<GoodsConfig>(table, text)) {
    // Goods without a ChinaIosid skip the check and are listed by type only. With the ids "a",
    // empty, "a", the first two rows are listed and the third is dropped from both structures.
    if (!row->ChinaIosid.empty() && !AddUnique(Shop()._goodsValue, row->ChinaIosid, row, table, "_goodsValue")) continue;
    Shop()._goodsConfig[row->GoodsType].push_back(row);
  }
}

void AssetsManager::ParsePassConfig(const std::string& text) {
  constexpr const char* table = "PassConfig";
  Offers()._passCardGiftBagConfig.Clear();
  for (auto& row : ReadRows<PassCardConfig>(table, text)) {
    AddUnique(Offers()._passCardGiftBagConfig, row->Id, row, table, "_passCardGiftBagConfig");
  }
}

void AssetsManager::ParseGiftConfig(const std::string& text) {
  constexpr const char* table = "GiftConfig";
  // These dictionaries have one type, which the braced list requires; _giftValue holds something
  // else and is cleared on its own. A new dictionary per gift type belongs in this list, or its
  // old rows would survive a second parse.
  for (auto* dic : {&Offers().allGiftConfigs, &Offers()._giftConfig, &Offers().gift_progress, &Offers().gift_daily, &Offers().gift_first, &Offers().gift_boatman,
                    &Offers().InterstitialGift, &Offers().gift_skinMerge, &Offers().gift_DiamondTimelimited, &Offers().gift_EmpTimelimited,
                    &Offers().gift_CoinDisposable}) {
    dic->Clear();
  }
  Offers()._giftValue.Clear();
  for (auto& row : ReadRows<GiftConfig>(table, text)) {
    const std::string& key = row->Key();
    // Comes before the switch, so a key has to be unique across the gift types and a refused row
    // reaches none of the dictionaries below.
    if (!AddUnique(Offers().allGiftConfigs, key, row, table, "allGiftConfigs")) continue;
    switch (row->Type) {
      case GiftType::XMAS_Skin:
      case GiftType::Aurora_Skin:
      case GiftType::Hallowmas_Skin:
      case GiftType::Christmas_Skin:
      case GiftType::Frog_Skin:
        if (AddUnique(Offers()._giftConfig, key, row, table, "_giftConfig")) {
          // The pointer shares ownership of the row but points at its Infos, so the list is not
          // copied and stays valid while this entry lives. Add needs no check, as the key was just
          // accepted by _giftConfig, which was cleared together with this one.
          Offers()._giftValue.Add(key, std::shared_ptr<const std::vector<GiftInfo>>(row, &row->Infos));
        }
        break;
      case GiftType::Gift_Sailing: AddUnique(Offers().gift_progress, key, row, table, "gift_progress"); break;
      case GiftType::Gift_Daily: AddUnique(Offers().gift_daily, key, row, table, "gift_daily"); break;
      case GiftType::Gift_Recharge: AddUnique(Offers().gift_first, key, row, table, "gift_first"); break;
      case GiftType::gift_boatman_b: AddUnique(Offers().gift_boatman, key, row, table, "gift_boatman"); break;
      case GiftType::NoAD_Interstitial: AddUnique(Offers().InterstitialGift, key, row, table, "InterstitialGift"); break;
      case GiftType::ShinMergeGift: AddUnique(Offers().gift_skinMerge, key, row, table, "gift_skinMerge"); break;
      case GiftType::gift_DiamondTimelimited:
        AddUnique(Offers().gift_DiamondTimelimited, key, row, table, "gift_DiamondTimelimited");
        break;
      case GiftType::gift_EmpTimelimited:
        AddUnique(Offers().gift_EmpTimelimited, key, row, table, "gift_EmpTimelimited");
        break;
      case GiftType::gift_CoinDisposable:
        AddUnique(Offers().gift_CoinDisposable, key, row, table, "gift_CoinDisposable");
        break;
      default: break;  // only in Offers().allGiftConfigs
    }
  }
}

void AssetsManager::ParseSelectableConfig(const std::string& text) {
  constexpr const char* table = "SelectableConfig";
  Offers().gift_limitedtime.Clear();
  for (auto& row : ReadRows<SelectableConfig>(table, text)) {
    // Rows of another type are dropped without a message.
    if (row->Type != GiftType::Gift_Limitedtime) continue;
    AddUnique(Offers().gift_limitedtime, row->PurchaseId(), row, table, "gift_limitedtime");
  }
}

void AssetsManager::ParseDailyConfig(const std::string& text) {
  constexpr const char* table = "DailyConfig";
  Offers().gift_dailyCount.Clear();
  for (auto& row : ReadRows<DailyConfig>(table, text)) {
    AddUnique(Offers().gift_dailyCount, row->ID, row, table, "gift_dailyCount");
  }
}

void AssetsManager::ParseEndlessConfig(const std::string& text) {
  constexpr const char* table = "EndlessConfig";
  Offers().gift_endless.clear();
  Offers().gift_endlessInapp.Clear();
  for (auto& row : ReadRows<EndlessGiftConfig>(table, text)) {
    // Only offers paid in the app need a unique purchase id. One that is refused is missing from
    // the endless list as well; offers with another cost type go straight to the list, in table
    // order.
    if (row->CostType == mc::CostType::InApp &&
        !AddUnique(Offers().gift_endlessInapp, row->PurchaseId(), row, table, "gift_endlessInapp")) {
      continue;
    }
    Offers().gift_endless.push_back(row);
  }
}

void AssetsManager::ParsePiggyBankConfig(const std::string& text) {
  constexpr const char* table = "PiggyBankConfig";
  Offers().piggyBankConfig.clear();
  for (auto& row : ReadRows<PiggyBankConfig>(table, text)) {
    // Called before the row is shared, so readers of the list do not meet a row without this step.
    row->FillPayID();
    Offers().piggyBankConfig.push_back(row);
  }
}

void AssetsManager::ParseGiftTimeConfig(const std::string& text) {
  constexpr const char* table = "GiftTimeConfig";
  Offers()._giftTimeConfigs.Clear();
  for (auto& row : ReadRows<GiftTimeConfig>(table, text)) {
    AddUnique(Offers()._giftTimeConfigs, row->Type, row, table, "_giftTimeConfigs");
  }
}

void AssetsManager::ParseGiftLimitationConfig(const std::string& text) {
  constexpr const char* table = "GiftLimitationConfig";
  Offers().GiftLimitationConfigs.Clear();
  for (auto& row : ReadRows<GiftLimitationConfig>(table, text)) {
    AddUnique(Offers().GiftLimitationConfigs, row->Type, row, table, "GiftLimitationConfigs");
  }
}

}  // namespace Marovia
