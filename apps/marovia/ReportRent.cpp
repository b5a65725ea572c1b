/*
 * Prints a timed line on guest-room rent, built from the rooms, the save model and the lobby
 * manager. Poll passes its cheap gates first, then lists the occupied rooms. The first list that
 * is not empty starts the ten-second schedule and fixes the revenue baseline that the printed
 * totals subtract.
 */
#include "ReportRent.h"

#include <cstdio>
#include <string>

#include "FrameGuard.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "voyage/lobby/LobbyManager.h"

namespace runner {

void RentReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  // Between two lines there is nothing to read: the rooms are read only when one is due.
  const double t = engine::Time::unscaledTimeAsDouble();
  if (started_ && t + 1e-9 < next_) return;
  auto* save = save_.Get();
  auto* lobby = lobby_.Get();
  if (!save || !save->StatisticalSaveData || !lobby) return;
  std::string rooms;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllGuestRooms()) {
    auto* room = dynamic_cast<Marovia::GuestRoom*>(b);
    if (!room || !room->Data || !room->HadSetResident()) continue;
    std::string state;
    // A held room is reported as held even when its rent is complete. The charging share is
    // rounded to the nearest percent: 0.426 becomes 42.6 + 0.5 = 43.1 and prints as 43 %.
    if (room->RentHeld()) state = "held";
    else if (room->IsRentComplete()) state = "waiting " + room->RentCash().ToString();
    else state = std::to_string(static_cast<int>(room->ShownProgress() * 100.0f + 0.5f)) + " %";
    rooms += (rooms.empty() ? "" : ", ") + std::to_string(room->Data->Id) + " " + state;
  }
  // Leaving before next_ moves means the rooms are read again on the next call, until one has a
  // resident.
  if (rooms.empty()) return;
  const uint64_t revenue = save->StatisticalSaveData->GuestRoomRevenue;
  if (!started_) {
    started_ = true;
    next_ = t;
    startRevenue_ = revenue;
  }
  if (t + 1e-9 < next_) return;
  // Stepping from the planned time, not from t, keeps a fixed grid: a first line at 12.3 s makes
  // the next ones due at 22.3 and 32.3, even if a poll comes late.
  next_ += 10.0;
  std::string storage;
  for (int32_t floor : {1, 2, 3}) {
    const Marovia::LobbyMgrSaveData* record = lobby->GetLobbyMgrSaveData(floor);
    if (!record) continue;
    storage += (storage.empty() ? "" : ", ") + std::string("deck ") + std::to_string(floor) + " " +
               sys::EnumToString(record->State) + " " + record->StorageCash.ToString() + " in " +
               std::to_string(record->StoreCoinCount);
  }
  std::printf("marovia: %.2f s rent: rooms %s; collected %llu; lobby storage %s\n", t, rooms.c_str(),
              static_cast<unsigned long long>(revenue - startRevenue_), storage.c_str());
}

}  // namespace runner
