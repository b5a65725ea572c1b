/*
 * Turns one pass reward into a change of the player's data and a pop-up entry for the caller to
 * queue. A switch on the goods kind does both: it adds the goods under one shared reason and
 * writes a matching line into a GetRewardInfo, which is wrapped as a pop-up after the switch. A
 * visitor leaves the switch early with its own reveal pop-up instead. Nothing is shown from here;
 * the caller decides when the collected entries are played.
 */
#include "seasonal/pass/PassTimeRewardGrant.h"

#include <memory>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

bool GrantPassTimeReward(Vosk::ILifeScope* scope, const PassTimeReward& reward, mc::GetRewardPanelType panel,
                         std::vector<Vosk::PanelPopData>& pops) {
  if (!scope) return false;
  using G = mc::GoodsType;
  const auto reason = mc::AddPropertyType::halloween_pass;
  auto* save = scope->Get<MaroviaSaveModel>(true);
  auto info = std::make_shared<GetRewardInfo>();
  info->Type = panel;
  info->ShowLvUp = false;
  info->ShowReplenishRoleType = mc::RoleType::None;
  // Captures by reference, which holds because the lambda is called just within this function,
  // while `info` and the scope's locals are alive.
  auto line = [&](G type, int32_t value) { info->RewardInfos.push_back(std::make_shared<RewardInfo>(type, value)); };
  switch (reward.GoodsType) {
    case G::coin:
      if (save) save->AddCoin(reward.GoodsValue, reason, false, "");
      line(G::coin, reward.GoodsValue);
      break;
    case G::diamond:
      if (save) save->AddDiamond(reward.GoodsValue, reason, false, "");
      line(G::diamond, reward.GoodsValue);
      break;
    case G::Oil:
      if (save) save->AddOil(reward.GoodsValue, reason, true, "", false);
      line(G::Oil, reward.GoodsValue);
      break;
    case G::EmployeeCertificate:
      if (save) save->AddEmployeeCertificate(reward.GoodsValue, reason, "");
      line(G::EmployeeCertificate, reward.GoodsValue);
      break;
    case G::Invest:
      if (save) save->AddInvest(reward.GoodsValue, reason, "");
      line(G::Invest, reward.GoodsValue);
      break;
    case G::Visitor: {
      auto joined = VisitorManager::I().ReplenishSpecialVisitorData({static_cast<mc::RoleType>(reward.GoodsId)}, false, false);
      if (auto newRole = scope->GetShared<NewRolePanelExecutor>(true))
        pops.push_back({newRole, sys::MakeArgs(NewRoleInfoListPtr(joined))});
      // Returns past the shared pop-up below, so a visitor is announced by the new-role reveal
      // alone and `info` is dropped unused.
      return true;
    }
    case G::RoleShred: {
      const auto role = static_cast<mc::RoleType>(reward.GoodsId);
      if (auto* roles = scope->Get<RoleCollectionManager>(true))
        roles->AddRoleShred(role, reward.GoodsValue, reason, true, mc::RoleType::None);
      info->RewardInfos.push_back(
          std::make_shared<RewardInfo>(G::RoleShred, reward.GoodsValue, role, mc::RewardShredType::None));
      // The role goes into the request as well as into the line, replacing the None set above.
      info->ShowReplenishRoleType = role;
      break;
    }
    case G::MaroviaHead:
      if (auto* user = scope->Get<UserManager>(true)) user->AddHeadType(static_cast<mc::PlayerHeadType>(reward.GoodsId));
      // The line's number is the head's id, not an amount: GoodsValue plays no part for this kind.
      line(G::MaroviaHead, reward.GoodsId);
      break;
    // Leaves before a pop-up is appended, so on false both `pops` and the save are as the caller
    // passed them.
    default: return false;
  }
  if (auto popup = scope->GetShared<GetRewardUIExecutor>(true)) pops.push_back({popup, sys::MakeArgs(info)});
  return true;
}

}  // namespace Marovia
