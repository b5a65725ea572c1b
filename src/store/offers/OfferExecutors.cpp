/*
 * Gives the placeholder executors of OfferExecutors.h their destructor bodies; each class declares
 * its destructor there without a body, so a class added to that header needs a line here to link.
 */
#include "store/offers/OfferExecutors.h"

namespace Marovia {

DailyGiftExecutor::~DailyGiftExecutor() = default;
DisposableGiftTipExecutor::~DisposableGiftTipExecutor() = default;
EndlessGiftExecutor::~EndlessGiftExecutor() = default;
FirstGiftExecutor::~FirstGiftExecutor() = default;
InterstitialGiftUIExecutor::~InterstitialGiftUIExecutor() = default;
ProgressGiftExecutor::~ProgressGiftExecutor() = default;
SailingStarGiftExecutor::~SailingStarGiftExecutor() = default;
SavingGiftExecutor::~SavingGiftExecutor() = default;
SkinMergeGiftExecutor::~SkinMergeGiftExecutor() = default;
TimeLimitatedGiftExecutor::~TimeLimitatedGiftExecutor() = default;

}  // namespace Marovia
