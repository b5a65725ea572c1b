/*
 * Names the panel type this executor shows; amounts, payment and clean-up belong to
 * NewSpecialRewardPanel.
 */
#include "events/panels/NewSpecialRewardExecutor.h"

#include "events/panels/NewSpecialRewardPanel.h"

namespace Marovia {

NewSpecialRewardExecutor::~NewSpecialRewardExecutor() = default;
const sys::TypeInfo& NewSpecialRewardExecutor::PanelType() const { return sys::TypeOf<NewSpecialRewardPanel>(); }

}  // namespace Marovia
