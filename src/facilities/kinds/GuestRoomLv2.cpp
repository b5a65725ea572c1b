/*
 * Connects the room to the controller of its visits. SetUp runs the shared rent setup first, then
 * creates the controller, and finally sets the shadow's depth from the room's position.
 */
#include "facilities/kinds/GuestRoomLv2.h"


#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/GuestRoomLv2FsmImpl.h"

namespace Marovia {

GuestRoomLv2::GuestRoomLv2() = default;
GuestRoomLv2::~GuestRoomLv2() = default;

void GuestRoomLv2::SetUp() {
  GuestRoom::SetUp();
  FsmImpl = std::make_shared<GuestRoomLv2FsmImpl>(this);
  PlaceShadowUnderRoom();
}

ENGINE_COMPONENT_FIELDS(GuestRoomLv2, "GuestRoomLv2",
                        [](engine::FieldList<GuestRoomLv2>& f) { f.Base(&GuestRoom::DeclareFields); });

}  // namespace Marovia
