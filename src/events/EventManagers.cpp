/*
 * Defines the guest game manager's defaulted destructor outside its class.
 */
#include "events/EventManagers.h"

namespace Marovia {

GuestGameManager::~GuestGameManager() = default;

}  // namespace Marovia
