#pragma once
// Constant tables shared by the HUD and the scene: fixed building ids, building and staff kind
// lists, cost-text colours, view and panel template names, goods icons, ship-skin template names,
// the offered languages and the tag of game tweens.
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/SkinPrefabNames.h"
#include "data/config/records/ConfigEnums.h"
#include "data/records/BuildingKinds.h"
#include "data/records/OfferedLanguages.h"
#include "engine/math/Vector3.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct UICommon {
  // Game tweens carry this id: the game's pause pauses them and speed changes rescale them.
  static constexpr const char* TWEEN_CONTROL_KEY = "ANIMKEY";
  static constexpr float DIYCover_Z = -40.0f;
  static constexpr float WalkIntoShip_Z = -26.0f;
  static constexpr int32_t ForedeckBId = 200000;
  static constexpr int32_t RestaurantBId = 102001;
  static constexpr int32_t FruitJuiceShopBId = 102002;
  static constexpr int32_t ShipBodyLv2 = 4;
  static constexpr int32_t ShipBodyLv3 = 10;
  static constexpr float VisitorOutsideScale = 0.35f;
  static constexpr const char* Tag_Person = "Person";

  // Template paths of panels loaded at once; {0} is the panel name.
  static constexpr const char* AddressableSyncPath = "MaroviaCore/UIPanelsSync/{0}";
  static constexpr const char* AddressableSyncOfflinePath = "MaroviaCore/UIPanelsSync/Offline/{0}";
  static constexpr const char* AddressableSyncQuestionnairePath = "MaroviaCore/UIPanelsSync/Questionnaire/{0}";
  static constexpr const char* AddressableSyncPersonalPath = "MaroviaCore/UIPanelsSync/Personal/{0}";
  static constexpr const char* AddressableSyncGiftPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
  static constexpr const char* AddressableSyncLobbyMgrPath = "MaroviaCore/UIPanelsSync/LobbyMgr/{0}";
  static constexpr const char* AddressableSyncEmployeeManagementPath =
      "MaroviaCore/UIPanelsSync/EmployeeManagement/{0}";
  static constexpr const char* AddressableSyncBuildingMergePath = "MaroviaCore/UIPanelsSync/BuildingMerge/{0}";
  // The folder is spelled this way in the asset store.
  static constexpr const char* AddressableSyncGusetGamePath = "MaroviaCore/UIPanelsSync/GusetGame/{0}";
  static constexpr const char* AddressableSyncResidentListPath = "MaroviaCore/UIPanelsSync/ResidentList/{0}";
  static constexpr const char* AddressableSyncGuestLotteryListPath = "MaroviaCore/UIPanelsSync/GuestLottery/{0}";
  static constexpr const char* AddressableSyncHalloweenPath = "MaroviaCore/UIPanelsSync/Halloween/{0}";
  static constexpr const char* AddressableSyncEdPassCardPath = "MaroviaCore/UIPanelsSync/EdPassCard/{0}";
  static constexpr const char* AddressableSyncTimePassCardPath = "MaroviaCore/UIPanelsSync/TimePassCard/{0}";
  static constexpr const char* AddressableSyncChristmasPath = "MaroviaCore/UIPanelsSync/Christmas/{0}";

  // View templates the building and visitor views load by name.
  static constexpr const char* DIYOptionView = "DIYOptionView";
  static constexpr const char* EventAddResView = "EventAddResView";
  static constexpr const char* EmployeeUnlockView = "EmployeeUnlockView";
  static constexpr const char* EmployeeUpgradeBtn = "EmployeeUpgradeBtn";
  static constexpr const char* ServeManualView = "ServeManualView";
  static constexpr const char* ResidentView = "ResidentView";
  static constexpr const char* ManualOperationView = "ManualOperationView";
  static constexpr const char* BuildingEngineer = "BuildingEngineer";
  static constexpr const char* BuildSmogAnim = "BuildSmogAnim";

  // Cost-text colours: affordable (light), not affordable (red), affordable (green).
  static constexpr const char* EnoughCoinTextColor = "FFF9EF";
  static constexpr const char* NotEnoughCoinRedColor = "FF3A3A";
  static constexpr const char* EnoughCoinGreenColor = "00CB00";

  // Deck 1's default camera position (the floor manager's default).
  static engine::Vector3 InsideCameraDefaultPos() { return {1.27f, 3.5f, 0.0f}; }

  static constexpr int32_t NoBId = -1;
  static constexpr int32_t NoEId = -1;  // no staff member
  static constexpr int32_t MaxBuildEngineerNum = 2;

  // The flags of the languages the game offers, in display order (19 languages).
  static const std::vector<int32_t>& LanguageExtends() { return OfferedLanguages::Flags(); }

  // Icon sprite of a kind of goods; "" for kinds without one.
  static std::string RewardIconName(MaroviaCommon::GoodsType type);

  // Every UI animation duration of the reward, level-up and deck-unlock panels passes here, so
  // one place can rescale them.
  static float UISpeedUp(float duration) { return duration; }

  // Staff kinds that walk by path finding.
  static const std::vector<EmployeeType>& PathfindEmployeeTypes() {
    using E = EmployeeType;
    static const std::vector<E> types{E::Waiter, E::Cleaner, E::Performer, E::Engineer};
    return types;
  }

  // Ship skin -> template name; Lock and UnLock have none.
  static const sys::Dictionary<MaroviaCommon::MaroviaSkinType, std::string>& MaroviaSkinPrefabNameDic() {
    return SkinPrefabNames::MaroviaSkinPrefabNameDic();
  }

  static const std::vector<MaroviaCommon::BuildingType>& LowerHoldTypes() { return BuildingKinds::LowerHoldTypes(); }

  // The guest-room kinds, in this order.
  static const std::vector<MaroviaCommon::BuildingType>& GuestRoomTypes() { return BuildingKinds::GuestRoomTypes(); }
};

}  // namespace Marovia
