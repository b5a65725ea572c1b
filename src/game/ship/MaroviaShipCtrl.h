#pragma once
// The ship seen from outside: a scene component of the ship template, bound to the game scope.
// Departures, boarding and sailing come with the voyage loop; so far it is set up once by the
// ship-and-wharf manager and takes the simulation clock's boarding step.
#include <memory>
#include <typeindex>

#include "framework/scope/MonoBase.h"

namespace Marovia {

class MaroviaBodyCtrl;

class MaroviaShipCtrl : public Vosk::MonoBase {
  SYS_TYPE(MaroviaShipCtrl, "Marovia.MaroviaShipCtrl", Vosk::MonoBase)
 public:
  ~MaroviaShipCtrl() override;
  std::type_index LifeScopeType() const override;
  std::unique_ptr<engine::Component> Clone() const override;

  void Init(MaroviaBodyCtrl* body);
  bool IsInit() const { return isInit_; }
  // The boarding check, with scaled seconds.
  virtual void OnUpdate(float deltaTime);

 private:
  bool isInit_ = false;
};

}  // namespace Marovia
