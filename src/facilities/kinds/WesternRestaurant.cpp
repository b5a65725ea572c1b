/*
 * Plugs its own controller class into the restaurant through the MakeFsmImpl hook and registers
 * the component by name; all other behaviour is inherited.
 */
#include "facilities/kinds/WesternRestaurant.h"

#include "engine/templates/TemplateRegistry.h"
#include "facilities/kinds/WesternRestaurantFsmImpl.h"

namespace Marovia {

WesternRestaurant::WesternRestaurant() = default;
WesternRestaurant::~WesternRestaurant() = default;

void WesternRestaurant::MakeFsmImpl() { FsmImpl = std::make_shared<WesternRestaurantFsmImpl>(this); }

ENGINE_TEMPLATE_COMPONENT(WesternRestaurant, "WesternRestaurant");

}  // namespace Marovia
