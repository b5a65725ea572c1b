/*
 * Names the panel type this executor shows; the buttons, texts and pause are handled by
 * NewSceneryTwoPanel.
 */
#include "events/panels/NewSceneryTwoExecutor.h"

#include "events/panels/NewSceneryTwoPanel.h"

namespace Marovia {

NewSceneryTwoExecutor::NewSceneryTwoExecutor() = default;
NewSceneryTwoExecutor::~NewSceneryTwoExecutor() = default;
const sys::TypeInfo& NewSceneryTwoExecutor::PanelType() const { return sys::TypeOf<NewSceneryTwoPanel>(); }

}  // namespace Marovia
