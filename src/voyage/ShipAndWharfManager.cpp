#include "voyage/ShipAndWharfManager.h"

#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

ShipAndWharfManager::~ShipAndWharfManager() = default;

void ShipAndWharfManager::Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body) {
  scope_ = scope;
  body_ = body;
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  engine::Template* prefab = assets ? assets->MaroviaShipPrefab.Get() : nullptr;
  if (!prefab) throw std::runtime_error("ShipAndWharfManager: the ship template is not loaded");
  engine::GameObject* ship = prefab->Instantiate();
  if (!ship) throw std::runtime_error("ShipAndWharfManager: the ship template cannot be instantiated");
  auto* ctrl = ship->GetComponent<MaroviaShipCtrl>();
  if (!ctrl) throw std::runtime_error("ShipAndWharfManager: the ship template has no MaroviaShipCtrl");
  ship->transform()->SetParent(nullptr);
  ship->transform()->SetLocalScale(engine::Vector3::one);
  ship->transform()->SetPosition(engine::Vector3(10000.0f, 0.0f, 0.0f));
  ShipCtrl = engine::Ref<MaroviaShipCtrl>(ctrl);
  ctrl->Init(body);
}

}  // namespace Marovia
