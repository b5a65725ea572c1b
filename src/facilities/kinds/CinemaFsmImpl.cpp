#include "facilities/kinds/CinemaFsmImpl.h"

#include "people/visitors/Visitor.h"

namespace Marovia {

CinemaFsmImpl::~CinemaFsmImpl() = default;

void CinemaFsmImpl::ToLiftUp(Visitor* visitor, int32_t coin, bool isManual) {
  SettleAccounts(visitor, coin, isManual);
  sentOn.push_back(visitor && visitor->Data ? visitor->Data->Id : 0);
}

}  // namespace Marovia
