/*
 * Supplies the pet house's own controller through MakeFsmImpl, while the rest of its behaviour
 * comes from Restaurant.
 */
#include "facilities/kinds/PetHouse.h"

#include "engine/templates/TemplateRegistry.h"
#include "facilities/kinds/PetHouseFsmImpl.h"

namespace Marovia {

PetHouse::PetHouse() = default;
PetHouse::~PetHouse() = default;

void PetHouse::MakeFsmImpl() { FsmImpl = std::make_shared<PetHouseFsmImpl>(this); }

ENGINE_TEMPLATE_COMPONENT(PetHouse, "PetHouse");

}  // namespace Marovia
