#pragma once
// Listed buildings whose record never reached the disk, rebuilt once the building table is read
// (the save model reads its records before the tables; MaroviaSaveModelIndexes.cpp).
namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;

// Each building of the model's list that has a table row, no stored record and none kept aside
// gets the record it had when first placed, saved and logged.
void RebuildAbsentListedBuildings(MaroviaSaveModel& model, const AssetsManager& assets);

}  // namespace Marovia
