// The building panel over a ship of 60 finished facilities on three decks: the mode broadcast to
// the 60 option views and 20 lock areas (budget 1 ms, 6 % of a frame), and opening the panel from
// its bundled template at the upgrade view of one facility (budget 8 ms, half a frame), closing
// and destroying it outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "facilities/core/BuildingManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "support/BenchGame.h"
#include "support/StaffedShip.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/LockAreaView.h"

namespace {

using namespace Marovia;
using engine::GameObject;

constexpr int kAreas = 20;

engine::Transform* Child(const char* name, engine::Transform* parent) {
  return GameObject::Create(name, parent)->transform();
}

// The staffed ship with its three bundled decks loaded under a ship body, an option view over
// every facility and lock areas spread over the decks.
struct World {
  World() : ship("building_panel", 0), scope(ship.scope) {
    GameObject* bodyObj = GameObject::Create("Body");
    body = bodyObj->AddComponent<MaroviaBodyCtrl>();
    body->SetLifeScope(scope.get());
    MaroviaManager::I().Init(body, nullptr);
    auto& floors = body->GetFloorDic();
    for (int i = 0; i < Bench::StaffedShip::Buildings; ++i) {
      const int32_t bId = 101000 + i;
      auto* view = GameObject::Create("Option", bodyObj->transform())->AddComponent<BuildingOptionView>();
      view->BId = bId;
      view->content = Child("Content", view->transform());
      view->optionBtn = Child("OptionBtn", view->content.Get());
      view->buildIcon = Child("Build", view->optionBtn.Get());
      view->lvUpIcon = Child("LvUp", view->optionBtn.Get());
      view->lockIcon = Child("Lock", view->optionBtn.Get());
      view->residentIcon = Child("Resident", view->optionBtn.Get());
      view->buildTips = Child("BuildTips", view->content.Get());
      view->upgradeTips = Child("UpgradeTips", view->content.Get());
      view->engineerCon = Child("EngineerCon", view->content.Get());
      view->SetLifeScope(scope.get());
      view->Init();
      body->BuildingOptionViewDic.Set(bId, engine::Ref<BuildingOptionView>(view));
    }
    int area = 0;
    while (area < kAreas && !floors.Empty()) {
      for (auto& [floorId, floor] : floors) {
        if (area >= kAreas) break;
        auto* view = GameObject::Create("Area", floor->transform())->AddComponent<LockAreaView>();
        view->OptionBtn = Child("OptionBtn", view->transform());
        view->Init(nullptr, nullptr);
        floor->LockAreaViews.Set(900000 + area, engine::Ref<LockAreaView>(view));
        ++area;
      }
    }
    areas = area;
    auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                "/addressables/MaroviaCore/Prefabs/UIPanels/DiyPanel.prefab");
    std::string error;
    if (text) tpl = engine::Template::Parse(*text, error);
  }
  Bench::StaffedShip ship;
  std::shared_ptr<Bench::GameScope> scope;
  MaroviaBodyCtrl* body = nullptr;
  int areas = 0;
  std::unique_ptr<engine::Template> tpl;  // released before the scope is disposed
};

void BM_ModeBroadcastOverThreeDecks(benchmark::State& state) {
  World world;
  if (!world.tpl || world.areas != kAreas) {
    state.SkipWithError("no panel template or no decks");
    return;
  }
  GameObject* root = world.tpl->Instantiate();
  auto* panel = root->GetComponent<DiyPanel>();
  panel->ThisScope = world.scope.get();
  bool upgrade = false;
  for (auto _ : state) {
    upgrade = !upgrade;
    panel->RefreshBuildingOptionView(upgrade ? DIYMode::Upgrade : DIYMode::None);
  }
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  engine::DestroyImmediate(root);
}
BENCHMARK(BM_ModeBroadcastOverThreeDecks)->Unit(benchmark::kMicrosecond);

void BM_OpenPanelAtTheUpgradeView(benchmark::State& state) {
  World world;
  if (!world.tpl) {
    state.SkipWithError("no panel template");
    return;
  }
  const int32_t bId = 101000;
  for (auto _ : state) {
    GameObject* root = world.tpl->Instantiate();
    auto* panel = root->GetComponent<DiyPanel>();
    panel->ThisScope = world.scope.get();
    panel->Show({});
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(bId));
    state.PauseTiming();
    if (panel->Mode() != DIYMode::Upgrade || !panel->UpgradeBuilding()) state.SkipWithError("the upgrade view did not open");
    panel->OnBackBtnClick();
    engine::DestroyImmediate(root);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPanelAtTheUpgradeView)->Unit(benchmark::kMillisecond);

}  // namespace
