/*
 * Answers the module's queries by boxing a value, record, table pointer or executor in a std::any.
 * InvokeReturn has the services fetched, then offers the id to ReturnRecordOrTable; ids declined
 * there go on to its own switch, which covers computed values, activities and executors. An empty
 * answer can mean an unknown id or a missing service, and only the latter is logged. The boxed
 * type is part of the agreement with the caller, because a std::any can be read back only as the
 * exact type put in: changing a return type here still compiles but breaks the reader.
 */
#include "game/module/MaroviaModule.h"
#include "game/module/MaroviaModuleParts.h"

#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/module/ModuleConst.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/MergeRecords.h"
#include "common/records/RewardRecords.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/MergeTables.h"
#include "data/profile/UserManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/settings/ModifierExecutor.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

// ---- InvokeReturn ----

std::any MaroviaModule::InvokeReturn(int32_t msgID, std::any, const sys::Args& args) {
  InitServices();
  bool handled = false;
  std::any answer = ReturnRecordOrTable(msgID, args, handled);
  // The flag is tested and not the answer, because a known id whose service is missing also gives
  // an empty answer. Testing for a value would send that id through the second switch for nothing.
  if (handled) return answer;
  const Services& s = services_;
  auto* rotation = s._activityCarouselManager;
  // Wraps the check so that the warning is logged only by queries that need the carousel manager;
  // others pass without touching it.
  auto needRotation = [&] { return Has(rotation, msgID, "ActivityCarouselManager"); };
  switch (msgID) {
    // Values.
    case C::MSG_Core_IsUnlockGift: return GiftManager::I().IsUnlockGift(GiftType::NoAD_Interstitial);
    case C::MSG_Core_Read_TutMode:
      // Both arms have to be std::any for the conditional to compile, and the call is made only
      // when the service exists. The same pattern is used throughout this file.
      return Has(s._tutorialManager, msgID, "TutorialManager") ? std::any(s._tutorialManager->CurMode()) : std::any();
    case C::MSG_Core_Read_InterstitialGiftIsTopUp:
      return GiftManager::I().InterstitialGiftIsTopUp(GiftManager::gift_interstitial_a);
    case C::MSG_Core_Read_GameTimeForMinute:
      return Has(s._userManager, msgID, "UserManager") ? std::any(s._userManager->GameTimeForMinute()) : std::any();
    case C::MSG_Core_Read_CurMaroviaSkinType:
      // Two different gaps give the same null answer: a missing save model is logged, a missing
      // skin record is not.
      if (!Has(s._saveModel, msgID, "MaroviaSaveModel") || !s._saveModel->MaroviaSkinSaveData) return {};
      return s._saveModel->MaroviaSkinSaveData->CurSkin;
    case C::MSG_Core_Get_RwardCoinNumToInt:
      // Rounds up, so a fractional reward is never answered as less than its worth: 12.1 becomes
      // 13, while 12.0 stays 12.
      return sys::CeilToInt(BuildingManager::I().ShopRewardCoin(ArgAt<float>(args, 0)));
    case C::MSG_Core_Get_IsActivityRewardUnclaimed:
      return needRotation() ? std::any(rotation->IsActivityRewardUnclaimed(ArgAt<mc::ActivityId>(args, 0))) : std::any();
    case C::MSG_Core_Get_IsRoleUnlocked:
      return Has(s._solicitingManager, msgID, "SolicitingManager")
                 ? std::any(s._solicitingManager->IsRoleUnlocked(ArgAt<mc::RoleType>(args, 0)))
                 : std::any();
    case C::MSG_Core_Read_ActivityCarouselRole: {
      if (!Has(s._assetsManager, msgID, "AssetsManager")) return {};
      const auto* row = s._assetsManager->Activities().ActivityCarouselInfoDic.Find(static_cast<int32_t>(ArgAt<mc::ActivityId>(args, 0)));
      // Find answers a pointer to a stored pointer, so both the entry and what it holds are
      // tested. An activity without a row answers RoleType::None, a real value, while null is kept
      // for the missing assets manager.
      return row && *row ? (*row)->Roleid : mc::RoleType::None;
    }
    case C::MSG_Core_Read_CurStep:
      return Has(s._tutorialManager, msgID, "TutorialManager") ? std::any(s._tutorialManager->CurStep()) : std::any();
    case C::MSG_Core_Read_ActivityCarouselRound:
      if (!Has(s._saveModel, msgID, "MaroviaSaveModel")) return {};
      return s._saveModel->ActivityCarouselSaveData->GetRound(ArgAt<mc::ActivityId>(args, 0));
    case C::MSG_Core_Get_HadPropUnused:
      return needRotation() ? std::any(rotation->HadPropUnused(ArgAt<mc::ActivityId>(args, 0))) : std::any();
    case C::MSG_Core_Get_JigsawPuzzleRewardCoin:
      return needRotation() ? std::any(rotation->JigsawPuzzleRewardCoin(ArgAt<float>(args, 0))) : std::any();
    case C::MSG_Core_Get_RemainingPropsNum:
      return needRotation() ? std::any(rotation->RemainingPropsNum(ArgAt<mc::ActivityId>(args, 0))) : std::any();

    // Activities and the role collection.
    case C::MSG_Core_Replenish_SpecialVisitorData: {
      auto roles = ArgAt<RoleTypeListPtr>(args, 0);
      // A null list counts as an empty one. The conditional makes a temporary copy of the list, so
      // the visitor manager does not work on the sender's own. The result is converted to
      // NewRoleInfoListPtr before boxing, which is the type that can be read back.
      return NewRoleInfoListPtr(VisitorManager::I().ReplenishSpecialVisitorData(roles ? *roles : RoleTypeList{}, false, false));
    }
    case C::MSG_Core_Read_ActivityDetailSaveData:
      return needRotation() ? std::any(rotation->GetActivityDetailSaveData(ArgAt<mc::ActivityId>(args, 0))) : std::any();
    case C::MSG_Core_Convert_Activity_RemainingTimeStr:
      return needRotation() ? std::any(rotation->ActivityRemainingTimeStr(ArgAt<sys::TimeSpan>(args, 0))) : std::any();
    case C::MSG_Core_AddRoleShred:
      if (!Has(s._roleCollectionManager, msgID, "RoleCollectionManager")) return {};
      return s._roleCollectionManager->AddRoleShred(ArgAt<mc::RoleType>(args, 0), ArgAt<int32_t>(args, 1),
                                                     ArgAt<mc::AddPropertyType>(args, 2), true, mc::RoleType::None);
    case C::MSG_Core_Get_GetJigsawPuzzleRewardIds:
      return needRotation() ? std::any(rotation->GetJigsawPuzzleRewardIds()) : std::any();
    case C::MSG_Core_Get_JigsawPuzzleUnclaimedRewardInfo:
      return needRotation() ? std::any(rotation->JigsawPuzzleUnclaimedRewardInfo(ArgAt<bool>(args, 0))) : std::any();
    case C::MSG_Core_Get_ActivityUnclaimedRewardInfo:
      return needRotation() ? std::any(rotation->GetActivityUnclaimedRewardInfo(ArgAt<mc::ActivityId>(args, 0))) : std::any();
    case C::MSG_Core_Get_GetRewardUIExecutor:
    case C::MSG_Core_Get_NewRolePanelExecutor: {
      Vosk::ILifeScope* scope = ServiceScope();
      if (!Has(scope, msgID, "the game scope")) return {};
      // Both executors are converted to the common UIExecutorPtr, so the caller can unbox one type
      // whichever id it sent.
      UIExecutorPtr executor = msgID == C::MSG_Core_Get_GetRewardUIExecutor
                                   ? UIExecutorPtr(scope->GetShared<GetRewardUIExecutor>(false))
                                   : UIExecutorPtr(scope->GetShared<NewRolePanelExecutor>(false));
      // Only logs. A missing executor is still answered, as a boxed null UIExecutorPtr, whereas a
      // missing scope answers an empty std::any. A caller therefore has to test the pointer as
      // well as the box.
      Has(executor.get(), msgID, "the executor");
      return executor;
    }
    default:
      return {};  // every other id answers null
  }
}

// The live records and table rows, and the assets manager's tables and sprites.
std::any MaroviaModule::ReturnRecordOrTable(int32_t msgID, const sys::Args& args, bool& handled) {
  // Set at the start and taken back only in the default case, so a new case needs no code for it.
  // A missing service also leaves it true, which keeps InvokeReturn from trying the id again.
  handled = true;
  const Services& s = services_;
  MaroviaSaveModel* m = s._saveModel;
  AssetsManager* a = s._assetsManager;
  // These two lambdas run only in the cases that call them, so a missing assets manager is not
  // logged for a query about a saved record.
  auto model = [&] { return Has(m, msgID, "MaroviaSaveModel"); };
  auto assets = [&] { return Has(a, msgID, "AssetsManager"); };
  switch (msgID) {
    case C::MSG_Core_Read_PropertySaveData: return model() ? std::any(m->PropertySaveData) : std::any();
    case C::MSG_Core_Read_UserSettings: return model() ? std::any(m->UserSettings) : std::any();
    case C::MSG_Core_Read_ModifierInfo:
      return Has(s._modifierExecutor, msgID, "ModifierExecutor") ? std::any(s._modifierExecutor->ModifierInfo()) : std::any();
    case C::MSG_Core_Read_StoreRecordData:
      return Has(s._storeManager, msgID, "StoreManager") ? std::any(s._storeManager->StoreRecordData) : std::any();
    case C::MSG_Core_ReadOpenGridActivityData: return model() ? std::any(m->OpenGridActivityData) : std::any();
    case C::MSG_Core_Read_LeaderboardSaveData: return model() ? std::any(m->LeaderboardSaveData) : std::any();
    case C::MSG_Core_Read_UserData:
      return Has(s._userManager, msgID, "UserManager") ? std::any(s._userManager->UserData) : std::any();
    case C::MSG_Core_Read_PuzzleMatchSaveData: return model() ? std::any(m->PuzzleMatchData) : std::any();
    case C::MSG_Core_Read_JigsawPuzzleSaveData: return model() ? std::any(m->JigsawPuzzleSaveData) : std::any();
    case C::MSG_Core_Read_BuildingMergeSaveData: return model() ? std::any(m->BuildingMergeData) : std::any();
    case C::MSG_Core_Read_CurLvInfo: return model() ? std::any(m->CurLvInfo()) : std::any();
    case C::MSG_Core_Read_TutorialData: return model() ? std::any(m->TutorialData) : std::any();

    case C::MSG_Core_Read_AIName: return assets() ? std::any(a->ReadAIName(ArgAt<int32_t>(args, 0))) : std::any();
    case C::MSG_Core_Get_PersonalHeadSprite:
      // The conversion to SpritePtr fixes the boxed type, whatever pointer type the getter
      // returns. The other sprite cases do the same for the same reason.
      return assets() ? std::any(SpritePtr(a->GetPersonaliconUI(ArgAt<std::string>(args, 0)))) : std::any();
    case C::MSG_Core_GetCommonResSprite:
      return assets() ? std::any(SpritePtr(a->GetCommonSprite(ArgAt<std::string>(args, 0)))) : std::any();
    case C::MSG_Core_Read_JigsawPuzzleRewardConfigDic:
      // Boxes the address of the table, not a copy, so the pointer is good only while the assets
      // manager keeps that table. as_const makes it a pointer to const, and the caller must unbox
      // it as such; asking for a pointer to a non-const table would fail.
      return assets() ? std::any(&std::as_const(a->Activities().JigsawPuzzleRewardConfigDic)) : std::any();
    case C::MSG_Core_GetVisitorIconSprite:
      return assets() ? std::any(SpritePtr(a->GetRolePaintingSprite(ArgAt<std::string>(args, 0)))) : std::any();
    case C::MSG_Core_GetShopUISprite:
      return assets() ? std::any(SpritePtr(a->GetShopPanelSprite(ArgAt<std::string>(args, 0)))) : std::any();
    case C::MSG_Core_GetVisitorSherdSprite:
      return assets() ? std::any(SpritePtr(a->GetVisitorSherd(ArgAt<std::string>(args, 0)))) : std::any();
    case C::MSG_Core_Get_VisitorShredSprite:
      return assets() ? std::any(SpritePtr(a->GetVisitorSherdSp(ArgAt<mc::RoleType>(args, 0)))) : std::any();
    case C::MSG_Core_Read_GridRewardConfigDic: return assets() ? std::any(&std::as_const(a->Merge().OpenBoxRewards)) : std::any();
    case C::MSG_Core_Read_MergeRewardConfigDic:
      return assets() ? std::any(&std::as_const(a->Merge().MergeRewardConfigs)) : std::any();
    case C::MSG_Core_Get_VisitorConfig: {
      if (!assets()) return std::any();
      // A role from outside (a saved record, a reward) may have no row: no row, logged.
      const mc::RoleType role = ArgAt<mc::RoleType>(args, 0);
      const auto* row = a->BuiltIn()._visitorConfigDic.Find(role);
      if (!row || !*row) {
        engine::Debug::LogError("Config table \"VisitorConfig\" has no row " + sys::EnumToString(role));
        // The cast is needed: a bare nullptr would be boxed as std::nullptr_t and could not be
        // read as a VisitorConfig pointer. The caller gets a typed null for a missing row and an
        // empty std::any for a missing assets manager.
        return std::any(static_cast<const VisitorConfig*>(nullptr));
      }
      // Hands out a plain pointer that does not own the row, cast to const so that it has the same
      // boxed type as the null answer above.
      return std::any(static_cast<const VisitorConfig*>(row->get()));
    }
    case C::MSG_Core_Get_VisitorPopHeadSprite:
      return assets() ? std::any(SpritePtr(a->GetVisitorPopHeadSprite(ArgAt<mc::RoleType>(args, 0)))) : std::any();
    case C::MSG_Core_Get_LeaderboardRankRewardConfig:
      return assets() ? std::any(a->GetLeaderboardRankRewardConfig(ArgAt<int32_t>(args, 0))) : std::any();
    default:
      handled = false;
      return {};
  }
}

}  // namespace Marovia
