/*
 * Sets up the counter by running the shared lobby-manager setup first and then installing
 * ServiceCenterFsmImpl as the controller; it declares no template fields of its own.
 */
#include "facilities/kinds/ServiceCenter.h"

#include "engine/templates/FieldList.h"
#include "facilities/kinds/ServiceCenterFsmImpl.h"

namespace Marovia {

ServiceCenter::~ServiceCenter() = default;

void ServiceCenter::SetUp() {
  ServiceCenterBase::SetUp();
  FsmImpl = std::make_shared<ServiceCenterFsmImpl>(this);
}

ENGINE_COMPONENT_FIELDS(ServiceCenter, "ServiceCenter",
                        [](engine::FieldList<ServiceCenter>& f) { f.Base(&ServiceCenterBase::DeclareFields); });

}  // namespace Marovia
