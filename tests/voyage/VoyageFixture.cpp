/*
 * Turns the messages and calls of the voyage managers into lines of one shared text log, so a test
 * can compare their order and arguments across several neighbours. SetUp fixes the clock and the
 * device level and stores a callback that registers the doubles beside the real managers once it
 * is handed a scope. Start boots the game, swaps in its own settings, initialises the services and
 * empties the log last, so a test sees what happens after start-up. The row helpers write into the
 * tables of the current scope, so they belong after Start.
 */
#include "voyage/VoyageFixture.h"

#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "engine/core/Debug.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "support/doubles/EventManagerSpy.h"
#include "support/doubles/TrackManagerSpy.h"

namespace voyagetest {

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
// exact stored type. An int or a string literal therefore prints as "?", and a new argument type
// needs its own branch. Floats take the six decimals of to_string, so 110 reads "110.000000".
std::string ArgText(const std::any& a) {
  if (auto* s = std::any_cast<std::string>(&a)) return *s;
  if (auto* b = std::any_cast<bool>(&a)) return *b ? "true" : "false";
  if (auto* f = std::any_cast<float>(&a)) return std::to_string(*f);
  if (auto* e = std::any_cast<sys::BoxedEnum>(&a)) return sys::FormatBoxedEnum(*e);
  return "?";
}

// Joins sender, message number and arguments with single spaces: "Invest", 0, Boston and
// "00:10:00" become "Invest 0 Boston 00:10:00". Without arguments nothing trails, as in "HUD 50".
std::string CallText(const std::string& who, int32_t msg, const sys::Args& args) {
  std::string text = who + " " + std::to_string(msg);
  for (const auto& a : args) text += " " + ArgText(a);
  return text;
}

// The log is held by reference, so clearing the fixture's `calls` empties it for the doubles too,
// and the log must outlive them.
VoyageHud::VoyageHud(Calls& calls) : calls_(calls) {}
VoyageHud::~VoyageHud() = default;
void VoyageHud::Invoke(int32_t msgID, const sys::Args& args) {
  // Logging this message would fill the log between the lines that tests compare exactly.
  if (msgID == 20) {
    ++updates;
    return;
  }
  calls_.push_back(CallText("HUD", msgID, args));
}

RecordingInvestPanel::~RecordingInvestPanel() = default;
RecordingBuildPanel::~RecordingBuildPanel() = default;

namespace {

// The overrides log their own names and do not call the base, so closing an event leaves a trace
// in the log and nothing more.
class RecordingEvents : public testsupport::EventManagerSpy {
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

class RecordingTrack : public testsupport::TrackManagerSpy {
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
    // Logged before the real settlement runs, so whatever that sends to the log comes after this
    // line.
    calls_.push_back("AtPortSettle");
    SettleManager::AtPortSettle();
  }

 private:
  Calls& calls_;
};

}  // namespace

void VoyageTest::SetUp() {
  SaveModelTest::SetUp();
  engine::Debug::SetEcho(false);
  // The trusted clock follows the device's uptime, which starts an hour in.
  sys::Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 3600 * sys::Clock::TicksPerSecond);
  // Below API level 33 notifications need no runtime permission.
  platform::Device::SetSdkInt(32);
  // The callback captures the fixture and builds new objects each time it runs, so `hud` points to
  // the latest one and its update count starts again at 0.
  moreServices = [this](savetest::SaveScope& s) {
    hud = std::make_shared<VoyageHud>(calls);
    // The explicit type files the double under the production class instead of its own, so a
    // lookup of MainUIExecutor finds it. The other doubles below are registered the same way.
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
void VoyageTest::TearDown() {
  // Joined first, so that no thread of the simulated runtime is still running while the base
  // fixture takes its state down.
  platform::SimRuntime::I().JoinThreads();
  SaveModelTest::TearDown();
}

// A second call in one test stands for closing the game and starting it again. Use the returned
// model in place of one from an earlier start.
MaroviaSaveModel& VoyageTest::Start() {
  auto& model = Boot();
  // A copy, so a test can change settings without touching the loaded ones. Each start makes a new
  // copy, which drops earlier changes.
  settings = std::make_shared<GlobalSettings>(*scope->settings->Settings);
  scope->assets->GlobalSettings = settings;
  MaroviaManager::I().InitServices(scope.get());
  MaroviaManager::I().LoadReady = true;
  calls.clear();
  return model;
}

SailingManager& VoyageTest::Sailing() { return Get<SailingManager>(); }
PortCollectionManager& VoyageTest::Ports() { return Get<PortCollectionManager>(); }
PortBuildingManager& VoyageTest::Building() { return Get<PortBuildingManager>(); }
StaminaManager& VoyageTest::Stamina() { return Get<StaminaManager>(); }
SailingSaveData& VoyageTest::Voyage() { return *Model().SailingSaveData; }

void VoyageTest::AddPort(PortType id, int32_t unlockLevel, int32_t minutes, int32_t oil, int32_t order,
                         std::vector<PortInfo> infos) {
  PortData row;
  row.Id = id;
  row.UnlockLevel = unlockLevel;
  row.TimeCost = minutes;
  row.OilCost = oil;
  row.order = order;
  row.Infos = std::move(infos);
  // The table gets a constant copy of the row, so changing a port later takes another AddPort
  // call.
  scope->assets->Collections()._portDataDic.Set(id, std::make_shared<const PortData>(row));
}
void VoyageTest::AddCollectionRow(PortType id, int32_t stars, int32_t reward) {
  PortCollectionConfig row;
  row.Id = id;
  row.Level = stars;
  row.Reward = reward;
  scope->assets->Collections()._portCollectionConfigDic.Set(id, std::make_shared<const PortCollectionConfig>(row));
}
void VoyageTest::SetLevelRow(int32_t lv, int32_t basicReward, int32_t underlyingEarning) {
  MaroviaLvInfo row;
  // Starts from the existing row to keep the fields not set here; without one, the others have
  // their defaults. UnderlyingEarning is overwritten even when the caller leaves it out, and then
  // becomes 0.
  if (const auto* old = scope->assets->GetMaroviaLvInfo(lv)) row = *old;
  row.Level = lv;
  row.BasicReward = basicReward;
  row.UnderlyingEarning = underlyingEarning;
  scope->assets->General()._maroviaLvInfoDic.Set(lv, std::make_shared<const MaroviaLvInfo>(row));
}

// Returns a copy, so notifications scheduled later need a new call.
std::vector<platform::ScheduledNotification> VoyageTest::Scheduled() {
  return platform::NotificationsSim::Get().Data().scheduled;
}
// Plain prefix match in log order: "HUD 5" would also pick up "HUD 50".
Calls VoyageTest::Only(const std::string& prefix) const {
  Calls out;
  for (const auto& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace voyagetest
