// The one copy of the common asset loads (see the end of Addressables.h).
#include "engine/assets/Addressables.h"

namespace engine {

ENGINE_ADDRESSABLES_LOADS()

}  // namespace engine
