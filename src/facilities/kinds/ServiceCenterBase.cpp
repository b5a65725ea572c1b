#include "facilities/kinds/ServiceCenterBase.h"

#include "framework/scope/ILifeScope.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

ServiceCenterBase::~ServiceCenterBase() = default;

void ServiceCenterBase::RefreshLobbyMgrView() {
  ++refreshes_;
  auto* lobbyManager = ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr;
  LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr;
  if (lobby && lobbyManager->IsStoreCoinCountMax(*lobby)) lobbyManager->StopCollectCoin(*lobby);
}

void ServiceCenterBase::RefreshLobbyMgr() {
  auto* lobbyManager = ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr;
  if (LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr) {
    lobbyManager->ResetAndBeginCollectCoin(*lobby);
  }
  RefreshLobbyMgrView();
}

}  // namespace Marovia
