// Deck path finding on the bundled decks: one frame of four decks with 300 walkers (the frame
// budget is 16.7 ms; the walk advance should stay under 1 ms), and baking every deck.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/scope/LifetimeScope.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/MaroviaFloor.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Formatter.h"
#include "utility/pathfinding/PathFinder.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace {

class DeckScope : public Vosk::LifetimeScope {
 public:
  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Decks"; }
  // Built with the scope object, so it exists before Configure registers it, and the benchmarks
  // can call it without a lookup.
  std::shared_ptr<Marovia::DeckJPSUtility> jps = std::make_shared<Marovia::DeckJPSUtility>();

 protected:
  void Configure() override {
    Register(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
    Register(jps).As<Vosk::IUtility>();
  }
};

// The four bundled decks, registered and baked.
struct Decks {
  // The order matters: the assets path is set before any prefab is loaded, and every deck is added
  // as a root before the one bake that covers them all.
  Decks() {
    sys::StaticState::ResetAll();
    engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
    scope = std::make_shared<DeckScope>();
    scope->Vosk();
    // The id picks the prefab name: 2 loads "Floor2", while -1 loads "LowerHold".
    for (int32_t id : {1, 2, 3, -1}) {
      auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(
          sys::Format(Marovia::AssetsManager::FloorPrefabPath, id == -1 ? std::string("LowerHold") : "Floor" + std::to_string(id)));
      engine::GameObject* obj = engine::Instantiate(handle.WaitForCompletion());
      auto* floor = obj->GetComponent<Marovia::MaroviaFloor>();
      floor->SetUpLayerHandles();
      scope->jps->AddRoot(id, floor);
      floors.push_back(floor);
    }
    scope->jps->BakeAll();
  }
  ~Decks() {
    scope->Dispose();
    scope.reset();
    sys::StaticState::ResetAll();
  }
  std::shared_ptr<DeckScope> scope;
  std::vector<Marovia::MaroviaFloor*> floors;
};

// The walkers are dealt out to the decks in turn, 75 to each of the four, and the fixed seed
// repeats the same choice of targets in every run.
void BM_DeckJPSFrame(benchmark::State& state) {
  Decks decks;
  Marovia::DeckJPSUtility& jps = *decks.scope->jps;
  std::mt19937 rng(5);
  std::vector<std::vector<engine::Vector2>> targets(decks.floors.size());
  for (size_t d = 0; d < decks.floors.size(); ++d) {
    // Every second column and row is sampled, and just the walkable cells are kept, so each start
    // and target lies on a walkable cell. Each deck needs at least one such cell, because the
    // picks below take a remainder by the list's size.
    Utility::PathFinder* f = jps.SelectJPSRoot(decks.floors[d]->FloorId);
    for (int c = 0; c < f->width; c += 2)
      for (int r = 0; r < f->height; r += 2)
        if (f->Grids(c, r)->walkable) targets[d].push_back(f->Grids(c, r)->position);
  }
  int64_t walks = 0;
  // Starts a walk to a random target and passes itself as the arrival callback, so a walker that
  // arrives sets off again and the load stays steady. The callback holds walk by reference, so
  // walk has to outlive the updates that may call it; the transform and deck index are copied.
  std::function<void(engine::Transform*, size_t)> walk = [&](engine::Transform* t, size_t d) {
    ++walks;
    const engine::Vector2 to = targets[d][rng() % targets[d].size()];
    jps.Walk(t, decks.floors[d]->FloorId, {to.x, to.y, 0}, 2.0f, nullptr, [&walk, t, d] { walk(t, d); });
  };
  for (int i = 0; i < 300; ++i) {
    const size_t d = static_cast<size_t>(i) % decks.floors.size();
    auto* go = engine::GameObject::Create("walker");
    jps.Join(go->transform(), decks.floors[d]->FloorId);
    const engine::Vector2 at = targets[d][rng() % targets[d].size()];
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    walk(go->transform(), d);
  }
  // A fixed step of a sixtieth of a second makes one iteration one frame, however long it takes to
  // compute.
  for (auto _ : state) jps.Update(1.0f / 60.0f);
  // Walks started, arrivals included: shows the walkers really move.
  state.counters["walks"] = static_cast<double>(walks);
}
BENCHMARK(BM_DeckJPSFrame)->Unit(benchmark::kMicrosecond);

// The constructor of Decks has already baked once, so the loop measures baking again over the same
// roots.
void BM_BakeAllBundledDecks(benchmark::State& state) {
  Decks decks;
  for (auto _ : state) decks.scope->jps->BakeAll();
}
BENCHMARK(BM_BakeAllBundledDecks)->Unit(benchmark::kMicrosecond);

}  // namespace
