#pragma once
// The ship and the wharf, reached through I(): it creates the ship seen from outside and parks it
// away from the decks, at (10000, 0, 0), until the outside view moves it. At an arrival it sends
// off the passengers whose stay is over and puts the others back on their decks; single staying
// passengers leave at the wharf through it; at sea it tilts the ship with the camera.
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/ScopeBinding.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
class UIExecutor;
}

namespace Marovia {

class AssetsManager;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class SolicitingManager;
class Visitor;
class WhartCtrl;

class ShipAndWharfManager {
 public:
  static ShipAndWharfManager& I() { return sys::Singleton<ShipAndWharfManager>::I(); }
  ShipAndWharfManager();
  virtual ~ShipAndWharfManager();
  // Puts the worn skin on the ship's hull.
  virtual void SetShipSkin();

  // Instantiates the ship template of the assets manager, unparented, at scale 1 and the parking
  // position, and sets up its controller. A missing template or controller is an error.
  virtual void Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body);
  // The departure: the ship boards the recruits.
  virtual void PrepareSail();
  // The arrival at a port. Online the ship comes in and the leaving passengers walk off; offline
  // they are returned at once, without sound or walk.
  virtual void RemoveTimeoutVisitor(bool isOnline);
  // One passenger leaves the ship at a port.
  virtual void StayVisitorExitShip(Visitor* visitor);
  // At sea in the outside view the ship leans with the camera: 7 degrees per unit of height, up to
  // 1.1 degrees; a larger lean leaves the ship as it was.
  void SetShipRate(float cameraY);
  void Event_SetCamera(SailingEventType type);
  void HideEventPrefab();
  void HideNewEventPrefab(SailingEventType type);
  // An extra-visitor event at sea: the ship shows the event's object and starts it.
  void Event_ExtraVisitor(SailingEventType type);

  WhartCtrl* WharfCtrl() const;
  MaroviaBodyCtrl* MaroviaBody() const { return body_.Get(); }

  // How many passengers the last send-off let go and kept aboard.
  int32_t LastExitCount() const { return lastExitCount_; }
  int32_t LastStayCount() const { return lastStayCount_; }

  engine::Ref<MaroviaShipCtrl> ShipCtrl;
  std::string SmogAnimationName = "animation";

 protected:
  void VisitorExitShip(Visitor* v);
  void ResetStayInShipVisitors();

  // The game scope is being disposed: its services, the ship body and the passenger lists go.
  void DropScope();

  Vosk::ScopeBinding scope_{"ShipAndWharfManager"};
  engine::Ref<MaroviaBodyCtrl> body_;
  MaroviaSaveModel* saveModel_ = nullptr;
  Vosk::UIExecutor* mainUI_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  SolicitingManager* soliciting_ = nullptr;
  std::vector<Visitor*> _stayInShipVisitors, _exitShipVisitors;
  int32_t lastExitCount_ = 0;
  int32_t lastStayCount_ = 0;
};

}  // namespace Marovia
