#pragma once
// The game scope cut down to the voyage: the save model's scope (storage, settings, tables, save
// model) with the voyage managers, the real notification manager (notifications land in the
// simulated library) and recording doubles of the neighbours, all writing one call log.
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityManagers.h"
#include "activities/carousel/ActivityCarouselManager.h"
#include "data/profile/UserManager.h"
#include "data/save/SaveModelFixture.h"
#include "events/EventManager.h"
#include "events/EventManagers.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "online/OnlineManagers.h"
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

namespace voyagetest {

using namespace Marovia;
using Calls = std::vector<std::string>;

inline std::string ArgText(const std::any& a) {
  if (auto* s = std::any_cast<std::string>(&a)) return *s;
  if (auto* b = std::any_cast<bool>(&a)) return *b ? "true" : "false";
  if (auto* f = std::any_cast<float>(&a)) return std::to_string(*f);
  if (auto* e = std::any_cast<sys::BoxedEnum>(&a)) return sys::FormatBoxedEnum(*e);
  return "?";
}

inline std::string CallText(const std::string& who, int32_t msg, const sys::Args& args) {
  std::string text = who + " " + std::to_string(msg);
  for (const auto& a : args) text += " " + ArgText(a);
  return text;
}

// Logs the HUD messages; the per-frame update (20) is only counted.
class VoyageHud : public MainUIExecutor {
  SYS_TYPE(VoyageHud, "Test.VoyageHud", MainUIExecutor)
 public:
  explicit VoyageHud(Calls& calls) : calls_(calls) {}
  void Invoke(int32_t msgID, const sys::Args& args) override {
    if (msgID == 20) {
      ++updates;
      return;
    }
    calls_.push_back(CallText("HUD", msgID, args));
  }
  int32_t updates = 0;

 private:
  Calls& calls_;
};

template <class Base>
class RecordingPanel : public Base {
 public:
  RecordingPanel(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  void Invoke(int32_t msgID, const sys::Args& args) override { calls_.push_back(CallText(name_, msgID, args)); }
  void Show(const sys::Args& args) override {
    ++shows;
    lastArgs = args;
  }
  int32_t ShowCount() const { return shows; }
  int32_t shows = 0;
  sys::Args lastArgs;

 private:
  Calls& calls_;
  std::string name_;
};

class RecordingInvestPanel : public RecordingPanel<PortInvestUIExecutor> {
  SYS_TYPE(RecordingInvestPanel, "Test.RecordingInvestPanel", PortInvestUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

class RecordingBuildPanel : public RecordingPanel<PortBuildingExecutor> {
  SYS_TYPE(RecordingBuildPanel, "Test.RecordingBuildPanel", PortBuildingExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

class RecordingEvents : public EventManager {
  SYS_TYPE(RecordingEvents, "Test.RecordingEvents", EventManager)
 public:
  explicit RecordingEvents(Calls& calls) : calls_(calls) {}
  void CloseCurEventBegin() override { calls_.push_back("CloseCurEventBegin"); }
  void CloseCurEvent() override { calls_.push_back("CloseCurEvent"); }
  void CloseTreasureBegin() override { calls_.push_back("CloseTreasureBegin"); }
  void CloseTreasureEvent() override { calls_.push_back("CloseTreasureEvent"); }
  void CloseTipBegin() override { calls_.push_back("CloseTipBegin"); }
  void CloseVisitorTipEvent() override { calls_.push_back("CloseVisitorTipEvent"); }
  void EndEvent() override { calls_.push_back("EndEvent"); }

 private:
  Calls& calls_;
};

class RecordingTrack : public TrackManager {
  SYS_TYPE(RecordingTrack, "Test.RecordingTrack", TrackManager)
 public:
  explicit RecordingTrack(Calls& calls) : calls_(calls) {}
  void PortUnlockEF(int32_t id) override { calls_.push_back("counting unlock_port " + std::to_string(id)); }
  void SailEnd() override { calls_.push_back("SailEnd"); }

 private:
  Calls& calls_;
};

class RecordingSettle : public SettleManager {
  SYS_TYPE(RecordingSettle, "Test.RecordingSettle", SettleManager)
 public:
  explicit RecordingSettle(Calls& calls) : calls_(calls) {}
  void AtPortSettle() override {
    calls_.push_back("AtPortSettle");
    SettleManager::AtPortSettle();
  }

 private:
  Calls& calls_;
};

class VoyageTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    engine::Debug::SetEcho(false);
    // The trusted clock follows the device's uptime, which starts an hour in.
    sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 3600 * sys::Clock::TicksPerSecond);
    // Below API level 33 notifications need no runtime permission.
    platform::Device::SetSdkInt(32);
    moreServices = [this](savetest::SaveScope& s) {
      hud = std::make_shared<VoyageHud>(calls);
      s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
      s.Register(std::make_shared<UserManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<RemoteGameSavingManager>()).As<Vosk::IExecutor>();
      s.Register<TrackManager>(std::make_shared<RecordingTrack>(calls)).As<Vosk::IExecutor>();
      s.Register<EventManager>(std::make_shared<RecordingEvents>(calls)).As<Vosk::IExecutor>();
      s.Register(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
      s.Register<PortInvestUIExecutor>(std::make_shared<RecordingInvestPanel>(calls, "Invest")).As<Vosk::IExecutor>();
      s.Register<PortBuildingExecutor>(std::make_shared<RecordingBuildPanel>(calls, "Build")).As<Vosk::IExecutor>();
      s.Register<SettleManager>(std::make_shared<RecordingSettle>(calls)).As<Vosk::IExecutor>();
      s.Register(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<StaminaManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(std::make_shared<SailingManager>()).As<Vosk::IExecutor, Vosk::ITick>();
    };
  }
  void TearDown() override {
    platform::SimRuntime::I().JoinThreads();
    SaveModelTest::TearDown();
  }

  // One start of the game with settings a test may change (`settings`) and load-ready set.
  MaroviaSaveModel& Start() {
    auto& model = Boot();
    settings = std::make_shared<GlobalSettings>(*scope->settings->Settings);
    scope->assets->GlobalSettings = settings;
    MaroviaManager::I().SaveModel = &model;
    MaroviaManager::I().LoadReady = true;
    calls.clear();
    return model;
  }

  template <class T>
  T& Get() {
    return *scope->Get<T>(false);
  }
  SailingManager& Sailing() { return Get<SailingManager>(); }
  PortCollectionManager& Ports() { return Get<PortCollectionManager>(); }
  PortBuildingManager& Building() { return Get<PortBuildingManager>(); }
  StaminaManager& Stamina() { return Get<StaminaManager>(); }
  SailingSaveData& Voyage() { return *Model().SailingSaveData; }

  // A port row: unlock level, minutes of sailing, fuel, `order`, and its build steps.
  void AddPort(PortType id, int32_t unlockLevel, int32_t minutes = 10, int32_t oil = 5, int32_t order = 0,
               std::vector<PortInfo> infos = {}) {
    PortData row;
    row.Id = id;
    row.UnlockLevel = unlockLevel;
    row.TimeCost = minutes;
    row.OilCost = oil;
    row.order = order;
    row.Infos = std::move(infos);
    scope->assets->_portDataDic.Set(id, std::make_shared<const PortData>(row));
  }
  void AddCollectionRow(PortType id, int32_t stars, int32_t reward = 0) {
    PortCollectionConfig row;
    row.Id = id;
    row.Level = stars;
    row.Reward = reward;
    scope->assets->_portCollectionConfigDic.Set(id, std::make_shared<const PortCollectionConfig>(row));
  }
  void SetLevelRow(int32_t lv, int32_t basicReward, int32_t underlyingEarning = 0) {
    MaroviaLvInfo row;
    if (const auto* old = scope->assets->GetMaroviaLvInfo(lv)) row = *old;
    row.Level = lv;
    row.BasicReward = basicReward;
    row.UnderlyingEarning = underlyingEarning;
    scope->assets->_maroviaLvInfoDic.Set(lv, std::make_shared<const MaroviaLvInfo>(row));
  }

  static std::vector<platform::ScheduledNotification> Scheduled() {
    return platform::NotificationsSim::Get().Data().scheduled;
  }
  // Calls of the log that start with `prefix`.
  Calls Only(const std::string& prefix) const {
    Calls out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  Calls calls;
  std::shared_ptr<VoyageHud> hud;
  std::shared_ptr<GlobalSettings> settings;
};

}  // namespace voyagetest
