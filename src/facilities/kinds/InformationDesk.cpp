/*
 * Sets up the desk through the service center base and then assigns its own controller, so that
 * this controller is the one in FsmImpl afterwards.
 */
#include "facilities/kinds/InformationDesk.h"

#include "engine/templates/FieldList.h"
#include "facilities/kinds/InformationDeskFsmImpl.h"

namespace Marovia {

InformationDesk::~InformationDesk() = default;

void InformationDesk::SetUp() {
  ServiceCenterBase::SetUp();
  FsmImpl = std::make_shared<InformationDeskFsmImpl>(this);
}

ENGINE_COMPONENT_FIELDS(InformationDesk, "InformationDesk",
                        [](engine::FieldList<InformationDesk>& f) { f.Base(&ServiceCenterBase::DeclareFields); });

}  // namespace Marovia
