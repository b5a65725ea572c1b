// The rent world's rooms and counter, compiled once (apart from the world's scope, whose code
// RentWorld.cpp holds).
#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/RentWorld.h"

namespace renttest {

// Rooms and counters get their views and buttons as child objects made here, then go through Init
// and SetSaveData like a building restored from a save. Child and Button only build the hierarchy;
// RentRoom and Counter wire the parts into the view fields before that set-up runs. Tick then
// drives one finished building without the rest of the world.
engine::GameObject* RentWorld::Child(const char* name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent->transform());
}

ScaleButton2D* RentWorld::Button(const char* name, engine::GameObject* parent) {
  return Child(name, parent)->AddComponent<ScaleButton2D>();
}

GuestRoom* RentWorld::RentRoom(int32_t id, int32_t period, int32_t residentId, R role, float charged) {
  GuestRoom* room = Room(id, B::GuestRoomLv1, 1, true, period);
  auto* view = Child("IncomeView", room->gameObject())->AddComponent<GuestRoomIncomeView>();
  view->SetLifeScope(scope.get());
  view->progressBtn = Button("progress", view->gameObject());
  view->collectCoinBtn = Button("collect", view->gameObject());
  view->progressBar = Child("bar", view->progressBtn->gameObject())->AddComponent<engine::SpriteRenderer>();
  room->incomeView = view;
  if (residentId > 0) {
    // The visitor is given role One1 whatever `role` says; `role` goes only into the room's
    // record. With a residentId of 0 or less, the record names a role but nobody lives there.
    Staying(residentId, One1, 3600);
    Record().ResidentVisitorDic.Set(id, residentId);
  }
  room->Data->ResidentRole = role;
  room->Data->ChargingTimer = charged;
  // The first binding of the record sets the room up.
  room->Config = nullptr;
  room->Init();
  // Binds the same record again, now with the role, the timer and the income view in place.
  room->SetSaveData(room->Data, nullptr);
  return room;
}

ServiceCenterBase* RentWorld::Counter(int32_t floor) {
  BuildingConfig row;
  // The id follows from the floor: floor 1 gives 103001.
  row.Id = 103000 + floor;
  row.Floor = floor;
  row.BType = B::ServiceCenter;
  row.Tag = BuildingTag::ServiceCounter;
  scope->assets->BuiltIn().BuildingInfoDic.Set(row.Id, std::make_shared<BuildingConfig>(row));
  auto* obj = engine::GameObject::Create("Counter");
  auto* desk = obj->AddComponent<ServiceCenterBase>();
  desk->SetLifeScope(scope.get());
  desk->bId = row.Id;
  auto* seat = Child("LobbyMgrView", obj)->AddComponent<LobbyMgrView>();
  seat->notSetBtn = Button("notSet", seat->gameObject());
  seat->headBtn = Button("head", seat->gameObject());
  seat->coinText = Child("coins", seat->gameObject())->AddComponent<NumMeshRenderer>();
  seat->timeText = Child("time", seat->gameObject())->AddComponent<NumMeshRenderer>();
  // The seat, with its buttons and texts, is assigned before the desk is initialised and bound.
  desk->lobbyMgrView = seat;
  auto data = std::make_shared<BuildingSaveData>(row.Id, B::ServiceCenter);
  data->CompleteBuild = true;
  desk->Init();
  desk->SetSaveData(data, nullptr);
  BuildingManager::I().RegisterBuilding(desk, B::ServiceCenter, row.Id);
  // The desk is registered twice: by type and id, and as the service centre of its floor.
  BuildingManager::I().AddServiceCenter(floor, desk);
  return desk;
}

void RentWorld::Tick(Marovia::Building* b, float seconds, float dt) {
  // The small margin keeps rounding in the summed time from adding an extra frame. Frames are
  // never shortened: 0.25 seconds at 0.1 makes three updates, 0.3 in all, and 0 seconds makes
  // none.
  for (float t = 0; t < seconds - 1e-4f; t += dt) b->OnUpdate(dt);
}

}  // namespace renttest
