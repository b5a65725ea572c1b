#include "events/guestgame/GuestGameManager.h"

namespace Marovia {

GuestGameManager::~GuestGameManager() = default;

}  // namespace Marovia
