/*
 * Works out what the visitors aboard and the guest rooms earned while the player was away, and
 * adds it to the sailing manager as coins per assistant type. The visitor pass comes first because
 * it notes the remaining stay minutes that the room pass later subtracts. It also advances and
 * saves the time aboard of staying visitors, so a second run for the same absence would count that
 * time twice.
 */
#include "data/records/BuildingKinds.h"
#include "data/services/MainPanelMsg.h"
#include "framework/ui/UIExecutor.h"
#include "people/visitors/VisitorManager.h"
#include "framework/scope/Send.h"
#include "people/visitors/VisitorManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/assets/OfferTables.h"
#include "voyage/recruit/SolicitingManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/math/Math.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

// ---- offline earnings ----

void VisitorManager::CalcOfflineRevenue() {
  if (scope_.Gone("CalcOfflineRevenue")) return;
  // A shorter absence returns before ResetOfflineInfo, so the earlier offline figures stay and no
  // message is sent.
  if (!_userManager || _userManager->OfflineMinutes < 5) return;
  if (_sailingManager) _sailingManager->ResetOfflineInfo();
  const int32_t capacity = MaroviaManager::I().GetTotalCapacity();
  if (capacity > 0 && _assetsManager && _saveModel && _sailingManager) {
    const MaroviaLvInfo* lv = _saveModel->CurLvInfo();
    const float earning = lv ? static_cast<float>(lv->UnderlyingEarning) : 0.0f;
    // Base earning per place: 1000 over a capacity of 50 gives 20. The capacity test above keeps
    // this from dividing by zero.
    const float perPlace = earning / static_cast<float>(capacity);
    const auto revenueMin = static_cast<float>(_sailingManager->OfflineRevenueMin);
    std::vector<std::pair<OfflineRoleType, const OfflineLvUpConfig*>> assistants;
    for (const auto& [type, row] : _assetsManager->Offers().OfflineLvUpConfigs)
      if (row && OfflineIAPManager::I().IsNoAssistantId(type)) assistants.emplace_back(type, row.get());
    // Fresh for every absence: an older absence's minutes never count again.
    sys::Dictionary<int32_t, int32_t> stayMinutes;
    std::vector<engine::Ref<Visitor>> visitors;
    for (const auto& [id, v] : AllVisitors) visitors.push_back(v);
    for (const auto& ref : visitors) {
      Visitor* v = ref.Get();
      if (!v || !v->Info || v->Info->ActivityShowMark) continue;
      VisitorInfo& info = *v->Info;
      int32_t stay = 0;
      if (info.IsStay || info.IsResident) {
        // The minutes left must be taken before Duration is advanced below. With StayTime 600 and
        // Duration 320, 280 seconds are left, 4.67 minutes, rounded up to 5.
        const auto left = static_cast<float>(std::max(0, info.StayTime - info.Duration));
        stay = static_cast<int32_t>(std::ceil(left / 60.0f));
        stayMinutes.Set(info.Id, stay);
        // Summed in 64 bits and capped, since a long absence could otherwise overflow Duration
        // into a negative number.
        const int64_t aboard = static_cast<int64_t>(info.Duration) + sys::TruncToInt32(_userManager->OfflineSeconds);
        info.Duration = static_cast<int32_t>(std::min<int64_t>(aboard, std::numeric_limits<int32_t>::max()));
        _saveModel->SaveVisitorInfo(v->Info);
      }
      const VisitorConfig* row = v->Config ? v->Config : RoleRow(_assetsManager, info.RoleType);
      // Tested after the stay is updated, so a visitor without a bonus still ages.
      if (!row || row->AdditionalBenefits == 0.0f) continue;
      for (const auto& [type, assistant] : assistants) {
        (void)assistant;
        // With AdditionalBenefits 1.5, perPlace 20, stay 5 and revenueMin 100 this is 30 * (1 +
        // 70) = 2130 coins. A visitor who is neither staying nor resident has stay 0 and earns
        // only the second part.
        const float coins = row->AdditionalBenefits * perPlace *
                            (static_cast<float>(stay) * 0.2f + revenueMin * 0.7f);
        _sailingManager->AddOfflineRevenueCoin(type, sys::TruncToInt32(coins));
      }
    }
    if (_saveModel->BuildingListSaveData) {
      for (mc::BuildingType roomType : BuildingKinds::GuestRoomTypes()) {
        const auto* ids = _saveModel->BuildingListSaveData->AllBuildingDic.Find(roomType);
        if (!ids) continue;
        for (int32_t bId : *ids) {
          const BuildingConfig* config = _assetsManager->GetBuildingInfo(bId);
          if (!config) continue;
          int32_t residentId = -1;
          bool hasResident = false;
          if (_solicitingManager) std::tie(hasResident, residentId, std::ignore) = _solicitingManager->IsRoomHadSetResidentVisitor(bId);
          for (const auto& [type, assistant] : assistants) {
            // The absence is capped at the assistant's Duration, then the resident's noted minutes
            // come off. Away 90 minutes with a Duration of 60 and a resident with 20 left, 40
            // minutes count; at coefficient 1 and perPlace 20 that is 160 coins. A room with no
            // resident, or one not noted above, loses nothing.
            const int32_t counted = std::clamp(_userManager->OfflineMinutes, 0, std::max(0, assistant->Duration));
            const int32_t* remembered = hasResident ? stayMinutes.Find(residentId) : nullptr;
            const int32_t resident = remembered ? std::clamp(*remembered, 0, counted) : 0;
            const float coins = config->ResidentCoefficient * perPlace * static_cast<float>(counted - resident) * 0.2f;
            _sailingManager->AddOfflineRevenueCoin(type, sys::TruncToInt32(coins));
          }
        }
      }
    }
  } else if (capacity <= 0) {
    engine::Debug::LogWarning("离线收益: 船上没有容量, 不计算");
  }
  // Reached also when nothing was calculated, so the panel is told after the reset too.
  Send(_mainUI, MainPanelMsg::RefreshOfflineTipsUI);
}

}  // namespace Marovia
