#pragma once
// The growth fund, reached through I(): three tiers (free, VIP, super VIP) of reward rows by ship
// level. A row is claimable once the ship reached its level and, for a paid tier, the tier is
// bought (the player's property flags `isVip`, `isSVip`); it is claimed once and never expires.
// The HUD's view set-up binds it to the game scope (InitManager); the HUD and the voyage loop ask
// GetEnterState and GetRedPointState for the fund button; the settlement opens the fund once by
// itself; the purchase flow reports a bought tier (OnUserBuyPassCardSucceed).
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/managers/Manager.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaSaveModel;
struct PropertySaveData;

SYS_ENUM(PassCardBtnState, int32_t,
  Normal = 1,
  Locked = 2,       // the paid tier is not bought
  LevelTooLow = 3,  // not claimable now: level not reached, no such row, or claimed already
  Claimed = 4       // claimed by this call
)

// One tier as the purchase flow and the panels see it.
struct RegisterPassCardInfoData {
  Marovia::PassCardType PassCardType = Marovia::PassCardType::Normal;
  int32_t CostType = 0;
  std::string InappId;  // the store product; empty when the table gives none
  std::string ChinaIosName;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  int32_t Off = 0;
  int32_t Value = 0;
};

class PassCardManager : public Manager {
 public:
  static constexpr int32_t EnterSailCount = 2;
  static constexpr int32_t EnterLevel = 2;
  static constexpr int32_t InAppCostType = 2;

  static PassCardManager& I() { return ManagerInstance<PassCardManager>::I(); }
  PassCardManager();
  ~PassCardManager() override;
  void Init() override {}
  void OnUpdate(float) override {}

  // Binds to the game scope, reshapes the saved rows to the table (claims kept by level),
  // registers the tiers and listens to level-ups; saves the record.
  virtual void InitManager(Vosk::ILifeScope* scope);
  const ConfigDic<PassCardType, PassCardConfig>& PassCardGiftBagConfig() const;
  // The tier's first table row / saved row of that level; null when none.
  const PassCardGiftItemInfo* GetItemConf(PassCardType type, int32_t lv) const;
  PassCardGetStateSaveData* GetItemGetStateSaveData(PassCardType type, int32_t lv) const;
  bool IsBuyPassCard(PassCardType type) const;
  // Claims one row; with `isClaim` the amount is also kept for ClaimReward's pop-up.
  int32_t OnUserGetGift(PassCardType type, int32_t lv, bool isClaim);
  // Shows the amounts the claim-all calls collected (already granted) in one reward pop-up.
  void ClaimReward();
  void OnUserBuyPassCard(PassCardType type);
  void OnUserBuyPassCardSucceed(PassCardType type);
  // 1 once two voyages are complete and the ship reached level 2 (and then the fund's offer is
  // marked running); else 0.
  virtual int32_t GetEnterState();
  bool GetRedPointState();
  // Opens the fund panel once per saved game, when the fund's offer runs.
  virtual void ShowPassCardPanel();
  void SavePassAnimaLv();
  // The ship level the fund panel showed last (2 before any visit).
  int32_t GetPassAnimaLv() const;

  // The tiers by the table's order, as registered at InitManager.
  sys::Dictionary<PassCardType, RegisterPassCardInfoData> registPassCardInfoDic;
  // The amounts the claim-all calls collected, by goods kind, until ClaimReward shows them.
  sys::Dictionary<MaroviaCommon::GoodsType, int32_t> rewardDic;

 protected:
  void Disposeable(bool disposing) override;

 private:
  void RebuildRows();
  void RefreshSaveDataByType(PassCardType type);
  void RefreshAll();
  void PropertyChanged(int32_t level);
  void Save();
  int32_t ShipLevel() const;
  PassCardSaveData* Record() const;
  PropertySaveData* Property() const;
  template <class T>
  T* Find() const;

  Vosk::ScopeBinding scope_{"PassCardManager"};
  sys::Dictionary<PassCardType, std::vector<std::shared_ptr<PassCardGetStateSaveData>>> nowCardGets;
};

}  // namespace Marovia
