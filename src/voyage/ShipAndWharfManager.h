#pragma once
// The ship and the wharf, reached through I(): it creates the ship seen from outside and parks it
// away from the decks, at (10000, 0, 0), until the outside view moves it.
#include "engine/core/Ref.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class Visitor;

class ShipAndWharfManager {
 public:
  static ShipAndWharfManager& I() { return sys::Singleton<ShipAndWharfManager>::I(); }
  virtual ~ShipAndWharfManager();
  // Puts the worn skin on the ship's hull.
  virtual void SetShipSkin();

  // Instantiates the ship template of the assets manager, unparented, at scale 1 and the parking
  // position, and sets up its controller. A missing template or controller is an error.
  virtual void Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body);
  virtual void PrepareSail() {}
  // A staying visitor whose stay is over leaves the ship over the wharf; counted until the wharf
  // walks exist.
  virtual void StayVisitorExitShip(Visitor*) { ++stayExits; }
  int32_t stayExits = 0;

  engine::Ref<MaroviaShipCtrl> ShipCtrl;

 protected:
  Vosk::ILifeScope* scope_ = nullptr;
  MaroviaBodyCtrl* body_ = nullptr;
};

}  // namespace Marovia
