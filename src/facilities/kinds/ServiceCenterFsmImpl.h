#pragma once
// The service centre's visit: in through the nearest check point, one question at a free ask
// place (admission keeps one free for every visitor held), out.
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class ServiceCenter;

class ServiceCenterFsmImpl : public BuildingFsmImpl {
 public:
  explicit ServiceCenterFsmImpl(Building* building);
  ~ServiceCenterFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;

 private:
  ServiceCenter* _serviceCenter = nullptr;
  int32_t _askFacilityCount = 0;
};

}  // namespace Marovia
