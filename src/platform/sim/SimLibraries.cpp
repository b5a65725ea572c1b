/*
 * Fills the given registry with the Android system classes and one new object of each simulated
 * library, which the libraries' Get functions later look up by class name.
 */
#include "platform/sim/SimLibraries.h"

#include "platform/android/AndroidSystem.h"
#include "platform/android/JavaRegistry.h"
#include "platform/sim/AdjustSim.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/BriselCoreSim.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/BriselUpdateSim.h"
#include "platform/sim/BsPolicySim.h"
#include "platform/sim/DeviceIdentifierSim.h"
#include "platform/sim/ExtensionsSim.h"
#include "platform/sim/NotificationsSim.h"
#include "platform/sim/PexoKtSim.h"
#include "platform/sim/ReviewSim.h"
#include "platform/sim/StagioSdkSim.h"

namespace platform {

// The login, policy and identifier libraries read PlatformSettings in their constructors, so the
// settings must be in place before this call. Each object starts with a state of its own, so
// scripts and records from an earlier registry do not carry over.
void InstallPlatformClasses(JavaRegistry& registry) {
  InstallAndroidSystemClasses(registry, BriselLoginSim::ClassName);
  registry.Register(std::make_shared<BriselLoginSim>());
  registry.Register(std::make_shared<StagioSdkSim>());
  registry.Register(std::make_shared<BriselBillingSim>());
  registry.Register(std::make_shared<BriselCoreSim>());
  registry.Register(std::make_shared<PexoKtSim>());
  registry.Register(std::make_shared<BsPolicySim>());
  registry.Register(std::make_shared<ExtensionsSim>());
  registry.Register(std::make_shared<AdjustSim>());
  registry.Register(std::make_shared<NotificationsSim>());
  registry.Register(std::make_shared<BriselUpdateSim>());
  registry.Register(std::make_shared<DeviceIdentifierSim>());
  registry.Register(std::make_shared<ReviewSim>());
}

}  // namespace platform
