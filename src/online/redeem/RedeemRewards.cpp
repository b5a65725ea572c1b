/*
 * Turns the reward entries of a redeemed code into calls on the services that own each kind of
 * reward. GrantRedeemRewards takes the entries one at a time: Grantable decides whether an entry
 * may go on, a switch on its type applies it, and Skip logs the refused ones without stopping the
 * rest. Presentation is partly immediate and partly gathered: `list` collects currencies and
 * avatars and `roles` collects special visitors, and both are shown after the loop. Services are
 * null-checked before use, so an absent one leaves out only its own step.
 */
#include "online/redeem/RedeemRewards.h"

#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/i18n/I18n.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/config/records/KeyEnums.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "game/skin/MaroviaSkinManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "store/offers/CDKEYGiftType.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

namespace {

namespace mc = MaroviaCommon;
using RedeemType = BsExchangeType;

// Only logs; the refusal itself is the caller's. It returns void, so `return Skip(c, why), false`
// uses the comma operator to log and then yield false in one statement.
void Skip(const BsExchangeDataConfig& c, const char* why) {
  engine::Debug::LogWarning("Redeem: reward type " + std::to_string(c.type_id) + " item " + std::to_string(c.item_id) +
                            " count " + std::to_string(c.count) + " skipped: " + why);
}

// Tells a declared enumerator from a stray number by looking for its name. With BsExchangeType,
// for instance, 6 has a name (GiftPack) while 7 has none.
template <class E>
bool Known(int32_t value) {
  return sys::TryGetEnumName(static_cast<E>(value)).has_value();
}

// Whether a reward can be granted as it stands.
bool Grantable(const BsExchangeDataConfig& c) {
  switch (static_cast<RedeemType>(c.type_id)) {
    case RedeemType::Coin:
    case RedeemType::Diamond:
    case RedeemType::Oil:
    case RedeemType::EmployeeCertificate:
    case RedeemType::Invest:
      // Both ends are checked before any currency call: 0 and -5 are refused here, MaxRedeemCount
      // itself still passes, and 100,000,001 is refused by the next line.
      if (c.count <= 0) return Skip(c, "no positive count"), false;
      if (c.count > MaxRedeemCount) return Skip(c, "a count beyond any code's"), false;
      return true;
    case RedeemType::RoleShred:
      if (c.count <= 0) return Skip(c, "no positive count"), false;
      if (c.count > MaxRedeemCount) return Skip(c, "a count beyond any code's"), false;
      // None needs its own test because it is an enumerator of RoleType like the real roles.
      if (!Known<mc::RoleType>(c.item_id) || static_cast<mc::RoleType>(c.item_id) == mc::RoleType::None)
        return Skip(c, "unknown role"), false;
      return true;
    case RedeemType::SpecialVisitor:
      // The count is not looked at for this type: one entry stands for one visitor, whatever its
      // count says.
      if (!Known<mc::RoleType>(c.item_id) || static_cast<mc::RoleType>(c.item_id) == mc::RoleType::None)
        return Skip(c, "unknown role"), false;
      return true;
    case RedeemType::PersonalAvatar:
      if (!Known<mc::PlayerHeadType>(c.item_id)) return Skip(c, "unknown avatar"), false;
      return true;
    case RedeemType::GiftPack:
      if (!Known<CDKEYGiftType>(c.item_id)) return Skip(c, "unknown gift"), false;
      return true;
    // These types have no check here. A lobby manager depends on the result of its grant call, a
    // building on its state, and a skin id always resolves through SkinFor.
    default:
      return true;
  }
}

// The three values one skin reward needs: `skin` and `property` go to AddSkin, `gift` to the gift
// state.
struct SkinGrant {
  mc::MaroviaSkinType skin;
  mc::PropertyType property;
  GiftType gift;
};

// Never refuses an id. An unlisted one, say 991003, yields the Xmas skin and gift just as 991225
// does, but with Skin_dawn_pack_a as its property.
SkinGrant SkinFor(int32_t itemId) {
  switch (itemId) {
    case 991002:
      return {mc::MaroviaSkinType::Frog, mc::PropertyType::Skin_gift_christmas_b, GiftType::Frog_Skin};
    case 991031:
      return {mc::MaroviaSkinType::Hallowmas, mc::PropertyType::Skin_gift_halloween_a, GiftType::Hallowmas_Skin};
    case 991225:
      return {mc::MaroviaSkinType::Xmas, mc::PropertyType::Skin_gift_christmas_a, GiftType::XMAS_Skin};
    default:
      return {mc::MaroviaSkinType::Xmas, mc::PropertyType::Skin_dawn_pack_a, GiftType::XMAS_Skin};
  }
}

}  // namespace

void GrantRedeemRewards(Vosk::ILifeScope* scope, const std::vector<BsExchangeDataConfig>& configs) {
  auto* save = Vosk::Service<MaroviaSaveModel>(scope, true);
  auto* rewardUi = Vosk::Service<GetRewardUIExecutor>(scope, true);
  auto list = std::make_shared<GetRewardInfo>();
  std::vector<mc::RoleType> roles;
  const mc::AddPropertyType reason = mc::AddPropertyType::cdkey;
  for (const BsExchangeDataConfig& c : configs) {
    // The check runs per entry inside the loop, so entries before a refused one are already
    // granted and those after it still get their turn.
    if (!Grantable(c)) continue;
    switch (static_cast<RedeemType>(c.type_id)) {
      case RedeemType::Coin:
        if (save) save->AddCoin(c.count, reason, false, "");
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, c.count));
        break;
      case RedeemType::Diamond:
        if (save) save->AddDiamond(c.count, reason, false, "");
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::diamond, c.count));
        break;
      case RedeemType::Oil:
        if (save) save->AddOil(c.count, reason, true, "", false);
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Oil, c.count));
        break;
      case RedeemType::EmployeeCertificate:
        if (save) save->AddEmployeeCertificate(c.count, reason, "");
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::EmployeeCertificate, c.count));
        break;
      case RedeemType::GiftPack:
        // Only the item id is passed on; nothing is added to `list`, so a code holding just a gift
        // pack opens no reward list here.
        StoreIAPManager::I().CDKEYPurchase(c.item_id);
        break;
      case RedeemType::BuildEngineer:
        if (save) save->AddBuildEngineer();
        break;
      case RedeemType::LobbyManager:
        // The toast depends on OwnLobbyMgrByCdKey returning true; otherwise this entry shows
        // nothing.
        if (auto* lobby = Vosk::Service<LobbyManager>(scope, true); lobby && lobby->OwnLobbyMgrByCdKey(c.item_id)) {
          if (auto* toast = Vosk::Service<ToastUIExecutor>(scope, true))
            toast->Show(sys::MakeArgs(StagioSDK::I18n::Instance().GetFormattedText("Association_des_tips4", sys::MakeArgs(c.item_id))));
        }
        break;
      case RedeemType::SpecialVisitor:
        // Held back so that all visitors of one code share a single replenish call and a single
        // reveal after the loop.
        roles.push_back(static_cast<mc::RoleType>(c.item_id));
        break;
      case RedeemType::Invest:
        if (save) save->AddInvest(c.count, reason, "");
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Invest, c.count));
        break;
      case RedeemType::RoleShred:
        if (auto* collection = Vosk::Service<RoleCollectionManager>(scope, true)) {
          std::shared_ptr<AddRoleShredInfo> shred =
              collection->AddRoleShred(static_cast<mc::RoleType>(c.item_id), c.count, reason, true, mc::RoleType::None);
          if (shred && rewardUi) {
            // A separate GetRewardInfo is needed because ShowReplenishRoleType applies to the
            // whole pop-up, so the shared list could not carry it for one role.
            auto own = std::make_shared<GetRewardInfo>();
            own->RewardInfos = shred->Rewards;
            own->ShowReplenishRoleType = shred->ShowReplenishRole;
            rewardUi->Show(sys::MakeArgs(own));
          }
        }
        break;
      case RedeemType::BuildingUpdate: {
        Building* b = BuildingManager::I().GetBuilding(c.item_id, true);
        // The else-if chain lets at most one completion run per entry, even if CompleteBuild
        // changes the state that was just read.
        if (b && b->Data && b->Data->BuildingState == BuildingState::Building) {
          b->CompleteBuild();
        } else if (b && b->Data && b->Data->BuildingState == BuildingState::Upgrading) {
          b->CompleteUpgrade();
        } else {
          Skip(c, "no building under construction or upgrade");
        }
        break;
      }
      case RedeemType::PersonalAvatar:
        if (auto* users = Vosk::Service<UserManager>(scope, true)) users->AddHeadType(static_cast<mc::PlayerHeadType>(c.item_id));
        // The list shows 1 whatever the entry's count, which Grantable does not check for avatars.
        list->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::MaroviaHead, 1));
        break;
      case RedeemType::MaroviaSkin: {
        const SkinGrant grant = SkinFor(c.item_id);
        if (auto* skins = Vosk::Service<MaroviaSkinManager>(scope, true)) skins->AddSkin(grant.skin, grant.property, reason, false);
        if (GiftManager::Exists()) GiftManager::I().SetSkinGiftState(grant.gift);
        break;
      }
      default:
        break;
    }
  }
  if (!roles.empty()) {
    // A null result is replaced by an empty list, so the reveal panel always receives a
    // NewRoleInfoList.
    auto gained = VisitorManager::I().ReplenishSpecialVisitorData(roles, false, false);
    if (auto* reveal = Vosk::Service<NewRolePanelExecutor>(scope, true))
      reveal->Show(sys::MakeArgs(gained ? gained : std::make_shared<NewRoleInfoList>()));
  }
  // Comes last. For Coin 500, a special visitor and 3 role shreds, the Show calls run in this
  // order: shred pop-up, reveal, then this list with its single coin entry.
  if (!list->RewardInfos.empty() && rewardUi) rewardUi->Show(sys::MakeArgs(list));
}

}  // namespace Marovia
