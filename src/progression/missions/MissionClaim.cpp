/*
 * Claims one mission: pays what its row grants, records it as complete, and puts the reward panels
 * at the front of the popup queue. The payments build up a list of rewards, which the first panel
 * shows; a visitor named in the row adds a second panel behind it. The record is made after the
 * payments and before the panels, and the early returns come before any payment, so a refused
 * claim changes nothing. The result says whether the claim went through and whether a panel was
 * queued.
 */
#include "progression/missions/MissionClaim.h"

#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/RewardRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/PanelPopData.h"
#include "game/popup/AutoPopLayerManger.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

MissionClaimResult ClaimMission(Vosk::ILifeScope* scope, MissionItemInfo& item, const MissionClaimOptions& options) {
  MissionClaimResult result;
  auto* missions = Vosk::Service<MissionManager>(scope);
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  const MissionConfig* row = item.MissionConfig;
  if (!missions || !save || !row) return result;
  // The card keeps showing a claimed mission until the next choice: a second tap pays nothing.
  if (missions->IsMissionComplete(item.MId)) return result;

  // Only the coin, diamond, invest and certificate payments below carry this reason.
  const mc::AddPropertyType reason = item.IsDaily ? mc::AddPropertyType::daily_task : mc::AddPropertyType::Task;
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  bool levelUp = false;
  mc::RoleType topUp = mc::RoleType::None;
  if (row->CoinReward > 0) {
    save->AddCoin(row->CoinReward, reason, false, "");
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, row->CoinReward));
  }
  if (row->ExpReward > 0) {
    levelUp = save->AddExpCanLvUp(row->ExpReward);
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Exp, row->ExpReward));
  }
  if (row->DiamondReward > 0) {
    save->AddDiamond(row->DiamondReward, reason, false, "");
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::diamond, row->DiamondReward));
  }
  if (row->InvestReward > 0) {
    save->AddInvest(row->InvestReward, reason, "");
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Invest, row->InvestReward));
  }
  if (row->CertificateReward > 0) {
    save->AddEmployeeCertificate(row->CertificateReward, reason, "");
    rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::EmployeeCertificate, row->CertificateReward));
  }
  // One payment of shreds can add several entries to the list, and may name a role for the reward
  // panel to show. When AddRoleShred returns nothing, the list stays as it is.
  if (row->RoleValue > 0)
    if (auto* roles = Vosk::Service<RoleCollectionManager>(scope)) {
      // Shreds carry the mission reason Task, daily missions included.
      if (auto shreds = roles->AddRoleShred(row->Roleid, row->RoleValue, mc::AddPropertyType::Task, true,
                                            mc::RoleType::None)) {
        rewards.insert(rewards.end(), shreds->Rewards.begin(), shreds->Rewards.end());
        topUp = shreds->ShowReplenishRole;
      }
    }
  if (!options.fromTaskCard)
    if (auto* tutorial = Vosk::Service<TutorialManager>(scope)) tutorial->MissionRewardStep5();

  // These values are copied out before the mission is recorded, so neither the row nor the item is
  // read after MissionComplete and the caller's callback have run.
  const int32_t exp = row->ExpReward;
  const int32_t passExp = row->EDPassExp > 0 ? row->EDPassExp : 0;
  const mc::RoleType visitor = row->Passengerid;
  // From here on IsMissionComplete is what turns a second tap away. The caller's afterRecord
  // follows at once, so it sees the mission recorded but no panel queued yet.
  missions->MissionComplete(item, options.fromTaskCard);
  result.granted = true;
  if (options.afterRecord) options.afterRecord();

  const mc::GetRewardPanelType type = options.fromTaskCard ? mc::GetRewardPanelType::TaskCard : mc::GetRewardPanelType::Mission;
  std::vector<Vosk::PanelPopData> pops;
  // A mission of 100 coins, 20 exp and a visitor gives two entries in one reward panel, then the
  // visitor's panel. With no rewards the first panel is left out.
  if (!rewards.empty())
    if (auto* reward = Vosk::Service<GetRewardUIExecutor>(scope)) {
      auto info = std::make_shared<GetRewardInfo>();
      info->Type = type;
      info->RewardInfos = rewards;
      info->ShowLvUp = levelUp;
      info->ShowReplenishRoleType = topUp;
      // The pass exp is passed on only for claims made outside the task card; a task card claim
      // hands over 0.
      info->AddPassCardExp = options.fromTaskCard ? 0 : passExp;
      pops.push_back(Vosk::PanelPopData{reward->weak_from_this(), sys::MakeArgs(info)});
    }
  if (visitor != mc::RoleType::None)
    if (auto* reveal = Vosk::Service<NewRolePanelExecutor>(scope)) {
      auto roles = VisitorManager::I().ReplenishSpecialVisitorData({visitor}, false, false);
      // The panel is always given a list, an empty one if there is no visitor data to show.
      if (!roles) roles = std::make_shared<std::vector<std::shared_ptr<NewRoleInfo>>>();
      // From the task card the panel gets a second argument that marks where the claim came from
      // and turns the replenish animation on.
      if (options.fromTaskCard) {
        auto panel = std::make_shared<NewRolePanelInfo>();
        panel->RewardPanelType = mc::GetRewardPanelType::TaskCard;
        panel->ShowReplenishAnim = true;
        pops.push_back(Vosk::PanelPopData{reveal->weak_from_this(), sys::MakeArgs(roles, panel)});
      } else {
        pops.push_back(Vosk::PanelPopData{reveal->weak_from_this(), sys::MakeArgs(roles)});
      }
    }
  // Taken from the list before it is handed over; false means that no panel will follow this
  // claim.
  result.queued = !pops.empty();
  AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, true, true);
  // This comes after the panels are queued, and it runs even when none were.
  if (exp > 0) save->AddExp(exp, false);
  return result;
}

}  // namespace Marovia
