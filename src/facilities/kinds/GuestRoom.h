#pragma once
// A guest room (types 101 to 103): its resident's rent accrues in `ChargingTimer` over one charging
// period. So far it keeps the rent's state for the residents and the lobby manager: the rent of a
// period, the hand-over of a finished rent to the floor's lobby manager, holding and restarting
// the period, and counts of the view refreshes its views will draw.
#include <cstdint>

#include "common/bignum/BigNum.h"
#include "facilities/core/Building.h"

namespace Marovia {

class GuestRoom : public Building {
  SYS_TYPE(GuestRoom, "Marovia.GuestRoom", Building)
 public:
  ~GuestRoom() override;

  // The rent of one period for the room's resident role; zero without a role.
  BigNum RentCash() const;
  // The period's rent is complete.
  bool IsRentComplete() const;
  // With an active lobby manager on the floor, a finished rent goes to its storage (unless full),
  // a gone resident's role is cleared and a new period starts.
  virtual void CheckAutoCollectCoin();
  // The rent is held: shown full, no more accrual.
  virtual void StopCollectCoin();
  // The period starts again from 0 (saved), shown empty.
  virtual void ResetAndBeginCollectCoin();
  // Shows the rent progress, the timer over the period clamped to [0, 1].
  virtual void SetInComeProgress();
  // Redraws the resident view and the rent head.
  virtual void RefreshResident();

  bool RentHeld() const { return rentHeld_; }
  float ShownProgress() const { return shownProgress_; }
  int32_t ResidentRefreshes() const { return residentRefreshes_; }

 private:
  bool rentHeld_ = false;
  float shownProgress_ = 0.0f;
  int32_t residentRefreshes_ = 0;
};

}  // namespace Marovia
