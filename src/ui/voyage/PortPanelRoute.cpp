/*
 * Decides whether a port may become the destination, and plays the panel's slide in and out. The
 * checks in CheckSetEndPort run in a fixed order, and the first that fails ends the call before
 * SetEndPort is reached. ShowAnim builds a sequence in showSeq at opening and keeps it, so that
 * closing can play the same one backwards.
 */
#include "ui/voyage/PortPanel.h"
#include "framework/scope/Send.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "ui/voyage/PortPanelParts.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "common/ads/ADManager.h"
#include "common/enums/OPENPATH.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UISystem.h"
#include "data/services/IContentPacks.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/OilTankNotEnoughExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/ConPortItem.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/voyage/PortItem.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "framework/scope/ILifeScope.h"
#include "engine/tween/Sequence.h"
#include "engine/math/Vector2Int.h"

namespace Marovia {

void PortPanel::CheckSetEndPort(PortType port) {
  auto* save = Service<MaroviaSaveModel>();
  if (!save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  // The current port and locked ports are refused without any window.
  if (port == voyage.StartPort || !voyage.UnLockPortDic.ContainsKey(port)) return;
  if (auto* packs = IContentPacks::In(ThisScope, true);
      packs && packs->IsRemotePort(port) && !packs->IsDownload(AssetDeliveryType::Remote_Port)) {
    if (auto* download = Service<GPDownloadUIExecutor>()) download->Show(sys::MakeArgs(AssetDeliveryType::Remote_Port));
    return;
  }
  auto* stamina = Service<StaminaManager>();
  // Without a stamina manager the cost is 0, so the tank and fuel checks do not hold the player
  // back.
  const int32_t cost = stamina ? stamina->CalcSailCost(port) : 0;
  const int32_t fuel = save->GetOil();
  const int32_t tank = save->PropertySaveData ? save->PropertySaveData->MaxOil : 0;
  // The larger of the two counts. At cost 50, fuel 30 and tank 40 give the tank window, as even a
  // full tank falls short; fuel 60 in a tank of 40 passes; fuel 30 in a tank of 60 goes on to the
  // shortage of 20 below.
  if (std::max(fuel, tank) < cost) {
    if (auto* tankShort = Service<OilTankNotEnoughExecutor>()) tankShort->Show({});
    return;
  }
  if (fuel < cost) {
    Send(Service<MainUIExecutor>(), MainPanelMsg::ShowAllMainUI, false);
    if (auto* shortage = Service<AllNotEnoughUIExecutor>()) {
      shortage->Show(sys::MakeArgs(mc::GoodsType::Oil, cost - fuel));
      // The callback captures the scope and not the panel, so it does not need the map to be open.
      // The scope itself has to outlive the shortage window.
      Vosk::ILifeScope* scope = ThisScope;
      sys::Action<> restore = [scope] {
        if (auto* hud = scope ? scope->Get<MainUIExecutor>(false) : nullptr)
          Send(hud, MainPanelMsg::ShowAllMainUI, true);
      };
      Send(shortage, AllNotEnoughPanelMsg::TweenAction, restore);
    }
    return;
  }
  // Comes before the redraw, so that the cards are updated after the destination has changed.
  if (auto* sailing = Service<SailingManager>()) sailing->SetEndPort(port);
  RedrawCards();
  HideStripMarks();
  SetActive(SetBtnIcon.Get(), true);
  SetActive(TimeText.Get(), true);
  if (auto* assets = Service<AssetsManager>(); assets && SetBtnImage.Get()) SetBtnImage->SetSprite(assets->GetCommonSprite("btn_white"));
  HidePanel();
  if (auto* recruiting = Service<AssuresUIExecutor>()) recruiting->Show(sys::MakeArgs(mc::OPENPATH::MAINPANEL));
}

void PortPanel::ShowAnim(bool show, std::function<void()> done) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!show) {
    // Closing without a sequence to rewind still calls `done`, so a caller waiting for it is not
    // left hanging.
    if (!showSeq || !target) {
      if (done) done();
      return;
    }
    showSeq->OnRewind([done = std::move(done)] {
      if (done) done();
    });
    showSeq->PlayBackwards();
    return;
  }
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  if (!target) {
    isTweenEnd = true;
    if (done) done();
    return;
  }
  const float panelHeight = RectTransform() ? RectTransform()->rect().height : 0.0f;
  const engine::Vector2 at = target->anchoredPosition();
  // Starts the slide below the panel: a panel 1080 high and a target 700 high give y = -890.
  // AnimaHeight is read as the end point, so Show sets it before calling this.
  target->SetAnchoredPosition({at.x, -(panelHeight + target->rect().height) / 2.0f});
  engine::Ref<PortPanel> self(this);
  showSeq = engine::Tweens::Sequence();
  // A finished sequence would otherwise be killed and could not be played backwards at closing.
  showSeq->SetAutoKill(false);
  showSeq->Append(engine::TweenAnchorPosY(target, AnimaHeight, showAnimDua)->SetEase(showCurve));
  showSeq->InsertCallback(0.01f, [self] {
    if (PortPanel* p = self.Get())
      for (auto& card : p->portItems)
        if (PortItem* c = card.Get()) c->UpdateText();
  });
  showSeq->OnComplete([self, done = std::move(done)] {
    if (PortPanel* p = self.Get()) p->isTweenEnd = true;
    if (done) done();
  });
}

}  // namespace Marovia
