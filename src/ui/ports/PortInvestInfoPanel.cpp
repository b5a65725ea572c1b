/*
 * Opens the investment options of the port given to Show, one card per option, and passes messages
 * on to those cards. Cards are pooled: each Show first returns the old ones and then takes as many
 * as the port's table row needs. A message either recolours the prices on the cards or closes the
 * panel, and both the back key and a finished investment use that close message. The end of the
 * opening and the hiding each hand the tutorial a button to point at.
 */
#include "ui/ports/PortInvestInfoPanel.h"
#include "framework/scope/Send.h"
#include "runtime/core/BoxRead.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/ports/PortInvestInfoPanelMsg.h"

#include <string>

#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanel.h"
#include "ui/ports/PortCardRow.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoItem.h"
#include "ui/ports/PortInvestPanel.h"

namespace Marovia {

using Vosk::Service;

PortInvestInfoPanel::~PortInvestInfoPanel() = default;

ENGINE_COMPONENT_FIELDS(PortInvestInfoPanel, "PortInvestInfoPanel", [](engine::FieldList<PortInvestInfoPanel>& f) {
  f.Base(&PortCardPanel::DeclareFields);
  f.Link("portInvestInfoItem", &PortInvestInfoPanel::portInvestInfoItem);
  f.Link("InvestBtnCon", &PortInvestInfoPanel::InvestBtnCon);
});

void PortInvestInfoPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _portType = static_cast<PortType>(sys::ArgAt<int32_t>(args, 0));
  BeginShow(LeftMargin);
  if (Marovia::InvestBtnCon* points = InvestBtnCon.Get()) {
    // The counter borrows this panel's scope only if it has none of its own, and gets it before
    // Init runs.
    if (!points->ThisScope()) points->SetLifeScope(ThisScope);
    points->Init(true);
  }
  // Has to come before the loop below, which only appends; otherwise a second Show would list the
  // options twice.
  PortCardRow::Recycle(_items, _pool);
  auto* assets = Service<AssetsManager>(ThisScope);
  const auto* options = assets ? assets->General().PortInvestComfigs.Find(_portType) : nullptr;
  // A port without a table row, or with an empty pointer in it, opens with no cards.
  if (options && *options) {
    for (const PortInvertInfo& option : (*options)->Infos) {
      PortInvestInfoItem* card = PortCardRow::Take(_pool, portInvestInfoItem.Get(), _contentSize.Get());
      if (!card) break;
      // Named after the option's level, so that a script can pick one.
      card->gameObject()->SetName("portInvestInfoItem_" + std::to_string(option.Level));
      // Woken before the scope is lent: waking takes the game scope and would drop a lent one.
      card->gameObject()->SetActive(true);
      card->SetLifeScope(ThisScope);
      // Init finds its services through the card's scope, so it has to follow SetLifeScope.
      card->Init(_portType, option);
      _items.emplace_back(card);
    }
  }
  PlayOpening();
}

std::vector<engine::GameObject*> PortInvestInfoPanel::CardObjects() const { return PortCardRow::Objects(_items); }

void PortInvestInfoPanel::OpeningEnded() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  auto* tutorial = ITutorialGuide::In(ThisScope);
  // A save without tutorial data counts as not done, so the step still runs; only a set PortInvest
  // flag skips it.
  if (!tutorial || (save && save->TutorialData && save->TutorialData->PortInvest)) return;
  // With no cards the guide still gets its call, with a rect made from null.
  PortInvestInfoItem* first = _items.empty() ? nullptr : _items.front().Get();
  tutorial->PortInvest5(ITutorialGuide::Rect(first ? first->GetInvestBtnRect() : nullptr));
}

void PortInvestInfoPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<PortInvestInfoPanelMsg>(msgID);
  if (msg == PortInvestInfoPanelMsg::RefreshPortInvestInfoItem) {
    // Only the price is redrawn. Whether an option is locked is settled in Init and stays until
    // the next Show.
    for (auto& card : _items)
      if (PortInvestInfoItem* c = card.Get()) c->RefreshInvestTextColor();
  } else if (msg == PortInvestInfoPanelMsg::ClosePanel) {
    Close();
  }
}

void PortInvestInfoPanel::OnHide() {
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
    engine::Transform* back = nullptr;
    if (auto* building = Service<PortBuildingExecutor>(ThisScope)) {
      // Asks the port screen for its back button. If the answer holds no such reference, the
      // fallback is null and the guide step runs without a target.
      back = sys::UnboxOr<engine::Ref<engine::Transform>>(SendReturn(building, PortBuildingPanelQuery::GetBackBtnRect), nullptr).Get();
    }
    tutorial->PortInvest7(ITutorialGuide::Rect(dynamic_cast<engine::RectTransform*>(back)));
  }
  PortCardPanel::OnHide();
}

PortInvestInfoUIExecutor::~PortInvestInfoUIExecutor() = default;
const sys::TypeInfo& PortInvestInfoUIExecutor::PanelType() const { return sys::TypeOf<PortInvestInfoPanel>(); }

bool PortInvestInfoUIExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  // Sent as a message so that the panel's own Invoke does the closing; the executor touches no
  // panel directly.
  Send(this, PortInvestInfoPanelMsg::ClosePanel);
  return true;
}

}  // namespace Marovia
