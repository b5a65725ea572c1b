// The recruiting fixture's passengers and guest rooms, apart from its tables so that neither
// source is heavy to compile.
#include "data/assets/BuiltInTables.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {

// The role must have been added with AddRole first, as its config row is read here. The visitor is
// entered both in VisitorManager and in the save model, so code that looks in either place finds
// it.
Visitor* RecruitTest::Aboard(int32_t id, R role, int32_t stayTime, int32_t duration) {
  auto* obj = engine::GameObject::Create("Visitor" + std::to_string(id));
  objects_.push_back(obj);
  auto* v = obj->AddComponent<Visitor>();
  const VisitorConfig& row = scope->assets->GetVisitorConfig(role);
  v->Info = std::make_shared<VisitorInfo>(id, role, static_cast<B>(-1), -1, row.SkName, row.IsSpecial, stayTime);
  v->Info->Duration = duration;
  v->Data = std::make_shared<PersonData>(id, 1);
  // Config holds the address of the row, so do not replace this role's row while the visitor is in
  // use.
  v->Config = &row;
  v->RoleConfig = scope->assets->GetRoleCollectionConfig(role);
  VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
  Model().AddNewVisitorId(id);
  Model().SaveVisitorInfo(v->Info);
  return v;
}

Visitor* RecruitTest::Staying(int32_t id, R role, int32_t stayTime, int32_t duration) {
  Visitor* v = Aboard(id, role, stayTime, duration);
  // Being aboard is not enough to count as staying: this call enters the visitor with the
  // recruiting manager, where it then takes up a place.
  Soliciting().AddStayVisitor(*v->Info);
  return v;
}

GuestRoom* RecruitTest::Room(int32_t id, B type, int32_t floor, bool built, int32_t period, float coefficient,
                             int32_t number) {
  BuildingConfig row;
  row.Id = id;
  row.BType = type;
  row.Floor = floor;
  row.Tag = BuildingTag::GuestRoom;
  row.ResidentCoefficient = coefficient;
  row.BName = "room";
  row.BNumber = number;
  BuildingConfigLevel level;
  level.Level = 1;
  // The period is given twice, as the level's effect here and as the record's charging time buff
  // below; keep the two equal.
  level.EffectType = EffectType::ChargingTime;
  level.EffectValue = period;
  row.LvInfos.push_back(level);
  auto shared = std::make_shared<BuildingConfig>(std::move(row));
  // Both tables share one config object, and they keep it alive for the raw pointer stored in
  // room->Config.
  scope->assets->BuiltIn().BuildingInfoDic.Set(id, shared);
  if (!scope->assets->BuiltIn().BuildingTypeInfosDic.ContainsKey(type)) scope->assets->BuiltIn().BuildingTypeInfosDic.Set(type, {});
  scope->assets->BuiltIn().BuildingTypeInfosDic[type].push_back(shared);
  auto* obj = engine::GameObject::Create("Room" + std::to_string(id));
  objects_.push_back(obj);
  auto* room = obj->AddComponent<GuestRoom>();
  room->SetLifeScope(scope.get());
  auto record = std::make_shared<BuildingSaveData>(id, type);
  record->CompleteBuild = built;
  record->Buff().ChargingTime = period;
  room->Data = record;
  room->Config = shared.get();
  room->bId = id;
  // The room must be known to BuildingManager as a live object and listed by type in the save
  // model below, so that both views agree.
  BuildingManager::I().RegisterBuilding(room, type, id);
  auto& saved = Model().BuildingListSaveData->AllBuildingDic;
  if (!saved.ContainsKey(type)) saved.Set(type, {});
  saved[type].push_back(id);
  return room;
}

}  // namespace recruittest
