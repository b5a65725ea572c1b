#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

ShipAndWharfManager::~ShipAndWharfManager() = default;

void ShipAndWharfManager::Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body) {
  scope_ = scope;
  body_ = body;
}

}  // namespace Marovia
