/*
 * Fills one price row from a cost record: Init keeps the record and two services, then Refresh
 * picks the sprite name and warning flag from the pay type and writes them to the linked widgets.
 * Refresh reads the balance anew on each call, so the row follows a changed balance only when it
 * is called again.
 */
#include "ui/staff/EmployeeUpgradeCostView.h"

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

EmployeeUpgradeCostView::~EmployeeUpgradeCostView() = default;

std::type_index EmployeeUpgradeCostView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(EmployeeUpgradeCostView, "EmployeeUpgradeCostView",
                        [](engine::FieldList<EmployeeUpgradeCostView>& f) {
                          f.Link("icon", &EmployeeUpgradeCostView::icon);
                          f.Link("costText", &EmployeeUpgradeCostView::costText);
                        });

void EmployeeUpgradeCostView::Init(const EmployeeUpgradeConsumption& consumption) {
  // Each service is looked up until found and then kept, so a reused row only swaps its price.
  if (!assets_) assets_ = StaffUi::Service<AssetsManager>(thisScope_);
  if (!save_) save_ = StaffUi::Service<MaroviaSaveModel>(thisScope_);
  consumption_ = consumption;
  Refresh();
}

void EmployeeUpgradeCostView::Refresh() {
  const int32_t cost = consumption_.Cost;
  switch (consumption_.PayType) {
    case PayType::Money:
      iconName_ = "ic_common_coin_s";
      // Holding exactly the cost does not warn: for a cost of 500, 499 coins warn and 500 do not.
      warning_ = save_ && save_->GetCoin() < BigNum(cost);
      break;
    case PayType::Diamond:
      iconName_ = "ic_common_diamond_s";
      warning_ = save_ && save_->GetDiamond() < cost;
      break;
    case PayType::EmployeeCertificate:
      iconName_ = "img_certificate_pile";
      warning_ = save_ && save_->GetEmployeeCertificate() < cost;
      break;
    default:
      iconName_.clear();
      warning_ = true;
      break;
  }
  if (engine::Text* t = costText.Get()) {
    t->SetText(BigNum(cost).ToString());
    t->SetColor(warning_ ? Utils::GetColor(WarningColor) : engine::Color::white);
  }
  // An empty name clears the sprite, so a reused row does not keep the icon of its former
  // currency.
  if (engine::Image* i = icon.Get()) i->SetSprite(assets_ && !iconName_.empty() ? assets_->GetCommonSprite(iconName_) : nullptr);
}

}  // namespace Marovia
