// Building the collection book's role page: 150 roles (a third collected, a third gathering
// shreds) and 12 milestone rows, the page's record writes included (the role page writes the
// shred record and gives collected roles their reward entries). A frame (16.7 ms) is the budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/records/FeatureRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/IllustratedShowPageItem.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;

// Times building the role page of the collection book from its bundled template, over generated
// role and milestone tables. The two table functions write JSON text that the benchmark parses
// into its world before it marks roles as collected or gives them shreds. It then loads the panel
// once, finds the page inside it, and on each pass copies that page, initialises the copy and
// destroys it with the clock stopped.
std::string BookRoles(int32_t count) {
  std::string json = "[";
  // Every third role, from the first, gets a Fragment of 0, and those are the same indices the
  // benchmark marks as collected. For example, i = 0 gives id 400001, level 1, fragment 0 and
  // goods value 0, while i = 1 gives id 400002, level 2, fragment 11 and goods value 50.
  for (int32_t i = 0; i < count; ++i)
    json += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(400001 + i) + ",\"Level\":" +
            std::to_string(1 + i % 4) + ",\"Fragment\":" + std::to_string(i % 3 ? 10 + i % 20 : 0) +
            ",\"GoodsType\":1,\"GoodsValue\":" + std::to_string(i % 2 ? 50 : 0) + "}";
  return json + "]";
}

std::string Milestones(int32_t count) {
  std::string json = "[";
  // Values rise in steps of ten, so the 12 rows used here run from 10 to 120.
  for (int32_t i = 0; i < count; ++i)
    json += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(i + 1) + ",\"BType\":0,\"Value\":" +
            std::to_string(10 * (i + 1)) + ",\"DiamondReward\":5}";
  return json + "]";
}

void BM_BookRolePage(benchmark::State& state) {
  Bench::GameWorld world("book", {.registrations =
                                      [](Bench::GameScope& s) {
                                        s.Add(std::make_shared<CollectIllustratedManager>()).As<Vosk::IExecutor>();
                                        s.Add(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
                                      },
                                  .beforeStart =
                                      [] {
                                        engine::Debug::SetEcho(false);
                                        sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                                      }});
  world.Assets().ParseTable("RoleCollectionData", BookRoles(150));
  world.Assets().ParseTable("Iconcollectionprogress", Milestones(12));
  auto* roles = world.scope->Get<RoleCollectionManager>(false);
  auto& unlocked = world.Save().SolicitingSaveData->UnlockRoleTypes;
  // Indices 0, 3, up to 147 are collected, 50 roles in all. The loop below gives 5 shreds to
  // indices 1, 4, up to 148, and the remaining 50 roles get neither.
  for (int32_t i = 0; i < 150; i += 3) unlocked.push_back(static_cast<MaroviaCommon::RoleType>(400001 + i));
  for (int32_t i = 1; i < 150; i += 3)
    roles->AddRoleShred(static_cast<MaroviaCommon::RoleType>(400001 + i), 5, MaroviaCommon::AddPropertyType::Task, true,
                        MaroviaCommon::RoleType::None);
  auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                              "/addressables/MaroviaCore/Prefabs/UIPanels/IllustratedPanel.prefab");
  std::string error;
  // A file that cannot be read and a text that cannot be parsed both leave the template null, so
  // one test covers the two cases.
  auto tpl = text ? engine::Template::Parse(*text, error) : nullptr;
  if (!tpl) {
    state.SkipWithError(("the book template: " + error).c_str());
    return;
  }
  engine::GameObject* book = tpl->Instantiate();
  static_cast<engine::RectTransform*>(book->transform())->SetSizeDelta({1920, 1080});
  // The page found here is only a pattern for the copies. It may be inactive in the template,
  // which is why each copy is switched on explicitly.
  auto* page = book->GetComponentInChildren<IllustratedShowPageItem>(true);
  auto* content = engine::GameObject::Create("content", book->transform());
  content->AddComponent<engine::RectTransform>();
  // All passes share one world and one save, so records written by the first page are already
  // there for the later ones.
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(page->gameObject(), content->transform());
    copy->SetActive(true);
    auto* built = copy->GetComponent<IllustratedShowPageItem>();
    built->SetLifeScope(world.scope.get());
    built->Init(IllustratedType::Person);
    benchmark::DoNotOptimize(built->Cards().Count());
    // The copy is destroyed while the clock is stopped, so the figure covers building alone and
    // pages do not pile up under the content object.
    state.PauseTiming();
    engine::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  // Removed by hand while the world is still alive, since the world is disposed only when the
  // function returns.
  engine::DestroyImmediate(book);
}
BENCHMARK(BM_BookRolePage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
