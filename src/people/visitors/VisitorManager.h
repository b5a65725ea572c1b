#pragma once
// The visitor manager, reached through I(): owns every passenger aboard. It recycles their scene
// objects through a pool, recreates the saved visitors at start and spreads them over the decks,
// creates the recruits of a port and the visitors granted by rewards, drives every person's
// machine each frame with a 2-second stay tick, and counts what passengers and guest rooms earned
// while the game was closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace engine {
class MonoBehaviour;
class Routine;
}

namespace Vosk {
class ILifeScope;
class UIExecutor;
}

namespace Marovia {

class ActivityCarouselManager;
class AssetsManager;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class IContentPacks;
class RoleCollectionManager;
class SailingManager;
class SceneViewCtrl;
class SolicitingManager;
class StrollPoint;
class UserManager;
class Visitor;
class IPerson;
struct ActivityDetailSaveData;
struct VisitorInfo;
struct NewRoleInfo;

class VisitorManager {
 public:
  static constexpr float VisitorDurSaveTime = 2.0f;
  static constexpr int32_t MaxOutSideVisitorNum = 20;
  // Camera sizes and real-time waits of the arrival presentations.
  static constexpr float FocusVisitorSize = 5.0f;
  static constexpr float ReplenishOverviewSize = 9.0f;
  static constexpr float RichManFollowSeconds = 3.0f;
  static constexpr float ReplenishNextSeconds = 0.5f;
  static constexpr float FocusRestaurantSeconds = 0.7f;

  static VisitorManager& I() { return sys::Singleton<VisitorManager>::I(); }
  VisitorManager();
  virtual ~VisitorManager();

  // Set-up from the ship body: the services of the scope and the pool over "Visitor".
  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  // Every person's update with scaled seconds, then the stay tick once the mission-reward step
  // of the tutorial is done.
  virtual void OnUpdate(float deltaTime);
  virtual void RecoverAllVisitor();
  // Fills the pool up to the ship's capacity + 10.
  virtual void BeginCreateCacheVisitor();
  // One floor per visitor: the wharf (-10) for the first 20 recruits, then deck 1, deck 3 and
  // deck 2 by how complete each upper deck is.
  std::vector<int32_t> AssignFloor(int32_t totalVisitorNum, bool isSolicit) const;

  // A person joins the per-frame update once; removing an absent one does nothing.
  void ListenUpdate(IPerson* person);
  void RemoveListenUpdate(IPerson* person);
  bool IsListening(const IPerson* person) const;
  // The offline assistants' coins of the passengers and guest rooms after an absence of 5 minutes
  // or more.
  virtual void CalcOfflineRevenue();
  // The records of the passengers aboard (`AllVisitors`), in boarding order.
  virtual std::vector<std::shared_ptr<VisitorInfo>> AllVisitorsList() const;
  // Saved visitor ids less the activity show visitors.
  int32_t CurNumberOfVisitor() const;

  // ---- the pool ----
  // A visitor from the pool, shown and reset.
  Visitor* PopVisitor();
  // A visitor done with the scene goes back to the pool, parked and inactive.
  virtual void Push(Visitor* visitor);
  // A visitor object being destroyed leaves AllVisitors at once, so no handle there reads null.
  void Forget(const Visitor* visitor);
  int32_t PoolCount() const { return _visitorPool ? _visitorPool->Count() : 0; }

  // ---- new visitors ----
  void SolicitCreateVisitorsAtPort(const std::vector<std::shared_ptr<VisitorInfo>>& vInfos,
                                   engine::Transform* wharfTrans, const std::vector<StrollPoint*>& standPoints);
  void ClearSolicitVisitorList();
  // The id joins the saved list (once), the record is saved and the visitor joins AllVisitors.
  void AddAndSaveVisitorInfo(Visitor* visitor);
  // A new saved visitor of the role, standing outside (floor -10) until the caller places it.
  Visitor* PopReplenishVisitor(MaroviaCommon::RoleType roleType, bool isActivityShow);
  // A saved visitor of a random normal role; null without normal roles.
  virtual Visitor* ReplenishNormalVisitor();
  // A display-only visitor of the foredeck's activity; neither saved nor in AllVisitors.
  Visitor* PopForedeckFakeVisitor();
  // Granted roles: a role already collected with shreds to give turns into universal shreds,
  // any other becomes a staying visitor waiting for its arrival (now when `immediately`).
  virtual std::shared_ptr<std::vector<std::shared_ptr<NewRoleInfo>>> ReplenishSpecialVisitorData(
      const std::vector<MaroviaCommon::RoleType>& roles, bool immediately, bool playFocus);
  // The granted visitors waiting so far come aboard at entry point 0, one every 0.5 s of real
  // time; with `playFocus` the camera shows deck 1's replenish point first, the HUD hidden until
  // it arrives.
  void ReplenishSpecialVisitorAnim(bool playFocus);
  // A rich passenger boards from outside; the camera follows it for 3 s of real time with the HUD
  // hidden. Nothing (null) at a port.
  Visitor* ReplenishRichMan();
  // The camera goes to the visitor that shows the activity, then `action` runs; without such a
  // visitor `action` runs at once.
  void FocusActivityVisitor(int32_t activityId, std::function<void()> action);
  // The visitor that shows an opening activity aboard.
  Visitor* ReplenishActivityShowVisitor(ActivityDetailSaveData& activityData, MaroviaCommon::RoleType roleType);
  // A display-only record for the port scenery's walkers.
  std::shared_ptr<VisitorInfo> RandomCommonVisitor(int32_t vId, const std::vector<MaroviaCommon::RoleType>& roleTypes) const;

  // The visitors on the ship by id.
  sys::Dictionary<int32_t, engine::Ref<Visitor>> AllVisitors;
  sys::Dictionary<MaroviaCommon::RoleType, std::vector<int32_t>> EventRoleTypes;
  // The visitors of the last recruiting, and those of them standing on the wharf.
  std::vector<engine::Ref<Visitor>> NewVisitorsList;
  std::vector<engine::Ref<Visitor>> AtPortVisitorsList;
  engine::Ref<Visitor> TutorialVisitor;
  const std::vector<engine::Ref<Visitor>>& ReplenishVisitors() const { return _replenishVisitors; }

 protected:
  // The game scope's: dropped by DropScope when that scope is disposed.
  engine::Ref<MaroviaBodyCtrl> body_;
  Vosk::ScopeBinding scope_{"VisitorManager"};
  engine::Ref<engine::Transform> tmpCon_;
  // The visitor table has the role's row (true without a table to ask).
  bool HasRoleRow(MaroviaCommon::RoleType role) const;
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  SailingManager* _sailingManager = nullptr;
  SolicitingManager* _solicitingManager = nullptr;
  Vosk::UIExecutor* _mainUI = nullptr;
  UserManager* _userManager = nullptr;
  RoleCollectionManager* _roleCollectionManager = nullptr;
  IContentPacks* _remoteAssetPackMgr = nullptr;
  ActivityCarouselManager* _activityCarouselManager = nullptr;
  SceneViewCtrl* _sceneViewCtrl = nullptr;
  std::vector<IPerson*> _updatePersons;

 private:
  void Compact();
  // The game scope is being disposed: its services, scene objects and the update list go.
  void DropScope();
  void ForEachPerson(const std::function<void(IPerson*)>& fn);
  // Pops until the visitor is not one of `guard` (the recruits being made).
  Visitor* PopVisitorNotIn(const std::vector<engine::Ref<Visitor>>& guard);
  void NameAndInit(Visitor* visitor, std::shared_ptr<VisitorInfo> info, int32_t floor, bool activityFake);
  bool ManualOperationComplete() const;
  // The scope's routine host (searched through the parents), else the ship body; null without.
  engine::MonoBehaviour* RoutineHost() const;
  void ShowHud(bool show) const;
  void BoardReplenished(Visitor* visitor);
  void FocusReplenishPoint(Visitor* first);
  static engine::Routine ReplenishArrival(std::vector<engine::Ref<Visitor>> visitors, bool playFocus);
  static engine::Routine EndRichManFollow();
  static engine::Routine FocusRestaurantLater();

  std::unique_ptr<ObjPool<Visitor>> _visitorPool;
  std::vector<engine::Ref<Visitor>> _replenishVisitors;
  std::vector<MaroviaCommon::RoleType> _roleTypes;
  float _visitorDurTimer = 0.0f;
  int32_t _updating = 0;
};

}  // namespace Marovia
