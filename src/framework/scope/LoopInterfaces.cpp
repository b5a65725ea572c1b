#include "framework/scope/LoopInterfaces.h"

// The interfaces' vtables are emitted here, once, rather than in every user.
namespace Vosk {

IInitialized::~IInitialized() = default;
IStart::~IStart() = default;
IUpdate::IUpdate() = default;
IUpdate::~IUpdate() = default;
ILateUpdate::~ILateUpdate() = default;
IFixedUpdate::IFixedUpdate() = default;
IFixedUpdate::~IFixedUpdate() = default;
ITick::ITick() = default;
ITick::~ITick() = default;
ILateTick::~ILateTick() = default;

}  // namespace Vosk
