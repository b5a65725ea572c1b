#pragma once
// Tries the path finder on a test scene: one base grid with building grids on it and three test
// walkers moved by clicks. Keys 1 to 3 pick the walker, N switches between the base grid and the
// first building grid, a click walks the picked walker to the clicked point.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "utility/pathfinding/PathFinder.h"
#include "utility/pathfinding/TilemapSettings.h"

namespace Utility {

class JPSUtility : public Vosk::AbstractUtility, public Vosk::IUpdate {
  SYS_TYPE(JPSUtility, "Utility.JPSUtility", Vosk::AbstractUtility, Vosk::IUpdate)
 public:
  enum class Key { Alpha1, Alpha2, Alpha3, N };
  // Where the utility reads its keys and clicks; nothing is pressed until it is set.
  struct Input {
    std::function<bool(Key)> GetKeyDown;
    std::function<bool()> GetPrimaryButtonDown;
    // The click as a world point (the main camera's screen-to-world conversion).
    std::function<engine::Vector3()> ClickWorldPoint;
  };

  void OnInit() override;
  void SetRoot(engine::GameObject* rootGrid);
  // Adds a building grid and moves it onto cell (4, 3, 1) of the base grid.
  void AddChildren(engine::GameObject* targetGrid);
  void Bake();
  void Update(float deltaTime) override;
  void SetInput(Input input) { input_ = std::move(input); }

  sys::Dictionary<engine::GameObject*, std::shared_ptr<PathFinder>> pathFinderPair;
  engine::Ref<engine::GameObject> baseGrid;
  std::vector<engine::Ref<engine::GameObject>> childGrids;
  engine::Ref<engine::Transform> player, player2, player3;
  PathFinder* jpsRoot = nullptr;
  std::shared_ptr<TilemapSettings> Settings;
  int32_t curGridType = 0;
  bool ready = false;
  int32_t curPlayer = 0;

 private:
  PathFinder* FinderOf(engine::GameObject* grid);
  void BakeGrid(engine::GameObject* grid, ELayer layer, const std::vector<LayerHandle*>& obstacles);
  bool KeyDown(Key k) const { return input_.GetKeyDown && input_.GetKeyDown(k); }

  Input input_;
};

}  // namespace Utility
