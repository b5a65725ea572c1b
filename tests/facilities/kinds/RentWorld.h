#pragma once
// The voyage scope with recruiting (residents, lobby managers) and the pop-ups the rooms and
// counters open recorded: guest rooms and a floor-1 service counter set up as a saved game sets
// them up, each room with a rent view, and residents of role One1 (60 an hour-minute: a period
// of p seconds rents p coins).
#include <memory>

#include "activities/leaderboard/LeaderboardSimulateManager.h"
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
#include "support/doubles/ActivitySpies.h"

namespace renttest {

using namespace Marovia;
using recruittest::One1;
using B = MaroviaCommon::BuildingType;
using R = MaroviaCommon::RoleType;
template <class E>
using Recording = buildingtest::RecordingPopup<E>;

class RentWorld : public recruittest::RecruitTest {
 protected:
  RentWorld();
  ~RentWorld() override;
  void SetUp() override;
  void TearDown() override;

  // The floor-1 manager's storage caps by level.
  void SetStorage(std::vector<int32_t> storages);
  LobbyMgrSaveData& Floor1() { return *Lobby().GetLobbyMgrSaveData(1); }

  static engine::GameObject* Child(const char* name, engine::GameObject* parent);
  static ScaleButton2D* Button(const char* name, engine::GameObject* parent);

  // A set-up room of `period` seconds on floor 1; with `residentId` a staying One1 visitor lives
  // there, with `role` only the room's recorded role.
  // `charged`: the saved time of the period.
  GuestRoom* RentRoom(int32_t id, int32_t period, int32_t residentId, R role = One1, float charged = 0.0f);

  // The floor's service counter, set up, with its lobby-manager seat, placed as the floor's desk.
  ServiceCenterBase* Counter(int32_t floor = 1);

  // Game time in frames of `dt` straight to the building's own update.
  static void Tick(Marovia::Building* b, float seconds, float dt = 0.1f);

  // Made in RentWorld.cpp, once for all the tests.
  std::shared_ptr<testsupport::LeaderboardSimulateManagerSpy> leaderboard;
  std::shared_ptr<Recording<ResidentUIExecutor>> residentUI;
  std::shared_ptr<Recording<CoinAnimUIExecutor>> coinAnim;
  std::shared_ptr<Recording<BuyLobbyMgrUIExecutor>> hire;
  std::shared_ptr<Recording<LobbyMgrUpgradeUIExecutor>> upgrade;
};

}  // namespace renttest
