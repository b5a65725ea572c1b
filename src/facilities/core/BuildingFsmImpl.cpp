#include "facilities/core/BuildingFsmImpl.h"

#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

BuildingFsmImpl::BuildingFsmImpl(Building* building) : BaseFsmImpl(building), _building(building) {
  if (building && building->Data) _bId = building->Data->Id;
}

BuildingFsmImpl::~BuildingFsmImpl() = default;

void BuildingFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor || !visitor->Data || !_building || !_building->Data) return;
  visitor->Data->EnterBuilding(_building->Data->Type, _building->Data->Id);
  if (!_visitors.ContainsKey(visitor->Data->Id)) _visitors.Add(visitor->Data->Id, visitor);
}

}  // namespace Marovia
