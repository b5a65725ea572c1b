// The rent world's bodies, compiled once for the guest-room and counter tests.
#include "facilities/kinds/RentWorld.h"

#include <utility>

namespace renttest {

RentWorld::RentWorld()
    : leaderboard(std::make_shared<LeaderboardSimulateManager>()),
      residentUI(std::make_shared<Recording<ResidentUIExecutor>>()),
      coinAnim(std::make_shared<Recording<CoinAnimUIExecutor>>()),
      hire(std::make_shared<Recording<BuyLobbyMgrUIExecutor>>()),
      upgrade(std::make_shared<Recording<LobbyMgrUpgradeUIExecutor>>()) {}
RentWorld::~RentWorld() = default;

void RentWorld::SetUp() {
  RecruitTest::SetUp();
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    s.Register(leaderboard).As<Vosk::IExecutor>();
    s.Register<ResidentUIExecutor>(residentUI).As<Vosk::IExecutor>();
    s.Register<CoinAnimUIExecutor>(coinAnim).As<Vosk::IExecutor>();
    s.Register<BuyLobbyMgrUIExecutor>(hire).As<Vosk::IExecutor>();
    s.Register<LobbyMgrUpgradeUIExecutor>(upgrade).As<Vosk::IExecutor>();
  };
  StartRecruiting(0);
  SetStorage({2, -1});
}

void RentWorld::TearDown() {
  MaroviaManager::I().GameSpeed = 1.0f;
  RecruitTest::TearDown();
}

void RentWorld::SetStorage(std::vector<int32_t> storages) {
  LobbyManagerConfig row;
  row.Id = 1;
  row.Level = 1;
  for (size_t i = 0; i < storages.size(); ++i) {
    LobbyManagerUpgrade up;
    up.Lv = static_cast<int32_t>(i) + 1;
    up.Storage = storages[i];
    row.Infos.push_back(up);
  }
  scope->assets->LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
}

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
    Staying(residentId, One1, 3600);
    Record().ResidentVisitorDic.Set(id, residentId);
  }
  room->Data->ResidentRole = role;
  room->Data->ChargingTimer = charged;
  // The first binding of the record sets the room up.
  room->Config = nullptr;
  room->Init();
  room->SetSaveData(room->Data, nullptr);
  return room;
}

ServiceCenterBase* RentWorld::Counter(int32_t floor) {
  BuildingConfig row;
  row.Id = 103000 + floor;
  row.Floor = floor;
  row.BType = B::ServiceCenter;
  row.Tag = BuildingTag::ServiceCounter;
  scope->assets->BuildingInfoDic.Set(row.Id, std::make_shared<BuildingConfig>(row));
  auto* obj = engine::GameObject::Create("Counter");
  auto* desk = obj->AddComponent<ServiceCenterBase>();
  desk->SetLifeScope(scope.get());
  desk->bId = row.Id;
  auto* seat = Child("LobbyMgrView", obj)->AddComponent<LobbyMgrView>();
  seat->notSetBtn = Button("notSet", seat->gameObject());
  seat->headBtn = Button("head", seat->gameObject());
  seat->coinText = Child("coins", seat->gameObject())->AddComponent<NumMeshRenderer>();
  seat->timeText = Child("time", seat->gameObject())->AddComponent<NumMeshRenderer>();
  desk->lobbyMgrView = seat;
  auto data = std::make_shared<BuildingSaveData>(row.Id, B::ServiceCenter);
  data->CompleteBuild = true;
  desk->Init();
  desk->SetSaveData(data, nullptr);
  BuildingManager::I().RegisterBuilding(desk, B::ServiceCenter, row.Id);
  BuildingManager::I().AddServiceCenter(floor, desk);
  return desk;
}

void RentWorld::Tick(Marovia::Building* b, float seconds, float dt) {
  for (float t = 0; t < seconds - 1e-4f; t += dt) b->OnUpdate(dt);
}

}  // namespace renttest
