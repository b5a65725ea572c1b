#include "progression/collection/BookViewBase.h"

#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

BookViewBase::~BookViewBase() = default;
std::type_index BookViewBase::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

}  // namespace Marovia
