#include "facilities/kinds/OperaHouseFsmImpl.h"

#include "people/visitors/Visitor.h"

namespace Marovia {

OperaHouseFsmImpl::~OperaHouseFsmImpl() = default;

void OperaHouseFsmImpl::ToTicketMachine(Visitor* visitor, int32_t coin, bool isManual) {
  SettleAccounts(visitor, coin, isManual);
  sentOn.push_back(visitor && visitor->Data ? visitor->Data->Id : 0);
}

}  // namespace Marovia
