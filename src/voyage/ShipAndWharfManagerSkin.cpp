// The ship-and-wharf manager's part in skins: the hull follows the worn skin.
#include "game/skin/MaroviaSkin.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

void ShipAndWharfManager::SetShipSkin() {
  if (scope_.Gone("SetShipSkin")) return;
  if (MaroviaSkin* skin = ShipCtrl ? ShipCtrl->GetMaroviaSkin() : nullptr) (void)skin->SetSkinByType();
}

}  // namespace Marovia
