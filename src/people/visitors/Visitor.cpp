#include "people/visitors/Visitor.h"

#include "data/records/VisitorRecords.h"

namespace Marovia {

Visitor::Visitor() = default;
Visitor::~Visitor() = default;

}  // namespace Marovia
