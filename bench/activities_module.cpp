// Entering and leaving the activity module for the jigsaw and for the grid dig: the scope
// "Activity" built with its seventeen registrations, the entered game's loads queued on its asset
// set, then the scope disposed with everything it holds. Module 1 is absent here, so its messages
// go nowhere and no load runs. Reported per entry and exit, against one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "activities/module/ActivityModule.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "engine/core/Debug.h"
#include "framework/module/ModuleSystem.h"
#include "runtime/core/Args.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
using AId = MaroviaCommon::ActivityId;
constexpr double FrameMs = 1000.0 / 60.0;

struct ModuleBench {
  ModuleBench()
      : world("activity-module", {.registrations =
                                      [this](Bench::GameScope& s) {
                                        s.Add(modules).As<Vosk::ISystem>();
                                        s.Add(activity).As<Vosk::IExecutor>();
                                      },
                                  .beforeStart = [] { engine::Debug::SetEcho(false); }}) {
    modules->AddModule(Vosk::ModuleType::Activity, activity);
  }
  std::shared_ptr<Vosk::ModuleSystem> modules = std::make_shared<Vosk::ModuleSystem>();
  std::shared_ptr<ActivityModule> activity = std::make_shared<ActivityModule>();
  Bench::GameWorld world;
};

void EnterAndLeave(benchmark::State& state, AId id) {
  ModuleBench bench;
  bench.modules->Invoke(Vosk::ModuleType::Activity, ModuleConst::MSG_Activity_Set_Entry, sys::MakeArgs(id));
  for (auto _ : state) {
    bench.modules->Enter(Vosk::ModuleType::Activity);
    benchmark::DoNotOptimize(bench.activity->lifetimeScope());
    bench.modules->Exit(Vosk::ModuleType::Activity);
  }
  state.counters["frame_ms"] = FrameMs;
}

void BM_ActivityModule_Jigsaw(benchmark::State& state) { EnterAndLeave(state, AId::JigsawPuzzle); }
void BM_ActivityModule_GridDig(benchmark::State& state) { EnterAndLeave(state, AId::GridBasedGame); }

BENCHMARK(BM_ActivityModule_Jigsaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActivityModule_GridDig)->Unit(benchmark::kMillisecond);

}  // namespace
