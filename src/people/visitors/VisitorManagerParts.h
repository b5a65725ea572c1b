#pragma once

// Small helpers the visitor manager's sources share.

#include <stdexcept>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "people/visitors/VisitorManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
inline const VisitorConfig* RoleRow(const AssetsManager* assets, mc::RoleType role) {
  if (!assets) return nullptr;
  try {
    return &assets->GetVisitorConfig(role);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}
}  // namespace

}  // namespace Marovia
