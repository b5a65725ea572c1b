#pragma once

// Small helpers the visitor's sources share.

#include "people/visitors/Visitor.h"
#include "ui/UiShown.h"

namespace Marovia {

using A = VisitorAnimState;

}  // namespace Marovia
