/*
 * Picks the icon and background of a button from a manager's record, its price table and the
 * player's balance. Init stores the record and config as plain pointers, so both must outlive the
 * view, and it has to run before RefreshUI can draw anything. RefreshUI asks PriceRow for the
 * price and CanPay for the verdict; nothing here watches the balance or the record, so it has to
 * be called again after either changes.
 */
#include "ui/deck/LobbyMgrUpgradeView.h"

#include "common/bignum/BigNum.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/ScaleButton2D.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

LobbyMgrUpgradeView::~LobbyMgrUpgradeView() = default;

std::type_index LobbyMgrUpgradeView::LifeScopeType() const { return Vosk::GameScopeType(); }

void LobbyMgrUpgradeView::Init(LobbyMgrSaveData* data, const LobbyManagerConfig* config, std::function<void()> onClick) {
  _data = data;
  _config = config;
  if (thisScope_) {
    _lobbyManager = thisScope_->Get<LobbyManager>(false);
    _saveModel = thisScope_->Get<MaroviaSaveModel>(false);
  }
  if (ScaleButton2D* b = setBtn.Get()) b->Init(std::move(onClick));
}

const LobbyManagerUpgrade* LobbyMgrUpgradeView::PriceRow() const {
  if (!_data || !_config) return nullptr;
  // Row n - 1 is what reaching level n costs.
  const bool upgrading = _data->State == LobbyMgrState::Owned;
  // Owned at Lv 2 gives index 2, the price of level 3; not owned at Lv 1 gives index 0, the price
  // of level 1. Lv 0 when not owned gives -1, and so null.
  const int32_t index = upgrading ? _data->Lv : _data->Lv - 1;
  if (index < 0 || index >= static_cast<int32_t>(_config->Infos.size())) return nullptr;
  return &_config->Infos[static_cast<size_t>(index)];
}

// A missing row, a missing save model or an unlisted pay type counts as not payable; a balance
// equal to the cost is enough.
bool LobbyMgrUpgradeView::CanPay(const LobbyManagerUpgrade* row) const {
  if (!row || !_saveModel) return false;
  switch (row->PayType) {
    case PayType::EmployeeCertificate: return _saveModel->GetEmployeeCertificate() >= row->Cost;
    case PayType::Diamond: return _saveModel->GetDiamond() >= row->Cost;
    case PayType::Money: return _saveModel->GetCoin() >= BigNum(row->Cost);  // never through 32 bits
    default: return false;
  }
}

void LobbyMgrUpgradeView::RefreshUI() {
  if (!_data) return;
  std::shared_ptr<engine::Sprite> icon = addIcon;
  std::shared_ptr<engine::Sprite> bg;
  // The maximum is tested first, as past the last row there is no price to weigh. Without the
  // service an owned manager falls through to the upgrade icon.
  if (_data->State == LobbyMgrState::Owned && _lobbyManager && _lobbyManager->IsLobbyMgrMaxLv(*_data)) {
    icon = maxIcon;
    bg = greenBgSp;
  } else {
    if (_data->State == LobbyMgrState::Owned) icon = upgradeIcon;
    bg = CanPay(PriceRow()) ? yellowBgSp : greenBgSp;
  }
  if (SpriteMeshRenderer* r = iconRenderer.Get()) r->SetTexture(icon);
  if (SpriteMeshRenderer* r = bgRenderer.Get()) r->SetTexture(bg);
}

ENGINE_COMPONENT_FIELDS(LobbyMgrUpgradeView, "LobbyMgrUpgradeView", [](engine::FieldList<LobbyMgrUpgradeView>& f) {
  f.Link("setBtn", &LobbyMgrUpgradeView::setBtn);
  f.Link("bgRenderer", &LobbyMgrUpgradeView::bgRenderer);
  f.Link("iconRenderer", &LobbyMgrUpgradeView::iconRenderer);
  f.Value("greenBgSp", &LobbyMgrUpgradeView::greenBgSp);
  f.Value("yellowBgSp", &LobbyMgrUpgradeView::yellowBgSp);
  f.Value("addIcon", &LobbyMgrUpgradeView::addIcon);
  f.Value("upgradeIcon", &LobbyMgrUpgradeView::upgradeIcon);
  f.Value("maxIcon", &LobbyMgrUpgradeView::maxIcon);
});

}  // namespace Marovia
