// The game module's message table: each ModuleConst id with the service it reaches and the
// arguments it reads, in the order the gateway packs them (common/module/ModuleMessageTypes.h).
// A request whose service is absent (before the game scope exists, or a neighbour not
// registered) is logged and ignored; a query then answers null (the answers are in
// MaroviaModuleQueries.cpp).
#include "game/module/MaroviaModule.h"
#include "framework/scope/Send.h"
#include "game/module/MaroviaModuleParts.h"

#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/JigsawPuzzleEventExecutor.h"
#include "runtime/core/BoxRead.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "common/module/ModuleConst.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/StoreManager.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "common/bignum/BigNum.h"
#include "engine/core/Component.h"
#include "framework/ui/PanelPopData.h"
#include "engine/math/Rect.h"

namespace Marovia {

using Rect = TutorialManager::Rect;

namespace {

// The listener key of a change callback: the callback object itself, so that removing "the same
// action" finds it.
sys::EventKey ListenerKey(const PropertyChangedActionPtr& action) { return {action.get(), "ModulePropertyChanged"}; }

}  // namespace

// Takes a const void* so that services, saved records, buildings and views of unrelated types can
// share one check. The warning text is built only when the pointer is null, and the bool result
// lets a caller guard its use of the pointer in the same condition.
bool MaroviaModule::Has(const void* service, int32_t msgID, const char* name) const {
  if (service) return true;
  engine::Debug::LogWarning("Module message " + std::to_string(msgID) + " ignored: " + name + " is not available");
  return false;
}

// The body is in this source file, not in the header, so the code here can instantiate it for any
// executor type. A missing scope and a missing executor both end as null with one warning that
// carries the name of T.
template <class T>
T* MaroviaModule::Find(int32_t msgID) const {
  Vosk::ILifeScope* scope = ServiceScope();
  T* found = scope ? scope->Get<T>(false) : nullptr;
  // The result of Has is dropped: the call is made for its log line, and the null pointer itself
  // tells the caller that there is nothing to use.
  Has(found, msgID, sys::DemangledName(typeid(T)).c_str());
  return found;
}

// Serves panels that have no field in services_. The executor is looked up when the message
// arrives, and when there is none Find has already logged it, so nothing more is done here.
template <class T>
void MaroviaModule::ShowExecutor(int32_t msgID, const sys::Args& args) const {
  if (T* executor = Find<T>(msgID)) executor->Show(args);
}

// ---- Invoke ----

void MaroviaModule::Invoke(int32_t msgID, const sys::Args& args) {
  // Must come before any dispatch, because the three group handlers and the switch below read
  // services_ directly and would find null pointers if it had not been filled.
  InitServices();
  // Each group handler answers true when the id belongs to its group, even if its service is
  // missing. The chain stops at the first true, so an AddCoin message without a save model gives
  // one warning and does not go on to the switch below.
  if (InvokeSaveModel(msgID, args) || InvokeTutorial(msgID, args) || InvokeTrack(msgID, args)) return;
  const Services& s = services_;
  switch (msgID) {
    // Game state, camera and music.
    case C::MSG_Core_HandleBGM: MaroviaManager::I().HandleBGM(); break;
    case C::MSG_Core_Pause_Game: MaroviaManager::I().Pause(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Force_Pause_Game: MaroviaManager::I().ForcePause(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Resume_Game: MaroviaManager::I().Resume(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Force_Resume_Game: MaroviaManager::I().ForceResume(); break;
    case C::MSG_Core_Pause_Camera:
      if (Has(s._sceneViewCtrl, msgID, "SceneViewCtrl"))
        s._sceneViewCtrl->Pause(ArgAt<bool>(args, 0), ArgAt<std::string>(args, 1), ArgAt<bool>(args, 2));
      break;

    // Panels and the HUD.
    case C::MSG_Core_Show_InterstitialGift: ShowExecutor<InterstitialGiftUIExecutor>(msgID, {}); break;
    case C::MSG_Core_RefreshGiftList: Send(services_._mainUIExecutor, MainPanelMsg::RefreshGiftList); break;
    case C::MSG_Core_Show_Toast:
      // The text is read by type and packed again, so the panel gets exactly one string argument
      // even if the message carried more.
      if (Has(s._toastUIExecutor, msgID, "ToastUIExecutor"))
        s._toastUIExecutor->Show(sys::MakeArgs(ArgAt<std::string>(args, 0)));
      break;
    case C::MSG_Core_Show_GetRewardPanel:
      if (Has(s._getRewardUIExecutor, msgID, "GetRewardUIExecutor"))
        s._getRewardUIExecutor->Show(sys::MakeArgs(ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0)));
      break;
    case C::MSG_Core_Send_CoinAnimaPanel: CoinFlight(args); break;
    case C::MSG_Core_Show_MainPanel_Content:
      Send(services_._mainUIExecutor, MainPanelMsg::ShowContent, ArgAt<bool>(args, 0));
      break;
    case C::MSG_Core_ShowJigsawPuzzleEventPanel: ShowExecutor<JigsawPuzzleEventExecutor>(msgID, {}); break;
    case C::MSG_Core_ShowIllustratedDetailsPanel:
      // The detail is looked up before the panel is, since the panel gets the finished detail as
      // its argument and not the role id from the message.
      if (Has(s._roleCollectionManager, msgID, "RoleCollectionManager")) {
        auto detail = s._roleCollectionManager->GetRoleCollectionDetail(ArgAt<mc::RoleType>(args, 0));
        ShowExecutor<FourStarsDetailsUIExecutor>(msgID, sys::MakeArgs(detail));
      }
      break;
    case C::MSG_Core_Replenish_SpecialVisitorUI:
      ShowExecutor<NewRolePanelExecutor>(msgID, sys::MakeArgs(ArgAt<NewRoleInfoListPtr>(args, 0)));
      break;
    case C::MSG_Core_ShowActivityPropertyAnimA:
      if (Has(s._coinAnimUIExecutor, msgID, "CoinAnimUIExecutor"))
        s._coinAnimUIExecutor->Show(sys::MakeArgs(ArgAt<engine::Vector3>(args, 0), ArgAt<TransformRef>(args, 1),
                                                  ArgAt<mc::GoodsType>(args, 2)));
      break;
    case C::MSG_Core_FocusBuilding: FocusBuilding(ArgAt<int32_t>(args, 0), ArgAt<bool>(args, 1)); break;
    case C::MSG_Core_ShowAssuresPanel: {
      // A missing save model and a missing voyage record both become null here, so one check below
      // covers the two and logs them under the same name.
      const auto* sailing = s._saveModel ? s._saveModel->SailingSaveData.get() : nullptr;
      // The two reasons to stop differ: a missing record is logged, while a ship that is not at
      // the wharf is a normal state and ends the case silently. The order matters too, as
      // IsAtWharf may be read only after the null check.
      if (!Has(sailing, msgID, "the voyage record") || !sailing->IsAtWharf) break;
      // The end port picks the panel. At the wharf with a port already chosen the assures panel
      // opens; with EndPort still None the port panel opens instead.
      if (sailing->EndPort != PortType::None) {
        ShowExecutor<AssuresUIExecutor>(msgID, {});
      } else {
        ShowExecutor<PortExecutor>(msgID, {});
      }
      break;
    }
    case C::MSG_Core_ShowShopPanel:
      ShowExecutor<ShopPanelUIExecutor>(msgID, sys::MakeArgs(ArgAt<mc::GoodsType>(args, 0)));
      break;
    case C::MSG_Core_ShowDiamonNotEnough: ShowExecutor<NotEnoughDiamondExecutor>(msgID, {}); break;
    case C::MSG_Core_RefreshGroupsActivity:
      if (Has(s._mainPanelManager, msgID, "MainPanelManager")) s._mainPanelManager->RefreshGroupsActivity(false);
      break;

    // Activities and adverts.
    case C::MSG_Core_IncentiveVideo_Complete:
      // The two counters are checked separately, so a missing mission manager does not keep the
      // leaderboard from counting the advert, and the other way round.
      if (Has(s._missionManager, msgID, "MissionManager")) s._missionManager->SetIncentiveVideoCount();
      if (Has(s._leaderboardSimulateManager, msgID, "LeaderboardSimulateManager"))
        s._leaderboardSimulateManager->AddLeaderboardAdCount();
      break;
    case C::MSG_Core_Enter_Activity:
      if (Has(s._activityCarouselManager, msgID, "ActivityCarouselManager"))
        s._activityCarouselManager->EnterActivity(ArgAt<mc::ActivityId>(args, 0), false);
      break;
    case C::MSG_Core_End_Activity:
      if (Has(s._activityCarouselManager, msgID, "ActivityCarouselManager"))
        s._activityCarouselManager->EndActivity(ArgAt<mc::ActivityId>(args, 0), ArgAt<bool>(args, 1), false);
      // Stands outside the check above, so the HUD message is sent even when the carousel manager
      // is missing and no activity was ended.
      Send(services_._mainUIExecutor, MainPanelMsg::ShowActivityEventConAnima);
      break;
    case C::MSG_Core_Exit_Activity: ExitActivity(ArgAt<mc::ActivityId>(args, 0)); break;
    case C::MSG_Core_ActivityRewardClaimed:
      if (Has(s._activityCarouselManager, msgID, "ActivityCarouselManager"))
        s._activityCarouselManager->ActivityRewardClaimed(ArgAt<mc::ActivityId>(args, 0));
      break;
    case C::MSG_Core_FocusActivity: {
      // GetBuilding answers the general building type, so the cast is needed to reach
      // FocusActivity. dynamic_cast gives null both for a null building and for one of another
      // kind, and the check below handles both alike.
      auto* foredeck = dynamic_cast<Foredeck*>(BuildingManager::I().GetBuilding(Foredeck::Id, true));
      if (Has(foredeck, msgID, "the foredeck")) foredeck->FocusActivity(nullptr);
      break;
    }

    // The automatic pop-up queue.
    case C::MSG_Core_AddPopData:
      AutoPopLayerManger::I().AddPopData(ArgAt<Vosk::PanelPopData>(args, 0), ArgAt<bool>(args, 1));
      break;
    case C::MSG_Core_InsertPopDatasAtFirst:
      // A null list is skipped without a log. It has to be tested here because the queue is given
      // the list itself, not the pointer.
      if (auto list = ArgAt<PanelPopDataListPtr>(args, 0)) AutoPopLayerManger::I().InsertPopDatasAtFirst(*list, false, false);
      break;
    case C::MSG_Core_StartPopList: AutoPopLayerManger::I().StartPopList(false, false); break;
    case C::MSG_Core_Pause_AutoPopPanel: AutoPopLayerManger::I().PausePop(); break;
    default: break;  // every other id is ignored
  }
}

// Works with two switches over the same ids: the first decides whether the id belongs to the save
// model, the second does the work once the model is known to exist. A new id must be added to
// both. Put only in the second, it is never reached, because the first answers false; put only in
// the first, it counts as handled but does nothing.
bool MaroviaModule::InvokeSaveModel(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case C::MSG_Core_Save_PropertySaveData: case C::MSG_Core_AddCoin: case C::MSG_Core_ListenPropertyChanged:
    case C::MSG_Core_RemovePropertyChanged: case C::MSG_Core_SaveOpenGridActivityData: case C::MSG_Core_AddDiamond:
    case C::MSG_Core_AddEmployeeCertificate: case C::MSG_Core_AddOil: case C::MSG_Core_Save_LeaderboardSaveData:
    case C::MSG_Core_Save_PuzzleMatchSaveData: case C::MSG_Core_Save_JigsawPuzzleSaveData: case C::MSG_Core_Add_Invest:
    case C::MSG_Core_Save_BuildingMergeSaveData: case C::MSG_Core_AddShovel: case C::MSG_Core_ReduceShovel:
    case C::MSG_Core_Save_ActivityCarouselData: case C::MSG_Core_Save_ReduceBottleData: case C::MSG_Core_Save_AddBottleData:
    case C::MSG_Core_Save_TutorialData: case C::MSG_Core_ReduceDiamond: case C::MSG_Core_Clear_ActivityPropNum:
      break;
    // Needs the store manager and not the save model, so it is finished inside the first switch
    // and returns before the save model check. The count is raised before SaveData is called, so
    // that the save comes after the change.
    case C::MSG_Core_Set_StoreRecordData_AdTimes:
      if (Has(services_._storeManager, msgID, "StoreManager")) {
        services_._storeManager->StoreRecordData->ADTIMES_ALL += 1;
        services_._storeManager->SaveData();
      }
      return true;
    default:
      return false;
  }
  MaroviaSaveModel* m = services_._saveModel;
  // Answers true although nothing was done: the id is known to belong to this group, and false
  // would send Invoke on through the other handlers.
  if (!Has(m, msgID, "MaroviaSaveModel")) return true;
  using APT = mc::AddPropertyType;
  switch (msgID) {
    case C::MSG_Core_Save_PropertySaveData: m->SaveProperty(); break;
    case C::MSG_Core_AddCoin:
      m->AddCoin(ArgAt<int32_t>(args, 0), ArgAt<APT>(args, 1), ArgAt<bool>(args, 2), "");
      break;
    case C::MSG_Core_ListenPropertyChanged:
      if (auto action = ArgAt<PropertyChangedActionPtr>(args, 0)) {
        // The lambda holds its own copy of the action pointer, so the callback object stays alive
        // as long as the listener does. That also keeps the key valid, since the key is the
        // object's address and no other callback can take that address meanwhile.
        m->ListenPropertyChanged(ListenerKey(action), [action](mc::PropertyType t, mc::PropertyChange c) { (*action)(t, c); });
      }
      break;
    case C::MSG_Core_RemovePropertyChanged:
      // Removal works by identity: the sender has to pass the pointer it registered with. An equal
      // callback in another object has another address, hence another key, and would not match.
      if (auto action = ArgAt<PropertyChangedActionPtr>(args, 0)) m->RemovePropertyChanged(ListenerKey(action));
      break;
    case C::MSG_Core_SaveOpenGridActivityData: m->SaveOpenGridActivityData(); break;
    case C::MSG_Core_AddDiamond:
      m->AddDiamond(ArgAt<int32_t>(args, 0), ArgAt<APT>(args, 1), ArgAt<bool>(args, 2), "");
      break;
    case C::MSG_Core_AddEmployeeCertificate: m->AddEmployeeCertificate(ArgAt<int32_t>(args, 0), ArgAt<APT>(args, 1), ""); break;
    case C::MSG_Core_AddOil: m->AddOil(ArgAt<int32_t>(args, 0), ArgAt<APT>(args, 1), ArgAt<bool>(args, 2), "", false); break;
    case C::MSG_Core_Save_LeaderboardSaveData: m->SaveLeaderboardData(); break;
    case C::MSG_Core_Save_PuzzleMatchSaveData: m->SaveMagicCauldronData(); break;
    case C::MSG_Core_Save_JigsawPuzzleSaveData: m->SaveJigsawPuzzleSaveData(); break;
    case C::MSG_Core_Add_Invest: m->AddInvest(ArgAt<int32_t>(args, 0), ArgAt<APT>(args, 1), ""); break;
    case C::MSG_Core_Save_BuildingMergeSaveData: m->SaveBuildingMergeData(); break;
    case C::MSG_Core_AddShovel: m->AddShovel(ArgAt<int32_t>(args, 0)); break;
    case C::MSG_Core_ReduceShovel: m->ReduceShovel(ArgAt<int32_t>(args, 0)); break;
    case C::MSG_Core_Save_ActivityCarouselData: m->SaveActivityCarouselData(); break;
    // Although both bottle ids have Save in their names, they carry an amount in argument 0, which
    // is passed on to be taken off here and added in the next case.
    case C::MSG_Core_Save_ReduceBottleData: m->ReduceBottleNum(ArgAt<int32_t>(args, 0)); break;
    case C::MSG_Core_Save_AddBottleData: m->AddBottleNum(ArgAt<int32_t>(args, 0)); break;
    case C::MSG_Core_Save_TutorialData: m->SaveTutorialData(); break;
    case C::MSG_Core_ReduceDiamond: m->ReduceDiamond(ArgAt<int32_t>(args, 0)); break;
    case C::MSG_Core_Clear_ActivityPropNum: m->ClearActivityPropNum(ArgAt<mc::ActivityId>(args, 0)); break;
    default: break;
  }
  return true;
}

// Recognises its messages mostly by number ranges, so it depends on the numeric order of the ids
// in ModuleConst. An id that falls inside a range but has no case below still answers true and
// does nothing, which means that a new id for another service must not be numbered within these
// ranges.
bool MaroviaModule::InvokeTutorial(int32_t msgID, const sys::Args& args) {
  if (!((msgID >= C::MSG_Core_OpenGridStartTutMode && msgID <= C::MSG_Core_OpenGridTutMode6) ||
        (msgID >= C::MSG_Core_OpenGridTutMode7 && msgID <= C::MSG_Core_PuzzleMatchTutMode9) ||
        msgID == C::MSG_Core_Tut_Leaderboard_Step1 || msgID == C::MSG_Core_HideActivityTutorialText))
    return false;
  TutorialManager* t = services_._tutorialManager;
  if (!Has(t, msgID, "TutorialManager")) return true;
  // Reads the rectangle at a given position when a case asks for it, so steps without a rectangle
  // do not touch the arguments. Capturing args by reference is enough because the lambda is used
  // only during this call.
  auto r = [&args](std::size_t i) { return ArgAt<Rect>(args, i); };
  switch (msgID) {
    case C::MSG_Core_OpenGridStartTutMode: t->StartActivityOpenGrid(r(0)); break;
    case C::MSG_Core_OpenGridTutMode2: t->ActivityOpenGrid2(r(0)); break;
    case C::MSG_Core_OpenGridTutMode3: t->ActivityOpenGrid3(); break;
    case C::MSG_Core_OpenGridTutMode4: t->ActivityOpenGrid4(r(0)); break;
    case C::MSG_Core_OpenGridTutMode5: t->ActivityOpenGrid5(r(0)); break;
    case C::MSG_Core_OpenGridTutMode6: t->ActivityOpenGrid6(r(0)); break;
    case C::MSG_Core_OpenGridTutMode7: t->ActivityOpenGrid7(); break;
    case C::MSG_Core_PuzzleMatchStartTutMode: t->StartActivityPuzzleMatch(r(0)); break;
    case C::MSG_Core_PuzzleMatchTutMode2: t->ActivityPuzzleMatch2(); break;
    case C::MSG_Core_PuzzleMatchTutMode3: t->ActivityPuzzleMatch3(r(0), r(1)); break;
    case C::MSG_Core_PuzzleMatchTutMode4: t->ActivityPuzzleMatch4(r(0), r(1)); break;
    case C::MSG_Core_PuzzleMatchTutMode5: t->ActivityPuzzleMatch5(r(0), r(1)); break;
    case C::MSG_Core_PuzzleMatchTutMode6: t->ActivityPuzzleMatch6(); break;
    case C::MSG_Core_PuzzleMatchTutMode7: t->ActivityPuzzleMatch7(r(0)); break;
    case C::MSG_Core_PuzzleMatchTutMode8: t->ActivityPuzzleMatch8(r(0)); break;
    case C::MSG_Core_PuzzleMatchTutMode9: t->ActivityPuzzleMatch9(); break;
    // Reads seven arguments by position: a component, a transform, a rectangle at 2, a BigNum at
    // 3, rectangles at 4 and 5, and a callback at 6. The number sits between the rectangles, so
    // the positions cannot be shifted without changing the sender as well.
    case C::MSG_Core_Tut_Leaderboard_Step1:
      t->Leaderboard(ArgAt<engine::Ref<engine::Component>>(args, 0), ArgAt<TransformRef>(args, 1), r(2),
                     ArgAt<BigNum>(args, 3), r(4), r(5), ArgAt<std::function<void()>>(args, 6));
      break;
    case C::MSG_Core_HideActivityTutorialText: t->HideActivityTutorialText(); break;
    default: break;
  }
  return true;
}

// Claims the whole number range from TrackEvent to AdjustUserEvent_CN, both ends included. As with
// the tutorial ids, a number in the range without a case is taken as handled and dropped, so these
// two constants must stay the lowest and highest of the group.
bool MaroviaModule::InvokeTrack(int32_t msgID, const sys::Args& args) {
  if (msgID < C::MSG_Core_Track_TrackEvent || msgID > C::MSG_Core_Track_AdjustUserEvent_CN) return false;
  TrackManager* t = services_._trackManager;
  if (!Has(t, msgID, "TrackManager")) return true;
  switch (msgID) {
    case C::MSG_Core_Track_TrackEvent: t->TrackEvent(ArgAt<std::string>(args, 0), ArgAt<TrackParametersPtr>(args, 1)); break;
    // The value is passed on as it came, still boxed, because its type is not fixed by the
    // message. The size test keeps args[1] from being read past the end: a message with only the
    // name passes an empty value.
    case C::MSG_Core_Track_SetUserProperty: t->SetUserProperty(ArgAt<std::string>(args, 0), args.size() > 1 ? args[1] : std::any()); break;
    case C::MSG_Core_Track_AdjustUserEvent: t->AdjustUserEvent(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Track_AdjustUserEventWithRevenue:
      t->AdjustUserEventWithRevenue(ArgAt<std::string>(args, 0), ArgAt<std::string>(args, 1));
      break;
    case C::MSG_Core_Track_AdjustEvent: t->AdjustEvent(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Track_SaveData: t->SaveData(); break;
    case C::MSG_Core_Track_Guide: t->Guide(ArgAt<mc::TutMode>(args, 0)); break;
    case C::MSG_Core_Track_ResUse:
      // The message carries the property, its use and the amount; the last two parameters are not
      // part of it and are set to 0 here.
      t->ResUse(ArgAt<mc::PropertyType>(args, 0), ArgAt<mc::UsePropertyType>(args, 1), ArgAt<int32_t>(args, 2), 0, 0);
      break;
    case C::MSG_Core_Track_PayAndVideoPrice: t->PayAndVideoPrice(ArgAt<double>(args, 0)); break;
    case C::MSG_Core_Track_AdjustEvent_CN: t->AdjustEvent_CN(ArgAt<std::string>(args, 0)); break;
    case C::MSG_Core_Track_AdjustUserEvent_CN: t->AdjustUserEvent_CN(ArgAt<std::string>(args, 0)); break;
    default: break;
  }
  return true;
}

// A coin, diamond or fuel counter of the HUD is the target; without one nothing flies.
void MaroviaModule::CoinFlight(const sys::Args& args) {
  const auto start = ArgAt<engine::Vector3>(args, 0);
  const auto goods = ArgAt<mc::GoodsType>(args, 1);
  // Left without a value because each case below either sets it or, for goods without a counter,
  // returns. A new kind of goods needs a case here to fly at all.
  MainPanelQuery query;
  switch (goods) {
    case mc::GoodsType::coin: query = MainPanelQuery::GetCoinIcon; break;
    case mc::GoodsType::diamond: query = MainPanelQuery::GetDiamondIcon; break;
    case mc::GoodsType::Oil: query = MainPanelQuery::GetOilRect; break;
    default: return;
  }
  // This method is not given the message id, so it names the constant itself to keep the warning
  // tied to the right message.
  if (!Has(services_._mainUIExecutor, C::MSG_Core_Send_CoinAnimaPanel, "MainUIExecutor")) return;
  // The HUD answers with a boxed value. If that holds something other than a transform, or
  // nothing, UnboxOr turns it into null and the method ends without a log.
  const auto target = sys::UnboxOr<TransformRef>(SendReturn(services_._mainUIExecutor, query), nullptr);
  if (!target) return;
  if (Has(services_._coinAnimUIExecutor, C::MSG_Core_Send_CoinAnimaPanel, "CoinAnimUIExecutor"))
    services_._coinAnimUIExecutor->Show(sys::MakeArgs(start, target, goods));
}

void MaroviaModule::FocusBuilding(int32_t bId, bool openBuilding) {
  Building* building = BuildingManager::I().GetBuilding(bId, false);
  // An unknown building id is ignored silently, while a building that exists but has no option
  // view is logged below.
  if (!building) return;
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId);
  if (!Has(view, C::MSG_Core_FocusBuilding, "the building's option view")) return;
  DiyUIExecutor* diy = services_._diyUIExecutor;
  // Captures copies and not references to the locals, so the callback does not depend on this call
  // still running. The focus happens in any case; the panel opens afterwards only if the message
  // asked for it and the DIY executor exists. Show comes before EnterUpgrade, so the upgrade
  // request goes to a panel that has already been told to open.
  view->Focus([diy, bId, openBuilding] {
    if (!openBuilding || !diy) return;
    diy->Show({});
    Send(diy, DiyUIMsg::EnterUpgrade, bId, BuildingUpgradeEntrance::None);
  });
}

// Brings back the HUD, then settles the activity, then starts the pop-up queue. No step returns
// early, so the queue is started even when a manager is missing or the activity is still running.
void MaroviaModule::ExitActivity(mc::ActivityId id) {
  const Services& s = services_;
  Send(services_._mainUIExecutor, MainPanelMsg::ShowContent, true);
  if (Has(s._mainPanelManager, C::MSG_Core_Exit_Activity, "MainPanelManager")) s._mainPanelManager->RefreshAllActivityEntryPropNum();
  if (Has(s._activityCarouselManager, C::MSG_Core_Exit_Activity, "ActivityCarouselManager")) {
    ActivityCarouselManager& rotation = *s._activityCarouselManager;
    rotation.InActivityPage = false;
    // The detail may be null, and then the activity is treated like an unfinished one: the page
    // flag is cleared but nothing is ended.
    auto detail = rotation.GetActivityDetailSaveData(id);
    if (detail && detail->Status == mc::ActivityDetailStatus::Finish) {
      // The end pop-up is built from the detail before the prop counts are cleared and the
      // activity is ended, and it is put at the front of the queue. For an activity with status
      // Finish it is therefore queued before StartPopList runs at the end of this method.
      AutoPopLayerManger::I().InsertPopDatasAtFirst({rotation.CreateActivityEndPopData(*detail)}, false, false);
      // The save model is optional here: without it the prop counts are left alone, no warning is
      // logged, and the activity is still ended.
      if (s._saveModel) s._saveModel->ClearActivityPropNum(id);
      rotation.EndActivity(id, false, false);
    }
  }
  AutoPopLayerManger::I().StartPopList(false, false);
}

}  // namespace Marovia
