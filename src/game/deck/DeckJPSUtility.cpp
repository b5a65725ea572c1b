#include "game/deck/DeckJPSUtility.h"

namespace Marovia {

DeckJPSUtility::~DeckJPSUtility() = default;

}  // namespace Marovia
