#pragma once
// One deck of the ship (1, 2, 3 or the lower hold -1): its option views, stroll and treasure
// points, obstacle layers and locked areas, its default buildings, and the decoration shown only
// while it is in view.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"
#include "game/floor/IListenFloorChange.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
}
namespace Utility {
class LayerHandle;
}

namespace Marovia {

class AssetsManager;
class BuildingOptionView;
class LockAreaItemBase;
class LockAreaView;
class LongPressHandler;
class MaroviaSaveModel;
class StrollPoint;

class MaroviaFloor : public Vosk::MonoBase, public IListenFloorChange {
 public:
  MaroviaFloor();
  ~MaroviaFloor() override;
  std::type_index LifeScopeType() const override;

  // --- set in the deck template ---
  int32_t FloorId = 1;
  std::vector<engine::Ref<engine::GameObject>> sundries;
  engine::Ref<engine::Transform> TutEventPoint;
  std::vector<engine::Ref<engine::Transform>> EnterShipPoints;
  engine::Ref<engine::Transform> ReplenishFocusPoint;
  engine::Ref<StrollPoint> ConvertPoint;
  engine::Ref<engine::Transform> strollPointsCon;
  engine::Ref<engine::Transform> treasurePointsCon;
  engine::Ref<engine::Transform> buildOptionCon;
  engine::Ref<engine::Transform> roadBlockCon;
  engine::Ref<engine::Transform> decorateCon;
  engine::Ref<LockAreaItemBase> _lockAreaItemBase;
  engine::Ref<LongPressHandler> elevatorLongPress;

  // --- built at run time ---
  sys::Dictionary<int32_t, engine::Ref<BuildingOptionView>> BuildingOptionViewDic;
  std::vector<engine::Ref<Utility::LayerHandle>> RoadBlocks;
  std::vector<engine::Ref<Utility::LayerHandle>> LockAreaBlocks;
  sys::Dictionary<int32_t, engine::Ref<LockAreaView>> LockAreaViews;
  std::vector<engine::Ref<StrollPoint>> StrollPoints;

  void SetUpLayerHandles();
  // Throws std::logic_error on a repeated option-view building id (an authoring error).
  void Init();
  void InitLockAreas();
  engine::Task<void> UnlockDefaultBuilding();
  void FloorChange(int32_t cur) override;

  // A treasure point other than the one drawn last on this deck; a lone point when there is only
  // one; null (with a log line) when the deck has none.
  engine::Transform* GetRandomTreasurePoint();
  void OnAreaUnlock(int32_t areaId);
  void UnlockAllStrollPoints(int32_t areaId);
  void InitAllStrollPoints();
  void RefreshOptionViews();
  void PlayClearRubbishAnima();
  // The long press on the elevator: logs, per content pack, whether its download address answers,
  // whether the device's copy matches the server's, its download state and its source.
  engine::Task<void> ElevatorDiagnostic();

  const std::vector<engine::Ref<StrollPoint>>& TreasurePoints() const { return _treasurePoints; }


 private:
  // Points of the groups below `con` whose area matches: -1 takes the groups without an area.
  static void CollectPoints(engine::Transform* con, int32_t areaId, std::vector<engine::Ref<StrollPoint>>& into);

  std::vector<engine::Ref<StrollPoint>> _treasurePoints;
  // Last treasure index when the deck is not under a ship body.
  sys::Dictionary<int32_t, int32_t> ownFindGoodsIndex_;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
};

}  // namespace Marovia
