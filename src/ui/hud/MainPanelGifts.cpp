/*
 * Brings the HUD's gift and event entrances into line with what the managers report, covering
 * buttons, red dots, timers and click handlers. RefreshGiftCon is the fan-out: it sends messages
 * that Invoke handles by calling refresh methods such as those below. An event manager that Find
 * cannot supply counts as a closed event, so its button is hidden. OnMissionComplete either plays
 * the completion badge at once or sets _missionCompleteCache, which StatusBarAnim consumes when
 * the bar returns.
 */
#include "ui/hud/MainPanel.h"
#include "store/offers/entrance/EntranceButtons.h"
#include "store/offers/entrance/GiftCon.h"
#include "store/offers/entrance/EntranceOfferButtons.h"
#include "framework/scope/Send.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/MainPanelFind.h"

#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "common/utils/Utils.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "common/widgets/ClickedWavePanel.h"
#include "engine/core/Time.h"
#include "online/settings/SettingPanelExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/activity/MissionBtn.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"
#include "seasonal/pass/TimePassCardModelManager.h"
#include "seasonal/pass/TimePassCardPanelUIExecutor.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopADManager.h"
#include "data/services/ITutorialGuide.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

// One flag drives both the button and the offset of the gift row, so the row moves aside exactly
// when the button is on and goes back to zero when it is off.
void MainPanel::RefreshSkinMergeGiftBtnState() {
  const bool start = GiftManager::I().IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start;
  if (skinMergeBtn) skinMergeBtn->SetActive(start);
  RefreshGiftConPos(start);
}

void MainPanel::RefreshSkinMergeGiftTimeText() {
  auto& gifts = GiftManager::I();
  // Outside the running state the text keeps its last value; hiding the button is left to
  // RefreshSkinMergeGiftBtnState.
  if (gifts.IsUnlockExternalGift(GiftType::ShinMergeGift) != ExternalGiftState::Start) return;
  const std::string left = gifts.GetSkinMergeTime();
  if (skinMergeBtnText) skinMergeBtnText->SetText(left);
}

void MainPanel::RefreshGiftConPos(bool startMergeGift) {
  if (giftBtnsCon) Utils::SetAnchoredPosX(giftBtnsCon.Get(), startMergeGift ? GiftConSkinMergeX : 0.0f);
}

void MainPanel::RefreshGiftCon() {
  auto& gifts = GiftManager::I();
  auto* save = Save();
  const auto* voyage = save ? save->SailingSaveData.get() : nullptr;
  // The sailing gift is registered from the second voyage on: a SailCount of 1 does nothing, 2
  // adds it with progress 0. The lookup keeps later refreshes from adding it again.
  if (voyage && voyage->SailCount > 1 && !gifts.GetProgressGiftId(GiftManager::gift_sailing_b))
    gifts.AddProgressGiftId(GiftManager::gift_sailing_b, 0);
  auto send = [this](MainPanelMsg msg) { Send(this, msg); };
  send(MainPanelMsg::RefreshSavingDiamond);
  send(MainPanelMsg::RefreshSailingStarBtn);
  if (gifts.FirstGiftIsShowBtn()) send(MainPanelMsg::RefreshFirstGiftBtn);
  if (gifts.IsStartEndlessGift()) {
    send(MainPanelMsg::RefreshEndlessBtn);
    // The guide is started after the endless button's refresh has been sent, and only while the
    // save's EndlessGift flag is unset. Without tutorial data it does not start.
    if (save && save->TutorialData && !save->TutorialData->EndlessGift)
      if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->StartEndlessGift(giftBtnsCon);
  }
  if (gifts.IsStartDailyGift()) send(MainPanelMsg::RefreshDailyBtn);
  // Any non-zero state sends these messages, but RefreshPassGiftBtn opens the button only for
  // state 1. A state of 2 would therefore reach that method and leave the button off.
  if (PassCardManager::I().GetEnterState()) {
    send(MainPanelMsg::RefreshPassGiftBtn);
    send(MainPanelMsg::RefreshPassGiftBtnTip);
  }
  if (gifts.IsStartResTimeLimitatedData(GiftType::gift_DiamondTimelimited)) send(MainPanelMsg::InitDiamondTimeLimitedBtn);
  if (gifts.IsStartResTimeLimitatedData(GiftType::gift_EmpTimelimited)) send(MainPanelMsg::InitEmpTimeLimitedBtn);
  if (auto* timePass = Find<TimePassCardModelManager>(); timePass && timePass->IsActivity()) {
    send(MainPanelMsg::RefreshTimePassCardBtn);
    send(MainPanelMsg::RefreshTimePassCardBtnRedPoint);
  }
  if (auto* halloween = Find<HalloweenModelManager>(); halloween && halloween->IsNeedShowHalloweenBtn()) {
    send(MainPanelMsg::RefreshHalloweenBtn);
    send(MainPanelMsg::RefreshHalloweenBtnRedPoint);
  }
  bool underWay = false;
  // The list can hold entries that are not running. One running entry is enough, so false, true,
  // false still sends the refresh, while an empty list sends nothing.
  for (const auto& [type, running] : gifts.GetUnderWayGiftList()) underWay = underWay || running;
  if (underWay) send(MainPanelMsg::RefreshGiftList);
}

void MainPanel::InitGiftEntrances() {
  if (GiftCon* bar = giftCon.Get()) {
    bar->Init();
    // The button is found by the path in its GiftCon entry, relative to the layout's transform. If
    // the entry, layout, child or component is missing, its Init is skipped.
    const GiftCon::Entry* noAds = GiftCon::EntryOf(GiftType::NoAD_Interstitial);
    engine::Transform* row = bar->_horizontalLayout ? bar->_horizontalLayout->transform() : nullptr;
    if (engine::Transform* inner = row && noAds ? row->Find(noAds->path) : nullptr)
      if (auto* btn = inner->gameObject()->GetComponent<InterstitialGiftBtnGiftBtn>()) btn->Init();
  }
  if (SavingGiftBtn* piggy = savingGiftBtn.Get()) {
    piggy->Init();
    // Init runs before the button is switched off; both this one and the first-gift button start
    // hidden.
    piggy->gameObject()->SetActive(false);
  }
  if (FirstGiftBtn* first = firstGiftBtn.Get()) first->gameObject()->SetActive(false);
}

void MainPanel::RefreshSavingDiamond() {
  if (SavingGiftBtn* piggy = savingGiftBtn.Get()) piggy->Refresh();
}

void MainPanel::RefreshGiftBar() {
  GiftCon* bar = giftCon.Get();
  if (!bar || !GiftManager::I().UnderWayGiftData) return;
  // The bar is switched on here but never off. With an empty list it keeps its active state and
  // just has its contents refreshed.
  if (GiftManager::I().GetUnderWayGiftList().Count() > 0) bar->gameObject()->SetActive(true);
  bar->RefreshGiftList();
}

void MainPanel::RefreshPassGiftBtn() {
  engine::GameObject* btn = PassGiftBtn.Get();
  if (!btn) return;
  const bool open = PassCardManager::I().GetEnterState() == 1;
  engine::Ref<MainPanel> self(this);
  // The handler is attached even while the button is closed. It captures a Ref rather than this,
  // and looks up the executor at click time, so a click after the panel has gone does nothing.
  Utils::OnClick(btn->GetComponent<engine::Button>(), [self] {
    if (MainPanel* p = self.Get())
      if (auto* fund = p->Find<PassCardPanelUIExecutor>()) fund->Show({});
  });
  btn->SetActive(open);
  // An active button stays invisible under an inactive parent, so the container is switched on
  // too. It is not switched off when this button closes, because other entrances share it.
  if (open && giftBtnsCon) giftBtnsCon->gameObject()->SetActive(true);
}

void MainPanel::ShowHalloweenBtn() {
  engine::GameObject* btn = HalloweenBtn.Get();
  if (!btn) return;
  auto* halloween = Find<HalloweenModelManager>();
  auto* save = Save();
  // The event alone is not enough: the saved MissionReward flag must be set as well, and missing
  // save or tutorial data hides the button.
  const bool missionRewardDone = save && save->TutorialData && save->TutorialData->MissionReward;
  const bool show = halloween && halloween->IsNeedShowHalloweenBtn() && missionRewardDone;
  engine::Ref<MainPanel> self(this);
  Utils::OnClick(btn->GetComponent<engine::Button>(), [self] {
    if (MainPanel* p = self.Get())
      if (auto* preview = p->Find<HalloweenPreviewUIExecutor>()) preview->Show({});
  });
  btn->SetActive(show);
  if (show && giftBtnsCon) giftBtnsCon->gameObject()->SetActive(true);
}

void MainPanel::RefreshHalloweenBtnRedPoint() {
  auto* halloween = Find<HalloweenModelManager>();
  if (engine::GameObject* tip = HalloweenBtnTagTips.Get()) tip->SetActive(halloween && halloween->IsNeedShowMainRedPoint());
}

void MainPanel::RefreshTimePassCardBtn() {
  engine::GameObject* btn = TimePassCardBtn.Get();
  if (!btn) return;
  auto* timePass = Find<TimePassCardModelManager>();
  const bool show = timePass && timePass->IsActivity();
  engine::Ref<MainPanel> self(this);
  Utils::OnClick(btn->GetComponent<engine::Button>(), [self] {
    if (MainPanel* p = self.Get())
      if (auto* panel = p->Find<TimePassCardPanelUIExecutor>()) panel->Show({});
  });
  btn->SetActive(show);
  if (show && giftBtnsCon) giftBtnsCon->gameObject()->SetActive(true);
  // The red dot is updated along with the button, so a caller needs no second message for it.
  RefreshTimePassCardBtnRedPoint();
}

void MainPanel::RefreshTimePassCardBtnRedPoint() {
  auto* timePass = Find<TimePassCardModelManager>();
  if (engine::GameObject* tip = TimePassCardBtnTagTips.Get())
    tip->SetActive(timePass && timePass->GetMainTimePassCardRedPoint());
}

void MainPanel::RefreshPassGiftBtnTip() {
  if (engine::GameObject* tip = PassGiftBtnTagTips.Get()) tip->SetActive(PassCardManager::I().GetRedPointState());
}

// Passes the frame time to the gift and shop-ad managers before the bar's icon update. Both
// managers are ticked even when there is no bar.
void MainPanel::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  GiftManager::I().OnUpdate(dt);
  ShopADManager::I().OnUpdate(dt);
  if (GiftCon* bar = giftCon.Get()) bar->ShowIconUpdate(dt);
}

// Checks run in order: the DIY panel first, then settings, then the plain HUD. An open panel gets
// a toast and the badge is cached for later; the DIY panel is also told to refresh its back
// button.
void MainPanel::OnMissionComplete() {
  auto* diy = Find<DiyUIExecutor>();
  auto* settings = Find<SettingPanelExecutor>();
  auto* toast = Find<ToastUIExecutor>();
  if (diy && diy->GetPanel()) {
    if (toast) toast->Show({std::string("Task_des_missioncompleted")});
    Send(diy, DiyUIMsg::BackBtnRefreshByMission);
    _missionCompleteCache = true;
    return;
  }
  if (settings && settings->GetPanel()) {
    if (toast) toast->Show({std::string("Task_des_missioncompleted")});
    _missionCompleteCache = true;
    return;
  }
  auto* ports = Find<PortBuildingManager>();
  // The badge plays now only if the bar is shown and no port is being built. A missing port
  // manager counts as not building.
  if (_isStatusBarShow && !(ports && ports->IsPortBuilding)) {
    if (MissionBtn* missions = missionBtn.Get()) missions->ShowComplete();
    return;
  }
  // Being a single flag, the cache merges several completions into one: three missions finished
  // while the bar is hidden give one badge when it returns.
  _missionCompleteCache = true;
}

}  // namespace Marovia
