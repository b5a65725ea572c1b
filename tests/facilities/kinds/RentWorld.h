#pragma once
// The voyage scope with recruiting (residents, lobby managers) and the pop-ups the rooms and
// counters open recorded: guest rooms and a floor-1 service counter set up as a saved game sets
// them up, each room with a rent view, and residents of role One1 (60 an hour-minute: a period
// of p seconds rents p coins).
#include <memory>

#include "activities/carousel/ActivityManagers.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "facilities/kinds/GuestRoom.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/GuestRoomIncomeView.h"
#include "ui/deck/LobbyMgrView.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "voyage/recruit/RecruitFixture.h"

namespace renttest {

using namespace Marovia;
using recruittest::One1;
using B = MaroviaCommon::BuildingType;
using R = MaroviaCommon::RoleType;
template <class E>
using Recording = buildingtest::RecordingPopup<E>;

class RentWorld : public recruittest::RecruitTest {
 protected:
  void SetUp() override {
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
  void TearDown() override {
    MaroviaManager::I().GameSpeed = 1.0f;
    RecruitTest::TearDown();
  }

  // The floor-1 manager's storage caps by level.
  void SetStorage(std::vector<int32_t> storages) {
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
  LobbyMgrSaveData& Floor1() { return *Lobby().GetLobbyMgrSaveData(1); }

  static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform());
  }
  static ScaleButton2D* Button(const char* name, engine::GameObject* parent) {
    return Child(name, parent)->AddComponent<ScaleButton2D>();
  }

  // A set-up room of `period` seconds on floor 1; with `residentId` a staying One1 visitor lives
  // there, with `role` only the room's recorded role.
  // `charged`: the saved time of the period.
  GuestRoom* RentRoom(int32_t id, int32_t period, int32_t residentId, R role = One1, float charged = 0.0f) {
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

  // The floor's service counter, set up, with its lobby-manager seat, placed as the floor's desk.
  ServiceCenterBase* Counter(int32_t floor = 1) {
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

  // Game time in frames of `dt` straight to the building's own update.
  static void Tick(Marovia::Building* b, float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) b->OnUpdate(dt);
  }

  std::shared_ptr<LeaderboardSimulateManager> leaderboard = std::make_shared<LeaderboardSimulateManager>();
  std::shared_ptr<Recording<ResidentUIExecutor>> residentUI = std::make_shared<Recording<ResidentUIExecutor>>();
  std::shared_ptr<Recording<CoinAnimUIExecutor>> coinAnim = std::make_shared<Recording<CoinAnimUIExecutor>>();
  std::shared_ptr<Recording<BuyLobbyMgrUIExecutor>> hire = std::make_shared<Recording<BuyLobbyMgrUIExecutor>>();
  std::shared_ptr<Recording<LobbyMgrUpgradeUIExecutor>> upgrade =
      std::make_shared<Recording<LobbyMgrUpgradeUIExecutor>>();
};

}  // namespace renttest
