/*
 * Defines the tutorial executor's destructor out of line.
 */
#include "tutorial/TutorialPanelExecutor.h"

namespace Marovia {

TutorialPanelExecutor::~TutorialPanelExecutor() = default;

}  // namespace Marovia
