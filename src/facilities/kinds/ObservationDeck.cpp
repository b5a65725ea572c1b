/*
 * Sets up an observation deck: the base building is prepared first, then a visitor flow controller
 * bound to this building is made and kept in FsmImpl.
 */
#include "facilities/kinds/ObservationDeck.h"

#include "engine/templates/FieldList.h"
#include "facilities/kinds/ObservationDeckFsmImpl.h"

namespace Marovia {

ObservationDeck::ObservationDeck() = default;
ObservationDeck::~ObservationDeck() = default;

void ObservationDeck::SetUp() {
  Building::SetUp();
  FsmImpl = std::make_shared<ObservationDeckFsmImpl>(this);
}

ENGINE_COMPONENT_FIELDS(ObservationDeck, "ObservationDeck",
                        [](engine::FieldList<ObservationDeck>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
