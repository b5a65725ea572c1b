#include "store/offers/InterstitialGiftUIExecutor.h"

namespace Marovia {

InterstitialGiftUIExecutor::~InterstitialGiftUIExecutor() = default;

}  // namespace Marovia
