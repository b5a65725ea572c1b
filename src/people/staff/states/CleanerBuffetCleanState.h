#pragma once
// The buffet's cleaner at a dirty seat (BuffetClean): Enter (0) walks to the seat's second stand
// point when it has one, else its first; on arrival CleanAnim (4) asks the laziness test and
// scrubs for the configured time over the working speed. Then the seat is free, the queue moves
// up, and the cleaner takes the next cached seat from where it stands or walks home.
#include <string>

#include "data/records/FacilityRecords.h"
#include "people/fsm/EmployeeFSMState.h"
#include "people/persons/PersonData.h"

namespace Marovia {

class BuffetFsmImpl;

class CleanerBuffetCleanState : public EmployeeFSMState {
 public:
  explicit CleanerBuffetCleanState(Marovia::Employee* employee);
  ~CleanerBuffetCleanState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

  bool IsSeatTrigger = false;

 protected:
  void Work() override;

 private:
  void Cleaned();
  BuffetFsmImpl* _buffet = nullptr;
  Marovia::FacilityType _facilityType = Marovia::FacilityType::None;
  std::string _customId;
  PersonDir _dir = PersonDir::None;
};

}  // namespace Marovia
