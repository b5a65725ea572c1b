#include "events/EventManagers.h"

namespace Marovia {

EventManager::~EventManager() = default;
GuestGameManager::~GuestGameManager() = default;

}  // namespace Marovia
