// Opening the shop on the bundled goods table: the panel built from its bundled template, its
// progress-pack card and one section with its cards per goods group, laid out and its scroll
// thresholds computed (budget 8 ms, half a frame); closing and destroying it outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "runtime/core/Args.h"
#include "store/shop/ShopPanel.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;

struct ShopBench {
  ShopBench() : world("store_shop", {.beforeStart = [] { engine::Debug::SetEcho(false); }}) {
    const std::string root = std::string(MAROVIA_ASSETS_DIR) + "/addressables/MaroviaCore/";
    world.Assets().ParseTable("GoodsConfig", engine::FileSystem::ReadAllText(root + "Config/GoodsConfig.json").value_or("[]"));
    auto text = engine::FileSystem::ReadAllText(root + "Prefabs/UIPanels/ShopPanel.prefab");
    std::string error;
    if (text) tpl = engine::Template::Parse(*text, error);
  }
  Bench::GameWorld world;
  std::unique_ptr<engine::Template> tpl;  // released before the scope is disposed
};

void BM_OpenTheShopOnTheBundledGoods(benchmark::State& state) {
  ShopBench bench;
  if (!bench.tpl) {
    state.SkipWithError("no shop template");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* root = bench.tpl->Instantiate();
    auto* panel = root->GetComponent<ShopPanel>();
    panel->ThisScope = bench.world.scope.get();
    panel->Show(sys::MakeArgs(MaroviaCommon::GoodsType::coin));
    state.PauseTiming();
    if (panel->CurrencyParents().size() != 5 || panel->ItemContentY().size() != 6)
      state.SkipWithError("the shop was not built on the five goods groups");
    engine::DestroyImmediate(root);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTheShopOnTheBundledGoods)->Unit(benchmark::kMillisecond);

}  // namespace
