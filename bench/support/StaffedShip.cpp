/*
 * Fills a game world with decks, facilities and staff in one constructor, so a benchmark only
 * declares the object and uses its scope. The body writes configuration rows and save records into
 * the scope that GameWorld supplies, then registers each building with the BuildingManager
 * singleton. Ids tie the records together: a building's id keys its row, its staff list and its
 * saved staff, and employee ids are derived from it.
 */
#include "support/StaffedShip.h"

#include "common/records/ConfigRows.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/floor/FloorManager.h"
#include "progression/missions/MissionManager.h"
#include "ui/hud/MainUIExecutor.h"
#include "voyage/lobby/LobbyManager.h"

namespace Bench {
namespace {

using namespace Marovia;

// Stands in for the HUD and drops each message it is sent, so no interface has to exist.
class QuietHud : public MainUIExecutor {
  SYS_TYPE(QuietHud, "Bench.QuietHud", MainUIExecutor)
 public:
  void Invoke(int32_t, const sys::Args&) override {}
};

}  // namespace

StaffedShip::StaffedShip(const std::string& name, int managerPost)
    : world(name, {.registrations =
                       [](GameScope& s) {
                         s.Add<MainUIExecutor>(std::make_shared<QuietHud>()).As<Vosk::IExecutor>();
                         s.Add(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
                         s.Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
                       }}),
      scope(world.scope) {
  scope->save->PropertySaveData->Coin = BigNum(500);
  for (int32_t floor : {2, 3}) {
    FloorUnlocking unlock;
    unlock.ID = floor;
    unlock.Level = 1;
    scope->assets->General()._floorUnlockings.Set(floor, std::make_shared<const FloorUnlocking>(unlock));
  }
  FloorManager::Init(scope.get());
  BuildingManager& bm = BuildingManager::I();
  bm.Init(nullptr, scope.get(), nullptr);
  for (int i = 0; i < Buildings; ++i) {
    const int32_t bId = 101000 + i;
    BuildingConfig row;
    row.Id = bId;
    // Decks take turns: i = 0, 1, 2 go to decks 1, 2, 3 and i = 3 is back on deck 1, giving 20
    // buildings a deck.
    row.Floor = 1 + i % 3;
    row.BType = MaroviaCommon::BuildingType::Restaurant;
    scope->assets->BuiltIn().BuildingInfoDic.Set(bId, std::make_shared<const BuildingConfig>(row));
    auto staff = std::make_shared<EmployeeConfig>();
    staff->BId = bId;
    auto* b = engine::GameObject::Create("B")->AddComponent<Building>();
    b->Data = std::make_shared<BuildingSaveData>(bId, row.BType);
    b->Data->CompleteBuild = true;
    b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(bId);
    for (int p = 0; p < Posts; ++p) {
      // Each building spans ten ids and uses five, so none collide: building 101001 has staff
      // 1010010 to 1010014.
      const int32_t eId = bId * 10 + p;
      // A managerPost outside 0 to 4 matches no post, and the building has only waiters.
      const auto type = p == managerPost ? EmployeeType::Manager : EmployeeType::Waiter;
      staff->Employees.push_back(EmployeeInfo{eId, type, 0, true});
      EmployeeUpgradeConfig up;
      up.EId = eId;
      up.EType = type;
      up.NameKey = "employee_name";
      for (int32_t lv = 1; lv <= 3; ++lv) {
        EmployeeUpgradeInfo info;
        info.Lv = lv;
        info.Head = "head";
        // The price grows with level and post: level 2 of post 3 costs 100 * 2 * 4 = 800.
        info.Consumption = {EmployeeUpgradeConsumption{PayType::Money, 100 * lv * (p + 1)}};
        up.Upgrades.push_back(info);
      }
      scope->assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(up));
      // Posts 3 and 4 are configured but get no save record, so a managerPost of 3 or 4 leaves the
      // manager unhired.
      if (p < 3) {
        auto e = std::make_shared<EmployeeSaveData>(type, eId);
        e->Lv = 1 + p % 3;
        b->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, e);
      }
    }
    scope->assets->General().EmployeeConfigDic.Set(bId, staff);
    bm.RegisterBuilding(b, row.BType, bId);
  }
}

}  // namespace Bench
