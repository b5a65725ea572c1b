#pragma once
// Which floor of the ship is shown (decks 1, 2, 3, the lower hold -1, the outside view -10), the
// camera position remembered per deck, which floors are unlocked, and the listeners of a change.
// A static service: its state lives in the static-state registry and survives game scopes.
//
// Listeners that are engine objects are held by a Ref and skipped once destroyed; others until
// removed. Init (one per game scope) drops the listeners of the scope before.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/floor/IListenFloorChange.h"
#include "runtime/collections/Dictionary.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class SceneViewCtrl;
class StrollPoint;

class FloorManager {
 public:
  static constexpr int32_t OutsideFloorId = -10;
  static constexpr int32_t LowerHoldFloorId = -1;

  static const std::vector<int32_t>& AllFloorIds();
  static int32_t CurFloorId();

  static void Init(Vosk::ILifeScope* lifeScope);
  static void ResetFloorCameraPos();

  static void ChangeFloor(int32_t floorId, bool filterSame);
  static void ChangeFloor1(bool filterSame) { ChangeFloor(1, filterSame); }
  static void ChangeFloor2(bool filterSame) { ChangeFloor(2, filterSame); }
  static void ChangeFloor3(bool filterSame) { ChangeFloor(3, filterSame); }
  static void ChangeLowerHold(bool filterSame) { ChangeFloor(LowerHoldFloorId, filterSame); }
  static void ChangeOutside(bool filterSame) { ChangeFloor(OutsideFloorId, filterSame); }

  // Floor 1 always; another floor when its unlock row exists and the ship level reaches it.
  static bool IsFloorUnlock(int32_t floorId);
  static bool IsFloor2Unlock() { return IsFloorUnlock(2); }
  static bool IsFloor3Unlock() { return IsFloorUnlock(3); }
  static bool IsLowerHoldFloorUnlock() { return IsFloorUnlock(LowerHoldFloorId); }
  static bool IsOutsideNow() { return CurFloorId() == OutsideFloorId; }
  static bool IsLowerHoldNow() { return CurFloorId() == LowerHoldFloorId; }

  // The conversion point of that deck of the ship body, else of deck 1; null without a body.
  static StrollPoint* GetConvertPoint(int32_t floorId);

  static void ListenFloorChange(IListenFloorChange* listener);
  static void RemoveListenFloorChange(IListenFloorChange* listener);

  // The remembered camera position of a deck (tests and the HUD read it); null for -10.
  static const engine::Vector3* FloorCameraPos(int32_t floorId);

 private:
  static void RecoverCamera(int32_t target);
};

}  // namespace Marovia
