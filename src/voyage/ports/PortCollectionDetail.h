#pragma once
// A port's entry of the collection book. The book reads the port from this entry's own `Id`; the
// inherited integer one stays 0.
#include "data/config/records/KeyEnums.h"
#include "progression/collection/CollectionDetail.h"

namespace Marovia {

struct PortCollectionDetail : CollectionDetail {
  PortType Id = PortType::None;
};

}  // namespace Marovia
