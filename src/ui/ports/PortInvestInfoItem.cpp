/*
 * Fills one investment card from an option record and carries out the investment when its button
 * is tapped. Init stores the port and the option, and both the price refresh and the tap work from
 * those stored values, so Init has to run first. The tap reads the port level and the points
 * afresh instead of relying on the flags the card was drawn with. It then spends the points,
 * starts the cool-down and asks the panel to close through its executor.
 */
#include "ui/ports/PortInvestInfoItem.h"

#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIGrayscale.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IAnalytics.h"
#include "data/services/IMissions.h"
#include "runtime/text/Formatter.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoPanel.h"
#include "ui/ports/PortInvestInfoPanelMsg.h"
#include "ui/ports/PortSprites.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

PortInvestInfoItem::~PortInvestInfoItem() = default;
std::type_index PortInvestInfoItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(PortInvestInfoItem, "PortInvestInfoItem", [](engine::FieldList<PortInvestInfoItem>& f) {
  f.Link("TitleText", &PortInvestInfoItem::TitleText);
  f.Link("investCount", &PortInvestInfoItem::investCount);
  f.Link("investText", &PortInvestInfoItem::investText);
  f.Link("investTime", &PortInvestInfoItem::investTime);
  f.Link("invesrtCoin", &PortInvestInfoItem::invesrtCoin);
  f.Link("investNum", &PortInvestInfoItem::investNum);
  f.Link("investIcon", &PortInvestInfoItem::investIcon);
  f.Link("investBtnImage", &PortInvestInfoItem::investBtnImage);
  f.Link("investBtnInfo", &PortInvestInfoItem::investBtnInfo);
  f.Link("investBtn", &PortInvestInfoItem::investBtn);
  f.Link("grayscale", &PortInvestInfoItem::grayscale);
});

// A negative time counts as zero. 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and
// 5 seconds, so "01:02:05".
std::string PortInvestInfoItem::SetSailingTime(int32_t cdTime) {
  const int32_t s = cdTime < 0 ? 0 : cdTime;
  return sys::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 60);
}

void PortInvestInfoItem::Init(PortType portType, const PortInvertInfo& portInvertInfo) {
  _portType = portType;
  _portInvertInfo = portInvertInfo;
  auto* assets = Service<AssetsManager>(ThisScope());
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  auto* manager = Service<PortBuildingManager>(ThisScope());
  SetText(TitleText, HudText::Get(portInvertInfo.PortName));
  _time = SetSailingTime(portInvertInfo.CDTime);
  SetText(investTime, _time);
  // With no save or no current level, the return is worked out from a basic reward of 0.
  const MaroviaLvInfo* lv = save ? save->CurLvInfo() : nullptr;
  _return = PortBuildingManager::InvestReturn(portInvertInfo, lv ? lv->BasicReward : 0).ToString();
  SetText(invesrtCoin, _return);
  SetText(investNum, std::to_string(portInvertInfo.ReturnRatio) + "%");
  if (assets) PortSprites::SetInvest(*assets, investIcon, portInvertInfo.ThemeImage);
  // Without the manager the port counts as level 1, so options of level 1 stay open and higher
  // ones lock.
  const int32_t portLevel = manager ? manager->PortLevel(portType) : 1;
  _locked = portLevel < portInvertInfo.Level;
  if (_locked) {
    // Each level above the first stands for 25% of build progress: an option of level 3 shows 3 *
    // 25 - 25 = 50%.
    _lockNote = sys::Format("{0}%{1}", portInvertInfo.Level * 25 - 25, HudText::Get("Map_des_clear"));
    SetText(investText, _lockNote);
    if (engine::Text* t = investText.Get()) t->gameObject()->SetActive(true);
    if (engine::GameObject* g = investBtnInfo.Get()) g->SetActive(false);
    _btnSprite = "btn_low_transparent";
  } else {
    _lockNote.clear();
    if (engine::Text* t = investText.Get()) t->gameObject()->SetActive(false);
    if (engine::GameObject* g = investBtnInfo.Get()) g->SetActive(true);
    SetText(investCount, std::to_string(portInvertInfo.InvestmentAmount));
    _btnSprite = "btn_green";
  }
  _greyed = _locked;
  if (UIGrayscale* grey = grayscale.Get()) grey->SetEnabled(_greyed);
  if (engine::Image* img = investBtnImage.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(_btnSprite));
  // Runs for locked cards too, so the price text and the red flag match the current option even on
  // a card that showed another one before.
  RefreshInvestTextColor();
  if (engine::Button* b = investBtn.Get()) {
    // A pooled card goes through Init again. Without this, handlers would pile up and one tap
    // could spend the points more than once.
    b->onClick().RemoveAllListeners();
    // The handler holds a Ref instead of a bare this and checks it at tap time, so a tap that
    // outlives the card does nothing.
    engine::Ref<PortInvestInfoItem> self(this);
    Utils::OnClick(b, [self] {
      if (PortInvestInfoItem* c = self.Get()) c->ItemBtnClick();
    });
  }
}

void PortInvestInfoItem::RefreshInvestTextColor() {
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  SetText(investCount, std::to_string(_portInvertInfo.InvestmentAmount));
  // A missing save counts as 0 points. Having exactly the price is enough: 50 points against a
  // price of 50 stay white, 49 turn it red.
  const int32_t points = save && save->PropertySaveData ? save->PropertySaveData->Invest : 0;
  _priceRed = points < _portInvertInfo.InvestmentAmount;
  if (engine::Text* t = investCount.Get()) t->SetColor(_priceRed ? redColor : whiteColor);
}

void PortInvestInfoItem::ItemBtnClick() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* manager = Service<PortBuildingManager>(scope);
  if (!save || !save->PropertySaveData || !manager) return;
  // The button of a greyed card keeps its handler, so this check is what stops a locked option
  // from being bought.
  if (manager->PortLevel(_portType) < _portInvertInfo.Level) return;
  if (save->PropertySaveData->Invest < _portInvertInfo.InvestmentAmount) {
    if (auto* shortage = Service<AllNotEnoughUIExecutor>(scope)) shortage->Show(sys::MakeArgs(mc::GoodsType::Invest));
    return;
  }
  // Nothing is spent before this point; each early return above leaves the save as it was.
  save->ReduceInvest(_portInvertInfo.InvestmentAmount);
  if (auto* track = IAnalytics::In(scope))
    track->ResUse(mc::PropertyType::Invest, mc::UsePropertyType::port_invest, _portInvertInfo.InvestmentAmount, 0, 0);
  if (auto* missions = IMissions::In(scope)) missions->AddPortInvest();
  manager->StartPortInvestTime(_portType, _portInvertInfo, _portInvertInfo.Level);
  Send(Service<PortInvestInfoUIExecutor>(scope), PortInvestInfoPanelMsg::ClosePanel);
}

// Null when no button is linked; the panel passes that on to the tutorial as it is.
engine::RectTransform* PortInvestInfoItem::GetInvestBtnRect() const {
  engine::Button* b = investBtn.Get();
  return b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace Marovia
