#include "online/settings/QuestionnaireUIExecutor.h"

namespace Marovia {

QuestionnaireUIExecutor::~QuestionnaireUIExecutor() = default;

}  // namespace Marovia
