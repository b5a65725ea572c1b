// Opening the resident list with 12 guest rooms and 300 saved passengers of whom 40 are special
// (all aboard, as the game recreates them at start): the list's data, a room view per room type
// with a card per room, and the auto button's check. Half a frame (8 ms) is the budget.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "support/RecruitingShip.h"
#include "ui/ports/ResidentListPanel.h"

namespace {

using namespace Marovia;

void BM_OpenResidentListWith12RoomsAnd300Passengers(benchmark::State& state) {
  Bench::RecruitingShip bench("resident-list", 0);
  bench.FillShip();
  auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                              "/addressables/MaroviaCore/UIPanelsSync/ResidentList/ResidentListPanel.prefab");
  std::string error;
  auto tpl = text ? engine::Template::Parse(*text, error) : nullptr;
  if (!tpl) {
    state.SkipWithError(("the resident list template: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    engine::GameObject* root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    auto* panel = root->GetComponent<ResidentListPanel>();
    panel->ThisScope = bench.scope.get();
    panel->Show({});
    benchmark::DoNotOptimize(panel->RoomViews().size());
    state.PauseTiming();
    panel->OnHide();
    engine::DestroyImmediate(root);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenResidentListWith12RoomsAnd300Passengers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
