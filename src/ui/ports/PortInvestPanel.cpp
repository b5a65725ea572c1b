/*
 * Lists the ports as cards and moves the player to the one tapped. Show builds a card for each
 * port in the investment table, fills in the cool-downs and plays the opening; later updates
 * arrive as messages and go to the cards. A tap may lead to a download prompt, to nothing, to
 * closing the list, or to the full change of port. That change swaps the wharf and the camera
 * behind a curtain if there is one, closes the list and opens the port screen.
 */
#include "ui/ports/PortInvestPanel.h"
#include "framework/scope/Send.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/ports/PortInvestPanelMsg.h"

#include <algorithm>
#include <functional>

#include "common/audio/AudioManager.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/ship/WhartCtrl.h"
#include "data/services/IContentPacks.h"
#include "runtime/core/EnumNames.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/CutSenceExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanel.h"
#include "ui/ports/PortCardRow.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestItem.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

using Vosk::Service;

PortInvestPanel::~PortInvestPanel() = default;

ENGINE_COMPONENT_FIELDS(PortInvestPanel, "PortInvestPanel", [](engine::FieldList<PortInvestPanel>& f) {
  f.Base(&PortCardPanel::DeclareFields);
  f.Link("scrollView", &PortInvestPanel::scrollView);
  f.Link("portInvestItem", &PortInvestPanel::portInvestItem);
});

void PortInvestPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  BeginShow(LeftMargin);
  // OnHide lifts this pause with the same object name, so the name must not change while the panel
  // is open.
  PopupCamera::Pause(ThisScope, true, gameObject()->name(), false);
  BuildCards();
  // Comes after BuildCards, because it only writes to cards that already exist.
  RefreshTimes();
  PlayOpening();
  if (!args.empty()) {
    // BeforeClose reads this flag to decide whether the HUD gets its controls back.
    isPortBuildingOpen = sys::ArgAt<bool>(args, 0);
    atPortType = static_cast<PortType>(sys::ArgAt<int32_t>(args, 1));
  }
  AudioManager::PlayOnce("Se_PopUp");
}

std::vector<engine::GameObject*> PortInvestPanel::CardObjects() const { return PortCardRow::Objects(_items); }

void PortInvestPanel::BuildCards() {
  // Done before the assets check, so without assets the list ends up empty instead of showing old
  // cards.
  PortCardRow::Recycle(_items, _pool);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!assets) return;
  for (const auto& [port, config] : assets->General().PortInvestComfigs) {
    PortInvestItem* card = PortCardRow::Take(_pool, portInvestItem.Get(), _contentSize.Get());
    if (!card) return;
    // Named after its port, so that a script or a log can tell the cards apart.
    card->gameObject()->SetName("portInvestItem_" + sys::EnumToString(port));
    card->SetLifeScope(ThisScope);
    card->Init(this, port, config.get());
    card->gameObject()->SetActive(true);
    _items.emplace_back(card);
  }
}

void PortInvestPanel::RefreshTimes() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!save || !save->PortBuildingData) return;
  const SailingSaveData* voyage = save->SailingSaveData.get();
  for (const auto& [port, invest] : save->PortBuildingData->PortInvestTime) {
    // Locked ports are passed over, which keeps the "unlock" banner their cards got in Init.
    if (!voyage || !voyage->UnLockPortDic.ContainsKey(port) || !invest) continue;
    std::string time;
    // The text stays empty unless a cool-down is running and time is left. An end 30 seconds ahead
    // gives a text; one that is now or past gives none. The card is refreshed either way, since
    // its banner follows the state and not the text.
    if (invest->IsBeginCD && invest->dateTime) {
      const sys::TimeSpan left = invest->dateTime->DateTime() - TimeSystem::GetLocalTime();
      if (left.TotalSeconds() > 0) time = PortBuildingManager::TimeText(left);
    }
    for (auto& card : _items)
      if (PortInvestItem* c = card.Get()) c->RefreshTime(port, time);
  }
}

void PortInvestPanel::OpeningEnded() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const bool tutorialDone = save && save->TutorialData && save->TutorialData->PortInvest;
  // Scrolling stays off until the tutorial flag is saved, so the card being pointed at cannot be
  // dragged away. A missing save counts as not done.
  if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetEnabled(tutorialDone);
  if (tutorialDone) return;
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
    // The guide's port is the third card once the ports' pack is on the device, else the first.
    auto* packs = IContentPacks::In(ThisScope, true);
    // A missing pack service counts as downloaded. If the chosen index is past the end, as index 2
    // is with two cards, the guide gets a null rect.
    const size_t pick = !packs || packs->IsDownload(AssetDeliveryType::Remote_Port) ? 2 : 0;
    PortInvestItem* card = pick < _items.size() ? _items[pick].Get() : nullptr;
    tutorial->PortInvest3(ITutorialGuide::Rect(card ? card->GetItemBtnRect() : nullptr));
  }
}

void PortInvestPanel::OnCardTapped(PortInvestItem& card) {
  const PortType port = card.Port();
  auto* packs = IContentPacks::In(ThisScope, true);
  // Comes before the lock test, so a tap on a locked port whose pack is absent also brings up the
  // download prompt.
  if (packs && packs->IsRemotePort(port) && !packs->IsDownload(AssetDeliveryType::Remote_Port)) {
    if (auto* download = Service<GPDownloadUIExecutor>(ThisScope)) download->Show(sys::MakeArgs(AssetDeliveryType::Remote_Port));
    return;
  }
  if (!card.IsUnlocked()) return;
  // The player is already at this port, so closing the list is all that is needed.
  if (IsShownPort(port)) {
    Close();
    return;
  }
  // Copied to a local because the callbacks may run after the panel has closed. They capture
  // values only, not this.
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = Service<MaroviaSaveModel>(scope);
  // The part the curtain hides. A port without a level list starts with the single level 1, while
  // an existing list is left alone; then the wharf and the ship's camera switch to the port.
  std::function<void()> covered = [save, port] {
    if (save && save->PortBuildingData && !save->PortBuildingData->UnLockPortLevelDic.ContainsKey(port))
      save->PortBuildingData->UnLockPortLevelDic.Set(port, std::vector<int32_t>{1});
    if (WhartCtrl* wharf = ShipAndWharfManager::I().WharfCtrl()) (void)wharf->SetPortPrefab(port, true);
    if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->SetPortCamera(port);
  };
  std::function<void()> ended = [scope] {
    Send(Service<PortBuildingExecutor>(scope), PortBuildingPanelMsg::RefreshPortBuildState);
  };
  // The curtain receives both callbacks and is left to run them. Without it, the swap happens
  // right here and the closing step at the end of this method.
  if (auto* curtain = Service<CutSenceExecutor>(scope)) {
    curtain->Show(sys::Args{std::any(covered), std::any(ended)});
  } else {
    covered();
  }
  FloorManager::ChangeFloor(-10, true);
  Close();
  if (auto* building = Service<PortBuildingExecutor>(scope)) building->Show(sys::MakeArgs(port));
  // Without a curtain, the refresh goes out only after Show, so that the port screen has been
  // opened before the message is sent to it.
  if (!Service<CutSenceExecutor>(scope)) ended();
}

void PortInvestPanel::Invoke(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<PortInvestPanelMsg>(msgID);
  if (msg == PortInvestPanelMsg::RefreshPortInvestItem) {
    // The arguments are read inside this branch only, so ClosePanel can be sent without any.
    const auto port = static_cast<PortType>(sys::ArgAt<int32_t>(args, 0));
    const auto time = sys::ArgAt<std::string>(args, 1);
    for (auto& card : _items)
      if (PortInvestItem* c = card.Get()) c->RefreshTime(port, time);
  } else if (msg == PortInvestPanelMsg::ClosePanel) {
    Close();
  }
}

// A query other than ReturnPortType gives an empty value, which a caller has to allow for when
// unboxing.
std::any PortInvestPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<PortInvestPanelQuery>(msgID);
  if (msg == PortInvestPanelQuery::ReturnPortType) return IsShownPort(static_cast<PortType>(sys::ArgAt<int32_t>(args, 0)));
  return {};
}

void PortInvestPanel::BeforeClose() {
  // Opened from the HUD, the list gives the HUD its controls back.
  if (!isPortBuildingOpen)
    if (auto* hud = Service<MainUIExecutor>(ThisScope))
      Send(hud, MainPanelMsg::ShowAllMainUI, true);
}

void PortInvestPanel::OnHide() {
  // Matches the pause made in Show; without it the pause would outlast the panel.
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  PortCardPanel::OnHide();
}

PortInvestUIExecutor::PortInvestUIExecutor() = default;
PortInvestUIExecutor::~PortInvestUIExecutor() = default;
const sys::TypeInfo& PortInvestUIExecutor::PanelType() const { return sys::TypeOf<PortInvestPanel>(); }

bool PortInvestUIExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  // Goes through the panel's Invoke, the same route other senders of ClosePanel take.
  Send(this, PortInvestPanelMsg::ClosePanel);
  return true;
}

}  // namespace Marovia
