#pragma once
// The timed port builds and the port investments: their timers on the trusted clock (so they also
// run while the game is closed), the saved record `PortBuildingData`, the remaining-time texts and
// the build progress the panels show, and `IsPortBuilding`, set while the port building panel is
// open (it holds the voyage's arrival, the pop-up queue and the sailing events).
#include <cstdint>
#include <string>

#include "common/bignum/BigNum.h"
#include "data/config/records/KeyEnums.h"
#include "data/records/PortRecords.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/time/TimeSpan.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;
class PortInvestUIExecutor;
class PortBuildingExecutor;
class NotificationManager;
struct PortInvertInfo;

class PortBuildingManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate, public IPortBuildings {
  SYS_TYPE(PortBuildingManager, "Marovia.PortBuildingManager", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  static constexpr int32_t MaxPortLevel = 5;
  static constexpr const char* TimeUp = "00:00:00";

  PortBuildingManager();
  ~PortBuildingManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }
  void SaveData() {}

  // Once a second of frame time: every running investment, and every running build unless the
  // game is paused.
  void Update(float deltaTime) override;

  void StartPortInvestTime(PortType portType, const PortInvertInfo& portInvertInfo, int32_t level);
  void RefreshPortInvestTime(PortType portType);
  void ReceivePortInvest(PortType portType);
  void PortInvestNum(PortType portType, const BigNum& bigNum);
  void SetCardAanim(PortType portType);

  // Refused (logged) when the port has no next build step.
  void StartPortBuildTime(PortType portType, int32_t buildId);
  void RefreshPortBuildTime(PortType portType);
  // Ends the running build now, also while the game is paused.
  void EndPortBuildTime(PortType portType);
  bool IsBeginPortBuild(PortType portType) const;
  // The port's level, 1 for a port without one.
  int32_t PortLevel(PortType portType) const;
  // The finished share in per cent: 25 a level above 1, one level less while a build runs.
  int32_t PortProgress(PortType portType) const;
  // An option's coin return on a ship level paying `basicReward`: ReturnAmount × B + B in single
  // precision, as the tables were balanced.
  static BigNum InvestReturn(const PortInvertInfo& option, int32_t basicReward);
  bool IsPlaySmokingAnima(PortType portType) const;
  void PlaySmokingAnima(PortType portType);

  // One level more, at most 5; a port without a level goes from 1.
  void PortUpLevel(PortType portType) override;
  void SaveUnLockPortRawardData(PortType portType, int32_t level, UnLockPortRawardState isRaward);

  // "HH:MM:SS" of the whole seconds left, three hour digits from 100 hours on.
  static std::string TimeText(sys::TimeSpan remaining);

  bool IsPortBuilding = false;
  bool IsShowTip = false;
  std::string portTime;
  std::string portBuildTime;
  float progree = 0.0f;

 private:
  PortBuildingData* Data() const;
  void SendInvestTexts(PortType portType);
  void SendHudTip();
  // Writes the record, or marks it for the one write at the end of the per-second pass.
  void Save();

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  PortInvestUIExecutor* portInvestUI_ = nullptr;
  PortBuildingExecutor* portBuildingUI_ = nullptr;
  Vosk::UIExecutor* mainUI_ = nullptr;
  NotificationManager* notificationManager_ = nullptr;
  float investTimer_ = 0.0f;
  float buildTimer_ = 0.0f;
  bool batching_ = false;
  bool unsaved_ = false;
};

}  // namespace Marovia
