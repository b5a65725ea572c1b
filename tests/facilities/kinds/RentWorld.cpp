// The rent world's scope and set-up, compiled once for the guest-room and counter tests (its
// rooms and counter: RentWorldRooms.cpp).
#include "facilities/kinds/RentWorld.h"
#include "data/assets/GeneralTables.h"

#include <utility>

namespace renttest {

// The recording doubles are made once per test object, before SetUp, so the scope's services and
// the assertions share the same instances.
RentWorld::RentWorld()
    : leaderboard(std::make_shared<testsupport::LeaderboardSimulateManagerSpy>()),
      residentUI(std::make_shared<Recording<ResidentUIExecutor>>()),
      coinAnim(std::make_shared<Recording<CoinAnimUIExecutor>>()),
      hire(std::make_shared<Recording<BuyLobbyMgrUIExecutor>>()),
      upgrade(std::make_shared<Recording<LobbyMgrUpgradeUIExecutor>>()) {}
RentWorld::~RentWorld() = default;

void RentWorld::SetUp() {
  RecruitTest::SetUp();
  // The earlier hook is copied and called first, so the services it registers are kept. Calling
  // moreServices itself from the new lambda would recurse without end.
  auto base = moreServices;
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    s.Register<LeaderboardSimulateManager>(leaderboard).As<Vosk::IExecutor>();
    s.Register<ResidentUIExecutor>(residentUI).As<Vosk::IExecutor>();
    s.Register<CoinAnimUIExecutor>(coinAnim).As<Vosk::IExecutor>();
    s.Register<BuyLobbyMgrUIExecutor>(hire).As<Vosk::IExecutor>();
    s.Register<LobbyMgrUpgradeUIExecutor>(upgrade).As<Vosk::IExecutor>();
  };
  StartRecruiting(0);
  // Comes last because SetStorage writes into the scope's assets.
  SetStorage({2, -1});
}

void RentWorld::TearDown() {
  // Restores the shared speed whatever a test set it to.
  MaroviaManager::I().GameSpeed = 1.0f;
  RecruitTest::TearDown();
}

// Levels follow from position, starting at 1: {2, -1} gives level 1 a storage of 2 and level 2 a
// storage of -1. Each call replaces the whole row.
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
  scope->assets->General().LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
}

}  // namespace renttest
