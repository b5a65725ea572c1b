// The voyage screens on their bundled templates: opening the recruiting panel and drawing 60
// places with its card pools already warm from an earlier opening (budget 8 ms, half a frame),
// and opening the destination map with eight ports, four of them unlocked, a card for each (budget
// 8 ms). Each opening is the frame the tap lands in and the frame after it; closing is outside
// the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/CollectionTables.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "runtime/core/EnumNames.h"
#include "support/RecruitingShip.h"
#include "tutorial/TutorialManager.h"
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/PortPanel.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace {

using namespace Marovia;
constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<engine::Template> LoadTemplate(const std::string& name) {
  auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) + "/addressables/MaroviaCore/Prefabs/UIPanels/" + name);
  if (!text) return nullptr;
  std::string error;
  return engine::Template::Parse(*text, error);
}

void RunFor(float seconds) {
  for (float t = 0; t < seconds; t += Frame) engine::Engine::Step(Frame);
}

// The recruiting ship with the services the two screens ask for, bound from Miami with every
// port configured (15 to 50 minutes, 14 to 42 fuel) and Miami, Barcelona, Venice and Boston open.
struct ScreensWorld {
  ScreensWorld()
      : ship("screens", 60, [](Bench::GameScope& s) {
          s.Add(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
          s.Add(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
          s.Add(std::make_shared<StaminaManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
        }),
        scope(ship.scope) {
    auto& save = *scope->save;
    save.PropertySaveData->Oil = 30;
    save.PropertySaveData->MaxOil = 30;
    int32_t order = 0;
    for (auto port : {PortType::Miami, PortType::Barcelona, PortType::Venice, PortType::Egypt, PortType::HongKong,
                      PortType::Melbourne, PortType::Boston, PortType::Amsterdam}) {
      PortData row;
      row.Id = port;
      row.NameKey = "PortName_" + std::to_string(static_cast<int32_t>(port));
      row.UnlockLevel = 1 + order * 4;
      row.TimeCost = 15 + order * 5;
      row.OilCost = 14 + order * 4;
      row.order = order++;
      scope->assets->Collections()._portDataDic.Set(port, std::make_shared<const PortData>(row));
      // Each port lists two of the special roles, as the cards' portraits read them.
      const size_t first = static_cast<size_t>(order - 1) % ship.specials.size();
      scope->assets->Collections()._roleAppearInPortDic.Set(port, {ship.specials[first], ship.specials[(first + 1) % ship.specials.size()]});
    }
    auto& voyage = *save.SailingSaveData;
    voyage.UnLockPortDic.Clear();
    for (auto port : {PortType::Miami, PortType::Barcelona, PortType::Venice, PortType::Boston}) voyage.UnLockPortDic.Set(port, false);
    voyage.StartPort = PortType::Miami;
    voyage.EndPort = PortType::Barcelona;
  }
  Bench::RecruitingShip ship;
  std::shared_ptr<Bench::GameScope> scope;
};

void BM_OpenRecruitingAndDraw60WarmPools(benchmark::State& state) {
  ScreensWorld world;
  auto tpl = LoadTemplate("AssuresPanel.prefab");
  if (!tpl) {
    state.SkipWithError("no recruiting panel template");
    return;
  }
  engine::GameObject* root = tpl->Instantiate();
  auto* panel = root->GetComponent<AssuresPanel>();
  panel->ThisScope = world.scope.get();
  auto open = [&] {
    panel->Show({});
    engine::Engine::Step(Frame);
    panel->NoAssuresBtnOnClick();
    engine::Engine::Step(Frame);
  };
  auto close = [&] {
    RunFor(6.0f);  // the reveal hands the buttons back
    panel->HidePanel();
    RunFor(1.0f);
  };
  // The first opening fills the pools.
  open();
  close();
  for (auto _ : state) {
    open();
    state.PauseTiming();
    const SolicitingDisplay* drawn = panel->CurrentDisplay();
    int32_t places = 0;
    for (const auto& card : drawn ? drawn->Infos : std::vector<std::shared_ptr<SolicitingVisitorInfo>>{})
      places += card ? std::max<int32_t>(1, static_cast<int32_t>(card->VisitorInfos.size())) : 0;
    if (places != 60) {
      state.SkipWithError(("the draw filled " + std::to_string(places) + " places, not 60").c_str());
      break;
    }
    close();
    state.ResumeTiming();
  }
  engine::DestroyImmediate(root);
}
BENCHMARK(BM_OpenRecruitingAndDraw60WarmPools)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenDestinationMap(benchmark::State& state) {
  ScreensWorld world;
  auto tpl = LoadTemplate("PortPanel.prefab");
  if (!tpl) {
    state.SkipWithError("no destination map template");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* root = tpl->Instantiate();
    auto* panel = root->GetComponent<PortPanel>();
    panel->ThisScope = world.scope.get();
    panel->Show({});
    engine::Engine::Step(Frame);
    state.PauseTiming();
    const bool listed = panel->PortItems().size() == 8;
    panel->Hide(true);
    engine::DestroyImmediate(root);
    if (!listed) {
      state.SkipWithError("the map did not list the eight ports");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenDestinationMap)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
