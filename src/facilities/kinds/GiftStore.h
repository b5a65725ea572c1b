#pragma once
// The gift store (building type 11): consultation at the counter, up to two goods shelves, then
// the pay point; a salesman and a cashier may serve.
#include "facilities/core/Building.h"

namespace Marovia {

class GiftStore : public Building {
  SYS_TYPE(GiftStore, "Marovia.GiftStore", Building)
 public:
  GiftStore();
  ~GiftStore() override;
  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  static void DeclareFields(engine::FieldList<GiftStore>& f);
};

}  // namespace Marovia
