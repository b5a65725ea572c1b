/*
 * Fills the ship directly through tables, save data and managers, without going through building
 * or recruiting. Each room and passenger is entered both in the save data and in its manager, and
 * the two must agree on ids. It needs the roles the RecruitingShip constructor made.
 */
#include "support/RecruitingShip.h"

#include "data/assets/BuiltInTables.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"

namespace Bench {

using namespace Marovia;
using R = MaroviaCommon::RoleType;
using B = MaroviaCommon::BuildingType;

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
    assets.BuiltIn().BuildingInfoDic.Set(row.Id, shared);
    // The list must exist before the line below indexes it, and a type already present keeps its
    // rows.
    if (!assets.BuiltIn().BuildingTypeInfosDic.ContainsKey(type)) assets.BuiltIn().BuildingTypeInfosDic.Set(type, {});
    assets.BuiltIn().BuildingTypeInfosDic[type].push_back(shared);
    auto* room = engine::GameObject::Create("Room")->AddComponent<GuestRoom>();
    room->SetLifeScope(scope.get());
    room->Data = std::make_shared<BuildingSaveData>(row.Id, type);
    room->Data->CompleteBuild = true;
    // A plain pointer, kept valid by the shared row held in both building tables.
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
    // Special roles repeat every twelve ids: 1 takes specials[1], 12 takes specials[0] and 13
    // takes specials[1] again. Ordinary passengers all share the first ordinary role.
    const R role = special ? specials[static_cast<size_t>(id) % specials.size()] : assets.BuiltIn().NormalRoleTypes[0];
    auto info = std::make_shared<VisitorInfo>(id, role, static_cast<B>(-1), -1, "", special, 3600);
    if (special && id % 10 == 0) {
      info->IsResident = true;
      // Ids 10, 20, 30 and 40 get rooms 101001 to 101004, all among the twelve made above and no
      // two alike, so no resident replaces another in the record.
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
