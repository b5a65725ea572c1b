/*
 * Builds a walkable grid from tile settings and obstacle handles, then drives walkers over it.
 * Bake must run first: it fills the cell array, the two quad trees and the search-side map that
 * PointDown reads. PointDown turns panel points into cells, runs the searches and hands the
 * resulting points to the walker's agent, which OnUpdate advances. Depth is handled in two stages:
 * RepairZ files a walker in a bucket by the obstacles around it, and OnUpdate then spreads walkers
 * that share a bucket. Agents are shared pointers keyed by transform, so one stays alive while a
 * callback changes the collections.
 */
#include "utility/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "utility/pathfinding/AStarJob.h"
#include "utility/pathfinding/JPSJob.h"

namespace Utility {

PathFinder::PathFinder() = default;
PathFinder::~PathFinder() = default;

void PathFinder::Bake(std::shared_ptr<TilemapSettings> settings, ELayer layer, engine::Vector2Int cellSize,
                      engine::Vector2 centerOff, const std::vector<engine::Ref<LayerHandle>>& layerHandles,
                      engine::Transform* parent) {
  std::vector<LayerHandle*> handles;
  handles.reserve(layerHandles.size());
  // A reference whose object is gone may give null here; the other overload skips null handles.
  for (const auto& h : layerHandles) handles.push_back(h.Get());
  Bake(std::move(settings), layer, cellSize, centerOff, handles, parent);
}

void PathFinder::Bake(std::shared_ptr<TilemapSettings> settings, ELayer layer, engine::Vector2Int cellSize,
                      engine::Vector2 centerOff, const std::vector<LayerHandle*>& layerHandles,
                      engine::Transform* parent) {
  layerType = layer;
  Settings = std::move(settings);
  panelParent = parent;
  originOffSet = centerOff;
  matrixTran = engine::Matrix4x4::Translate(engine::Vector3(-centerOff.x, -centerOff.y, 0.0f));
  if (!Settings) {
    // A set-up error: leave an empty grid rather than the previous one.
    width = height = 0;
    panelSize = engine::Vector2Int(0, 0);
    grids_.clear();
    cellQuads_.clear();
    obstacleBounds_.clear();
    quadTree.reset();
    layerTree.reset();
    cellSide_ = 0.0f;
    if (jobGridMap.IsCreated()) jobGridMap.Dispose();
    return;
  }
  view_ = Settings->MatrixView();
  inverseView_ = view_.inverse();
  // Maps grid space to panel space, view first and offset second. ToGrid undoes the two steps in
  // the opposite order, so a change here must be matched there and in ToPanel.
  const engine::Matrix4x4 m = engine::Matrix4x4::Translate(engine::Vector3(centerOff.x, centerOff.y, 0.0f)) * view_;

  const int32_t d = Settings->DensityOf(layer);
  width = std::max(0, d * cellSize.x);
  height = std::max(0, d * cellSize.y);

  if (jobGridMap.IsCreated()) jobGridMap.Dispose();
  jobGridMap.Create(width, height);
  tempJobPath.clear();
  tempJobPath.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  tempJobPathCreated_ = true;
  panelSize = engine::Vector2Int(width, height);

  const float perCell = d > 0 ? Settings->CellSize.x / static_cast<float>(d) : 0.0f;
  // The side of a square whose diagonal is perCell: a CellSize.x of 1 with density 2 gives perCell
  // 0.5 and a side of about 0.354.
  const float s = engine::Mathf::Sqrt(0.5f * perCell * perCell);
  cellSide_ = s;
  const float halfW = s * static_cast<float>(width) / 2.0f, halfH = s * static_cast<float>(height) / 2.0f;
  const Quad region(-halfW, -halfH, halfW, halfH);
  quadTree = std::make_unique<QuadTree<PathGrid*>>(width * height, 0, region);

  // The quad tree stores raw pointers into this array, so it gets its full size before the first
  // Insert and must not be resized while the tree is in use.
  grids_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PathGrid{});
  cellQuads_.assign(grids_.size(), Quad());
  const float w2 = static_cast<float>(width) / 2.0f, h2 = static_cast<float>(height) / 2.0f;
  for (int32_t col = 0; col < width; ++col) {
    for (int32_t row = 0; row < height; ++row) {
      const size_t i = static_cast<size_t>(col) * static_cast<size_t>(height) + static_cast<size_t>(row);
      PathGrid& cell = grids_[i];
      // Centres are laid out symmetrically around the grid origin: with width 4 and a side of 1,
      // the columns sit at x -1.5, -0.5, 0.5 and 1.5.
      const engine::Vector2 o(s * (static_cast<float>(col) + 0.5f - w2), s * (static_cast<float>(row) + 0.5f - h2));
      cellQuads_[i] = Quad(o.x - s / 2, o.y - s / 2, o.x + s / 2, o.y + s / 2);
      quadTree->Insert(&cell, cellQuads_[i]);
      const engine::Vector3 p = m.MultiplyPoint3x4(engine::Vector3(o.x, o.y, 0.0f));
      cell.position = engine::Vector2(p.x, p.y);
      cell.Pos = engine::Vector2Int(col, row);
      cell.walkable = true;
      jobGridMap.Set(cell.Pos, JobPathGrid{cell.Pos, true, cell.position});
    }
  }

  layerTree = std::make_unique<QuadTree<ObstacleBound*>>(static_cast<int32_t>(layerHandles.size()), 0, region);
  obstacleBounds_.clear();
  // Depths are rounded to steps of 1 / numDigits_: a LayerRate of 10 with layer value 2 gives 100,
  // hence steps of 0.01.
  numDigits_ = engine::Mathf::Pow(Settings->LayerRate, static_cast<float>(static_cast<int32_t>(layerType)));
  if (!(numDigits_ > 0.0f) || !std::isfinite(numDigits_)) numDigits_ = 1.0f;  // a broken rate must not divide by 0

  std::vector<PathGrid*> covered;
  for (LayerHandle* handle : layerHandles) {
    if (!handle) continue;
    std::shared_ptr<ObstacleBound> b = handle->GetBounds(view_, parent, numDigits_);
    // The corners go to grid space because RepairZ compares them with the walker's grid position.
    // RenderBounds stays in panel space, since RepairZ queries layerTree with a render box taken
    // in that same space.
    b->LeftPos = ToGrid(b->LeftPos);
    b->RightPos = ToGrid(b->RightPos);
    b->MinPos = ToGrid(b->MinPos);
    // A handle that does not sort, or has no obstacle rectangle, stays out of the depth tree. The
    // loop below still blocks cells for a handle that does not sort.
    if (b->Sort && !b->FrontRect.empty()) {
      const engine::Bounds& rb = b->RenderBounds;
      layerTree->Insert(b.get(), Quad(rb.center.x - rb.extents.x, rb.center.y - rb.extents.y,
                                      rb.center.x + rb.extents.x, rb.center.y + rb.extents.y));
    }
    for (const engine::Rect& r : b->FrontRect) {
      const engine::Vector2 c = ToGrid(engine::Vector2(r.x + r.width / 2, r.y + r.height / 2));
      quadTree->SearchArea(Quad(c.x - r.width / 2, c.y - r.height / 2, c.x + r.width / 2, c.y + r.height / 2), covered);
      for (PathGrid* cell : covered) {
        // Walkability is held twice, in the cell and in the search map, and both must change
        // together because the searches read only the map. Blocking a cell again has no further
        // effect, so overlapping rectangles need no check.
        cell->walkable = false;
        jobGridMap.Set(cell->Pos, JobPathGrid{cell->Pos, false, cell->position});
      }
    }
    // This list owns the bounds; layerTree holds plain pointers to them and depends on the list
    // keeping them alive.
    obstacleBounds_.push_back(std::move(b));
  }
}

// The inverse of the cell mapping in Bake: the centre offset is taken off first, then the view is
// undone.
engine::Vector2 PathFinder::ToGrid(engine::Vector2 panel) const {
  const engine::Vector3 t = matrixTran.MultiplyPoint3x4(engine::Vector3(panel.x, panel.y, 0.0f));
  const engine::Vector3 g = inverseView_.MultiplyPoint3x4(t);
  return engine::Vector2(g.x, g.y);
}

engine::Vector2 PathFinder::ToPanel(engine::Vector2 grid) const {
  const engine::Vector3 p = view_.MultiplyPoint3x4(engine::Vector3(grid.x, grid.y, 0.0f));
  return engine::Vector2(p.x + originOffSet.x, p.y + originOffSet.y);
}

// Cells are stored column by column: with height 16, column 2 and row 3 give index 35. JobGridMap
// stores row by row, so an index from one must not be used in the other.
PathGrid* PathFinder::Grids(int32_t col, int32_t row) {
  if (col < 0 || row < 0 || col >= width || row >= height) return nullptr;
  return &grids_[static_cast<size_t>(col) * static_cast<size_t>(height) + static_cast<size_t>(row)];
}

PathGrid* PathFinder::FindCell(engine::Vector2 g) {
  if (grids_.empty() || !(cellSide_ > 0.0f) || !std::isfinite(g.x) || !std::isfinite(g.y)) return nullptr;
  // The cell the point falls in by arithmetic, then its neighbours in bake order, so a point on a
  // shared edge gets the cell a scan in bake order would find first.
  const double fc = std::floor(static_cast<double>(g.x) / cellSide_ + width / 2.0);
  const double fr = std::floor(static_cast<double>(g.y) / cellSide_ + height / 2.0);
  // Points far outside are rejected while still doubles, since converting a value too large for
  // int32_t is undefined. The margin lets a point just past the border still be tested against the
  // edge cells.
  if (fc < -2.0 || fr < -2.0 || fc > width + 1.0 || fr > height + 1.0) return nullptr;
  const int32_t c0 = static_cast<int32_t>(fc), r0 = static_cast<int32_t>(fr);
  for (int32_t col = std::max(0, c0 - 1); col <= std::min(width - 1, c0 + 1); ++col) {
    for (int32_t row = std::max(0, r0 - 1); row <= std::min(height - 1, r0 + 1); ++row) {
      const size_t i = static_cast<size_t>(col) * static_cast<size_t>(height) + static_cast<size_t>(row);
      if (cellQuads_[i].Contains(g.x, g.y)) return &grids_[i];
    }
  }
  return nullptr;
}

// Returns a shared pointer rather than a pointer into the dictionary, so the agent outlives a
// removal made while the caller still uses it.
std::shared_ptr<Agent2D> PathFinder::FindAgent(engine::Transform* player) {
  if (!player) return nullptr;
  auto* found = agentWithPlayer.Find(player);
  if (!found) return nullptr;
  if (!(*found)->Player) {
    // The walker was destroyed and its address reused: forget the old agent.
    DropFromBucket(**found);
    agentWithPlayer.Remove(player);
    return nullptr;
  }
  return *found;
}

Agent2D* PathFinder::AgentOf(engine::Transform* player) { return FindAgent(player).get(); }

std::shared_ptr<Agent2D> PathFinder::GetOrCreateAgent(engine::Transform* player) {
  if (auto agent = FindAgent(player)) return agent;
  auto agent = std::make_shared<Agent2D>(player);
  agentWithPlayer.Set(player, agent);
  return agent;
}

// Replaces the cell with the one the search reports as nearest, using the cell as both start and
// end. On failure the cell is left as it was. The shared tempJobPath is overwritten, so no path
// may be waiting in it.
bool PathFinder::Nearest(JobPathGrid& cell) {
  tempJobPath.clear();
  AStarJob job;
  job.gridMap = &jobGridMap;
  job.startGrid = cell.Pos;
  job.endGrid = cell.Pos;
  job.size = panelSize;
  job.path = &tempJobPath;
  job.findNearest = true;
  job.scratch = &scratch_;
  job.Execute();
  if (tempJobPath.empty()) return false;
  cell = tempJobPath.front();
  return true;
}

// Resolves the target first, then the start, then searches between them. The callbacks reach the
// agent only when a walk really starts, and onError is called directly from here and not stored.
// If no walkable cell or no path is found, none of the three callbacks runs.
void PathFinder::PointDown(engine::Transform* player, engine::Vector2 startPos, engine::Vector2 targetPos,
                           float moveSpeed, StepCallback stepCb, CompleteCallback completeCb, ErrorCallback onError) {
  if (!player) return;
  std::shared_ptr<Agent2D> agent = GetOrCreateAgent(player);
  // Stops the current walk before anything can fail, so each early return leaves the walker
  // standing.
  agent->Moving = false;

  const engine::Vector2 gStart = ToGrid(startPos);
  const engine::Vector2 gTarget = ToGrid(targetPos);

  // After Dispose the cells still exist but their search records do not. Without this check a cell
  // would be found and the default record, which reads as walkable at a default position, would be
  // used.
  PathGrid* targetCell = jobGridMap.IsCreated() ? FindCell(gTarget) : nullptr;
  if (!targetCell) {
    if (onError) onError(std::string(kErrorPrefix) + player->name() + "错误情况,目标点为空", player);
    return;
  }
  JobPathGrid t;
  jobGridMap.TryGetValue(targetCell->Pos, t);
  // Remembered now because Nearest overwrites the record; it later decides between the exact
  // target point and the centre of a substitute cell.
  const bool targetWalkable = t.Walkable;
  if (!targetWalkable && !Nearest(t)) {
    engine::Debug::LogError(std::string(kErrorPrefix) + "错误情况,找不到临近目标点");
    return;
  }

  PathGrid* startCell = FindCell(gStart);
  if (!startCell) {
    if (onError) onError(std::string(kErrorPrefix) + player->name() + " 错误情况,起点为空，直接强制位移", player);
    player->SetLocalPosition(engine::Vector3(t.Position.x, t.Position.y, 0.0f));
    // The walker now stands at the target: the walk ends there on the next update, as any walk
    // does, or whoever waits for its arrival would wait for ever.
    agent->Path.assign({t.Position, t.Position});
    agent->SetCall(std::move(completeCb), std::move(stepCb), nullptr);
    agent->DoPath(moveSpeed);
    return;
  }
  JobPathGrid s;
  jobGridMap.TryGetValue(startCell->Pos, s);
  const bool startWalkable = s.Walkable;
  if (!startWalkable && !Nearest(s)) {
    engine::Debug::LogError(std::string(kErrorPrefix) + "错误情况,找不到临近起点");
    return;
  }

  agent->Path.clear();
  // The walk begins at the walker's real position rather than at startPos, which served only to
  // choose the start cell.
  const engine::Vector3 here = player->localPosition();
  // Both ends lie in one cell, so no search is needed and two points are enough. Open ends use the
  // exact positions, while a replaced end uses the centre of its substitute cell.
  if (s.Pos == t.Pos) {
    agent->Path.push_back(startWalkable ? engine::Vector2(here.x, here.y) : s.Position);
    agent->Path.push_back(targetWalkable ? targetPos : t.Position);
  } else {
    // Nearest may have left its result here, and an empty path is the sign of failure below, so
    // old entries must go.
    tempJobPath.clear();
    JPSJob job;
    job.gridMap = &jobGridMap;
    job.startGrid = s.Pos;
    job.endGrid = t.Pos;
    job.size = panelSize;
    job.path = &tempJobPath;
    job.scratch = &scratch_;
    job.Execute();
    if (tempJobPath.empty()) {
      // The jump search misses ways whose only passage is a diagonal step between two blocked
      // cells that touch at a corner; the general search over the same moves finds those.
      AStarJob general;
      general.gridMap = &jobGridMap;
      general.startGrid = s.Pos;
      general.endGrid = t.Pos;
      general.size = panelSize;
      general.path = &tempJobPath;
      general.findNearest = false;
      general.scratch = &scratch_;
      general.Execute();
    }
    if (tempJobPath.empty()) {
      // Ready is cleared as well, because Join and PasueAllPlayerTweener set Moving again for an
      // agent that is Ready.
      agent->Moving = agent->Ready = false;  // dropped: no path
      return;
    }
    agent->Path.push_back(engine::Vector2(here.x, here.y));
    // The job's path is read from back to front, as it lists the target end first.
    for (auto it = tempJobPath.rbegin(); it != tempJobPath.rend(); ++it) agent->Path.push_back(it->Position);
  }
  agent->SetCall(std::move(completeCb), std::move(stepCb), nullptr);
  agent->DoPath(moveSpeed);
}

// Takes the walker's handle out of its bucket list and removes the bucket once it is empty. An
// agent without a bucket passes through with only its key reset.
void PathFinder::DropFromBucket(Agent2D& agent) {
  if (agent.LayerCache) {
    auto& list = *agent.LayerCache;
    LayerHandle* own = agent.LayerHandle.Get();
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<LayerHandle>& h) { return h.Get() == own; });
    if (it != list.end()) list.erase(it);
    if (list.empty()) {
      auto* bucket = layerWithPlayersPair.Find(agent.CurZPool);
      // The entry is removed only if it is still this very list; another list may have been stored
      // under the same depth.
      if (bucket && bucket->get() == agent.LayerCache.get()) layerWithPlayersPair.Remove(agent.CurZPool);
    }
    agent.LayerCache.reset();
  }
  // RepairZ changes buckets only when the depth differs from this key, so keeping the old value
  // would leave a rejoining walker without a bucket at an unchanged depth.
  agent.CurZPool = Agent2D::kNoBucket;
}

// Chooses a depth from the obstacles whose render boxes overlap the walker's, moves the walker to
// the bucket of that depth and sets its local z. A larger z means further back. With no overlap,
// or no handle, the depth is 0.
void PathFinder::RepairZ(Agent2D& agent) {
  agent.FrameCount = 0;
  engine::Transform* player = agent.Player.Get();
  if (!player) return;
  const engine::Vector3 p = player->localPosition();
  const engine::Vector2 g = ToGrid(engine::Vector2(p.x, p.y));
  const float q = DepthQuantum();

  std::vector<ObstacleBound*> candidates;
  LayerHandle* handle = agent.LayerHandle.Get();
  if (handle && layerTree) {
    const engine::Bounds rb = handle->GetRenderBounds(view_, panelParent.Get());
    layerTree->SearchArea(Quad(rb.center.x - rb.extents.x, rb.center.y - rb.extents.y, rb.center.x + rb.extents.x,
                               rb.center.y + rb.extents.y),
                          candidates);
  }
  // Tests the walker's grid position against the obstacle's corners. With MinPos.y 1, LeftPos.x 2
  // and RightPos.y 0, the point (3, 2) is behind by the first case, (0, 0.5) by the second, and
  // (0, 2) is not behind.
  auto behindOf = [&](const ObstacleBound& o) {
    return (g.y > o.MinPos.y && g.x > o.LeftPos.x) || (g.y <= o.MinPos.y && g.y > o.RightPos.y);
  };
  float depth = 0.0f;
  bool behind = false;
  if (candidates.size() == 1) {
    depth = candidates[0]->RenderZDepth;
    behind = behindOf(*candidates[0]);
  } else if (candidates.size() > 1) {
    // Sorted from the furthest back to the nearest, the first obstacle the walker is behind
    // decides. With depths 0.05, 0.03 and 0.01 and a quantum of 0.01, being behind only the middle
    // one gives 0.04; being behind none gives 0.01.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ObstacleBound* a, const ObstacleBound* b) { return a->RenderZDepth > b->RenderZDepth; });
    depth = candidates.back()->RenderZDepth;
    for (const ObstacleBound* o : candidates) {
      if (behindOf(*o)) {
        depth = o->RenderZDepth;
        behind = true;
        break;
      }
    }
  }
  const float z = behind ? depth + q : depth;
  // The depth is compared exactly and serves as the dictionary key; rounding the obstacle depths
  // during the bake lets walkers near similar obstacles share a bucket.
  if (z != agent.CurZPool) {
    if (agent.LayerCache) {
      auto& list = *agent.LayerCache;
      auto it = std::find_if(list.begin(), list.end(),
                             [&](const engine::Ref<LayerHandle>& h) { return h.Get() == handle; });
      if (it != list.end()) list.erase(it);
      if (list.empty()) layerWithPlayersPair.Remove(agent.CurZPool);
      // Released last: the list reference above stays valid after the dictionary entry is gone
      // only because LayerCache still holds the list.
      agent.LayerCache.reset();
    }
    if (handle) {
      auto* bucket = layerWithPlayersPair.Find(z);
      if (!bucket) {
        layerWithPlayersPair.Set(z, std::make_shared<LayerList>());
        bucket = layerWithPlayersPair.Find(z);
      }
      (*bucket)->push_back(handle);
      agent.LayerCache = *bucket;
    }
    agent.CurZPool = z;
  }
  // Places the walker a fraction of a quantum in front of its bucket depth: 0.04 with quantum 0.01
  // and rate 100 gives 0.0399. This equals the first place that OnUpdate hands out, so a lone
  // walker needs no further ordering.
  player->SetLocalPosition(engine::Vector3(p.x, p.y, z - q / RoleRate()));
}

// The result is used as a divisor, so a zero rate falls back to the same 100 as missing settings.
float PathFinder::RoleRate() const {
  const float rate = Settings ? Settings->RoleLayerRate : 100.0f;
  return rate != 0.0f ? rate : 100.0f;
}

void PathFinder::Join(engine::Transform* player) {
  if (!player) return;
  // Cancels a pending Leave; otherwise the next OnUpdate would remove the agent of a walker that
  // has just come back.
  leaveList.erase(std::remove(leaveList.begin(), leaveList.end(), player), leaveList.end());
  // Reparenting comes before RepairZ, which reads the local position as a point in panel space.
  if (engine::Transform* parent = panelParent.Get()) player->SetParent(parent, true);
  std::shared_ptr<Agent2D> agent = FindAgent(player);
  if (agent) {
    // Resumes a walk that was only paused. Leave clears Ready, so a walker returning after Leave
    // stands still until its next PointDown.
    if (agent->Ready) agent->Moving = true;
  } else {
    agent = GetOrCreateAgent(player);
  }
  RepairZ(*agent);
}

// Stops the walker and takes it out of depth ordering at once, but leaves removal of the agent to
// the end of the walker loop in OnUpdate. The list holds each transform once.
void PathFinder::Leave(engine::Transform* player) {
  std::shared_ptr<Agent2D> agent = FindAgent(player);
  if (!agent) return;
  agent->Moving = agent->Ready = false;
  if (agent->LayerHandle) DropFromBucket(*agent);
  if (std::find(leaveList.begin(), leaveList.end(), player) == leaveList.end()) leaveList.push_back(player);
}

void PathFinder::OnUpdate(float deltaTime) {
  // A snapshot: callbacks may join, leave or start walks.
  std::vector<std::shared_ptr<Agent2D>> walkers;
  walkers.reserve(agentWithPlayer.Count());
  for (const auto& agent : agentWithPlayer.Values()) walkers.push_back(agent);
  const int32_t sortInterval = Settings ? Settings->SortInterval : 5;
  for (const auto& agent : walkers) {
    if (!agent->Player) continue;
    agent->OnUpdate(deltaTime);
    // Depth is refreshed only for moving walkers, and only after SortInterval counted frames,
    // since each refresh searches the obstacle tree.
    if (agent->Moving && agent->FrameCount >= sortInterval) RepairZ(*agent);
  }

  if (!leaveList.empty()) {
    // The transforms serve only as keys here and are not dereferenced, so one destroyed since
    // Leave does no harm.
    for (engine::Transform* player : leaveList) agentWithPlayer.Remove(player);
    leaveList.clear();
  }

  // One step is the quantum divided by the role rate, so with rate 100 a bucket of 100 walkers
  // spans one whole quantum.
  const float step = DepthQuantum() / RoleRate();
  std::vector<std::pair<float, LayerHandle*>> order;
  for (const auto& [bucketZ, list] : layerWithPlayersPair) {
    if (list->size() < 2) continue;
    order.clear();
    for (const auto& ref : *list) {
      // Handles that are gone are passed over before places are given out, so they leave no gap in
      // the depths.
      if (LayerHandle* h = ref.Get()) {
        const engine::Bounds b = h->GetRenderBounds(view_, panelParent.Get());
        order.emplace_back(b.center.y - b.extents.y, h);
      }
    }
    // Sorted by the lower edge of the render box, highest first: a walker lower in the panel gets
    // a smaller z and stands in front. The stable sort keeps list order for equal edges, so such
    // walkers do not swap places between frames.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 0; k < order.size(); ++k) {
      engine::Transform* t = order[k].second->transform();
      const engine::Vector3 lp = t->localPosition();
      t->SetLocalPosition(engine::Vector3(lp.x, lp.y, bucketZ - static_cast<float>(k + 1) * step));
    }
  }
}

// Pausing clears Moving but keeps Ready, which is how resuming tells interrupted walks from
// walkers that had none.
void PathFinder::PasueAllPlayerTweener(bool isPasue) {
  for (const auto& agent : agentWithPlayer.Values()) {
    if (isPasue) {
      agent->Moving = false;
    } else if (agent->Ready) {
      agent->Moving = true;
    }
  }
}

// Can be called repeatedly. Cells and trees remain, but PointDown reports an empty target until
// Bake creates the search map again.
void PathFinder::Dispose() {
  if (jobGridMap.IsCreated()) jobGridMap.Dispose();
  if (tempJobPathCreated_) {
    tempJobPath.clear();
    tempJobPath.shrink_to_fit();
    tempJobPathCreated_ = false;
  }
}

}  // namespace Utility
