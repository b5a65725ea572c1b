/*
 * Keeps building and destroying the mission containers out of the header.
 */
#include "data/assets/MissionTables.h"

namespace Marovia {

MissionTables::MissionTables() = default;
MissionTables::~MissionTables() = default;

}  // namespace Marovia
