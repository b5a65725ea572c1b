#include "facilities/kinds/GuestRoom.h"

#include <algorithm>

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

GuestRoom::~GuestRoom() = default;

BigNum GuestRoom::RentCash() const {
  if (!Data || !Config || Data->ResidentRole == mc::RoleType::None) return BigNum::Zero;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(true) : nullptr;
  const auto* row = assets ? assets->_visitorConfigDic.Find(Data->ResidentRole) : nullptr;
  return row && *row ? BuildingManager::GetResidentInCome(**row, *Config) : BigNum::Zero;
}

bool GuestRoom::IsRentComplete() const {
  return Data && Data->ChargingTimer >= static_cast<float>(Data->Buff().ChargingTime);
}

void GuestRoom::CheckAutoCollectCoin() {
  auto* lobbyManager = ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr;
  LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr;
  if (!lobby || !lobby->HadLobbyMgr() || !IsRentComplete()) return;
  if (lobbyManager->IsStoreCoinCountMax(*lobby)) {
    StopCollectCoin();
    return;
  }
  lobby->StorageCash = lobby->StorageCash + RentCash();
  lobby->StoreCoinCount += 1;
  lobbyManager->SaveData(*lobby);
  lobbyManager->RefreshLobbyMgrView(lobby->FloorId);
  // A role whose resident has gone stays only until its rent is collected.
  auto* soliciting = ThisScope() ? ThisScope()->Get<SolicitingManager>(true) : nullptr;
  if (soliciting && !std::get<0>(soliciting->IsRoomHadSetResidentVisitor(Data->Id))) Data->ResidentRole = mc::RoleType::None;
  ResetAndBeginCollectCoin();
}

void GuestRoom::StopCollectCoin() {
  rentHeld_ = true;
  shownProgress_ = 1.0f;
}

void GuestRoom::ResetAndBeginCollectCoin() {
  if (!Data) return;
  rentHeld_ = false;
  Data->ChargingTimer = 0.0f;
  SaveData();
  SetInComeProgress();
}

void GuestRoom::SetInComeProgress() {
  if (!Data) return;
  const auto period = static_cast<float>(Data->Buff().ChargingTime);
  shownProgress_ = period > 0.0f ? std::clamp(Data->ChargingTimer / period, 0.0f, 1.0f) : 1.0f;
}

void GuestRoom::RefreshResident() { ++residentRefreshes_; }

}  // namespace Marovia
