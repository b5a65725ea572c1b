#pragma once
// The merge loading panel's executor without a panel: records its shows, the progress it was
// told and its closes, as the panel would end up after them.
#include <cstdint>

#include "merge/ui/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeLoadingPanelMsg.h"
#include "runtime/core/Args.h"

namespace testdoubles {

class BuildingMergeLoadingSpy : public Marovia::BuildingMergeLoadingExecutor {
 public:
  void Show(const sys::Args&) override { ++shows; }
  void Invoke(int32_t msgID, const sys::Args& args) override {
    using Msg = Marovia::BuildingMergeLoadingPanelMsg;
    if (msgID == static_cast<int32_t>(Msg::MSG_SetProcess)) {
      progress = sys::ArgAt<float>(args, 0);
    } else if (msgID == static_cast<int32_t>(Msg::HidePanel)) {
      progress = 1.0f;
      ++closes;
    }
  }
  int32_t ShowCount() const { return shows; }
  int32_t Closes() const { return closes; }
  float Progress() const { return progress; }

  int32_t shows = 0;
  int32_t closes = 0;
  float progress = 0.0f;
};

}  // namespace testdoubles
