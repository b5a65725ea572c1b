#pragma once
// The service centre (building types 10 and 203): visitors go straight to a free ask place.
#include "facilities/kinds/ServiceCenterBase.h"

namespace Marovia {

class ServiceCenter : public ServiceCenterBase {
  SYS_TYPE(ServiceCenter, "Marovia.ServiceCenter", ServiceCenterBase)
 public:
  ~ServiceCenter() override;
  void SetUp() override;
};

}  // namespace Marovia
