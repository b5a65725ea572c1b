/*
 * Prepares the suite as a guest room, checks the stair points linked from the template, and then
 * sets the suite's own controller in FsmImpl, replacing whatever was there.
 */
#include "facilities/kinds/PresidentialSuite.h"

#include "engine/core/Debug.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/PresidentialSuiteFsmImpl.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

PresidentialSuite::~PresidentialSuite() = default;

void PresidentialSuite::SetUp() {
  GuestRoom::SetUp();
  // A wrong count is logged but does not stop the set-up. With fewer than three points the
  // controller queues no climb for that direction.
  if (StairUpTriggers.size() != 3 || StairDownTriggers.size() != 3)
    engine::Debug::LogError(sys::Format("Suite {0}: each stair list needs three points ({1} up, {2} down)", bId,
                                        StairUpTriggers.size(), StairDownTriggers.size()));
  FsmImpl = std::make_shared<PresidentialSuiteFsmImpl>(this);
}

ENGINE_COMPONENT_FIELDS(PresidentialSuite, "PresidentialSuite", [](engine::FieldList<PresidentialSuite>& f) {
  f.Base(&GuestRoom::DeclareFields);
  f.Link("StairUpTriggers", &PresidentialSuite::StairUpTriggers);
  f.Link("StairDownTriggers", &PresidentialSuite::StairDownTriggers);
});

}  // namespace Marovia
