#pragma once
// The deck controller, reached through I(): decides where a visitor standing free on a deck goes
// next (off the ship at a port, into a facility, to a service desk, the toilet, a stroll, its room,
// the foredeck or the observation deck). Visitors leaving a facility come back to it.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BaseFsmImpl.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class ActivityCarouselManager;
class AssetsManager;
class BuildingFsmImpl;
class IVoyageEvents;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class SailingManager;
class StrollPoint;

class DeckFsmImpl : public BaseFsmImpl {
 public:
  static DeckFsmImpl& I() { return sys::Singleton<DeckFsmImpl>::I(); }
  DeckFsmImpl();
  ~DeckFsmImpl() override;

  static constexpr int32_t FewPeopleScore = 10;
  static constexpr int32_t LineUpScore = 1;
  static constexpr float NormalStrollMinDis = 1.0f;
  static constexpr float NormalStrollMaxDis = 15.0f;
  // Stroll points drawn before the nearest one is taken.
  static constexpr int32_t MaxStrollDraws = 16;

  virtual void Init(Vosk::ILifeScope* lifeScope, MaroviaBodyCtrl* bodyCtrl);
  void AddVisitor(Visitor* visitor) override;
  void VisitorExit(Visitor* visitor) override;
  void ResetStatus() override {}
  void OnUpdate(float deltaTime, float speedUpDeltaTime) override;

  void RandomVisitorInFloor(Visitor* visitor, int32_t floorId, bool isTut);
  void VisitorOutsideToInside(Visitor* visitor, int32_t index);
  void VisitorExitBuilding(Visitor* visitor, Building* building);
  void AssignedTask(Visitor* visitor);
  // Decisions asked for so far (the runner and tests read it).
  int32_t assignedTasks = 0;

  bool ArrangeToConsumptionPlace(Visitor* visitor);
  bool CheckConsult(Visitor* visitor, MaroviaCommon::BuildingType type);
  bool CheckBuildEnter(Visitor* visitor, MaroviaCommon::BuildingType type);
  bool CheckEnterRoom(Visitor* visitor, bool judgeSleep);
  void ClearVisitorBehavior(Visitor* visitor);
  // False (the visitor idles, logged) when its deck has no stroll point.
  bool VisitorPerformStroll(Visitor* visitor);
  // Null when the visitor's deck has no stroll point.
  StrollPoint* RandomStrollPoint(Visitor* visitor);
  const std::vector<int32_t>* PrecedenceFloors(int32_t floorId) const { return _precedenceFloorIdDic.Find(floorId); }
  // The enter-ship point of a boarding index; -1 without points.
  static int32_t EnterShipPointIndex(int32_t index, int32_t count);

 protected:
  // The game scope is being disposed: its services, the ship body and the facility lists go.
  void DropScope();
  // Hands the visitor from the decks to a facility's controller.
  void SendTo(Visitor* visitor, BuildingFsmImpl* target);
  std::vector<StrollPoint*> StrollPoints(int32_t floorId) const;

  sys::Dictionary<int32_t, std::vector<BuildingFsmImpl*>> _consumptionScoreDic;
  // The game scope's: dropped when that scope is disposed.
  Vosk::ScopeBinding _scope{"DeckFsmImpl"};
  engine::Ref<MaroviaBodyCtrl> _bodyCtrl;
  MaroviaSaveModel* _saveModel = nullptr;
  IVoyageEvents* _eventManager = nullptr;
  SailingManager* _sailingMgr = nullptr;
  AssetsManager* _assetsManager = nullptr;
  ActivityCarouselManager* _activityCarouselManager = nullptr;
  std::vector<int32_t> _randomBIds;
  sys::Dictionary<int32_t, std::vector<int32_t>> _precedenceFloorIdDic;
  float _strollMinDis = NormalStrollMinDis;
  float _strollMaxDis = NormalStrollMaxDis;
};

}  // namespace Marovia
