#include "framework/scope/RoleInterfaces.h"

// The interfaces' vtables are emitted here, once, rather than in every user.
namespace Vosk {

IDisposable::~IDisposable() = default;
IBindLifeScope::~IBindLifeScope() = default;
IInit::~IInit() = default;
ISystem::~ISystem() = default;
IModel::~IModel() = default;
IUtility::~IUtility() = default;
IExecutor::~IExecutor() = default;

}  // namespace Vosk
