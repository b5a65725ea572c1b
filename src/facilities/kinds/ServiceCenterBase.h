#pragma once
// The service desk of a deck, where the deck's lobby manager sits. So far it answers the lobby
// manager's refresh: a full storage holds the rent of the deck's guest rooms.
#include <cstdint>

#include "facilities/core/Building.h"

namespace Marovia {

class ServiceCenterBase : public Building {
  SYS_TYPE(ServiceCenterBase, "Marovia.ServiceCenterBase", Building)
 public:
  ~ServiceCenterBase() override;
  // Redraws the lobby-manager view and, when its storage is full, stops the deck's rent collection.
  virtual void RefreshLobbyMgrView();
  // After the lobby manager was taken or upgraded: its views, and the deck's rent collection
  // started again under the new record.
  void RefreshLobbyMgr();
  int32_t LobbyMgrViewRefreshes() const { return refreshes_; }

 private:
  int32_t refreshes_ = 0;
};

}  // namespace Marovia
