// The voyage managers at sea: one frame of fuel, port and voyage updates with nine ports both
// investing and building (the per-second pass falls on one frame in sixty and is part of the
// average), and that per-second pass alone with the record writes it makes. The frame share is
// the mean time as a percentage of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "events/EventManager.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/StaticState.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace {

using namespace Marovia;
constexpr double FrameSeconds = 1.0 / 60.0;

class BenchScope : public Vosk::LifetimeScope {
  SYS_TYPE(BenchScope, "Bench.VoyageScope", Vosk::LifetimeScope)
 public:
  BenchScope() : LifetimeScope(nullptr) {}
  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<MaroviaSaveModel> model = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<StaminaManager> stamina = std::make_shared<StaminaManager>();
  std::shared_ptr<PortBuildingManager> ports = std::make_shared<PortBuildingManager>();
  std::shared_ptr<SailingManager> sailing = std::make_shared<SailingManager>();

 protected:
  void Configure() override {
    Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    Register(assets).As<Vosk::ISystem>();
    Register(model).As<Vosk::IModel, Vosk::ITick>();
    Register(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<EventManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<SettleManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
    Register(stamina).As<Vosk::IExecutor, Vosk::IUpdate>();
    Register(ports).As<Vosk::IExecutor, Vosk::IUpdate>();
    Register(sailing).As<Vosk::IExecutor, Vosk::ITick>();
  }
};

// A game at sea on a long voyage, the tank filling, and every port entry of the record (nine
// ports) with a running investment and a running build.
struct VoyageBench {
  VoyageBench() {
    sys::StaticState::ResetAll();
    engine::Debug::SetEcho(false);
    sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
    dir = std::filesystem::temp_directory_path() / ("marovia-bench-voyage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    scope = std::make_shared<BenchScope>();
    scope->Vosk();
    auto settings = std::make_shared<GlobalSettings>();
    settings->StaminaRecoverInterval = 300;
    settings->StaminaRecoverValue = 1;
    scope->assets->GlobalSettings = settings;
    scope->model->Init(MaroviaSaveModel::StartupLoad{});
    auto& model = *scope->model;
    model.PropertySaveData->Oil = 0;
    model.PropertySaveData->MaxOil = 1000;
    model.TutorialData->MissionReward = true;
    auto& voyage = *model.SailingSaveData;
    voyage.IsAtWharf = false;
    voyage.EndPort = PortType::Boston;
    voyage.DuaTime = 1e7f;
    MaroviaManager::I().LoadReady = true;
    scope->stamina->Start();
    PortInfo step;
    step.UpgradeTime = 86400;
    PortInvertInfo option;
    option.CDTime = 86400;
    option.ReturnAmount = 0.5f;
    for (auto port : sys::EnumValues<PortType>()) {
      if (port == PortType::None) continue;
      PortData row;
      row.Id = port;
      row.Infos = {step, step, step, step};
      scope->assets->_portDataDic.Set(port, std::make_shared<const PortData>(row));
      scope->ports->StartPortInvestTime(port, option, 1);
      scope->ports->StartPortBuildTime(port, 2);
    }
  }
  ~VoyageBench() {
    scope->Dispose();
    scope.reset();
    sys::StaticState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::shared_ptr<BenchScope> scope;
};

void BM_VoyageFrameAtSea(benchmark::State& state) {
  VoyageBench bench;
  const auto dt = static_cast<float>(FrameSeconds);
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(FrameSeconds);
    bench.scope->stamina->Update(dt);
    bench.scope->ports->Update(dt);
    bench.scope->sailing->Tick(dt);
  }
  state.counters["frame_share_pct"] =
      benchmark::Counter(FrameSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoyageFrameAtSea)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The pass of one second: nine investments and nine builds refreshed, each refresh writing the
// port record, and the voyage record saved.
void BM_PortPerSecondPass(benchmark::State& state) {
  VoyageBench bench;
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(1.0);
    bench.scope->ports->Update(1.0f);
    bench.scope->sailing->Tick(1.0f);
  }
}
BENCHMARK(BM_PortPerSecondPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
