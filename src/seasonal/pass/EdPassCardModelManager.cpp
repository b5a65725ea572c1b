#include "seasonal/pass/EdPassCardModelManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/PanelPopData.h"
#include "game/popup/AutoPopLayerManger.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionUIExecutor.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/EdPassCardPanelUIExecutor.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

EdPassCardModelManager::~EdPassCardModelManager() = default;

void EdPassCardModelManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  sys_ = scope->Get<EdPassCardSysManager>(true);
  save_ = scope->Get<MaroviaSaveModel>(true);
  storage_ = scope->Get<Vosk::StorageSystem>(true);
}

std::any EdPassCardModelManager::InvokeReturn(int32_t, std::any, const sys::Args&) {
  throw sys::NotImplementedException();
}

// ---- start, seasons and the countdown ----

void EdPassCardModelManager::InitData() {
  if (storage_ && storage_->HasKey(EdPassCardSaveDataPath, storage_->Storage().SaveMode, storage_->Storage().Encrypt))
    data_ = storage_->ReadData<std::shared_ptr<EDPassCardSaveData>>(EdPassCardSaveDataPath);
  if (!data_) data_ = std::make_shared<EDPassCardSaveData>();
  RefreshSeason(true);
  RefreshCutDown(true);
  _isInitOver = true;
  SaveData();
}

void EdPassCardModelManager::RefreshSeason(bool startUp) {
  // The switch is the seasonal settings file's (the loader's own constant answers false).
  if (!SeasonalSettings::Current().edPassCardSwitch || !sys_ || !data_) {
    activityType_ = EDPassCardActivityType::NotOpenSwitch;
    return;
  }
  const int32_t season = sys_->GetCurPeriodByCurTime();
  if (season == -1) {
    activityType_ = EDPassCardActivityType::NoSeasonIdNotOpen;
    return;
  }
  activityType_ = EDPassCardActivityType::Open;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  if (season == data_->PeriodId) {
    if (startUp) _cutDownDateTime = sys_->GetCurPeriodEndDateTime(season) - now;
    return;
  }
  data_->PeriodId = season;
  data_->CurLv = sys_->FirstLevel();
  data_->CurrentExp = 0;
  data_->IsVipUser = false;
  data_->RewardsData.Clear();
  _cutDownDateTime = sys_->GetCurPeriodEndDateTime(season) - now;
  for (EDPassCardType card : {EDPassCardType::Free, EDPassCardType::Vip}) {
    auto& rows = data_->RewardsData[card];
    if (const EDPassCardConfigCacheData* config = sys_->GetEdPassCardConfig(season, card))
      for (const auto& [lv, row] : config->RewardConfigInfos) rows.Set(lv, false);
  }
  SendToPanels(EdPassCardMsg::CutTimeRefresh, true, false);
  SendToPanels(EdPassCardMsg::NewPeriodOpen, true, false);
  SendToPanels(EdPassCardMsg::CutTimeRefresh, false, true);
}

void EdPassCardModelManager::RefreshCutDown(bool startUp) {
  if (_cutDownDateTime.Ticks() <= 0) {
    RefreshSeason(startUp);
    return;
  }
  if (!sys_ || !data_) return;
  _cutDownDateTime = sys_->GetCurPeriodEndDateTime(data_->PeriodId) - TimeSystem::GetLocalTime();
  SendToPanels(EdPassCardMsg::CutTimeRefresh, true, true);
}

void EdPassCardModelManager::Update(float deltaTime) {
  if (!_isInitOver) return;
  timer_ += deltaTime;
  if (timer_ <= RefreshSeconds) return;
  timer_ = 0.0f;
  RefreshCutDown(false);
}

std::string EdPassCardModelManager::FormattedTime() {
  if (_cutDownDateTime.Ticks() > 0)
    return sys::Format("{0:D2}D:{1:D2}H:{2:D2}M", _cutDownDateTime.Days(), _cutDownDateTime.Hours(),
                       _cutDownDateTime.Minutes());
  RefreshSeason(false);
  return "0H:0M:0S";
}

void EdPassCardModelManager::SendToPanels(EdPassCardMsg msg, bool passPanel, bool missionPanel) {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  if (passPanel) Vosk::Send(scope->Get<EdPassCardPanelUIExecutor>(true), msg);
  if (missionPanel) Vosk::Send(scope->Get<MissionUIExecutor>(true), msg);
}

// ---- experience ----

int32_t EdPassCardModelManager::GetCurShowExpVal() {
  if (!data_ || !sys_) return 0;
  return data_->CurrentExp - sys_->GetCurLvNeedMinExp(data_->CurLv);
}

bool EdPassCardModelManager::IsMaxLevel() { return data_ && IsMaxLevel(data_->CurLv); }
bool EdPassCardModelManager::IsMaxLevel(int32_t lv) { return sys_ && lv >= sys_->MaxLevel(); }

void EdPassCardModelManager::AddPassExp(int32_t edExp) {
  if (!data_ || !sys_) return;
  // A closed pass (switch off, no season) keeps no progress: the record belongs to a season that
  // is not running, and its reset would drop what was added.
  if (activityType_ != EDPassCardActivityType::Open) {
    engine::Debug::Log("EdPassCardModelManager: the pass is closed; " + std::to_string(edExp) + " pass experience is not added");
    return;
  }
  const int32_t expBefore = data_->CurrentExp;
  const int32_t lvBefore = data_->CurLv;
  data_->CurrentExp += edExp;
  int32_t gained = 0;
  // The top level has no next level whose experience could stop the climb: stop there.
  while (!IsMaxLevel(data_->CurLv)) {
    const int32_t need = sys_->GetExpByLv(data_->CurLv + 1);
    if (data_->CurrentExp - sys_->GetCurLvNeedMinExp(data_->CurLv) < need) break;
    data_->CurLv += 1;
    gained += 1;
  }
  SaveData();
  engine::Debug::Log("升级前的经验：" + std::to_string(expBefore) + " " + std::to_string(lvBefore));
  engine::Debug::Log(sys::Format("升级+经验：{0}", edExp));
  engine::Debug::Log("升级后的经验：" + std::to_string(data_->CurrentExp));
  engine::Debug::Log(sys::Format("升级次数：{0}", gained));
  engine::Debug::Log("升级后的等级：" + std::to_string(data_->CurLv));
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<MissionUIExecutor>(true), EdPassCardMsg::EdPassExpChange, gained);
}

// ---- rows ----

const RewardConfigInfos* EdPassCardModelManager::Row(EDPassCardType card, int32_t lv) {
  if (!data_ || !sys_) return nullptr;
  const EDPassCardConfigCacheData* config = sys_->GetEdPassCardConfig(data_->PeriodId, card);
  return config ? config->RewardConfigInfos.Find(lv) : nullptr;
}

bool* EdPassCardModelManager::ClaimedFlag(EDPassCardType card, int32_t lv) {
  if (!data_) return nullptr;
  auto* rows = data_->RewardsData.Find(card);
  return rows ? rows->Find(lv) : nullptr;
}

std::vector<int32_t> EdPassCardModelManager::PassLevels() {
  std::vector<int32_t> levels;
  if (!data_ || !sys_) return levels;
  if (const auto* free = sys_->GetEdPassCardConfig(data_->PeriodId, EDPassCardType::Free))
    for (const auto& [lv, row] : free->RewardConfigInfos) levels.push_back(lv);
  if (const auto* vip = sys_->GetEdPassCardConfig(data_->PeriodId, EDPassCardType::Vip))
    for (const auto& [lv, row] : vip->RewardConfigInfos)
      if (std::find(levels.begin(), levels.end(), lv) == levels.end()) levels.push_back(lv);
  return levels;
}

void EdPassCardModelManager::Grant(const RewardConfigInfo& reward, Granted& out) {
  using G = mc::GoodsType;
  const auto reason = mc::AddPropertyType::edpasscardreward;
  switch (reward.Type) {
    case G::coin:
      if (save_) save_->AddCoin(reward.Value, reason, false, "");
      out.entries.push_back(std::make_shared<RewardInfo>(G::coin, reward.Value));
      return;
    case G::diamond:
      if (save_) save_->AddDiamond(reward.Value, reason, false, "");
      out.entries.push_back(std::make_shared<RewardInfo>(G::diamond, reward.Value));
      return;
    case G::Oil:
      if (save_) save_->AddOil(reward.Value, reason, true, "", false);
      out.entries.push_back(std::make_shared<RewardInfo>(G::Oil, reward.Value));
      return;
    case G::Exp:
      if (save_) out.lvUp = save_->AddExpCanLvUp(reward.Value);
      out.exp = reward.Value;
      out.entries.push_back(std::make_shared<RewardInfo>(G::Exp, reward.Value));
      return;
    case G::EmployeeCertificate:
      if (save_) save_->AddEmployeeCertificate(reward.Value, reason, "");
      out.entries.push_back(std::make_shared<RewardInfo>(G::EmployeeCertificate, reward.Value));
      return;
    case G::Visitor:
      return;  // joins with the pop-up list
    case G::RoleShred: {
      auto* roles = ThisScope() ? ThisScope()->Get<RoleCollectionManager>(true) : nullptr;
      if (!roles) return;
      auto info = roles->AddRoleShred(reward.Id, reward.Value, mc::AddPropertyType::Task, true, mc::RoleType::None);
      if (!info) return;
      for (const auto& line : info->Rewards) out.entries.push_back(line);
      out.replenish = info->ShowReplenishRole;
      return;
    }
    default:
      if (IsLevelPassRewardKind(reward.Type)) return;  // kinds that grant nothing
      throw std::out_of_range("GoodsType " + std::to_string(static_cast<int32_t>(reward.Type)) +
                              " is not a level pass reward");
  }
}

bool EdPassCardModelManager::Present(Granted& granted, mc::RoleType visitor, std::function<void()> onComplete) {
  Vosk::ILifeScope* scope = ThisScope();
  std::vector<Vosk::PanelPopData> pops;
  bool shows = false;
  if (!granted.entries.empty() && scope) {
    if (auto popup = scope->GetShared<GetRewardUIExecutor>(true)) {
      auto info = std::make_shared<GetRewardInfo>();
      info->Type = mc::GetRewardPanelType::EdPassCard;
      info->RewardInfos = granted.entries;
      info->ShowLvUp = granted.lvUp;
      info->ShowReplenishRoleType = granted.replenish;
      info->AddPassCardExp = 0;
      info->OnComplete = std::move(onComplete);
      pops.push_back({popup, sys::MakeArgs(info)});
      shows = true;
    }
  }
  if (visitor != mc::RoleType::None) {
    auto joined = VisitorManager::I().ReplenishSpecialVisitorData({visitor}, false, false);
    if (auto newRole = scope ? scope->GetShared<NewRolePanelExecutor>(true) : nullptr)
      pops.push_back({newRole, sys::MakeArgs(NewRoleInfoListPtr(joined))});
  }
  if (!pops.empty()) AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, true, true);
  if (granted.exp >= 1 && save_) save_->AddExp(granted.exp, false);
  return shows;
}

void EdPassCardModelManager::OnUserGetTaskReward(int32_t lv, bool isHigh,
                                                 std::function<void(GetResType)> tempGetResAction) {
  auto answer = [&tempGetResAction](GetResType r) {
    if (tempGetResAction) tempGetResAction(r);
  };
  if (!data_) return;
  const EDPassCardType card = isHigh ? EDPassCardType::Vip : EDPassCardType::Free;
  if (isHigh && !data_->IsVipUser) return answer(GetResType::IsNotVipUser);
  if (data_->CurLv < lv) return answer(GetResType::LvNotEnough);
  bool* claimed = ClaimedFlag(card, lv);
  if (!claimed) {
    // The card does not list the level: nothing to claim there.
    engine::Debug::LogError("EdPassCardModelManager: card " + std::to_string(static_cast<int32_t>(card)) +
                            " has no level " + std::to_string(lv));
    return answer(GetResType::LvNotEnough);
  }
  if (*claimed) return answer(GetResType::ReceiveOver);

  Granted granted;
  mc::RoleType visitor = mc::RoleType::None;
  if (const RewardConfigInfos* row = Row(card, lv)) {
    for (const RewardConfigInfo& reward : row->RewardInfo) {
      if (reward.Type == mc::GoodsType::Visitor) visitor = reward.Id;
      Grant(reward, granted);
    }
  }
  *claimed = true;
  SaveData();
  std::weak_ptr<EdPassCardModelManager> self = weak_from_this();
  auto done = [self, tempGetResAction]() {
    if (tempGetResAction) tempGetResAction(GetResType::Success);
    if (auto model = self.lock()) model->SendToPanels(EdPassCardMsg::GetPassCardReward, true, false);
  };
  if (!Present(granted, visitor, done)) done();
}

int32_t EdPassCardModelManager::GetCurCanGetRewardLvOrNextLv() {
  if (!data_) return 0;
  for (int32_t lv : PassLevels()) {
    if (lv > data_->CurLv) return lv;
    const RewardConfigInfos* vip = Row(EDPassCardType::Vip, lv);
    const RewardConfigInfos* free = Row(EDPassCardType::Free, lv);
    const bool* vipClaimed = ClaimedFlag(EDPassCardType::Vip, lv);
    const bool* freeClaimed = ClaimedFlag(EDPassCardType::Free, lv);
    if ((data_->IsVipUser && vip && !vip->RewardInfo.empty() && vipClaimed && !*vipClaimed) ||
        (free && !free->RewardInfo.empty() && freeClaimed && !*freeClaimed))
      return lv;
  }
  return data_->CurLv + 1 > (sys_ ? sys_->MaxLevel() : 0) ? data_->CurLv : data_->CurLv + 1;
}

bool EdPassCardModelManager::GetIsHadRedPoint() {
  if (!data_) return false;
  for (int32_t lv : PassLevels()) {
    if (lv > data_->CurLv) return false;
    const RewardConfigInfos* vip = Row(EDPassCardType::Vip, lv);
    const RewardConfigInfos* free = Row(EDPassCardType::Free, lv);
    const bool* vipClaimed = ClaimedFlag(EDPassCardType::Vip, lv);
    const bool* freeClaimed = ClaimedFlag(EDPassCardType::Free, lv);
    if ((data_->IsVipUser && vip && !vip->RewardInfo.empty() && vipClaimed && !*vipClaimed) ||
        (free && !free->RewardInfo.empty() && freeClaimed && !*freeClaimed))
      return true;
  }
  return false;
}

EdPassRewardSet EdPassCardModelManager::Collect(int32_t minLv, int32_t maxLv, bool oneVisitor) {
  EdPassRewardSet set;
  if (!data_ || !sys_) return set;
  std::vector<EDPassCardType> cards{EDPassCardType::Free};
  if (data_->IsVipUser) cards.push_back(EDPassCardType::Vip);
  for (EDPassCardType card : cards) {
    const EDPassCardConfigCacheData* config = sys_->GetEdPassCardConfig(data_->PeriodId, card);
    if (!config) continue;
    for (const auto& [lv, row] : config->RewardConfigInfos) {
      if (lv < minLv || lv > maxLv) continue;
      const bool* claimed = ClaimedFlag(card, lv);
      if (!claimed || *claimed) continue;
      bool holdsVisitor = false;
      for (const RewardConfigInfo& r : row.RewardInfo) holdsVisitor = holdsVisitor || r.Type == mc::GoodsType::Visitor;
      // One visitor joins per claim: a row holding a further one waits for a later claim.
      if (oneVisitor && holdsVisitor && set.Roles.Count() > 0) continue;
      for (const RewardConfigInfo& r : row.RewardInfo) {
        if (r.Type == mc::GoodsType::Visitor) {
          if (set.Roles.ContainsKey(r.Id)) {
            engine::Debug::LogError("GetCurCanGetRewards 重复的角色奖励 配置错误请检查");
            continue;
          }
          set.Roles.Add(r.Id, r);
          continue;
        }
        if (RewardConfigInfo* entry = set.Goods.Find(r.Type)) entry->Value += r.Value;
        else set.Goods.Add(r.Type, r);
      }
      set.Rows.emplace_back(card, lv);
    }
  }
  return set;
}

EdPassRewardSet EdPassCardModelManager::GetCurCanGetRewards() {
  return Collect(data_ ? (sys_ ? sys_->FirstLevel() : 0) : 0, data_ ? data_->CurLv : 0, true);
}

EdPassRewardSet EdPassCardModelManager::GetRewardDicByLv(int32_t mixLv, int32_t maxLv) {
  return Collect(mixLv, maxLv, false);
}

void EdPassCardModelManager::GetAllRewards(const EdPassRewardSet& rewards, std::function<void()> callBackAction) {
  if (!data_) return;
  Granted granted;
  for (const auto& [type, reward] : rewards.Goods) Grant(reward, granted);
  mc::RoleType visitor = mc::RoleType::None;
  for (const auto& [role, reward] : rewards.Roles) {
    visitor = role;
    break;
  }
  for (const auto& [card, lv] : rewards.Rows)
    if (bool* claimed = ClaimedFlag(card, lv)) *claimed = true;
  SaveData();
  std::weak_ptr<EdPassCardModelManager> self = weak_from_this();
  auto done = [self, callBackAction]() {
    if (callBackAction) callBackAction();
    if (auto model = self.lock()) model->SendToPanels(EdPassCardMsg::GetPassCardReward, true, false);
  };
  if (!Present(granted, visitor, done)) done();
}

bool EdPassCardModelManager::IsClaimed(EDPassCardType card, int32_t lv) {
  const bool* claimed = ClaimedFlag(card, lv);
  return claimed && *claimed;
}

// ---- purchases ----

bool EdPassCardModelManager::BuyVip() {
  if (!data_ || data_->IsVipUser) return false;
  data_->IsVipUser = true;
  SaveData();
  return true;
}

bool EdPassCardModelManager::BuyGrowthLevel(int32_t curBuyLevel) {
  if (!data_ || !sys_ || curBuyLevel < 1 || activityType_ != EDPassCardActivityType::Open) return false;
  const int32_t levels = std::min(curBuyLevel, sys_->MaxLevel() - data_->CurLv);
  if (levels < 1) return false;
  const int64_t cost = static_cast<int64_t>(levels) * sys_->OneLevelPrice;
  if (!save_ || cost > save_->GetDiamond()) {
    if (auto* shortage = ThisScope() ? ThisScope()->Get<NotEnoughDiamondExecutor>(true) : nullptr)
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, static_cast<int32_t>(cost)));
    return false;
  }
  save_->ReduceDiamond(static_cast<int32_t>(cost));
  // The progress into the next level is kept: the bought levels' experience is added.
  const int32_t before = sys_->GetCurLvNeedMinExp(data_->CurLv);
  data_->CurLv += levels;
  data_->CurrentExp = std::max(data_->CurrentExp, before) + sys_->GetCurLvNeedMinExp(data_->CurLv) - before;
  SaveData();
  return true;
}

void EdPassCardModelManager::SaveData() {
  if (!storage_ || !data_) return;
  try {
    storage_->SaveData(EdPassCardSaveDataPath, data_);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The level pass record could not be saved: ") + e.what());
  }
}

}  // namespace Marovia
