#include "people/staff/Employee.h"

#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"

namespace Marovia {

Employee::Employee() = default;
Employee::~Employee() = default;

void Employee::ShowLazinessIcon() { _lazinessShown = true; }
void Employee::HideLazinessIcon(bool) { _lazinessShown = false; }

}  // namespace Marovia
