/*
 * Defines the panel executor's destructor out of line, in this one source file.
 */
#include "tutorial/TutorialExecutors.h"

namespace Marovia {

TutorialPanelExecutor::~TutorialPanelExecutor() = default;

}  // namespace Marovia
