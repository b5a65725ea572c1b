/*
 * Brings the main panel to life when it is first shown. FirstShow prepares the save and several
 * managers, subscribes to save changes, then runs AddBtnEvent for the clicks and ViewInit for the
 * child views, and only afterwards hands their rects to the tutorial and fills in the offer
 * entrances. Handlers that need the panel capture an engine::Ref to it and test it when they run,
 * and executors are looked up at that moment rather than stored. The refresh methods called along
 * the way read the save, so the save steps have to stay ahead of them.
 */
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/christmas/ChristmasContestViews.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "events/EventBtnControl.h"
#include "framework/scope/Send.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "ui/hud/MainPanel.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "ui/hud/MainPanelFind.h"

#include "common/time/TimeSystem.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "framework/scope/ILifeScope.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "common/utils/Utils.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/building/BuyEngineerUIExecutor.h"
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
#include "voyage/recruit/SolicitingManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "common/widgets/ClickedWavePanel.h"
#include "engine/core/Debug.h"
#include "progression/missions/MissionUIExecutor.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "progression/missions/TaskCardItem.h"
#include "framework/ui/UISystem.h"
#include "online/notification/NotificationManager.h"
#include "data/services/IAnalytics.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "data/assets/AssetsManager.h"
#include "common/records/ConfigRows.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/ShopADManager.h"
#include "data/services/ITutorialGuide.h"
#include "voyage/ports/PortBuildingManager.h"
#include "framework/startup/StartupSettings.h"
#include "online/settings/ModifierExecutor.h"
#include "online/settings/ChinaFeedBackExecutor.h"
#include "online/settings/SettingPanelExecutor.h"
#include "seasonal/pass/PassCardManager.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"

namespace Marovia {

// Wires a button to open the panel of one executor with no arguments. The executor is fetched on
// each click, so it need not exist yet when the button is bound, and a click does nothing if the
// panel or the executor cannot be found.
template <class Executor>
void MainPanel::BindOpen(engine::GameObject* button) {
  engine::Ref<MainPanel> self(this);
  Utils::OnClick(button ? button->GetComponent<engine::Button>() : nullptr, [self] {
    if (MainPanel* p = self.Get())
      if (auto* panel = p->Find<Executor>()) panel->Show({});
  });
}

// Binds the click handlers of the panel's own buttons. Child views such as the sail, mission and
// fuel buttons get theirs through their Init calls in ViewInit instead.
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
    // The same test lights the store tag in RefreshStoreTagTips, so while the tag is shown a click
    // opens the shop at the employee certificates. Otherwise the shop opens without a chosen goods
    // type.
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
  BindOpen<ResidentListUIExecutor>(residentReplaceBtn.Get());
  BindOpen<MaroviaSkinUIExecutor>(skinBtn.Get());
  BindOpen<OfflineRewardUIExecutor>(offlineBtn.Get());
  BindOpen<SettingPanelExecutor>(settingBtn.Get());
  // The tester panel is reachable only while the tester tools are on.
  const bool testerTools = StartupSettings::Current().testerTools;
  if (modifierBtn) modifierBtn->SetActive(testerTools);
  if (testerTools) BindOpen<ModifierExecutor>(modifierBtn.Get());
  BindOpen<IllustratedPanelUIExecutor>(roleCollectBtn.Get());
  BindOpen<RewardWheelPanelUIExecutor>(RewardWheelBtn.Get());
  BindOpen<SignDayPanelExecutor>(SignDayBtn.Get());
  BindOpen<GuestLotteryUIExecutor>(guestLotteryBtn.Get());
  // This field holds a RectTransform rather than a GameObject, hence the step through
  // gameObject(). The button is also switched on here, whatever state it was left in.
  if (engine::RectTransform* feedback = feedBackBtn.Get()) {
    BindOpen<ChinaFeedBackExecutor>(feedback->gameObject());
    feedback->gameObject()->SetActive(true);
  }
  Utils::OnClick(employeeManagementBtn ? employeeManagementBtn->GetComponent<engine::Button>() : nullptr, [self] {
    MainPanel* p = self.Get();
    if (!p) return;
    // The tutorial hears of the click before the staff panel is opened, and the panel still opens
    // when no tutorial is found.
    if (auto* tutorial = ITutorialGuide::In(p->ThisScope)) tutorial->RecruitEmployeeStep3();
    if (auto* staff = p->Find<EmployeeManagementUIExecutor>()) staff->Show({});
  });
  Utils::OnClick(buildEngineerBtn.Get(), [self] {
    MainPanel* p = self.Get();
    if (!p) return;
    // At the maximum the button stays clickable but answers with a toast instead of the purchase
    // panel. RefreshBuildEngineerText uses the same test to hide the add mark.
    if (BuildingManager::I().IsBuildEnengineerMax()) {
      if (auto* toast = p->Find<ToastUIExecutor>()) toast->Show({HudText::Get("Main_des_boatman_limit")});
    } else if (auto* buy = p->Find<BuyEngineerUIExecutor>()) {
      buy->Show({true});
    }
  });
  // Gives the sign-in, wheel and lottery buttons their first visibility and tips, once their
  // clicks are bound.
  CanvasUpdateDailyBtn();
}

// Sets the starting visibility of the side buttons, initialises the child views and fills in the
// counters. Each view is optional: one that is not assigned is passed over and the rest still
// start.
void MainPanel::ViewInit() {
  ShowLeftCon();
  // ShowResidentBtn returns early when the button is already active and never hides it. Switching
  // it off first makes the call below decide afresh from the guest rooms.
  if (residentReplaceBtn) residentReplaceBtn->SetActive(false);
  ShowShipSkinBtn();
  ShowResidentBtn();
  ShowOfflineBtn();
  ShowSocialMediaBtn();
  ShowGuestLotteryBtnTips();
  if (ChristmasEntryBtn* entry = christmasEntryBtn ? christmasEntryBtn->GetComponent<ChristmasEntryBtn>() : nullptr) {
    engine::Ref<MainPanel> self(this);
    // Clicking the entry only asks the Christmas manager to check it. Whether the entry is visible
    // is settled separately by ShowChristmasEntryBtn, called next.
    entry->Init([self] {
      MainPanel* p = self.Get();
      if (auto* christmas = p ? p->Find<ChristmasActivityManager>() : nullptr) christmas->CheckEntry();
    });
  }
  ShowChristmasEntryBtn();
  if (auto* soliciting = Find<SolicitingManager>()) soliciting->CheckResidentListBtnTips(true);
  RefreshOfflineTips();
  if (FloorSelect* floors = floorSelect.Get()) floors->Init();
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->Init();
  // Passing true is a request, not a guarantee: the container stays hidden until the
  // ManualOperation tutorial step is done.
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
      if (auto* tutorial = ITutorialGuide::In(p->ThisScope)) tutorial->MissionRewardStep3();
    });
  if (DisembarkCon* leaving = disembarkCon.Get()) leaving->Init();
  // The card receives the left safe area inset, or 0 when there is no UI system to ask.
  if (TaskCardItem* card = taskCardItem.Get()) card->Init(uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f);
  if (EventBtnControl* events = eventBtnControl.Get()) events->Init();
  if (ExpView* exp = expView.Get()) {
    exp->Init(nullptr);
    // The icon's transform is kept in expTran because the icon belongs to the child view.
    // StaminaTran is filled in the same way from the fuel button below.
    if (engine::RectTransform* icon = exp->GetExpIcon()) expTran = engine::Ref<engine::Transform>(icon);
  }
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) {
    fuel->Init(false, [self] {
      if (MainPanel* p = self.Get()) p->OnFuelOilBtnBtnClick();
    }, true);
    if (engine::RectTransform* icon = fuel->GetGasIconTween()) StaminaTran = engine::Ref<engine::Transform>(icon);
  }
  // The gift manager gets its scope here, before FirstShow goes on to add the interstitial button
  // and set up the gift entrances.
  GiftManager::I().InitManager(ThisScope);
  PassCardManager::I().InitManager(ThisScope);
  ShowPortBuildBtnTagTipsUI();
  RefreshPortBuildBtn(true);
  // The change passed must not be Add, since RefreshCoinAndLvUI returns at once for that value and
  // the counters would not be refreshed.
  RefreshCoinAndLvUI(MaroviaCommon::PropertyType::All, MaroviaCommon::PropertyChange::None);
  RefreshCapacityUI();
  RefreshBuildEngineerText();
}
// Runs the whole start-up sequence of the panel. It subscribes to the save and binds clicks, so it
// is meant to run once per panel. The save, tutorial and analytics are each optional and tested
// before use.
void MainPanel::FirstShow() {
  isTweenEnd = true;
  auto* save = Save();
  auto* tutorial = ITutorialGuide::In(ThisScope);
  auto* track = IAnalytics::In(ThisScope);
  if (save) {
    save->SetADTime();
    save->InitMergeData();
  }
  Send(this, MainPanelMsg::RefreshStoreTagTigs);
  ShopADManager::I().Init(ThisScope);
  OfflineIAPManager::I().InitManager(ThisScope);
  if (save) {
    // The listeners can fire long after this call, so they hold a Ref and test it instead of using
    // this directly.
    engine::Ref<MainPanel> self(this);
    save->ListenPropertyChanged({this, "MainPanel.RefreshCoinAndLvUI"},
                                [self](MaroviaCommon::PropertyType t, MaroviaCommon::PropertyChange c) {
                                  if (MainPanel* p = self.Get()) p->RefreshCoinAndLvUI(t, c);
                                });
    save->ListenLevelUp({this, "MainPanel.OnLevelUp"}, [self](int32_t lv) {
      if (MainPanel* p = self.Get()) p->OnLevelUp(lv);
    });
  }
  // Kept ahead of ViewInit, whose ShowLeftCon and ShowAssistBtnsCon read the tutorial flags of the
  // save.
  if (tutorial) tutorial->HandleOldUserData();
  AddBtnEvent();
  ViewInit();
  SetConDefaultPos();
  if (auto* notifications = Find<NotificationManager>()) notifications->SetNoti();
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (auto* ports = Find<PortCollectionManager>()) ports->InitPortInfo();
  if (auto* book = Find<CollectIllustratedManager>()) book->RefreshEntranceTip();
  // The position is read once, so the wharf mark and the camera choice below cannot disagree. The
  // camera is moved to the outside floor only at port.
  const bool atPort = AtPort();
  MaroviaManager::I().SetAtWharfMark(atPort);
  if (atPort)
    if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->SetPortCamera(FloorManager::OutsideFloorId);
  if (tutorial) {
    using R = engine::Ref<engine::RectTransform>;
    BeginSailView* sail = beginSailView.Get();
    ShippingProgressView* view = shippingProgressView.Get();
    FloorSelect* floors = floorSelect.Get();
    MissionBtn* missions = missionBtn.Get();
    // Turns an optional object into a rect reference, and gives an empty reference for a missing
    // object or a transform that is not a RectTransform.
    auto rectOf = [](engine::GameObject* go) {
      return R(go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr);
    };
    // The tutorial takes rects owned by the child views, so this follows ViewInit, where those
    // views are initialised. A missing view is passed as an empty reference, keeping the argument
    // order intact.
    tutorial->StartTutorial(R(sail ? sail->SailIconRect() : nullptr),
                            R(missions ? dynamic_cast<engine::RectTransform*>(missions->transform()) : nullptr),
                            R(view ? view->GetTutRect() : nullptr),
                            R(floors ? floors->Floor1BtnRect() : nullptr), tutSpeedUpRect,
                            rectOf(residentReplaceBtn.Get()), rectOf(employeeManagementBtn.Get()));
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
  if (auto* assets = Find<AssetsManager>(); assets && save && save->PropertySaveData) {
    for (const auto& [level, row] : assets->GetMaroviaLvInfos()) {
      // Only the first row flagged InterstitialUnlock matters, as the loop breaks after it whether
      // or not the level is reached. If that row has Level 12, a player at 12 gets the button and
      // one at 11 does not.
      if (!row || !row->InterstitialUnlock) continue;
      if (save->GetLv() >= row->Level) GiftManager::I().AddInterstitialGiftShowBtn();
      break;
    }
  }
  InitGiftEntrances();
  RefreshSkinMergeGiftBtnState();
  RefreshGiftCon();
  BuildingManager::I().RefreshEmployeeManagementInfo(false);
  if (auto* ripple = Find<ClickedWaveExecutor>()) ripple->Show({});
  if (track) track->AdjustIAPMoneyUp();
  AddTestBtnEvent();
}

void MainPanel::AddTestBtnEvent() {
  // These four buttons get a handler that does nothing.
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
