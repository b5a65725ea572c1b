#pragma once
// The ship and the wharf, reached through I(). So far it keeps the scope and the body it is set
// up with and the ship controller (none until the ship is built).
#include "engine/core/Ref.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaBodyCtrl;

class ShipAndWharfManager {
 public:
  static ShipAndWharfManager& I() { return sys::Singleton<ShipAndWharfManager>::I(); }
  virtual ~ShipAndWharfManager();

  virtual void Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body);
  virtual void PrepareSail() {}

  engine::Ref<MaroviaShipCtrl> ShipCtrl;

 protected:
  Vosk::ILifeScope* scope_ = nullptr;
  MaroviaBodyCtrl* body_ = nullptr;
};

}  // namespace Marovia
