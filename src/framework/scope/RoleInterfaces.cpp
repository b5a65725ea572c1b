#include "framework/scope/RoleInterfaces.h"

// The interfaces' vtables are emitted here, once, rather than in every user.
namespace Vosk {

IDisposable::IDisposable() = default;
IDisposable::~IDisposable() = default;
IBindLifeScope::IBindLifeScope() = default;
IBindLifeScope::~IBindLifeScope() = default;
IInit::IInit() = default;
IInit::~IInit() = default;
ISystem::ISystem() = default;
ISystem::~ISystem() = default;
IModel::IModel() = default;
IModel::~IModel() = default;
IUtility::~IUtility() = default;
IExecutor::IExecutor() = default;
IExecutor::~IExecutor() = default;

}  // namespace Vosk
