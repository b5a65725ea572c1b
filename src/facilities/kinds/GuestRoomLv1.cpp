#include "facilities/kinds/GuestRoomLv1.h"

#include "engine/templates/FieldList.h"
#include "facilities/kinds/GuestRoomLv1FsmImpl.h"

namespace Marovia {

GuestRoomLv1::GuestRoomLv1() = default;
GuestRoomLv1::~GuestRoomLv1() = default;

void GuestRoomLv1::SetUp() { FsmImpl = std::make_shared<GuestRoomLv1FsmImpl>(this); }

ENGINE_COMPONENT_FIELDS(GuestRoomLv1, "GuestRoomLv1",
                        [](engine::FieldList<GuestRoomLv1>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
