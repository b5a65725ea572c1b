#pragma once
// The ship's voyage: at port, departing (passengers board) or at sea; the destination with the
// voyage's duration and fuel cost; the voyage timer (frame time × game speed); everything that
// happens on arrival; the coins earned during the voyage; time away from the game applied to the
// voyage; and each offline assistant's coins of the last absence. The state lives in the saved
// voyage record, which every change saves at once (the timer at most once per scaled second).
#include <cstdint>
#include <memory>

#include "data/config/records/KeyEnums.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "data/config/records/MiscConfigRecords.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class MaroviaSaveModel;
class UserManager;
class PortCollectionManager;
class IVoyageEvents;
class AssetsManager;
class SettleManager;
class IAnalytics;
class StaminaManager;
class PortBuildingManager;
class ActivityCarouselManager;
struct SailingSaveData;

class SailingManager : public Vosk::AbstractExecutor, public virtual Vosk::ITick, public ISailing {
  SYS_TYPE(SailingManager, "Marovia.SailingManager", Vosk::AbstractExecutor, Vosk::ITick)
 public:
  static constexpr float SaveDataTarTime = 1.0f;
  // While an activity or the port building panel is open the voyage stops this close to its end.
  static constexpr float HoldSeconds = 1.0f;

  SailingManager();
  ~SailingManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // Once per load, right after the save model has read the voyage record: its defaults, a
  // departure left half-done goes to sea, and the port records' defaults and repairs.
  void InitSailingData() override;
  bool IsAtPort() const override;
  void SetEndPort(PortType port);
  // Draws a destination only while none is set; nothing when no port can be drawn.
  void SetRandomEndPort();
  void SetSailMark(bool mark);
  void SetSailCount();
  void ExitWharf();
  void Tick(float deltaTime) override;
  void AddSailingTime(int32_t time);
  // Not at port only; each counter stops at the int range.
  void AddConsumeEarning(int32_t value);
  void AddRentEarning(int32_t value);
  void AddPort(PortType port, bool isShowNewIcon);
  void HandleSailingOfflineData(bool isFirst) override;

  sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>& OfflineRevenueDic();
  bool HaveOfflineRevenue();
  void ResetOfflineInfo();
  void AddOfflineRevenueCoin(OfflineRoleType type, int32_t coin);
  // What the assistant brings for the last absence (0 without passenger places); kept as its
  // last amount.
  int32_t BuyAssistantExtraCoin(OfflineRoleType offlineRoleType);
  std::shared_ptr<OfflineRevenueInfo> QueryOfflineRevenue(OfflineRoleType type);
  int32_t QueryLastOfflineCoin(OfflineRoleType type) const;
  void ClearLastOfflineCoin(OfflineRoleType type);
  void RecordAllLastOfflineCoin();
  void ClearOfflineRevenue(OfflineRoleType type);

  // Minutes of voyage the last absence counted for; 0 when the ship was at port.
  int32_t OfflineRevenueMin = 0;

 private:
  SailingSaveData& Record() const;
  void VoyageUpdate(float deltaTime);
  void CloseSailingEvents(float residueTime);
  void Arrive();
  void JigsawStep();

  MaroviaSaveModel* saveModel_ = nullptr;
  UserManager* userManager_ = nullptr;
  Vosk::UIExecutor* mainUI_ = nullptr;
  PortCollectionManager* portCollectionManager_ = nullptr;
  IVoyageEvents* eventManager_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  SettleManager* settleManager_ = nullptr;
  IAnalytics* trackManager_ = nullptr;
  StaminaManager* staminaManager_ = nullptr;
  PortBuildingManager* portBuildingManager_ = nullptr;
  ActivityCarouselManager* activityCarouselManager_ = nullptr;

  float _saveDataTimer = 0.0f;
  std::unique_ptr<sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>> offlineRevenueDic_;
};

}  // namespace Marovia
