// The voyage managers at sea: one frame of fuel, port and voyage updates with nine ports both
// investing and building (the per-second pass falls on one frame in sixty and is part of the
// average), and that per-second pass alone with the record writes it makes. The frame share is
// the mean time as a percentage of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "events/EventManager.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
constexpr double FrameSeconds = 1.0 / 60.0;

// A game at sea on a long voyage, the tank filling, and every port entry of the record (nine
// ports) with a running investment and a running build.
struct VoyageBench {
  VoyageBench()
      : world("voyage",
              {.registrations =
                   [this](Bench::GameScope& s) {
                     s.Add(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
                     s.Add(std::make_shared<EventManager>()).As<Vosk::IExecutor>();
                     s.Add(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
                     s.Add(std::make_shared<SettleManager>()).As<Vosk::IExecutor>();
                     s.Add(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
                     s.Add(stamina).As<Vosk::IExecutor, Vosk::IUpdate>();
                     s.Add(ports).As<Vosk::IExecutor, Vosk::IUpdate>();
                     s.Add(sailing).As<Vosk::IExecutor, Vosk::ITick>();
                   },
               .beforeStart =
                   [] {
                     engine::Debug::SetEcho(false);
                     sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                   },
               .beforeLoad =
                   [](Bench::GameScope& s) {
                     auto settings = std::make_shared<GlobalSettings>();
                     settings->StaminaRecoverInterval = 300;
                     settings->StaminaRecoverValue = 1;
                     s.assets->GlobalSettings = settings;
                   }}),
        scope(world.scope) {
    auto& model = *scope->save;
    model.PropertySaveData->Oil = 0;
    model.PropertySaveData->MaxOil = 1000;
    model.TutorialData->MissionReward = true;
    auto& voyage = *model.SailingSaveData;
    voyage.IsAtWharf = false;
    voyage.EndPort = PortType::Boston;
    voyage.DuaTime = 1e7f;
    MaroviaManager::I().LoadReady = true;
    stamina->Start();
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
      scope->assets->Collections()._portDataDic.Set(port, std::make_shared<const PortData>(row));
      ports->StartPortInvestTime(port, option, 1);
      ports->StartPortBuildTime(port, 2);
    }
  }
  std::shared_ptr<StaminaManager> stamina = std::make_shared<StaminaManager>();
  std::shared_ptr<PortBuildingManager> ports = std::make_shared<PortBuildingManager>();
  std::shared_ptr<SailingManager> sailing = std::make_shared<SailingManager>();
  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
};

void BM_VoyageFrameAtSea(benchmark::State& state) {
  VoyageBench bench;
  const auto dt = static_cast<float>(FrameSeconds);
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(FrameSeconds);
    bench.stamina->Update(dt);
    bench.ports->Update(dt);
    bench.sailing->Tick(dt);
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
    bench.ports->Update(1.0f);
    bench.sailing->Tick(1.0f);
  }
}
BENCHMARK(BM_PortPerSecondPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
