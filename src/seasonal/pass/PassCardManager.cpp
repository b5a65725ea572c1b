/*
 * Keeps the fund's saved rows in step with the table, the ship level and the bought tiers, grants
 * rewards and records purchases. InitManager binds the scope, rebuilds the rows, listens to
 * level-ups and registers the tiers. From then on a level-up or a purchase recomputes isCanGet,
 * and OnUserGetGift turns a row that has isCanGet but not isGeted into a claimed one. Rewards of a
 * claim-all run gather in rewardDic until ClaimReward shows them. The panels and the HUD are told
 * through messages after the rows have changed.
 */
#include "seasonal/pass/PassCardManager.h"

#include <stdexcept>

#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/state/MaroviaManager.h"
#include "seasonal/pass/PassCardBuyPanelMsg.h"
#include "seasonal/pass/PassCardBuyPanelUIExecutor.h"
#include "seasonal/pass/PassCardPanelMsg.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "store/offers/GiftManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

PassCardManager::PassCardManager() = default;
PassCardManager::~PassCardManager() = default;

template <class T>
T* PassCardManager::Find() const {
  Vosk::ILifeScope* scope = scope_.Get();
  return scope ? scope->Get<T>(true) : nullptr;
}

// The save model of the bound scope; before InitManager (the voyage loop may ask first) the
// game scope's own; null before either exists.
static MaroviaSaveModel* PassCardSaveModelOf(Vosk::ILifeScope* scope) {
  if (scope)
    if (auto* model = scope->Get<MaroviaSaveModel>(true)) return model;
  Vosk::ILifeScope* game = MaroviaManager::I().Scope();
  return game ? game->Get<MaroviaSaveModel>(false) : nullptr;
}

PassCardSaveData* PassCardManager::Record() const {
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  return save ? save->PassCardSaveData.get() : nullptr;
}

PropertySaveData* PassCardManager::Property() const {
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  return save ? save->PropertySaveData.get() : nullptr;
}

// 0 stands for missing property data, so a row of level 1 or higher then counts as not reached.
int32_t PassCardManager::ShipLevel() const {
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  return save && save->PropertySaveData ? save->GetLv() : 0;
}

void PassCardManager::Save() {
  if (MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get())) save->SavePassCardSaveData();
}

const ConfigDic<PassCardType, PassCardConfig>& PassCardManager::PassCardGiftBagConfig() const {
  static const ConfigDic<PassCardType, PassCardConfig> kNoTiers;
  AssetsManager* assets = Find<AssetsManager>();
  return assets ? assets->Offers()._passCardGiftBagConfig : kNoTiers;
}

// ---- set-up ----

void PassCardManager::InitManager(Vosk::ILifeScope* scope) {
  // The old scope's model is released before the binding moves on; otherwise it would go on
  // calling this manager at its level-ups. Owner and name together are the key under which the
  // listener was added.
  if (MaroviaSaveModel* old = scope_.Get() ? scope_->Get<MaroviaSaveModel>(true) : nullptr)
    old->RemoveLevelUp({this, "PassCardManager"});
  scope_.Bind(scope, nullptr);
  rewardDic.Clear();
  MaroviaSaveModel* save = PassCardSaveModelOf(scope);
  PassCardSaveData* record = Record();
  if (!save || !record) {
    engine::Debug::LogError("PassCardManager: no saved records; the growth fund stays closed");
    return;
  }
  // 0 marks a level that was never set; it starts at the ship's current level, so only levels
  // gained from now on are left to count up.
  if (record->passAnimaLv == 0) {
    record->passAnimaLv = ShipLevel();
    Save();
  }
  RebuildRows();
  engine::Ref<PassCardManager> self(this);
  save->ListenLevelUp({this, "PassCardManager"}, [self](int32_t level) {
    if (PassCardManager* fund = self.Get()) fund->PropertyChanged(level);
  });
  registPassCardInfoDic.Clear();
  for (const auto& [type, row] : PassCardGiftBagConfig()) {
    // The first row of a tier wins; a null row registers nothing, and OnUserBuyPassCard then
    // offers no purchase for that tier.
    if (!row || registPassCardInfoDic.ContainsKey(type)) continue;
    RegisterPassCardInfoData info;
    info.PassCardType = type;
    info.CostType = row->CostType;
    info.InappId = row->PurchaseId();
    info.ChinaIosName = row->ChinaIosName;
    info.Price = row->Price;
    info.ChinaIosPrice = row->ChinaIosPrice;
    info.Off = row->Off;
    info.Value = row->Value;
    registPassCardInfoDic.Add(type, info);
  }
  if (record->GetPassCardGiftData().Count() > 0) {
    // RebuildRows judged the rows by level alone. This pass adds the purchase for the paid tiers:
    // with ship level 5 and no VIP, a VIP row of level 3 goes from claimable back to locked.
    RefreshAll();
  } else {
    for (const auto& [type, row] : PassCardGiftBagConfig()) {
      if (!row) continue;
      for (const PassCardGiftItemInfo& item : row->Infos)
        record->Add(type, static_cast<mc::CostType>(type), item.GiftBagId, ShipLevel() >= item.Level, false, item.Level);
    }
  }
  Save();
}

// A claim follows the level, not the gift id: if the table puts another gift at level 5, a claimed
// level 5 stays claimed, while a level that has left the table loses its row and its claim.
void PassCardManager::RebuildRows() {
  PassCardSaveData* record = Record();
  if (!record) return;
  // The claimed rows are gathered before the saved ones are cleared below; the shared pointers
  // keep them alive until they are matched.
  nowCardGets.Clear();
  for (const auto& [type, rows] : record->GetPassCardGiftData())
    for (const auto& row : rows)
      if (row && row->isCanGet && row->isGeted) nowCardGets[type].push_back(row);
  record->GetPassCardGiftData().Clear();
  const int32_t lv = ShipLevel();
  for (const auto& [type, config] : PassCardGiftBagConfig()) {
    if (!config) continue;
    const auto* kept = nowCardGets.Find(type);
    for (const PassCardGiftItemInfo& item : config->Infos) {
      bool claimed = false;
      if (kept)
        for (const auto& row : *kept)
          if (row->Lv == item.Level) {
            claimed = row->isGeted;
            break;
          }
      record->Add(type, static_cast<mc::CostType>(type), item.GiftBagId, lv >= item.Level, claimed, item.Level);
    }
  }
  nowCardGets.Clear();
  Save();
}

// Works out isCanGet anew and leaves isGeted alone. A saved row whose level is not in the table
// keeps its flag. The change is made in memory only; InitManager and OnUserBuyPassCardSucceed save
// it afterwards.
void PassCardManager::RefreshSaveDataByType(PassCardType type) {
  PassCardSaveData* record = Record();
  PropertySaveData* property = Property();
  if (!record || !property) return;
  auto* rows = record->GetPassCardGiftData().Find(type);
  if (!rows) return;
  const int32_t lv = ShipLevel();
  for (const auto& row : *rows) {
    if (!row) continue;
    const PassCardGiftItemInfo* item = GetItemConf(type, row->Lv);
    if (!item) continue;
    switch (type) {
      case PassCardType::Normal: row->isCanGet = lv >= item->Level; break;
      // With isVip set, a level 5 row opens at ship level 5 and stays shut at 4; without it no
      // level is enough.
      case PassCardType::VipCard: row->isCanGet = property->isVip && lv >= item->Level; break;
      case PassCardType::SVipCard: row->isCanGet = property->isSVip && lv >= item->Level; break;
      default: break;
    }
  }
}

void PassCardManager::RefreshAll() {
  PassCardSaveData* record = Record();
  if (!record) return;
  std::vector<PassCardType> types;
  for (const auto& [type, rows] : record->GetPassCardGiftData()) types.push_back(type);
  for (PassCardType type : types) RefreshSaveDataByType(type);
}

// The level handed in is not used: ShipLevel reads it from the save model, which must hold the new
// level before it calls its listeners.
void PassCardManager::PropertyChanged(int32_t) {
  RefreshAll();
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshPassGiftBtn);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshPassGiftBtnTip);
}

// Only a live bound scope's save model holds the subscription: with the scope gone it went too.
static MaroviaSaveModel* PassCardBoundSaveModel(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<MaroviaSaveModel>(true) : nullptr;
}

// The listener is removed while the scope is still bound, since the save model is found through
// it.
void PassCardManager::Disposeable(bool) {
  if (MaroviaSaveModel* save = PassCardBoundSaveModel(scope_.Get())) save->RemoveLevelUp({this, "PassCardManager"});
  scope_.Unbind();
}

// ---- rows ----

const PassCardGiftItemInfo* PassCardManager::GetItemConf(PassCardType type, int32_t lv) const {
  const ConfigRow<PassCardConfig>* config = PassCardGiftBagConfig().Find(type);
  if (!config || !*config) return nullptr;
  for (const PassCardGiftItemInfo& item : (*config)->Infos)
    if (item.Level == lv) return &item;
  return nullptr;
}

// The record owns the row and RebuildRows replaces all rows, so the pointer must not be kept
// across InitManager.
PassCardGetStateSaveData* PassCardManager::GetItemGetStateSaveData(PassCardType type, int32_t lv) const {
  PassCardSaveData* record = Record();
  const auto* rows = record ? record->GetPassCardGiftData().Find(type) : nullptr;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row && row->Lv == lv) return row.get();
  return nullptr;
}

bool PassCardManager::IsBuyPassCard(PassCardType type) const {
  PropertySaveData* property = Property();
  if (!property) return false;
  if (type == PassCardType::SVipCard) return property->isSVip;
  if (type == PassCardType::VipCard) return property->isVip;
  return false;
}

int32_t PassCardManager::OnUserGetGift(PassCardType type, int32_t lv, bool isClaim) {
  PassCardGetStateSaveData* row = GetItemGetStateSaveData(type, lv);
  // Checked before the row itself, so an unbought tier answers Locked even for a level the ship
  // has not reached.
  if ((type == PassCardType::SVipCard || type == PassCardType::VipCard) && !IsBuyPassCard(type))
    return static_cast<int32_t>(PassCardBtnState::Locked);
  if (!row || !row->isCanGet || row->isGeted) return static_cast<int32_t>(PassCardBtnState::LevelTooLow);
  const PassCardGiftItemInfo* item = GetItemConf(type, lv);
  const int32_t tier = static_cast<int32_t>(type);
  if (tier < 1 || tier > 3) throw std::out_of_range("passCardType");
  // Tiers 1, 2 and 3 give the reasons 54, 55 and 56, hence the range check before it.
  const auto reason = static_cast<mc::AddPropertyType>(tier + 53);
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  if (item && save) {
    const auto goods = static_cast<mc::GoodsType>(item->GoodsType);
    // Amounts of one kind add up: coin rows of 100 and 250 become a single entry of 350.
    if (isClaim) rewardDic[goods] += item->GoodsValue;
    switch (goods) {
      case mc::GoodsType::coin: save->AddCoin(item->GoodsValue, reason, true, ""); break;
      case mc::GoodsType::diamond: save->AddDiamond(item->GoodsValue, reason, true, ""); break;
      case mc::GoodsType::Oil: save->AddOil(item->GoodsValue, reason, true, "", false); break;
      case mc::GoodsType::EmployeeCertificate: save->AddEmployeeCertificate(item->GoodsValue, reason, ""); break;
      case mc::GoodsType::DIYShin: BuildingManager::I().PresentedDiyItem(item->GoodsValue, item->FacilitiesId, item->OrderId); break;
      default: break;  // nothing to grant; the row is still claimed
    }
  }
  row->isGeted = true;
  Save();
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshPassGiftBtnTip);
  return static_cast<int32_t>(PassCardBtnState::Claimed);
}

// The list is copied and the dictionary emptied before the pop-up is looked up, so the next
// claim-all starts from nothing. With nothing collected no pop-up opens.
void PassCardManager::ClaimReward() {
  auto info = std::make_shared<GetRewardInfo>();
  for (const auto& [type, amount] : rewardDic) info->RewardInfos.push_back(std::make_shared<RewardInfo>(type, amount));
  rewardDic.Clear();
  if (info->RewardInfos.empty()) return;
  if (auto* popup = Find<GetRewardUIExecutor>()) popup->Show(sys::MakeArgs(info));
}

// ---- purchases ----

void PassCardManager::OnUserBuyPassCard(PassCardType type) {
  if (type == PassCardType::Normal) return;
  if (type != PassCardType::VipCard && type != PassCardType::SVipCard) throw std::out_of_range("passCardType");
  if (IsBuyPassCard(type)) return;
  const RegisterPassCardInfoData* info = registPassCardInfoDic.Find(type);
  if (!info) return;
  // The pop-up gets its own copy, so InitManager may clear the dictionary while it is open.
  if (auto* buy = Find<PassCardBuyPanelUIExecutor>()) buy->Show(sys::MakeArgs(std::make_shared<RegisterPassCardInfoData>(*info)));
}

void PassCardManager::OnUserBuyPassCardSucceed(PassCardType type) {
  if (type == PassCardType::Normal) return;
  PropertySaveData* property = Property();
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  if (!property || !save) return;
  // The flag has to be set before RefreshSaveDataByType, which reads it to open the rows. The two
  // paid tiers are separate: buying super VIP does not set isVip.
  if (type == PassCardType::SVipCard) property->isSVip = true;
  else if (type == PassCardType::VipCard) property->isVip = true;
  save->SaveProperty();
  Vosk::Send(Find<PassCardBuyPanelUIExecutor>(), PassCardBuyPanelMsg::HidePanel);
  RefreshSaveDataByType(type);
  Save();
  // Sent after the rows were refreshed, because the panel redraws its buttons from them.
  Vosk::Send(Find<PassCardPanelUIExecutor>(), PassCardPanelMsg::OnUserBuyVipSucceed, type);
  Vosk::Send(Find<PassCardPanelUIExecutor>(), PassCardPanelMsg::ShowClaimBtn);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshPassGiftBtnTip);
}

// ---- entry ----

int32_t PassCardManager::GetEnterState() {
  MaroviaSaveModel* save = PassCardSaveModelOf(scope_.Get());
  if (!save || !save->SailingSaveData || !save->PropertySaveData) return 0;
  if (save->SailingSaveData->CompleteSailCount < EnterSailCount || save->GetLv() < EnterLevel) return 0;
  GiftManager::I().AddGift(GiftType::gift_Pass);
  return 1;
}

bool PassCardManager::GetRedPointState() {
  if (GetEnterState() == 0) return false;
  PassCardSaveData* record = Record();
  if (!record) return false;
  for (const auto& [type, rows] : record->GetPassCardGiftData())
    for (const auto& row : rows)
      if (row && row->isCanGet && !row->isGeted) return true;
  return false;
}

// isShowPanel is the one-time flag; it is lowered and saved here, so a later call opens nothing.
void PassCardManager::ShowPassCardPanel() {
  PassCardSaveData* record = Record();
  if (!record || !GiftManager::I().IsUnlockGift(GiftType::gift_Pass) || !record->isShowPanel) return;
  record->isShowPanel = false;
  if (auto* panel = Find<PassCardPanelUIExecutor>()) panel->Show({});
  Save();
}

int32_t PassCardManager::GetPassAnimaLv() const {
  const PassCardSaveData* record = Record();
  return record ? record->passAnimaLv : 2;
}

void PassCardManager::SavePassAnimaLv() {
  PassCardSaveData* record = Record();
  if (!record) return;
  record->passAnimaLv = ShipLevel();
  Save();
}

}  // namespace Marovia
