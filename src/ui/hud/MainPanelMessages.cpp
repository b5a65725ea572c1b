/*
 * Routes numbered messages to the HUD and answers queries for its icon and button positions.
 * Invoke passes each message to the base panel, counts it, then switches on the id to call a panel
 * method or forward to a child view, skipping views that are absent. InvokeReturn looks up a
 * transform and wraps it in std::any, leaving that empty when there is nothing to return.
 * Arguments are positional, so sender and case must agree on order and type; optional flags go
 * through FlagAt, which reads a missing one as false.
 */
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "ui/hud/MainPanel.h"
#include "store/offers/entrance/EntranceButtons.h"
#include "store/offers/entrance/GiftCon.h"
#include "store/offers/entrance/EntranceOfferButtons.h"
#include "ui/hud/MainPanelFind.h"

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "framework/ui/UISystem.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/widgets/ClickedWavePanel.h"
#include "events/EventBtnControl.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "common/utils/Utils.h"
#include "people/staff/Employee.h"
#include "progression/wheel/RewardWheelManager.h"
#include "progression/signin/SignDayManager.h"

namespace Marovia {

namespace {

// A missing optional flag counts as false.
bool FlagAt(const sys::Args& args, size_t i) { return sys::HasArg(args, i) && sys::ArgAt<bool>(args, i); }

}  // namespace

void MainPanel::Invoke(int32_t msgID, const sys::Args& args) {
  UIPanel::Invoke(msgID, args);
  // Counting happens before the switch, so ids that no case handles are counted as well.
  ++messageCounts_[msgID];
  using M = MainPanelMsg;
  using PC = MaroviaCommon::PropertyChange;
  switch (static_cast<M>(msgID)) {
    case M::ReachTheWharf: ReachTheWharf(); break;
    case M::RefreshShipping:
      if (shippingProgressView) shippingProgressView->Refresh(FlagAt(args, 0));
      break;
    // Three different events share one reaction, because each needs the begin-sail view to be
    // evaluated again.
    case M::RefreshSailBtn:
    case M::CloseAssuresPanel:
    case M::UnfoldStairsAnimComplete:
      if (beginSailView) beginSailView->Refresh();
      break;
    case M::RefreshResidentTips: ShowResidentTips(FlagAt(args, 0)); break;
    case M::CompleteBuild: ShowResidentBtn(); break;
    case M::RefreshCollectTip: RefreshCollectTip(FlagAt(args, 0)); break;
    // These arguments are read without the presence test that FlagAt makes, so the sender must
    // supply an int, a string and a float in that order.
    case M::UpdateEventBtnProgress:
      if (eventBtnControl)
        eventBtnControl->UpdateProgress(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<std::string>(args, 1),
                                        sys::ArgAt<float>(args, 2));
      break;
    case M::RefreshWheelBtn:
      // The tip is on only when the manager exists and asks for its automatic pop-up. A missing
      // manager switches the tip off instead of leaving its old state; the sign-in case below
      // follows the same rule.
      if (wheelTips) wheelTips->SetActive(Find<RewardWheelManager>() && Find<RewardWheelManager>()->IsNeedAutoPopUI());
      break;
    case M::RefreshSignDayBtn:
      if (signTips) signTips->SetActive(Find<SignDayManager>() && Find<SignDayManager>()->IsNeedAutoPopUI());
      break;
    case M::OpenAndroidReview: StartCoroutine(Utils::LaunchReview(this)); break;
    // Swaps the container for the stand-alone button. GetSignDay returns the transform of that
    // same button, so this message prepares the object the query hands out.
    case M::PrepareSignDayDisplay:
      if (signDayBtnCon) signDayBtnCon->SetActive(false);
      if (SignDayBtn) SignDayBtn->SetActive(true);
      break;
    // Same swap as for the sign-in button, here matching the GetTurnTable query.
    case M::PrepareWheelDisplay:
      if (rewardWheelBtnCon) rewardWheelBtnCon->SetActive(false);
      if (RewardWheelBtn) RewardWheelBtn->SetActive(true);
      break;
    case M::ShowContent: ShowContent(FlagAt(args, 0)); break;
    case M::InitActivityEntryItems:
      if (auto* entries = Find<MainPanelManager>()) entries->InitEntryItems();
      break;
    case M::ShowActivityEventConAnima:
      if (eventBtnControl) eventBtnControl->RefreshActivityBtn();
      break;
    case M::RefreshEmployeeManagementTips:
      if (employeeManagementTips) employeeManagementTips->SetActive(FlagAt(args, 0));
      break;
    case M::RefreshShowEmployeeRestUI:
      // The employee travels as a Ref, so the pointer handed on can be null if the object was
      // destroyed before the message arrived.
      if (eventBtnControl) eventBtnControl->ShowRestUI(sys::ArgAt<engine::Ref<Employee>>(args, 0).Get());
      break;
    case M::RefreshHideEmployeeRestUI:
      if (eventBtnControl) eventBtnControl->RestBtnAnima(false);
      break;
    case M::RefreshGuestLotteryBtnTips: ShowGuestLotteryBtnTips(); break;
    case M::RefreshSystemItemWithoutCon: ShowSystemItemWithoutCon(sys::ArgAt<MainPanelSystemItem>(args, 0)); break;
    case M::RefreshLimitBtn: CanvasUpdateDailyBtn(); break;
    // Wider than ShowStatusBar: ShowAllUI moves the status bar and also the begin-sail and
    // speed-up groups, while ShowStatusBar leaves those two alone.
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
    // The arguments are the icon's starting position, then the amount added, from which the
    // animation derives the number it counts up from.
    case M::AddCapacity: AddCapacityAnim(sys::ArgAt<engine::Vector3>(args, 0), sys::ArgAt<int32_t>(args, 1)); break;
    // The second flag forces the button on during the first sail. A sender that passes one
    // argument gets false for it.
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
      // The position is updated whether the button was just shown or hidden, and even if the
      // button itself is missing.
      SetPortBuildingPos();
      break;
    case M::ShowPortBuildBtnTagTips: ShowPortBuildBtnTagTipsUI(); break;
    case M::ShowPortInvest: PortBuildBtnClick(); break;
    // Only the number of arguments matters for the last parameter: a third element holding false
    // still counts as a first showing, so senders must leave it out for later ones.
    case M::ShowEventBtn:
      // A third element marks the event's first showing.
      if (eventBtnControl)
        eventBtnControl->ShowMaroviaEventUI(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1), args.size() > 2);
      break;
    case M::RefreshSkinMergeGiftBtn: RefreshSkinMergeGiftBtnState(); break;
    // Updates just the button's timer through RefreshTimeUI; RefreshSavingDiamond below runs its
    // full Refresh.
    case M::RefreshSavingDiamondTime:
      if (SavingGiftBtn* piggy = savingGiftBtn.Get()) piggy->RefreshTimeUI();
      break;
    case M::RefreshSavingDiamond: RefreshSavingDiamond(); break;
    case M::RefreshFirstGiftBtn:
      if (FirstGiftBtn* first = firstGiftBtn.Get()) first->Refresh();
      break;
    case M::RefreshGiftList: RefreshGiftBar(); break;
    // Six ids share one method. The id is passed along because it is the only thing that tells the
    // method which offer is meant and whether the message is the button or the time variant.
    case M::RefreshSailingStarBtn:
    case M::RefreshSailingStarBtnTime:
    case M::RefreshEndlessBtn:
    case M::RefreshEndlessBtnTime:
    case M::RefreshDailyBtn:
    case M::RefreshDailyBtnTime: RefreshOfferPanelBtn(msgID); break;
    case M::InitDiamondTimeLimitedBtn:
    case M::InitEmpTimeLimitedBtn:
    case M::RefreshDiamondTimeLimitedBtnTime:
    case M::RefreshEmpTimeLimitedBtnTime: {
      // Two questions are answered from one id: which offer, then whether to initialise or redraw.
      // RefreshEmpTimeLimitedBtnTime, for example, matches neither diamond id, so it picks
      // gift_EmpTimelimited and ends in RefreshUI.
      const bool diamond = msgID == static_cast<int32_t>(M::InitDiamondTimeLimitedBtn) ||
                           msgID == static_cast<int32_t>(M::RefreshDiamondTimeLimitedBtnTime);
      const GiftCon::Entry* entry = GiftCon::EntryOf(diamond ? GiftType::gift_DiamondTimelimited : GiftType::gift_EmpTimelimited);
      // The button is looked up again for each message instead of being stored, and a break at any
      // link of the chain ends in a null btn and no action.
      engine::Transform* row = giftCon && giftCon->_horizontalLayout ? giftCon->_horizontalLayout->transform() : nullptr;
      engine::Transform* inner = row && entry ? row->Find(entry->path) : nullptr;
      TineLimitedBtn* btn = inner ? inner->gameObject()->GetComponent<TineLimitedBtn>() : nullptr;
      if (!btn) break;
      // Init receives the type from the entry, which ties the button to its offer; the two time
      // messages only redraw it.
      if (msgID == static_cast<int32_t>(M::InitDiamondTimeLimitedBtn) || msgID == static_cast<int32_t>(M::InitEmpTimeLimitedBtn))
        btn->Init(entry->type);
      else
        btn->RefreshUI();
      break;
    }
    case M::RefreshSkinMergeGiftTime: RefreshSkinMergeGiftTimeText(); break;
    case M::RefreshChristmasEntryBtn: ShowChristmasEntryBtn(); break;
    case M::RefreshTimePassCardBtn:
      RefreshTimePassCardBtn();
      // The entry container is handled after the button, so it runs with the button's new active
      // state already set.
      if (auto* entries = Find<MainPanelManager>()) entries->ShowActivityEntryItemCon();
      break;
    case M::RefreshTimePassCardBtnRedPoint: RefreshTimePassCardBtnRedPoint(); break;
    case M::RefreshHalloweenBtn:
      ShowHalloweenBtn();
      // ShowHalloweenBtn does not touch the red dot, so it is refreshed here.
      // RefreshTimePassCardBtn does that itself, which is why its case has no such call.
      RefreshHalloweenBtnRedPoint();
      if (auto* entries = Find<MainPanelManager>()) entries->ShowActivityEntryItemCon();
      break;
    case M::RefreshHalloweenBtnRedPoint: RefreshHalloweenBtnRedPoint(); break;
    case M::RefreshShowShipSkinBtn: ShowShipSkinBtn(); break;
    case M::RefreshPassGiftBtn: RefreshPassGiftBtn(); break;
    case M::RefreshPassGiftBtnTip: RefreshPassGiftBtnTip(); break;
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
        // New data is taken in at any time, but RefreshUIShow waits until the HUD is shown. If it
        // is hidden now, StatusBarAnim makes that call when the bar returns.
        if (isShowAllUI) leaving->RefreshUIShow();
      }
      break;
    // Ids without a case are ignored here, since the base panel has already received them.
    default: break;
  }
}

// The base call's result is dropped, so the answer comes solely from the switch below.
std::any MainPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  UIPanel::InvokeReturn(msgID, args);
  // A null transform becomes an empty std::any, not one holding a null reference. Callers should
  // test has_value, because a value-form any_cast on an empty any throws.
  auto node = [](engine::Transform* t) { return t ? std::any(TransformRef(t)) : std::any(); };
  using Q = MainPanelQuery;
  switch (static_cast<Q>(msgID)) {
    case Q::GetCoinIcon: return node(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case Q::GetDiamondIcon: return node(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    case Q::GetExpIcon: return node(expTran.Get());
    case Q::GetOilRect: return node(fuelOilBtn ? fuelOilBtn->GetGasIconTween() : nullptr);
    case Q::GetSavingDiamondBtn: return node(diamondImageIcon.Get());
    case Q::GetShopingBtn: return node(storeBtn ? storeBtn->transform() : nullptr);
    case Q::GetTurnTable: return node(RewardWheelBtn ? RewardWheelBtn->transform() : nullptr);
    case Q::GetSignDay: return node(SignDayBtn ? SignDayBtn->transform() : nullptr);
    // The gift bar's tutorial rect is preferred; without a bar or such a rect the whole gift
    // container is returned. If that is missing too, the result is empty.
    case Q::GetGiftConRect: return node(giftCon && giftCon->GetTutoRect() ? giftCon->GetTutoRect() : giftBtnsCon.Get());
    case Q::GetGuestLotteryBtnRect: return node(guestLotteryBtn ? guestLotteryBtn->transform() : nullptr);
    // An unknown query gives the same empty result as a known one whose object is missing, so
    // callers cannot tell the two apart.
    default: return {};
  }
}

}  // namespace Marovia
