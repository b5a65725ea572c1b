// The pub's merge board from its bundled template and tables, among 20 saved boards of 30 items
// each: one merge with its drop roll, three items dropped and every save it makes (budget 4 ms,
// a quarter of a frame), and opening the board with 25 items on it (budget 16.7 ms, one frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "data/assets/MergeTables.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/board/MergeContent.h"
#include "merge/board/MergeDrag.h"
#include "merge/board/MergeDropController.h"
#include "merge/ui/BuildingMergePanel.h"
#include "runtime/json/JsonConvert.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
using engine::GameObject;

// Ties the setup together: the merge tables are read for this id, the board record is stored under
// it and the building carries it.
constexpr int32_t kPub = 102009;

// Hands the board's messages to the panel, as the executor does once its panel shows.
class Relay : public BuildingMergeUIExecutor {
 public:
  // Messages sent while no panel is open are dropped.
  void Invoke(int32_t msgID, const sys::Args& args) override {
    if (panel) panel->Invoke(msgID, args);
  }
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override {
    // The caller's default is used just when no panel is open; an open panel is asked without it.
    return panel ? panel->InvokeReturn(msgID, args) : defaultValue;
  }
  // Not owned. Open sets it and Close clears it before the panel is destroyed.
  BuildingMergePanel* panel = nullptr;
};

// A file that cannot be read counts as an empty JSON list, so the setup goes on with an empty
// table.
std::string Config(const std::string& name) {
  return engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) + "/addressables/MaroviaCore/Config/" + name +
                                         ".json")
      .value_or("[]");
}

MergeDragInfo Item(int32_t level) {
  MergeDragInfo info;
  info.mergeLv = level;
  info.MergeDragState = mc::MergeDragState::Merge;
  return info;
}

// A game world with the merge manager registered, 20 saved boards and one pub building. The
// constructor fills the tables and records, and then Open and Close are called in pairs around
// each use of the panel.
struct World {
  World()
      : world("merge_board", Bench::GameWorldOptions{.registrations = [this](Bench::GameScope& s) {
          s.Add<BuildingMergeUIExecutor>(relay).As<Vosk::IExecutor>();
          s.Add(manager).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
        }}) {
    engine::Debug::SetEcho(false);
    AssetsManager& assets = world.Assets();
    std::vector<MergeRewardConfig> rewards;
    sys::FromJsonString(Config("MergeReward"), rewards);
    for (const auto& r : rewards) assets.Merge().MergeRewardConfigs.Set(r.BuildId, std::make_shared<const MergeRewardConfig>(r));
    assets.ReadMergeConfig(Config("MergeConfig"), kPub);
    assets.ReadMergeExtraReward(Config("MergeExtraReward"), kPub);
    // Every other board full: each save writes them all.
    auto& boards = world.Save().BuildingMergeData->BuildingMergeInfoDic;
    // 19 boards of 30 items make 570 saved items beside the pub's own. Levels run from 1 to 5 over
    // the slots, so slot 7 gets level 3.
    for (int32_t b = 0; b < 19; ++b) {
      auto record = std::make_shared<BuildingMergeInfo>();
      for (int32_t slot = 0; slot < 30; ++slot) record->mergeDrop.Set(slot, Item(1 + slot % 5));
      boards.Set(200000 + b, record);
    }
    auto pubRecord = std::make_shared<BuildingMergeInfo>();
    pubRecord->BuildingMergeState = mc::BuildingMergeState::Unlock;
    pubRecord->isFistEnterPanel = false;
    boards.Set(kPub, pubRecord);
    pub = GameObject::Create("Pub")->AddComponent<Building>();
    pub->bId = kPub;
    pub->Data = std::make_shared<BuildingSaveData>();
    pub->Data->Id = kPub;
    pub->Data->Type = mc::BuildingType::Pub;
    auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                "/addressables/MaroviaCore/UIPanelsSync/BuildingMerge/BuildingMergePanel.prefab");
    std::string error;
    // Stays null when the prefab cannot be read, so the benchmarks test it before calling Open,
    // which dereferences it.
    if (text) tpl = engine::Template::Parse(*text, error);
  }
  BuildingMergeInfo& Pub() { return *world.Save().BuildingMergeData->BuildingMergeInfoDic.At(kPub); }
  // The scope is set on every component, inactive ones included, and the relay is pointed at the
  // panel before Show, so that messages sent during Show already reach it.
  BuildingMergePanel* Open() {
    GameObject* root = tpl->Instantiate();
    for (Vosk::MonoBase* part : root->GetComponentsInChildren<Vosk::MonoBase>(true)) part->SetLifeScope(world.scope.get());
    auto* panel = root->GetComponent<BuildingMergePanel>();
    panel->ThisScope = world.scope.get();
    relay->panel = panel;
    panel->Show(sys::MakeArgs(pub));
    return panel;
  }
  void Close(BuildingMergePanel* panel) {
    // Hidden first, while the relay still delivers to the panel; the pointer is then cleared so
    // that it never refers to a destroyed object.
    panel->OnHide();
    relay->panel = nullptr;
    engine::DestroyImmediate(panel->gameObject());
  }

  // The relay and the manager are declared before the world because members are built in this
  // order, and the world's constructor is given a callback that registers both.
  std::shared_ptr<Relay> relay = std::make_shared<Relay>();
  std::shared_ptr<BuildingMergeManager> manager = std::make_shared<BuildingMergeManager>();
  Bench::GameWorld world;
  Building* pub = nullptr;
  std::unique_ptr<engine::Template> tpl;  // released before the scope is disposed
};

// Each iteration merges on a freshly opened board. Resetting the record, reopening the panel and
// preparing the drop event happen with the timer paused, so the timed part is the drop and the
// flush after it.
void BM_MergeWithItsDropRollAndSaves(benchmark::State& state) {
  World w;
  if (!w.tpl) {
    state.SkipWithError("no board template");
    return;
  }
  // Advert coins, a resource item and a bubble drop after every merge.
  for (auto& [level, row] : *w.world.Assets().Merge().MergeConfigInfo) {
    // Fixed chances in place of the table's own keep the kinds of drop the same from one iteration
    // to the next.
    row.GoldOutputProbability = row.ItemProbability = row.OutputProbability = 100;
    row.BoxProbability = row.KeyProbability = row.ChristmasstockingProbability = 0;
  }
  w.Pub().rewardDic.Set(2, mc::MergeRewardState::Claimable);  // made before: no reward flight
  BuildingMergePanel* panel = w.Open();
  MergeContent* board = panel->mergeContent.Get();
  for (auto _ : state) {
    state.PauseTiming();
    w.Pub().mergeDrop = {};
    // Two items of the same level, the pair that the drop below merges. They go into the record
    // before the panel is reopened, since the new board is filled from it.
    w.Pub().mergeDrop.Set(10, Item(1));
    w.Pub().mergeDrop.Set(11, Item(1));
    w.Close(panel);
    engine::Engine::Step(0.02f);
    panel = w.Open();
    // Close destroyed the previous panel, so the board pointer has to be fetched again from the
    // new one.
    board = panel->mergeContent.Get();
    MergeDrag* dragged = board->Slots()[10]->Item();
    MergeDrag* target = board->Slots()[11]->Item();
    engine::PointerEventData data;
    // The event carries the item from slot 10 as the dragged object, and OnDrop is called on the
    // item in slot 11, as if the player had released one over the other.
    data.pointerDrag = engine::Ref<GameObject>(dragged->gameObject());
    state.ResumeTiming();
    target->OnDrop(data);
    w.manager->FlushBuildingMergeData();  // the frame's one write of the record
  }
  state.counters["saved_items"] = 19 * 30;
  state.counters["budget_ms"] = 4.0;
  // The loop leaves its last panel open, so it is closed while the world still exists.
  w.Close(panel);
}
BENCHMARK(BM_MergeWithItsDropRollAndSaves)->Unit(benchmark::kMillisecond);

void BM_OpenTheBoardWith25Items(benchmark::State& state) {
  World w;
  if (!w.tpl) {
    state.SkipWithError("no board template");
    return;
  }
  // Levels cycle from 1 to 4, so slot 5 gets level 2 and neighbouring slot numbers never hold
  // equal levels.
  for (int32_t slot = 0; slot < 25; ++slot) w.Pub().mergeDrop.Set(slot, Item(1 + slot % 4));
  // Just Open is timed. Closing the panel and the engine step after it run with the timer paused,
  // so every iteration starts with no panel open.
  for (auto _ : state) {
    BuildingMergePanel* panel = w.Open();
    state.PauseTiming();
    if (panel->mergeContent->Slots().size() < 25) state.SkipWithError("the board has fewer than 25 slots");
    w.Close(panel);
    engine::Engine::Step(0.02f);
    state.ResumeTiming();
  }
  state.counters["frame_ms"] = 16.7;
}
BENCHMARK(BM_OpenTheBoardWith25Items)->Unit(benchmark::kMillisecond);

}  // namespace
