#pragma once
// Path finding and walking on one baked area (a deck or a building interior). Bake turns the
// area's tile map into square cells and blocks the cells under obstacles; PointDown finds a path
// and starts a walk; OnUpdate moves every walker once per frame and keeps walkers in depth order
// with the obstacles they overlap and with each other.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "runtime/collections/Dictionary.h"
#include "utility/pathfinding/Agent2D.h"
#include "utility/pathfinding/ELayer.h"
#include "utility/pathfinding/JobPathGrid.h"
#include "utility/pathfinding/LayerHandle.h"
#include "utility/pathfinding/ObstacleBound.h"
#include "utility/pathfinding/PathGrid.h"
#include "utility/pathfinding/PathSearchScratch.h"
#include "utility/pathfinding/PlayerDir.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/quadtree/QuadTree.h"

namespace Utility {

class PathFinder {
 public:
  // Prefix of every developer message of the path finder.
  static constexpr const char* kErrorPrefix = "[寻路错误] ";

  using StepCallback = std::function<void(PlayerDir)>;
  using CompleteCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const std::string&, engine::Transform*)>;

  PathFinder();
  virtual ~PathFinder();
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  // Builds the grid: d = density of `layer`, cellSize.x * d columns by cellSize.y * d rows,
  // centred on `centerOff` in the panel space of `parent`; cells under the handles' obstacle
  // rectangles are blocked. Replaces a previous grid; walkers are kept.
  void Bake(std::shared_ptr<TilemapSettings> settings, ELayer layer, engine::Vector2Int cellSize,
            engine::Vector2 centerOff, const std::vector<LayerHandle*>& layerHandles, engine::Transform* parent);
  void Bake(std::shared_ptr<TilemapSettings> settings, ELayer layer, engine::Vector2Int cellSize,
            engine::Vector2 centerOff, const std::vector<engine::Ref<LayerHandle>>& layerHandles,
            engine::Transform* parent);

  // Starts a walk of `player` from `startPos` to `targetPos` (panel space). Blocked ends are
  // replaced by the nearest walkable cell; an end off the grid is reported through `onError`. A
  // walker that starts off the grid is put on the target at once and arrives on the next update.
  virtual void PointDown(engine::Transform* player, engine::Vector2 startPos, engine::Vector2 targetPos,
                         float moveSpeed, StepCallback stepCb, CompleteCallback completeCb, ErrorCallback onError);

  void Join(engine::Transform* player);
  void Leave(engine::Transform* player);
  // Advances every walker; the walkers are taken from a snapshot, so walkers joining, leaving or
  // starting walks from callbacks are safe.
  void OnUpdate(float deltaTime);
  void PasueAllPlayerTweener(bool isPasue);
  // Releases the search-side containers; walkers and depth buckets are kept.
  void Dispose();

  // --- baked grid ---
  int32_t width = 0;
  int32_t height = 0;
  std::unique_ptr<QuadTree<PathGrid*>> quadTree;
  std::unique_ptr<QuadTree<ObstacleBound*>> layerTree;
  engine::Vector2 originOffSet;
  engine::Matrix4x4 matrixTran = engine::Matrix4x4::identity;
  engine::Ref<engine::Transform> panelParent;
  std::shared_ptr<TilemapSettings> Settings;
  ELayer layerType = ELayer::area;
  JobGridMap jobGridMap;
  std::vector<JobPathGrid> tempJobPath;
  engine::Vector2Int panelSize;

  // --- walkers ---
  sys::Dictionary<engine::Transform*, std::shared_ptr<Agent2D>> agentWithPlayer;
  std::vector<engine::Transform*> leaveList;
  sys::Dictionary<float, std::shared_ptr<LayerList>> layerWithPlayersPair;

  // The cell at (col, row); null outside the grid.
  PathGrid* Grids(int32_t col, int32_t row);
  const std::vector<std::shared_ptr<ObstacleBound>>& ObstacleBounds() const { return obstacleBounds_; }
  // Side of a cell in grid space.
  float CellSide() const { return cellSide_; }
  bool tempJobPathCreated() const { return tempJobPathCreated_; }

  // Panel space to grid space and back.
  engine::Vector2 ToGrid(engine::Vector2 panel) const;
  engine::Vector2 ToPanel(engine::Vector2 grid) const;
  // The first cell (in bake order) whose square contains the grid-space point, edges included.
  PathGrid* FindCell(engine::Vector2 grid);
  // The walker's agent, or null.
  Agent2D* AgentOf(engine::Transform* player);
  // Depth quantum: 1 / LayerRate^layer.
  float DepthQuantum() const { return 1.0f / numDigits_; }

 protected:
  // Depth update of a walker from the obstacles its render box overlaps.
  void RepairZ(Agent2D& agent);

 private:
  std::shared_ptr<Agent2D> FindAgent(engine::Transform* player);
  std::shared_ptr<Agent2D> GetOrCreateAgent(engine::Transform* player);
  bool Nearest(JobPathGrid& cell);
  void DropFromBucket(Agent2D& agent);
  float RoleRate() const;

  std::vector<PathGrid> grids_;      // by col * height + row
  std::vector<Quad> cellQuads_;      // squares of the cells, same order
  std::vector<std::shared_ptr<ObstacleBound>> obstacleBounds_;
  engine::Matrix4x4 view_ = engine::Matrix4x4::identity;
  engine::Matrix4x4 inverseView_ = engine::Matrix4x4::identity;
  float cellSide_ = 0.0f;
  float numDigits_ = 1.0f;
  bool tempJobPathCreated_ = false;
  PathSearchScratch scratch_;
};

}  // namespace Utility
