#pragma once
// The game scope cut down to the voyage: the save model's scope (storage, settings, tables, save
// model) with the voyage managers, the real notification manager (notifications land in the
// simulated library) and recording doubles of the neighbours, all writing one call log.
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/SaveModelFixture.h"
#include "events/EventManager.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "platform/android/Device.h"
#include "platform/sim/NotificationsSim.h"
#include "runtime/core/Clock.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/EnumNames.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortInvestExecutors.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "support/doubles/RecordingExecutor.h"

namespace voyagetest {

using namespace Marovia;
using Calls = std::vector<std::string>;

std::string ArgText(const std::any& a);
std::string CallText(const std::string& who, int32_t msg, const sys::Args& args);

// Logs the HUD messages; the per-frame update (20) is only counted.
class VoyageHud : public MainUIExecutor {
  SYS_TYPE(VoyageHud, "Test.VoyageHud", MainUIExecutor)
 public:
  explicit VoyageHud(Calls& calls);
  ~VoyageHud() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  int32_t updates = 0;

 private:
  Calls& calls_;
};

// A panel executor whose messages go to the call log and whose shows are recorded.
template <class Base>
class RecordingPanel : public testsupport::RecordingExecutor<Base> {
 public:
  RecordingPanel(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  void Invoke(int32_t msgID, const sys::Args& args) override { calls_.push_back(CallText(name_, msgID, args)); }

 private:
  Calls& calls_;
  std::string name_;
};

class RecordingInvestPanel : public RecordingPanel<PortInvestUIExecutor> {
  SYS_TYPE(RecordingInvestPanel, "Test.RecordingInvestPanel", PortInvestUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingInvestPanel() override;
};

class RecordingBuildPanel : public RecordingPanel<PortBuildingExecutor> {
  SYS_TYPE(RecordingBuildPanel, "Test.RecordingBuildPanel", PortBuildingExecutor)
 public:
  using RecordingPanel::RecordingPanel;
  ~RecordingBuildPanel() override;
};

class VoyageTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One start of the game with settings a test may change (`settings`) and load-ready set.
  MaroviaSaveModel& Start();

  template <class T>
  T& Get() {
    return *scope->Get<T>(false);
  }
  SailingManager& Sailing();
  PortCollectionManager& Ports();
  PortBuildingManager& Building();
  StaminaManager& Stamina();
  SailingSaveData& Voyage();

  // A port row: unlock level, minutes of sailing, fuel, `order`, and its build steps.
  void AddPort(PortType id, int32_t unlockLevel, int32_t minutes = 10, int32_t oil = 5, int32_t order = 0,
               std::vector<PortInfo> infos = {});
  void AddCollectionRow(PortType id, int32_t stars, int32_t reward = 0);
  void SetLevelRow(int32_t lv, int32_t basicReward, int32_t underlyingEarning = 0);

  static std::vector<platform::ScheduledNotification> Scheduled();
  // Calls of the log that start with `prefix`.
  Calls Only(const std::string& prefix) const;

  Calls calls;
  std::shared_ptr<VoyageHud> hud;
  std::shared_ptr<GlobalSettings> settings;
};

}  // namespace voyagetest
