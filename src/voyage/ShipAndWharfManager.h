#pragma once
// The ship-and-wharf singleton, reached through I(): it creates the ship seen from outside and
// parks it away from the decks, at (10000, 0, 0), until the outside view moves it.
#include "engine/core/Ref.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;
class MaroviaShipCtrl;

class ShipAndWharfManager {
 public:
  static ShipAndWharfManager& I() { return sys::Singleton<ShipAndWharfManager>::I(); }
  virtual ~ShipAndWharfManager();

  // Instantiates the ship template of the assets manager, unparented, at scale 1 and the parking
  // position, and sets up its controller. A missing template or controller is an error.
  void Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body);
  // Prepares the departure; counted until the voyages exist.
  void PrepareSail() { ++sailsPrepared; }

  engine::Ref<MaroviaShipCtrl> ShipCtrl;
  int sailsPrepared = 0;
};

}  // namespace Marovia
