/*
 * Moves a target along a polyline by elapsed time. DoPath turns the segment lengths into fractions
 * of the whole walk, and OnUpdate asks GetPoint for the point at the elapsed fraction. Path must
 * be set before DoPath and left unchanged during the walk, because the table is built from it.
 */
#include "utility/pathfinding/Agent2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Utility {

Agent2D::Agent2D(engine::Transform* target) : Player(target) {
  // The qualified name is needed because the member LayerHandle hides the type of the same name.
  if (target) LayerHandle = target->GetComponent<Utility::LayerHandle>();
}

void Agent2D::SetCall(std::function<void()> completed, std::function<void(PlayerDir)> dirAction,
                      std::function<void(int32_t)> wayAction) {
  moveCompleted = std::move(completed);
  directionChanged = std::move(dirAction);
  wayPointChanged = std::move(wayAction);
}

void Agent2D::DoPath(float moveSp) {
  MoveSpeed = moveSp;
  // The tiny start value keeps the division below from dividing by zero when there is one point or
  // all points coincide.
  totalDistance = 0.0001f;
  timesTable.assign(Path.size(), 0.0f);
  for (size_t i = 0; i + 1 < Path.size(); ++i) {
    totalDistance += engine::Vector2::Distance(Path[i], Path[i + 1]);
    timesTable[i + 1] = totalDistance;
  }
  for (size_t i = 1; i < timesTable.size(); ++i) timesTable[i] /= totalDistance;
  FrameCount = 0;
  Moving = Ready = true;
  duration = totalDistance / MoveSpeed;
  // No segment has this index, so the first update reports segment 0.
  curPathIndex = -1;
  timmer = 0.0f;
}

std::pair<int32_t, engine::Vector2> Agent2D::GetPoint(float perc) const {
  if (Path.empty()) return {0, engine::Vector2()};
  if (perc <= 0.0f) return {0, Path[0]};
  int32_t seg = -1;
  for (size_t i = 0; i + 1 < Path.size(); ++i) {
    // For (0, 0), (3, 0), (3, 4) the table is about 0, 0.43, 1, so a perc of 0.5 falls in segment
    // 1, about 0.5 past (3, 0).
    if (timesTable[i + 1] >= perc) {
      seg = static_cast<int32_t>(i);
      break;
    }
  }
  engine::Vector2 end;
  if (seg < 0) {
    seg = 0;
    end = Path[0];
  } else {
    end = Path[static_cast<size_t>(seg) + 1];
  }
  const engine::Vector2 from = Path[static_cast<size_t>(seg)];
  const float d = totalDistance * (perc - timesTable[static_cast<size_t>(seg)]);
  return {seg, engine::Vector2::MoveTowards(from, end, d)};
}

void Agent2D::OnUpdate(float deltaTime) {
  if (!Moving || !Ready) return;
  engine::Transform* player = Player.Get();
  timmer += deltaTime;
  const float perc = std::min(timmer / duration, 1.0f);
  FrameCount += 1;
  const auto [index, point] = GetPoint(perc);
  nextPIndex = index;
  if (player) {
    tempPos = engine::Vector3(point.x, point.y, player->localPosition().z);
    player->SetLocalPosition(tempPos);
  }
  if (index != curPathIndex) {
    curPathIndex = index;
    // Callbacks run from copies: one may start a new walk, which replaces them.
    if (auto way = wayPointChanged) way(index);
    if (static_cast<size_t>(index) + 1 < Path.size()) {
      offP = Path[static_cast<size_t>(index) + 1] - Path[static_cast<size_t>(index)];
      if (auto dir = directionChanged) dir(FacingOf(offP));
    }
  }
  if (perc >= 1.0f) {
    // Cleared before the callback, so that a new walk started there is not switched off.
    Moving = Ready = false;
    if (auto completed = moveCompleted) completed();
  }
}

}  // namespace Utility
