#pragma once
// The information desk (building type 202): two queue lines, each serving one information place.
#include "facilities/kinds/ServiceCenterBase.h"

namespace Marovia {

class InformationDesk : public ServiceCenterBase {
  SYS_TYPE(InformationDesk, "Marovia.InformationDesk", ServiceCenterBase)
 public:
  ~InformationDesk() override;
  void SetUp() override;
};

}  // namespace Marovia
