#include "ui/hud/MainPanel.h"

#include "ui/hud/common/CutSenceExecutor.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "framework/scope/ILifeScope.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "common/utils/Utils.h"
#include "common/tween/TweenTools.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/ui/UISystem.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "store/shop/ShopExecutors.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/ShipAndWharfManager.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "voyage/VoyageManagers.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/widgets/ClickedWavePanel.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "events/EventBtnControl.h"
#include "online/OnlineExecutors.h"
#include "progression/ProgressionExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionManagers.h"
#include "seasonal/PassCardManager.h"
#include "seasonal/SeasonalExecutors.h"
#include "seasonal/SeasonalManagers.h"
#include "store/offers/GiftManager.h"
#include "store/offers/OfferExecutors.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/ShopADManager.h"
#include "tutorial/TutorialManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

ENGINE_COMPONENT_FIELDS(MainPanel, "MainPanel", [](engine::FieldList<MainPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("capacityBtn", &MainPanel::capacityBtn);
  f.Link("storeBtn", &MainPanel::storeBtn);
  f.Link("buildEngineerBtn", &MainPanel::buildEngineerBtn);
  f.Link("offlineBtn", &MainPanel::offlineBtn);
  f.Link("offlineTips", &MainPanel::offlineTips);
  f.Link("residentTips", &MainPanel::residentTips);
  f.Link("storeTagTips", &MainPanel::storeTagTips);
  f.Link("skinBtn", &MainPanel::skinBtn);
  f.Link("socialMediaBtn", &MainPanel::socialMediaBtn);
  f.Link("PortBuildBtn", &MainPanel::PortBuildBtn);
  f.Link("buildEngineerAdd", &MainPanel::buildEngineerAdd);
  f.Link("capacityText", &MainPanel::capacityText);
  f.Link("buildEngineerText", &MainPanel::buildEngineerText);
  f.Link("leftCon", &MainPanel::leftCon);
  f.Link("rightCon", &MainPanel::rightCon);
  f.Link("topCon", &MainPanel::topCon);
  f.Link("capacityCon", &MainPanel::capacityCon);
  f.Link("assistBtnsCon", &MainPanel::assistBtnsCon);
  f.Link("feedBackBtn", &MainPanel::feedBackBtn);
  f.Link("beginSailCon", &MainPanel::beginSailCon);
  f.Link("speedUpCon", &MainPanel::speedUpCon);
  f.Link("shippingProgressView", &MainPanel::shippingProgressView);
  f.Link("speedUpBtn", &MainPanel::speedUpBtn);
  f.Link("expView", &MainPanel::expView);
  f.Link("fuelOilBtn", &MainPanel::fuelOilBtn);
  f.Link("moneyBtn", &MainPanel::moneyBtn);
  f.Link("diamondBtn", &MainPanel::diamondBtn);
  f.Link("beginSailView", &MainPanel::beginSailView);
  f.Link("floorSelect", &MainPanel::floorSelect);
  f.Link("diamondImageIcon", &MainPanel::diamondImageIcon);
  f.Link("capacityIcon", &MainPanel::capacityIcon);
  f.Link("capacityPoint", &MainPanel::capacityPoint);
  f.Link("PortBuildBtnTagTips", &MainPanel::PortBuildBtnTagTips);
  f.Link("skinMergeBtn", &MainPanel::skinMergeBtn);
  f.Link("skinMergeBtnText", &MainPanel::skinMergeBtnText);
  f.Link("christmasEntryBtn", &MainPanel::christmasEntryBtn);
  f.Link("giftBtnsCon", &MainPanel::giftBtnsCon);
  f.Link("activityBtnsCon", &MainPanel::activityBtnsCon);
  f.Link("activityEntryObj", &MainPanel::activityEntryObj);
  f.Link("eventBtnControl", &MainPanel::eventBtnControl);
  f.Link("missionBtn", &MainPanel::missionBtn);
  f.Link("disembarkCon", &MainPanel::disembarkCon);
  f.Link("tutSpeedUpRect", &MainPanel::tutSpeedUpRect);
  f.Link("testBtn1", &MainPanel::testBtn1);
  f.Link("testBtn2", &MainPanel::testBtn2);
  f.Link("testBtn3", &MainPanel::testBtn3);
  f.Link("testBtn4", &MainPanel::testBtn4);
  f.Link("testBtn5", &MainPanel::testBtn5);
  f.Link("testBtn7", &MainPanel::testBtn7);
});

MaroviaSaveModel* MainPanel::Save() const { return ThisScope ? ThisScope->Get<MaroviaSaveModel>() : nullptr; }

int32_t MainPanel::PortBuildUnlockLv(const sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>>& rows) {
  for (const auto& [lv, row] : rows) {
    if (row && row->PortUPUnlock) return row->Level;
  }
  return 0;
}

void MainPanel::ShowLeftCon() {
  auto* save = Save();
  if (leftCon) leftCon->gameObject()->SetActive(save && save->TutorialData && save->TutorialData->MissionReward);
}

void MainPanel::ShowShipSkinBtn() {
  auto* save = Save();
  if (!skinBtn || !save) return;
  const bool bought = save->MaroviaSkinSaveData && save->MaroviaSkinSaveData->HadBuySkin();
  skinBtn->SetActive(save->GetLv() > 9 || bought);
}

void MainPanel::ShowSocialMediaBtn() {
  if (socialMediaBtn) socialMediaBtn->SetActive(false);
}

void MainPanel::ShowAssistBtnsCon(bool show) {
  auto* save = Save();
  const bool done = save && save->TutorialData && save->TutorialData->ManualOperation;
  if (assistBtnsCon) assistBtnsCon->gameObject()->SetActive(show && done);
}

int32_t MainPanel::PortUnlockLv() const {
  auto* assets = Find<AssetsManager>();
  return assets ? PortBuildUnlockLv(assets->GetMaroviaLvInfos()) : 0;
}

void MainPanel::RefreshPortBuildBtn(bool isShow) {
  auto* save = Save();
  if (!PortBuildBtn || !save) return;
  PortBuildBtn->SetActive(save->GetLv() >= PortUnlockLv() && isShow);
}

void MainPanel::ShowChristmasEntryBtn() {
  auto* christmas = Find<ChristmasActivityManager>();
  if (christmasEntryBtn) christmasEntryBtn->SetActive(christmas && christmas->ShowEntry());
}

void MainPanel::ShowPortBuildBtnTagTipsUI() {
  auto* save = Save();
  auto* manager = Find<PortBuildingManager>();
  auto* assets = Find<AssetsManager>();
  const auto* ports = save ? save->PortBuildingData.get() : nullptr;
  const auto* voyage = save ? save->SailingSaveData.get() : nullptr;
  const auto* property = save ? save->PropertySaveData.get() : nullptr;
  bool show = manager && manager->IsShowTip;
  if (ports && voyage && property) {
    // An investment ready to start or to collect.
    for (const auto& [port, invest] : ports->PortInvestTime) {
      if (!invest || !voyage->UnLockPortDic.ContainsKey(port)) continue;
      if (invest->IsBeginCD) {
        show = false;
        if (manager) manager->IsShowTip = false;
        continue;
      }
      const auto* rows = assets ? assets->PortInvestComfigs.Find(port) : nullptr;
      const bool affordable = rows && *rows && !(*rows)->Infos.empty() && property->Invest >= (*rows)->Infos[0].InvestmentAmount;
      if (affordable || invest->IsReceive) {
        show = true;
        if (manager) manager->IsShowTip = true;
        break;
      }
    }
    // A building reward to claim.
    for (const auto& [port, rewards] : ports->UnLockPortRawardDic) {
      if (show) break;
      for (const auto& reward : rewards)
        if (reward && reward->RawardState == UnLockPortRawardState::Claimable) show = true;
    }
    // A port building the coins pay for; ports at their last row are skipped.
    for (const auto& [port, level] : ports->PortLevelDic) {
      if (show) break;
      if (!voyage->UnLockPortDic.ContainsKey(port)) continue;
      const PortData* data = assets ? assets->GetPortData(port) : nullptr;
      const int32_t row = level - 1;
      if (!data || row < 0 || row >= static_cast<int32_t>(data->Infos.size())) continue;
      if (property->Coin >= BigNum(data->Infos[static_cast<size_t>(row)].ConsumptionNum)) show = true;
    }
  }
  if (PortBuildBtnTagTips) PortBuildBtnTagTips->SetActive(show);
  if (auto* panel = Find<PortBuildingExecutor>()) panel->Invoke(11, {show});
}

void MainPanel::SetPortBuildingPos() {
  auto* save = Save();
  auto* tutorial = Find<TutorialManager>();
  if (!save || !tutorial || !PortBuildBtn) return;
  if (save->TutorialData && save->TutorialData->PortInvest) return;
  if (save->GetLv() < PortUnlockLv()) return;
  tutorial->StartPortInvest(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(PortBuildBtn->transform())));
}

void MainPanel::PortBuildBtnClick() {
  if (auto* manager = Find<PortBuildingManager>()) manager->IsShowTip = false;
  ShowPortBuildBtnTagTipsUI();
  ShowAllUI(false);
  if (auto* invest = Find<PortInvestUIExecutor>()) invest->Show({});
}

void MainPanel::RefreshSkinMergeGiftBtnState() {
  const bool start = GiftManager::I().IsUnlockExternalGift(GiftType::ShinMergeGift) == ExternalGiftState::Start;
  if (skinMergeBtn) skinMergeBtn->SetActive(start);
  RefreshGiftConPos(start);
}

void MainPanel::RefreshSkinMergeGiftTimeText() {
  auto& gifts = GiftManager::I();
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
  if (voyage && voyage->SailCount > 1 && !gifts.GetProgressGiftId(GiftManager::gift_sailing_b))
    gifts.AddProgressGiftId(GiftManager::gift_sailing_b, 0);
  auto send = [this](MainPanelMsg msg) { Invoke(static_cast<int32_t>(msg), {}); };
  send(MainPanelMsg::RefreshSavingDiamond);
  send(MainPanelMsg::RefreshSailingStarBtn);
  if (gifts.FirstGiftIsShowBtn()) send(MainPanelMsg::RefreshFirstGiftBtn);
  if (gifts.IsStartEndlessGift()) {
    send(MainPanelMsg::RefreshEndlessBtn);
    if (save && save->TutorialData && !save->TutorialData->EndlessGift)
      if (auto* tutorial = Find<TutorialManager>()) tutorial->StartEndlessGift(giftBtnsCon);
  }
  if (gifts.IsStartDailyGift()) send(MainPanelMsg::RefreshDailyBtn);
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
  bool underWay = false;
  for (const auto& [type, running] : gifts.GetUnderWayGiftList()) underWay = underWay || running;
  if (underWay) send(MainPanelMsg::RefreshGiftList);
}

void MainPanel::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  GiftManager::I().OnUpdate(dt);
  ShopADManager::I().OnUpdate(dt);
}

void MainPanel::RefreshCapacityUI() {
  if (!capacityText) return;
  const int32_t onBoard = static_cast<int32_t>(VisitorManager::I().AllVisitors.Count());
  capacityText->SetText(std::to_string(onBoard) + "/" + std::to_string(MaroviaManager::I().GetTotalCapacity()));
}

void MainPanel::RefreshBuildEngineerText() {
  auto* save = Save();
  auto& buildings = BuildingManager::I();
  const int32_t owned = save && save->PropertySaveData ? save->PropertySaveData->BuildEnengineer : 0;
  const bool atMax = buildings.IsBuildEnengineerMax();
  if (buildEngineerText) {
    buildEngineerText->SetText(std::to_string(buildings.BusyBuildEngineer) + "/" + std::to_string(owned));
    auto* rect = buildEngineerText->rectTransform();
    auto pos = rect->anchoredPosition();
    pos.x = atMax ? 22.2f : -3.6f;
    rect->SetAnchoredPosition(pos);
  }
  if (buildEngineerAdd) buildEngineerAdd->SetActive(!atMax);
}

void MainPanel::Slide(engine::RectTransform* rect, bool horizontal, float to) {
  if (!rect) return;
  engine::TweenKill(rect);
  auto tween = horizontal ? engine::TweenAnchorPosX(rect, to, UIShowAnimDua) : engine::TweenAnchorPosY(rect, to, UIShowAnimDua);
  tween->SetEase(engine::Ease::OutSine);
}

void MainPanel::ShowCapacityCon(bool isShow) {
  if (capacityCon) Slide(capacityCon.Get(), false, isShow ? 0.0f : capacityCon->rect().height);
}

template <class T>
T* MainPanel::Find() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

bool MainPanel::AtPort() const {
  auto* sailing = Find<SailingManager>();
  return sailing ? sailing->IsAtPort() : true;
}

void MainPanel::ShowOfflineBtn() {
  auto* save = Save();
  if (offlineBtn) offlineBtn->SetActive(save && save->CanCalcOfflineTime());
}

void MainPanel::RefreshOfflineTips() {
  auto* sailing = Find<SailingManager>();
  if (offlineTips) offlineTips->SetActive(sailing && sailing->HaveOfflineRevenue());
}

void MainPanel::RefreshStoreTagTips() {
  auto* save = Save();
  if (storeTagTips) storeTagTips->SetActive(save && save->CanWatchadEmpCerFree());
}

void MainPanel::ShowBeginSailCon(bool isShow) {
  if (BeginSailView* sail = beginSailView.Get()) {
    sail->SetEnable(isShow);
    sail->ShowOrHideHand(isShow);
  }
  if (beginSailCon) Slide(beginSailCon.Get(), true, isShow ? 0.0f : beginSailCon->rect().width);
}

void MainPanel::ShowSpeedUpCon(bool isShow, bool forceShowBtn) {
  auto* save = Save();
  const bool firstSail = save && save->SailingSaveData && save->SailingSaveData->isFirstSail;
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->gameObject()->SetActive(forceShowBtn || !firstSail);
  if (speedUpCon) Slide(speedUpCon.Get(), true, isShow ? 0.0f : speedUpCon->rect().width);
}

void MainPanel::ShowAllUI(bool isShow) {
  StatusBarAnim(isShow);
  if (isShow) {
    const bool atPort = AtPort();
    ShowBeginSailCon(atPort);
    ShowSpeedUpCon(!atPort, false);
  } else {
    ShowBeginSailCon(false);
    ShowSpeedUpCon(false, false);
  }
}

void MainPanel::ShowUpAndDownUI(bool isUp) {
  ShowBeginSailCon(false);
  StatusBarAnim(false);
  ShowAssistBtnsCon(false);
  if (isUp) {
    auto* save = Save();
    ShowSpeedUpCon(save && save->IsManualOperationComplete(), false);
  }
}

void MainPanel::HideAllPanel() {
  AutoPopLayerManger::I().Clear();
  if (uiSystem) uiSystem->HideBesidesBottomAllPanel();
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
}

void MainPanel::HandleBeginSail() {
  FloorManager::ChangeOutside(true);
  FloorManager::ResetFloorCameraPos();
  ShowUpAndDownUI(true);
  MaroviaManager::I().PrepareSail();
  if (BeginSailView* sail = beginSailView.Get()) sail->Refresh();
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->RefreshSpeeding();
  if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_start")});
  auto* save = Save();
  if (auto* track = Find<TrackManager>(); track && save && save->SailingSaveData)
    track->PortEF(static_cast<int32_t>(save->SailingSaveData->EndPort));
}

void MainPanel::ReachTheWharf() {
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->LastStairPrepareToExit();
  ShowUpAndDownUI(false);
  HideAllPanel();
  if (auto* curtain = Find<CutSenceExecutor>())
    curtain->Show({sys::Action<>([] {
      // Passengers whose stay is over leave while the curtain covers the ship.
      ShipAndWharfManager::I().RemoveTimeoutVisitor(true);
      engine::Resources::UnloadUnusedAssets();
    })});
  engine::PlayerPrefs::Save();
  if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_end")});
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->SetPortCamera(FloorManager::OutsideFloorId);
  MaroviaManager::I().HandleBGM();
  if (ShippingProgressView* view = shippingProgressView.Get()) view->Refresh(false);
}

void MainPanel::ShowSettlement() {
  HideAllPanel();
  MaroviaManager::I().IsAtWharfMark = true;
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->RefreshSpeeding();
  if (auto* settlement = Find<SettlementUIExecutor>()) settlement->Show({});
  RefreshCapacityUI();
  ShowAllUI(true);
}

void MainPanel::ExpViewConAnimation() {
  ExpView* view = expView.Get();
  if (!view) return;
  if (animaExpView) animaExpView->Kill();
  engine::Transform* t = view->transform();
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  animaExpView = engine::TweenScale(t, 1.1f, 0.1f);
  animaExpView->SetLoops(2, engine::LoopType::Yoyo)->SetUpdate(true);
  view->Refresh();
}

void MainPanel::AddCapacityAnim(engine::Vector3 pos, int32_t addValue) {
  engine::RectTransform* icon = capacityIcon.Get();
  engine::Transform* point = capacityPoint.Get();
  if (!icon || !point) return;
  icon->gameObject()->SetActive(true);
  icon->SetPosition(pos);
  engine::Ref<MainPanel> self(this);
  TweenTools::I().BezierCurveWithThree(pos, point->position(), icon, {200.0f, 220.0f}, 0.9f, [self, addValue] {
    MainPanel* p = self.Get();
    if (!p) return;
    const int32_t onBoard = static_cast<int32_t>(VisitorManager::I().AllVisitors.Count());
    const int32_t total = MaroviaManager::I().GetTotalCapacity();
    if (p->capacityCount_) p->capacityCount_->Kill();
    p->capacityCount_ = TweenTools::ToiL(total - addValue, total, 0.3f, [self, onBoard](int32_t v, bool) {
      if (MainPanel* panel = self.Get())
        if (engine::Text* t = panel->capacityText.Get()) t->SetText(std::to_string(onBoard) + "/" + std::to_string(v));
    });
    if (p->_capacityConSeq) p->_capacityConSeq->Kill();
    p->_capacityConSeq = engine::Tweens::Sequence();
    p->_capacityConSeq->AppendInterval(0.8f);
    p->_capacityConSeq->AppendCallback([self] {
      if (MainPanel* panel = self.Get(); panel && !panel->_isStatusBarShow) panel->ShowCapacityCon(false);
    });
  });
}

void MainPanel::OnBeginSailBtnClick() {
  auto* save = Save();
  auto* sailing = Find<SailingManager>();
  auto* voyage = save ? save->SailingSaveData.get() : nullptr;
  if (!voyage) return;
  if (voyage->UnLockPortDic.Count() <= 2 && voyage->EndPort == PortType::None && sailing) sailing->SetRandomEndPort();
  if (voyage->EndPort != PortType::None) {
    if (auto* assures = Find<AssuresUIExecutor>()) assures->Show({});
  } else if (auto* port = Find<PortExecutor>()) {
    port->Show({});
  }
}

void MainPanel::OnFuelOilBtnBtnClick() {
  if (auto* shop = Find<ShopPanelUIExecutor>()) shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Oil)});
}

void MainPanel::RefreshCoinAndLvUI(MaroviaCommon::PropertyType, MaroviaCommon::PropertyChange change) {
  // Additions are shown by the counters' own animations.
  if (change == MaroviaCommon::PropertyChange::Add) return;
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
}

void MainPanel::OnLevelUp(int32_t) {
  ShowShipSkinBtn();
  ShowSocialMediaBtn();
}

void MainPanel::AddBtnEvent() {
  Vosk::ILifeScope* scope = ThisScope;
  if (MoneyBtn* coins = moneyBtn.Get()) coins->Init(nullptr, true, true);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->Init(nullptr, true);
  Utils::OnClick(capacityBtn.Get(), [scope] {
    if (auto* toast = scope ? scope->Get<ToastUIExecutor>(false) : nullptr) toast->Show({HudText::Get("Main_des_people")});
  });
  engine::Ref<MainPanel> self(this);
  Utils::OnClick(storeBtn.Get(), [self] {
    MainPanel* p = self.Get();
    auto* shop = p ? p->Find<ShopPanelUIExecutor>() : nullptr;
    if (!shop) return;
    auto* save = p->Save();
    if (save && save->CanWatchadEmpCerFree())
      shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::EmployeeCertificate)});
    else
      shop->Show({});
  });
  Utils::OnClick(PortBuildBtn ? PortBuildBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (MainPanel* p = self.Get()) p->PortBuildBtnClick();
  });
  Utils::OnClick(skinMergeBtn ? skinMergeBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (MainPanel* p = self.Get())
      if (auto* offer = p->Find<SkinMergeGiftExecutor>()) offer->Show({});
  });
  Utils::OnClick(buildEngineerBtn.Get(), [self] {
    MainPanel* p = self.Get();
    if (!p) return;
    if (BuildingManager::I().IsBuildEnengineerMax()) {
      if (auto* toast = p->Find<ToastUIExecutor>()) toast->Show({HudText::Get("Main_des_boatman_limit")});
    } else if (auto* buy = p->Find<BuyEngineerUIExecutor>()) {
      buy->Show({true});
    }
  });
}

void MainPanel::ViewInit() {
  ShowLeftCon();
  ShowShipSkinBtn();
  ShowOfflineBtn();
  ShowSocialMediaBtn();
  ShowChristmasEntryBtn();
  if (auto* soliciting = Find<SolicitingManager>()) soliciting->CheckResidentListBtnTips(true);
  RefreshOfflineTips();
  if (FloorSelect* floors = floorSelect.Get()) floors->Init();
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->Init();
  ShowAssistBtnsCon(true);
  engine::Ref<MainPanel> self(this);
  if (BeginSailView* sail = beginSailView.Get()) sail->Init([self] {
      if (MainPanel* p = self.Get()) p->OnBeginSailBtnClick();
    });
  if (ShippingProgressView* view = shippingProgressView.Get()) view->Init();
  if (MissionBtn* missions = missionBtn.Get()) missions->Init([self] {
      MainPanel* p = self.Get();
      if (!p) return;
      if (auto* panel = p->Find<MissionUIExecutor>()) panel->Show({});
      if (auto* tutorial = p->Find<TutorialManager>()) tutorial->MissionRewardStep3();
    });
  if (DisembarkCon* leaving = disembarkCon.Get()) leaving->Init();
  if (ExpView* exp = expView.Get()) {
    exp->Init(nullptr);
    if (engine::RectTransform* icon = exp->GetExpIcon()) expTran = engine::Ref<engine::Transform>(icon);
  }
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) {
    fuel->Init(false, [self] {
      if (MainPanel* p = self.Get()) p->OnFuelOilBtnBtnClick();
    }, true);
    if (engine::RectTransform* icon = fuel->GetGasIconTween()) StaminaTran = engine::Ref<engine::Transform>(icon);
  }
  GiftManager::I().InitManager(ThisScope);
  ShowPortBuildBtnTagTipsUI();
  RefreshPortBuildBtn(true);
  RefreshCoinAndLvUI(MaroviaCommon::PropertyType::All, MaroviaCommon::PropertyChange::None);
  RefreshCapacityUI();
  RefreshBuildEngineerText();
}

void MainPanel::SetConDefaultPos() {
  auto* save = Save();
  const bool atWharf = !save || !save->SailingSaveData || save->SailingSaveData->IsAtWharf;
  if (engine::RectTransform* c = beginSailCon.Get()) Utils::SetAnchoredPosX(c, atWharf ? 0.0f : c->rect().width);
  if (engine::RectTransform* c = speedUpCon.Get()) Utils::SetAnchoredPosX(c, atWharf ? c->rect().width : 0.0f);
  const bool firstSail = save && save->SailingSaveData && save->SailingSaveData->isFirstSail;
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->gameObject()->SetActive(!firstSail);
}

void MainPanel::StatusBarAnim(bool isShow) {
  _isStatusBarShow = isShow;
  isShowAllUI = isShow;
  ShowLeftCon();
  if (isShow)
    if (DisembarkCon* leaving = disembarkCon.Get()) leaving->RefreshUIShow();
  if (topCon) Slide(topCon.Get(), false, isShow ? 0.0f : topCon->rect().height);
  ShowCapacityCon(isShow);
  if (leftCon) Slide(leftCon.Get(), true, isShow ? 0.0f : -leftCon->rect().width);
  if (isShow && _missionCompleteCache && leftCon) {
    // The badge waits for the left column to be back on screen.
    if (_missionCompleteDelay) _missionCompleteDelay->Kill();
    engine::Ref<MainPanel> self(this);
    _missionCompleteDelay = engine::Tweens::Sequence();
    _missionCompleteDelay->AppendInterval(UIShowAnimDua);
    _missionCompleteDelay->AppendCallback([self] {
      MainPanel* p = self.Get();
      if (!p || !p->_missionCompleteCache) return;
      p->_missionCompleteCache = false;
      if (MissionBtn* missions = p->missionBtn.Get()) missions->ShowComplete();
    });
  }
  if (rightCon) Slide(rightCon.Get(), true, isShow ? 0.0f : rightCon->rect().width);
  if (assistBtnsCon) Slide(assistBtnsCon.Get(), false, isShow ? 20.0f : -25.0f - assistBtnsCon->rect().height);
  if (isShow) ShowAssistBtnsCon(true);
  if (engine::RectTransform* view = shippingProgressView ? Utils::rectTransform(shippingProgressView.Get()) : nullptr)
    Slide(view, false, isShow ? 20.0f : -view->rect().height);
  if (feedBackBtn) Slide(feedBackBtn.Get(), false, isShow ? 0.0f : -20.0f - feedBackBtn->rect().height);
  RefreshPortBuildBtn(isShow);
  if (isShow) SetPortBuildingPos();
}
}  // namespace Marovia

namespace Marovia {

void MainPanel::OnApplicationFocus(bool hasFocus) {
  if (auto* entries = Find<MainPanelManager>()) entries->SyncSaveData();
  if (_firstFocus) {
    _firstFocus = false;
    return;
  }
  auto* save = Save();
  auto* stamina = Find<StaminaManager>();
  if (hasFocus) {
    if (save && save->IsManualOperationComplete() && !AtPort())
      if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_continue")});
    if (auto* user = Find<UserManager>()) user->CalcOfflineTime(false);
    AudioManager::PauseBGM(false);
    MaroviaManager::I().HandleBGM();
    PopOfflineList();
    if (stamina) stamina->CalcOfflineStamina();
    engine::Resources::UnloadUnusedAssets();
  } else {
    if (stamina) {
      stamina->ResetTimer();
      stamina->RecallNoti();
    }
    AudioManager::PauseBGM(true);
    if (auto* notifications = Find<NotificationManager>()) notifications->OfflineRevenueNoti();
  }
  // A new day for the shop adverts: their counters started again.
  if (save && save->ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()))) {
    if (auto* shop = Find<ShopPanelUIExecutor>()) shop->Invoke(7, {});
    if (auto* shortage = Find<AllNotEnoughUIExecutor>()) shortage->Invoke(4, {});
  }
}

void MainPanel::PopOfflineList() {
  auto* user = ThisScope ? ThisScope->Get<UserManager>() : nullptr;
  if (!user || !user->UserData || !user->UserData->ExitGameDate) return;
  const double away = (TimeSystem::GetLocalTime() - user->UserData->ExitGameDate->DateTime()).TotalSeconds();
  if (away <= UserManager::MinOfflineSeconds) return;
  user->SetExitGameDate();
  AutoPopLayerManger::I().PopOfflineList();
}
}  // namespace Marovia

namespace Marovia {

namespace {

// A missing optional flag counts as false.
bool FlagAt(const sys::Args& args, size_t i) { return sys::HasArg(args, i) && sys::ArgAt<bool>(args, i); }

}  // namespace

void MainPanel::Invoke(int32_t msgID, const sys::Args& args) {
  UIPanel::Invoke(msgID, args);
  ++messageCounts_[msgID];
  using M = MainPanelMsg;
  using PC = MaroviaCommon::PropertyChange;
  switch (static_cast<M>(msgID)) {
    case M::ReachTheWharf: ReachTheWharf(); break;
    case M::RefreshShipping:
      if (shippingProgressView) shippingProgressView->Refresh(FlagAt(args, 0));
      break;
    case M::RefreshSailBtn:
    case M::CloseAssuresPanel:
    case M::UnfoldStairsAnimComplete:
      if (beginSailView) beginSailView->Refresh();
      break;
    case M::RefreshResidentTips:
      if (residentTips) residentTips->SetActive(FlagAt(args, 0));
      break;
    case M::ShowAllMainUI: ShowAllUI(FlagAt(args, 0)); break;
    case M::SailBtnEnabled:
      if (beginSailView) beginSailView->SetEnable(FlagAt(args, 0));
      break;
    case M::ShowSettlement: ShowSettlement(); break;
    case M::RefreshSpeeding:
      if (speedUpBtn) speedUpBtn->RefreshSpeeding();
      break;
    case M::BeginSail: HandleBeginSail(); break;
    case M::Update:
      if (speedUpBtn) speedUpBtn->OnUpdate(sys::ArgAt<float>(args, 0));
      break;
    case M::ExpViewConAnima: ExpViewConAnimation(); break;
    case M::AddCapacity: AddCapacityAnim(sys::ArgAt<engine::Vector3>(args, 0), sys::ArgAt<int32_t>(args, 1)); break;
    case M::ShowSpeedUp: ShowSpeedUpCon(FlagAt(args, 0), FlagAt(args, 1)); break;
    case M::CheckFloorUnlock:
      if (floorSelect) floorSelect->CheckLowerHoldFloorUnlock();
      break;
    case M::HideAllOverlayPanel: HideAllPanel(); break;
    case M::SailingBtnHandTip:
      if (beginSailView) beginSailView->PlayHandAnima(FlagAt(args, 0), FlagAt(args, 1));
      break;
    case M::RefreshCoinText:
      if (moneyBtn) moneyBtn->RefreshUI(PC::None, false);
      break;
    case M::ShowBeginSailHand:
      if (beginSailView) beginSailView->ShowOrHideHand(FlagAt(args, 0));
      break;
    case M::RefreshOfflineTipsUI: RefreshOfflineTips(); break;
    case M::ShowOfflineBtnUI: ShowOfflineBtn(); break;
    case M::RefreshPersonalIcon:
      if (expView) expView->RefreshPersonalIcon();
      break;
    case M::RefreshFuelOilBtn:
      if (fuelOilBtn) fuelOilBtn->RefreshUI(PC::Add, true, false);
      break;
    case M::RefreshStoreTagTigs: RefreshStoreTagTips(); break;
    case M::ShowStatusBar: StatusBarAnim(FlagAt(args, 0)); break;
    case M::RefreshCapacity: RefreshCapacityUI(); break;
    case M::ShowCapacityConUI: ShowCapacityCon(FlagAt(args, 0)); break;
    case M::RefreshBuildEngineerUI: RefreshBuildEngineerText(); break;
    case M::ShowSocialMediaBtnUI: ShowSocialMediaBtn(); break;
    case M::ShowPortBuildingBtnUI:
      if (PortBuildBtn) PortBuildBtn->SetActive(FlagAt(args, 0));
      SetPortBuildingPos();
      break;
    case M::ShowPortBuildBtnTagTips: ShowPortBuildBtnTagTipsUI(); break;
    case M::ShowPortInvest: PortBuildBtnClick(); break;
    case M::ShowEventBtn:
      // A third element marks the event's first showing.
      if (eventBtnControl)
        eventBtnControl->ShowMaroviaEventUI(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1), args.size() > 2);
      break;
    case M::RefreshSkinMergeGiftBtn: RefreshSkinMergeGiftBtnState(); break;
    case M::RefreshSkinMergeGiftTime: RefreshSkinMergeGiftTimeText(); break;
    case M::RefreshChristmasEntryBtn: ShowChristmasEntryBtn(); break;
    case M::RefreshTimePassCardBtn:
      if (auto* entries = Find<MainPanelManager>()) entries->ShowActivityEntryItemCon();
      break;
    case M::RefreshShowShipSkinBtn: ShowShipSkinBtn(); break;
    case M::RefreshLeftCon: ShowLeftCon(); break;
    case M::RefreshMission:
      if (missionBtn) missionBtn->CheckRedDot(false);
      break;
    case M::ShowMissionComplete: OnMissionComplete(); break;
    case M::RefreshActivityUI:
      if (eventBtnControl) eventBtnControl->RefreshActivityUI(sys::ArgAt<int32_t>(args, 0));
      break;
    case M::RefreshActivityProgress:
      if (eventBtnControl) eventBtnControl->RefreshActivityProgress(sys::ArgAt<float>(args, 0));
      break;
    case M::RefreshDisembarkVisitorView:
      if (DisembarkCon* leaving = disembarkCon.Get()) {
        leaving->RefreshUI(sys::ArgAt<int32_t>(args, 0));
        if (isShowAllUI) leaving->RefreshUIShow();
      }
      break;
    default: break;
  }
}

std::any MainPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  UIPanel::InvokeReturn(msgID, args);
  auto node = [](engine::Transform* t) { return t ? std::any(TransformRef(t)) : std::any(); };
  using Q = MainPanelQuery;
  switch (static_cast<Q>(msgID)) {
    case Q::GetCoinIcon: return node(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case Q::GetDiamondIcon: return node(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    case Q::GetExpIcon: return node(expTran.Get());
    case Q::GetOilRect: return node(fuelOilBtn ? fuelOilBtn->GetGasIconTween() : nullptr);
    case Q::GetSavingDiamondBtn: return node(diamondImageIcon.Get());
    case Q::GetShopingBtn: return node(storeBtn ? storeBtn->transform() : nullptr);
    default: return {};
  }
}

void MainPanel::UpdatePanel() {
  Vosk::UIPanel::UpdatePanel();
  if (firstShown_ || !ThisScope) return;
  firstShown_ = true;
  FirstShow();
}

void MainPanel::UpdateText() {
  UIPanel::UpdateText();
  if (ExpView* exp = expView.Get()) exp->OnLanguageChanged();
  if (ShippingProgressView* view = shippingProgressView.Get()) view->OnLanguageChanged();
  if (EventBtnControl* events = eventBtnControl.Get()) events->OnLanguageChanged();
}

void MainPanel::FirstShow() {
  isTweenEnd = true;
  auto* save = Save();
  auto* tutorial = Find<TutorialManager>();
  auto* track = Find<TrackManager>();
  if (save) {
    save->SetADTime();
    save->InitMergeData();
  }
  Invoke(static_cast<int32_t>(MainPanelMsg::RefreshStoreTagTigs), {});
  ShopADManager::I().ThisScope = ThisScope;
  OfflineIAPManager::I().InitManager(ThisScope);
  if (save) {
    engine::Ref<MainPanel> self(this);
    save->ListenPropertyChanged({this, "MainPanel.RefreshCoinAndLvUI"},
                                [self](MaroviaCommon::PropertyType t, MaroviaCommon::PropertyChange c) {
                                  if (MainPanel* p = self.Get()) p->RefreshCoinAndLvUI(t, c);
                                });
    save->ListenLevelUp({this, "MainPanel.OnLevelUp"}, [self](int32_t lv) {
      if (MainPanel* p = self.Get()) p->OnLevelUp(lv);
    });
  }
  if (tutorial) tutorial->HandleOldUserData();
  AddBtnEvent();
  ViewInit();
  SetConDefaultPos();
  if (auto* notifications = Find<NotificationManager>()) notifications->SetNoti();
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (auto* ports = Find<PortCollectionManager>()) ports->InitPortInfo();
  if (auto* book = Find<CollectIllustratedManager>()) book->RefreshEntranceTip();
  const bool atPort = AtPort();
  MaroviaManager::I().IsAtWharfMark = atPort;
  if (atPort)
    if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->SetPortCamera(FloorManager::OutsideFloorId);
  if (tutorial) {
    using R = engine::Ref<engine::RectTransform>;
    BeginSailView* sail = beginSailView.Get();
    ShippingProgressView* view = shippingProgressView.Get();
    FloorSelect* floors = floorSelect.Get();
    // The mission, resident-list and staff buttons come with their widgets.
    tutorial->StartTutorial(R(sail ? sail->SailIconRect() : nullptr), R(), R(view ? view->GetTutRect() : nullptr),
                            R(floors ? floors->Floor1BtnRect() : nullptr), tutSpeedUpRect, R(), R());
  }
  StoreIAPManager::I().Init(ThisScope);
  MaroviaManager::I().HandleBGM();
  if (auto* user = Find<UserManager>(); user && user->UserData && track)
    track->SetLoginTime(TimeSystem::GetLocalTime() - user->UserData->GetDTMark());
  VisitorManager::I().CalcOfflineRevenue();
  if (BeginSailView* sail = beginSailView.Get()) sail->PlayHandAnima(true, false);
  SetPortBuildingPos();
  if (auto* entries = Find<MainPanelManager>()) entries->SetUpEntryItem(activityBtnsCon.Get(), activityEntryObj.Get());
  AutoPopLayerManger::I().CreateLaunchList();
  RefreshSkinMergeGiftBtnState();
  RefreshGiftCon();
  BuildingManager::I().RefreshEmployeeManagementInfo(false);
  if (auto* ripple = Find<ClickedWaveExecutor>()) ripple->Show({});
  if (track) track->AdjustIAPMoneyUp();
  AddTestBtnEvent();
}

void MainPanel::AddTestBtnEvent() {
  for (engine::Button* idle : {testBtn1.Get(), testBtn2.Get(), testBtn3.Get(), testBtn5.Get()})
    Utils::OnClick(idle, [] {});
  Utils::OnClick(testBtn4.Get(), [] { engine::Debug::Log("按键4"); });
  engine::Ref<MainPanel> self(this);
  Utils::OnClick(testBtn7.Get(), [self] {
    if (MainPanel* p = self.Get())
      if (auto* pass = p->Find<HalloweenPanelUIExecutor>()) pass->Show({});
  });
}

}  // namespace Marovia

namespace Marovia {

void MainPanel::OnMissionComplete() {
  auto* diy = Find<DiyUIExecutor>();
  auto* settings = Find<SettingPanelExecutor>();
  auto* toast = Find<ToastUIExecutor>();
  if (diy && diy->GetPanel()) {
    if (toast) toast->Show({std::string("Task_des_missioncompleted")});
    diy->Invoke(14, {});
    _missionCompleteCache = true;
    return;
  }
  if (settings && settings->GetPanel()) {
    if (toast) toast->Show({std::string("Task_des_missioncompleted")});
    _missionCompleteCache = true;
    return;
  }
  auto* ports = Find<PortBuildingManager>();
  if (_isStatusBarShow && !(ports && ports->IsPortBuilding)) {
    if (MissionBtn* missions = missionBtn.Get()) missions->ShowComplete();
    return;
  }
  _missionCompleteCache = true;
}

}  // namespace Marovia
