#pragma once
// The presidential suite (building type 103): a two-storey guest room with the rent of every guest
// room. A resident's visit is one queued programme: up the inner stairs, sofa, bed and balcony
// chair upstairs, down again, bathtub, toilet and sink downstairs, out.
#include <vector>

#include "facilities/kinds/GuestRoom.h"

namespace Marovia {

class BITrigger;

class PresidentialSuite : public GuestRoom {
  SYS_TYPE(PresidentialSuite, "Marovia.PresidentialSuite", GuestRoom)
 public:
  ~PresidentialSuite() override;

  // Set in the template, three points each: foot, middle, top (up); top, middle, foot (down).
  std::vector<engine::Ref<BITrigger>> StairUpTriggers, StairDownTriggers;

  void SetUp() override;
};

}  // namespace Marovia
