// The one copy of the common queued loads (see the end of ResSubSystem.h).
#include "framework/res/ResSubSystem.h"

namespace Vosk {

VOSK_RES_SUBSYSTEM_LOADS()

}  // namespace Vosk
