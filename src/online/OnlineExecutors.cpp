/*
 * Defines the defaulted destructors of the panel executors out of line, so the header carries only
 * their declarations and no bodies.
 */
#include "online/OnlineExecutors.h"

namespace Marovia {

ChinaFeedBackExecutor::~ChinaFeedBackExecutor() = default;
ModifierExecutor::~ModifierExecutor() = default;
PersonalInfoExecutor::~PersonalInfoExecutor() = default;
QuestionnaireUIExecutor::~QuestionnaireUIExecutor() = default;
RatePanelExecutor::~RatePanelExecutor() = default;
SettingPanelExecutor::~SettingPanelExecutor() = default;

}  // namespace Marovia
