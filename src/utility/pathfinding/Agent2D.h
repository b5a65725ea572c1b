#pragma once
// One walker of a PathFinder: walks its polyline at constant speed, reports segments, facing and
// arrival, and remembers its depth bucket.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utility/pathfinding/LayerHandle.h"
#include "utility/pathfinding/PlayerDir.h"

namespace Utility {

using LayerList = std::vector<engine::Ref<LayerHandle>>;

class Agent2D {
 public:
  static constexpr float kNoBucket = 3.4028235e38f;

  explicit Agent2D(engine::Transform* target);

  engine::Ref<engine::Transform> Player;
  float MoveSpeed = 0.0f;
  bool Moving = false;
  bool Ready = false;
  std::vector<engine::Vector2> Path;
  int32_t FrameCount = 0;
  float CurZPool = kNoBucket;
  std::shared_ptr<LayerList> LayerCache;
  engine::Ref<Utility::LayerHandle> LayerHandle;

  int32_t curPathIndex = -1;
  float timmer = 0.0f;
  float duration = 0.0f;
  float totalDistance = 0.0f;
  std::vector<float> timesTable;
  std::function<void(int32_t)> wayPointChanged;
  std::function<void(PlayerDir)> directionChanged;
  std::function<void()> moveCompleted;
  engine::Vector3 tempPos;
  engine::Vector2 offP;
  int32_t nextPIndex = 0;

  void Stop() { Moving = false; }
  void Continue() {
    if (Ready) Moving = true;
  }
  void Cancel() { Moving = Ready = false; }
  void ResetFrameCount() { FrameCount = 0; }

  void SetCall(std::function<void()> completed, std::function<void(PlayerDir)> dirAction,
               std::function<void(int32_t)> wayAction);
  // Starts a walk along Path.
  void DoPath(float moveSp);
  void OnUpdate(float deltaTime);
  // Segment index and point at a fraction of the walk.
  std::pair<int32_t, engine::Vector2> GetPoint(float perc) const;
};

}  // namespace Utility
