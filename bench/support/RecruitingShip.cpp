/*
 * Builds the recruiting game from tables made in code, so its size doesn't depend on the bundled
 * ones. The hooks given to GameWorld register the managers, fix the clock and supply global
 * settings before the save model loads. The constructor body then fills level, role, port and pool
 * tables, and leaves the special roles in `specials`, from which FillShip later draws its
 * passengers.
 */
#include "support/RecruitingShip.h"

#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Clock.h"
#include "voyage/lobby/LobbyManager.h"

namespace Bench {

using namespace Marovia;
using R = MaroviaCommon::RoleType;

RecruitingShip::RecruitingShip(const std::string& name, int32_t places, GameScope::Extra registrations)
    : world(name,
            {.registrations =
                 [this, registrations](GameScope& s) {
                   s.Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
                   // `soliciting` is used while `world` is still being constructed, which works
                   // because it is declared before `world` and so already exists.
                   s.Add(soliciting).As<Vosk::IExecutor>();
                   if (registrations) registrations(s);
                 },
             .beforeStart =
                 [] {
                   engine::Debug::SetEcho(false);
                   sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                 },
             .beforeLoad = [](GameScope& s) { s.assets->GlobalSettings = std::make_shared<GlobalSettings>(); }}),
      scope(world.scope) {
  scope->save->TutorialData->Recruit = true;
  auto& assets = *scope->assets;
  MaroviaLvInfo lv;
  lv.Level = 1;
  lv.PeopleUnlock = places;
  assets.General()._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(lv));
  MaroviaManager::I().InitServices(scope.get());
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  // The first eight roles, 410000 to 410007, are ordinary and skip the collection table; 410008 to
  // 410019 are special.
  for (int32_t i = 0; i < 20; ++i) {
    const auto role = static_cast<R>(410000 + i);
    VisitorConfig v;
    v.RoleType = role;
    v.IsSpecial = i >= 8;
    v.Duration = 3600;
    v.HousingIncome = 60;
    assets.BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(v));
    if (!v.IsSpecial) {
      assets.BuiltIn().NormalRoleTypes.push_back(role);
      continue;
    }
    RoleCollectionConfig c;
    c.Id = role;
    // Integer division gives three roles a level: i = 8 to 10 give 1, 11 to 13 give 2, and 17 to
    // 19 give 4.
    c.Level = 1 + (i - 8) / 3;
    assets.Collections()._roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(c));
    specials.push_back(role);
  }
  assets.Collections()._roleAppearInPortDic.Set(PortType::None, specials);
  // Miami gets an entry of its own, though empty, as it is both start and end port below; the
  // special roles are listed under None.
  assets.Collections()._roleAppearInPortDic.Set(PortType::Miami, {});
  scope->save->SailingSaveData->StartPort = PortType::Miami;
  scope->save->SailingSaveData->EndPort = PortType::Miami;
  RecruitConfigUpgrade row;
  row.Percentage1 = 0.1f;
  row.Percentage2 = 2.0f;
  row.Toplimit3 = 0.05f;
  // The weights add up to 100, so each can be read as a percentage.
  row.Weight = {{0, 70}, {1, 15}, {2, 10}, {3, 5}};
  // The three pools differ only in their id, so a benchmark can compare them on equal terms.
  for (auto id : {RecruitPoolID::Normal, RecruitPoolID::AD, RecruitPoolID::Diamond}) {
    RecruitConfig pool;
    pool.PoolID = id;
    pool.limitationNumber = 3;
    pool.Upgrade = {row};
    assets.General()._recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
  }
}

}  // namespace Bench
