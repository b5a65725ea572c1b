/*
 * Defines the defaulted constructors and destructors of the role bases once, outside the header
 * that declares them.
 */
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

AbstractSystem::AbstractSystem() = default;
AbstractSystem::~AbstractSystem() = default;
AbstractModel::AbstractModel() = default;
AbstractModel::~AbstractModel() = default;
AbstractUtility::~AbstractUtility() = default;
AbstractExecutor::AbstractExecutor() = default;
AbstractExecutor::~AbstractExecutor() = default;

}  // namespace Vosk
