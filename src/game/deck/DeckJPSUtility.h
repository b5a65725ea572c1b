#pragma once
// One grid path finder per walkable area of the ship: per deck (keyed by floor id) and per
// building interior (keyed by building id). Assembles each deck's obstacle layers (permanent
// ones, locked areas, placed buildings), bakes the grids, lets persons join, leave and walk, and
// advances every walker each frame at the game speed once all decks are baked, except while the
// game is paused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "utility/pathfinding/PlayerDir.h"

namespace Utility {
class LayerHandle;
class PathFinder;
class TilemapSettings;
}  // namespace Utility

namespace Marovia {

class LockAreaView;
class MaroviaFloor;

class DeckJPSUtility : public Vosk::AbstractUtility, public virtual Vosk::IUpdate {
  SYS_TYPE(DeckJPSUtility, "Marovia.DeckJPSUtility", Vosk::AbstractUtility, Vosk::IUpdate)
 public:
  using StepCallback = std::function<void(Utility::PlayerDir)>;
  using CompleteCallback = std::function<void()>;

  DeckJPSUtility();
  ~DeckJPSUtility() override;

  void OnInit() override;
  void Update(float deltaTime) override;

  // Registers a deck; a second registration of the same floor id is ignored.
  void AddRoot(int32_t floorId, MaroviaFloor* floor);
  void AddLockAreas(int32_t floorId);
  // Removes the area's obstacle from its deck and re-bakes the deck.
  void RemoveLockArea(LockAreaView* area);
  void AddChildren(int32_t floor, engine::Transform* children, engine::Vector3 pos);
  void Bake(int32_t floor);
  void BakeAll();
  void BakeChildren(int32_t pathId, engine::Transform* children);

  void Join(engine::Transform* person, int32_t pathId);
  void Leave(engine::Transform* person, int32_t pathId);
  // Walks the person from its local position to `tarPos` on the grid of `pathId`; an unknown path
  // id is ignored without callbacks.
  void Walk(engine::Transform* person, int32_t pathId, engine::Vector3 tarPos, float moveSpeed, StepCallback stepCb,
            CompleteCallback completeCb);
  void PasueAllPlayerTweener(bool isPasue);
  Utility::PathFinder* SelectJPSRoot(int32_t pathId);
  // What a path-search error adds about the walker: "\n floor:.. pathId:.. locPos:.. bId:.." for a
  // passenger with a state machine, nothing for anyone else.
  static std::string PathErrorContext(engine::Transform* walker, int32_t pathId);

  bool IsReady() const { return _ready; }
  // The obstacle layers of a deck; null for an unregistered one.
  const std::vector<engine::Ref<Utility::LayerHandle>>* LayerHandles(int32_t floorId) const;

 protected:
  void Disposeable(bool disposing) override;

 private:
  std::shared_ptr<Utility::TilemapSettings> _tmSettings;
  sys::Dictionary<int32_t, engine::Ref<MaroviaFloor>> _rootDic;
  sys::Dictionary<int32_t, std::unique_ptr<Utility::PathFinder>> _pathFinderDic;
  sys::Dictionary<int32_t, std::vector<engine::Ref<Utility::LayerHandle>>> _layerHandleDic;
  bool _ready = false;
};

}  // namespace Marovia
