#include "support/RecruitingShip.h"

#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Clock.h"
#include "voyage/lobby/LobbyManager.h"

namespace Bench {

using namespace Marovia;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

RecruitingShip::RecruitingShip(const std::string& name, int32_t places, GameScope::Extra registrations)
    : world(name,
            {.registrations =
                 [this, registrations](GameScope& s) {
                   s.Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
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
  assets._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(lv));
  MaroviaManager::I().SaveModel = scope->save.get();
  MaroviaManager::I().AssetsManager_ = scope->assets.get();
  MaroviaManager::I().InitServices(scope.get());
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  for (int32_t i = 0; i < 20; ++i) {
    const auto role = static_cast<R>(410000 + i);
    VisitorConfig v;
    v.RoleType = role;
    v.IsSpecial = i >= 8;
    v.Duration = 3600;
    v.HousingIncome = 60;
    assets._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(v));
    if (!v.IsSpecial) {
      assets.NormalRoleTypes.push_back(role);
      continue;
    }
    RoleCollectionConfig c;
    c.Id = role;
    c.Level = 1 + (i - 8) / 3;
    assets._roleCollectionConfigDic.Set(role, std::make_shared<const RoleCollectionConfig>(c));
    specials.push_back(role);
  }
  assets._roleAppearInPortDic.Set(PortType::None, specials);
  assets._roleAppearInPortDic.Set(PortType::Miami, {});
  scope->save->SailingSaveData->StartPort = PortType::Miami;
  scope->save->SailingSaveData->EndPort = PortType::Miami;
  RecruitConfigUpgrade row;
  row.Percentage1 = 0.1f;
  row.Percentage2 = 2.0f;
  row.Toplimit3 = 0.05f;
  row.Weight = {{0, 70}, {1, 15}, {2, 10}, {3, 5}};
  for (auto id : {RecruitPoolID::Normal, RecruitPoolID::AD, RecruitPoolID::Diamond}) {
    RecruitConfig pool;
    pool.PoolID = id;
    pool.limitationNumber = 3;
    pool.Upgrade = {row};
    assets._recruitConfigDic.Set(id, std::make_shared<const RecruitConfig>(pool));
  }
}

void RecruitingShip::FillShip() {
  auto& assets = *scope->assets;
  const B types[] = {B::GuestRoomLv1, B::GuestRoomLv2, B::PresidentialSuite};
  for (int32_t i = 0; i < 12; ++i) {
    const B type = types[i % 3];
    BuildingConfig row;
    row.Id = 101000 + i;
    row.BType = type;
    row.Floor = 1;
    row.Tag = BuildingTag::GuestRoom;
    auto shared = std::make_shared<BuildingConfig>(row);
    assets.BuildingInfoDic.Set(row.Id, shared);
    if (!assets.BuildingTypeInfosDic.ContainsKey(type)) assets.BuildingTypeInfosDic.Set(type, {});
    assets.BuildingTypeInfosDic[type].push_back(shared);
    auto* room = engine::GameObject::Create("Room")->AddComponent<GuestRoom>();
    room->SetLifeScope(scope.get());
    room->Data = std::make_shared<BuildingSaveData>(row.Id, type);
    room->Data->CompleteBuild = true;
    room->Config = shared.get();
    room->bId = row.Id;
    BuildingManager::I().RegisterBuilding(room, type, row.Id);
    auto& saved = scope->save->BuildingListSaveData->AllBuildingDic;
    if (!saved.ContainsKey(type)) saved.Set(type, {});
    saved[type].push_back(row.Id);
  }
  auto& record = *scope->save->SolicitingSaveData;
  for (int32_t id = 1; id <= 300; ++id) {
    const bool special = id <= 40;
    const R role = special ? specials[static_cast<size_t>(id) % specials.size()] : assets.NormalRoleTypes[0];
    auto info = std::make_shared<VisitorInfo>(id, role, static_cast<B>(-1), -1, "", special, 3600);
    if (special && id % 10 == 0) {
      info->IsResident = true;
      info->RoomId = 101000 + id / 10;
      record.ResidentVisitorDic.Set(info->RoomId, id);
    } else if (special) {
      info->IsStay = true;
    }
    scope->save->AddNewVisitorId(id);
    scope->save->SaveVisitorInfo(info);
    auto* v = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
    v->Info = info;
    v->Config = &assets.GetVisitorConfig(role);
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
  }
}

}  // namespace Bench
