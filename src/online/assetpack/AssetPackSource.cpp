/*
 * Simulates the download of one pack at a time: Begin resets the state, then repeated Advance
 * calls move the progress until a step carries an end.
 */
#include "online/assetpack/AssetPackSource.h"

#include <algorithm>
#include <utility>

#include "runtime/core/StaticState.h"

namespace Marovia {

AssetPackSource& AssetPackSource::I() { return sys::Singleton<AssetPackSource>::I(); }

void AssetPackSource::Begin(const std::string& pack) {
  pack_ = pack;
  progress_ = 0.0f;
  pendingProgress_.reset();
  pendingEnd_.reset();
  // The outcome is fixed at the start, so changing failNext later does not touch the running
  // download.
  failing_ = script_.failNext > 0;
  if (failing_) --script_.failNext;
  ++started_;
}

AssetPackSource::Step AssetPackSource::Advance(float unscaledDt, double secondsPerPack) {
  Step step;
  if (script_.manual) {
    if (pendingProgress_) progress_ = std::clamp(*std::exchange(pendingProgress_, std::nullopt), 0.0f, 1.0f);
    step.progress = progress_;
    if (pendingEnd_) {
      step.ended = *pendingEnd_;
      pendingEnd_.reset();
      if (*step.ended) step.progress = 1.0f;
    }
    return step;
  }
  // With 2 seconds per pack, a 0.1 s step adds 0.05. A time of zero finishes in one step and
  // avoids the division.
  progress_ = secondsPerPack <= 0.0 ? 1.0f
                                    : std::min(1.0f, progress_ + static_cast<float>(unscaledDt / secondsPerPack));
  if (failing_ && progress_ >= 0.5f) {
    step.progress = 0.5f;
    step.ended = false;
    return step;
  }
  step.progress = progress_;
  if (progress_ >= 1.0f) step.ended = true;
  return step;
}

}  // namespace Marovia
