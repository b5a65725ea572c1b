#include "facilities/kinds/Foredeck.h"

namespace Marovia {

Foredeck::~Foredeck() = default;

void Foredeck::FocusActivity(std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

}  // namespace Marovia
