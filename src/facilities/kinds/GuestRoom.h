#pragma once
// A guest room (types 101 to 103). Its resident's rent accrues in `ChargingTimer` (saved with the
// room) over one charging period; a full period waits in the rent view over the room for a tap, or
// goes at once into the storage of the floor's lobby manager while one is active. A full storage
// holds every room of the floor until it is emptied.
#include <cstdint>

#include "common/bignum/BigNum.h"
#include "engine/core/Ref.h"
#include "facilities/core/Building.h"

namespace Marovia {

class GuestRoomIncomeView;
class LeaderboardSimulateManager;
class ResidentUIExecutor;
struct VisitorConfig;

class GuestRoom : public Building {
  SYS_TYPE(GuestRoom, "Marovia.GuestRoom", Building)
 public:
  static constexpr float InComeUpdateTime = 0.1f;  // step of the rent timer
  static constexpr float InComeSaveTime = 1.0f;    // spacing of saves while it runs

  GuestRoom();
  ~GuestRoom() override;

  // Set in the template.
  engine::Ref<GuestRoomIncomeView> incomeView;
  engine::Ref<engine::Transform> TutResidentPoint;
  engine::Transform* InComeViewTutPoint() const;

  void SetUp() override;
  void OnUpdate(float deltaTime) override;
  void OnDiyModeChanged(DIYMode mode) override;
  void RefreshResident() override;
  void FsmResetStatus() override;

  // The rent of one period for the room's resident role; zero without a role or its row.
  BigNum RentCash() const;
  // The period has run its full length (never for a period of 0 s or less).
  bool IsRentComplete() const;
  // With an active lobby manager on the floor, a finished rent goes to its storage.
  virtual void CheckAutoCollectCoin();
  // The rent is held: shown full, no more accrual.
  virtual void StopCollectCoin();
  // The period starts again from 0 (saved), shown empty.
  virtual void ResetAndBeginCollectCoin();
  // Shows the rent progress, the timer over the period clamped to [0, 1].
  virtual void SetInComeProgress();
  // The rent view is shown exactly when the room shows a resident, outside decoration mode and
  // while nothing is being built.
  void CheckIncomeView();

  // The rent view's taps.
  void OnIncomeViewCollectClick();
  void OnIncomeViewProgressClick();

  bool RentHeld() const { return _isStoreMax; }
  bool HadSetResident() const { return _hadSetResident; }
  float ShownProgress() const { return shownProgress_; }
  int32_t ResidentRefreshes() const { return residentRefreshes_; }

  static void DeclareFields(engine::FieldList<GuestRoom>& f);

 protected:
  // The level's period length in seconds.
  float PeriodLength() const;
  // The shadow at the room's own depth less 0.005.
  void PlaceShadowUnderRoom();

 private:
  void RefreshInComeHeadIcon();
  void CalcRentCash();
  void HandleRent(bool isAuto);
  void RecheckResidentVisitor();
  bool FloorHasActiveLobbyMgr() const;
  const VisitorConfig* ResidentConfig() const;

  float _incomeUpdateTimer = 0.0f;
  float _saveTimer = 0.0f;
  bool _hadSetResident = false;
  bool _isInComeComplete = false;
  bool _isStoreMax = false;
  ResidentUIExecutor* _residentUI = nullptr;
  LeaderboardSimulateManager* _leaderboardSimulate = nullptr;
  float shownProgress_ = 0.0f;
  int32_t residentRefreshes_ = 0;
};

}  // namespace Marovia
