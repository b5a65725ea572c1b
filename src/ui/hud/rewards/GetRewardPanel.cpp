/*
 * Opens, lays out and closes the reward pop-up, and maps the Escape action to the collect button.
 * Show takes the request, decides how a doubling would be paid, sorts the goods, builds one card
 * for each and starts the entrance animation. The taps bound in UpdatePanel lead to closing
 * animations that end in hiding the panel. OnHide then stops what is still running, calls the
 * requester back and opens whatever should follow. The request in _getRewardInfo and the cards in
 * _items are shared by all these stages.
 */
#include "ui/hud/rewards/GetRewardPanel.h"
#include "framework/scope/Send.h"
#include "seasonal/christmas/ChristmasScoreRewardPanelMsg.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IMissions.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/missions/MissionUIExecutor.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "store/offers/GiftManager.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/SavingGiftExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "engine/templates/ComponentFields.h"
#include "common/records/RewardRecords.h"
#include "runtime/core/TypeName.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

// Covers destruction without a preceding OnHide, so no tween keeps running on the cards or title.
GetRewardPanel::~GetRewardPanel() { KillSequences(); }

// True means diamonds. With a grade reward of 100, earnings of 301 pay by diamonds even if an
// advert is ready, while 300 does so only when none is. The 64-bit product keeps three times a
// large grade reward from overflowing.
bool GetRewardPanel::SettleByDiamond(int32_t e, int32_t g, bool advertReady) {
  if (static_cast<int64_t>(e) > 3 * static_cast<int64_t>(g)) return true;
  return !advertReady;
}

int32_t GetRewardPanel::SettlementDiamondPrice(int32_t e, int32_t g) {
  // An empty grade reward would make the quotient infinite; it is priced at the floor of the range.
  if (g == 0) return 1;
  // Earnings 1000 with grade reward 100 give floor(3.33) = 3, so 30 diamonds; 250 gives 0, raised
  // to 1; 7000 gives 23, and 230 is cut to 200.
  const float quotient = std::floor(static_cast<float>(e) / (3.0f * static_cast<float>(g)));
  // Operands of opposite sign give a negative quotient, which is priced at the minimum as well.
  if (!(quotient >= 0.0f)) return 1;
  // The cap is applied while the value is still a float, so the cast to int32_t cannot go out of
  // range.
  return std::clamp(static_cast<int32_t>(std::min(quotient * 10.0f, 200.0f)), 1, 200);
}

// Dereferences each entry, so nulls must be removed first, as Show does. The sort is stable: goods
// that compare equal keep the order of the request.
void GetRewardPanel::SortRewardInfo(std::vector<std::shared_ptr<RewardInfo>>& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->Type != b->Type) return static_cast<int32_t>(a->Type) < static_cast<int32_t>(b->Type);
    if (a->Type == mc::GoodsType::RoleShred)
      return static_cast<int32_t>(a->RewardShredType) < static_cast<int32_t>(b->RewardShredType);
    // Equal entries must compare false, or the comparator would break the strict weak ordering
    // that the sort requires.
    return false;
  });
}

// Sets the plain state, in which a tap on the background collects. Running this after Show would
// undo the button choice made by RefreshSettleBtn.
void GetRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<GetRewardPanel> self(this);
  auto bind = [self](engine::Button* b, void (GetRewardPanel::*handler)()) {
    if (!b) return;
    // Clearing first keeps repeated calls from stacking handlers, which would make one tap run the
    // handler several times.
    b->onClick().RemoveAllListeners();
    b->onClick().AddListener([self, handler] {
      if (GetRewardPanel* p = self.Get()) (p->*handler)();
    });
  };
  bind(GetRewardBtn.Get(), &GetRewardPanel::OnClickGetRewardBtn);
  bind(bgBtn.Get(), &GetRewardPanel::OnClickGetRewardBtn);
  bind(GetDoubleRewardBtn.Get(), &GetRewardPanel::OnClickGetDoubleRewardBtn);
  SetActive(GetRewardBtn, false);
  SetActive(GetDoubleRewardBtn, false);
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(true);
  SetActive(GetRewardText, true);
}

void GetRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _getRewardInfo = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0);
  // An absent or null request becomes an empty one, so the later stages can read _getRewardInfo
  // without a check once Show has run.
  if (!_getRewardInfo) _getRewardInfo = std::make_shared<GetRewardInfo>();
  GetRewardInfo& info = *_getRewardInfo;
  auto* ads = Service<ADManager>(ThisScope);
  float rowY = NormalTypeItemContentY;
  if (info.Type == mc::GetRewardPanelType::SignDay) {
    _addPropertyType = mc::AddPropertyType::SignDay;
    _adId = "ad_sign";
    rowY = ButtonTypeItemContentY;
  } else if (info.Type == mc::GetRewardPanelType::Settlement) {
    _addPropertyType = mc::AddPropertyType::Settlement_bill_double;
    _adId = "ad_morereward";
    auto* assets = Service<AssetsManager>(ThisScope);
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    gradeReward = assets && save ? assets->GetMaroviaLvGradeReward(save->GetLv()) : 0;
    // Read before the null removal and the sort below, because earnings are taken from the first
    // entry in the requester's own order. An empty list or a null first entry counts as 0.
    earning = info.RewardInfos.empty() || !info.RewardInfos.front() ? 0 : info.RewardInfos.front()->Value();
    settlmentIsDiamondPay = SettleByDiamond(earning, gradeReward, ads && ads->HasIncentiveVideo());
    // An advert doubling gets price 0, which lets the balance tests in RefreshSettleBtn pass for a
    // balance of 0 or more.
    gasDiamind = settlmentIsDiamondPay ? SettlementDiamondPrice(earning, gradeReward) : 0;
    if (engine::Text* t = DiamondGetRewardText.Get()) t->SetText(std::to_string(gasDiamind));
    rowY = ButtonTypeItemContentY;
    // Has to follow the lines above: it reads the payment kind, the price, the earnings and the
    // advert id.
    RefreshSettleBtn();
  }
  if (engine::RectTransform* row = itemContent.Get()) row->SetAnchoredPosition({row->anchoredPosition().x, rowY});
  if (info.CanWatchAD && ads) {
    // Remembers the registration so that OnHide removes the listener just when one was added,
    // using the same key.
    _listening = true;
    engine::Ref<GetRewardPanel> self(this);
    ads->AddIncentiveListener({this, PanelName}, [self](bool ready) {
      if (GetRewardPanel* p = self.Get()) p->UpdateBtn(ready);
    });
  }
  // Nulls go before sorting and counting, since the comparator dereferences entries and n sets the
  // width of the row.
  info.RewardInfos.erase(std::remove(info.RewardInfos.begin(), info.RewardInfos.end(), nullptr), info.RewardInfos.end());
  SortRewardInfo(info.RewardInfos);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, PanelName, false);
  MaroviaManager::I().Pause(PanelName);

  const size_t n = info.RewardInfos.size();
  if (engine::RectTransform* row = itemContent.Get()) {
    // Three cards need 3 * 264 + 2 * 80 = 952. Zero is handled apart because n - 1 on an unsigned
    // 0 would wrap to a huge number.
    const float width = n == 0 ? 0.0f : static_cast<float>(n) * ItemWidth + static_cast<float>(n - 1) * ItemPadding;
    row->SetSizeDelta({width, row->sizeDelta().y});
  }
  engine::RectTransform* templ = rewardItemObj.Get();
  // The template itself stays hidden; each clone is activated explicitly below.
  if (templ) templ->gameObject()->SetActive(false);
  for (size_t i = 0; i < n && templ && itemContent; ++i) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), itemContent.Get());
    go->SetActive(true);
    auto* item = go->GetComponent<GetRewardItem>();
    if (!item) continue;
    item->Init(info.RewardInfos[i], info.diyShinId, info.BuildingType);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Centres lie 344 apart, starting at 132: 132, 476, 820. With three cards the last one ends at
    // 820 + 132 = 952, exactly the row width.
    rect->SetAnchoredPosition({ItemWidth / 2.0f + (ItemWidth + ItemPadding) * static_cast<float>(i), 0.0f});
    _items.push_back(item);
  }
  // The buttons stay hidden through the entrance and reappear in AllAnimEnd, together with
  // permission to close.
  SetActive(BtnContent, false);
  ShowAnim();
}

// Stops the entrance, card and closing sequences. The pointers are kept, so a later call reaches
// the same sequences again, as when destruction follows OnHide.
void GetRewardPanel::KillSequences() {
  for (auto* s : {&_seq, &_showReward, &_continueSeq})
    if (*s) (*s)->Kill();
}

// Sequences stop first so that none of their callbacks fires during closing. The requester's
// OnComplete runs before FollowUps, so its changes are in place when the next panels open.
void GetRewardPanel::OnHide() {
  KillSequences();
  PopupCamera::Resume(ThisScope, PanelName);
  AudioManager::StopSound();
  if (_getRewardInfo && _getRewardInfo->OnComplete) _getRewardInfo->OnComplete();
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->MissionRewardStep6();
  if (_listening) {
    if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, PanelName});
    _listening = false;
  }
  if (_getRewardInfo) FollowUps(*_getRewardInfo);
  UIPanel::OnHide();
}

// Picks the next step by request type. Several panels open only while no tutorial is running, so
// that they do not cover its steps.
void GetRewardPanel::FollowUps(const GetRewardInfo& info) {
  auto* tutorial = ITutorialGuide::In(ThisScope);
  const bool noTutorial = !ITutorialGuide::Runs(tutorial);
  switch (info.Type) {
    case mc::GetRewardPanelType::Settlement: {
      if (tutorial) {
        tutorial->SetPort();
        tutorial->Rate();
      }
      // A reference, so the flag set below lands in the manager's own data before it is saved.
      auto& piggy = *GiftManager::I().giftSaveData;
      // Despite its name, isFirstShow set to true means the first showing has been used up, so
      // this branch is entered once for that saved data.
      if (GiftManager::I().IsShowSavingBtn() && !piggy.isFirstShow) {
        piggy.isFirstShow = true;
        GiftManager::I().SaveSavingGiftData();
        if (auto* bank = Service<SavingGiftExecutor>(ThisScope); bank && noTutorial) bank->Show({});
      }
      AutoPopLayerManger::I().PopNextUIExecutor();
      break;
    }
    case mc::GetRewardPanelType::Mission:
      // The mission panel yields to a running tutorial, a pending level-up and a new role, which
      // is presented after the switch.
      if (!noTutorial || info.ShowLvUp || info.ShowReplenishRoleType != mc::RoleType::None) break;
      // DIY is asked only if RecruitEmployee returned false; a true result from either keeps the
      // mission panel closed.
      if (tutorial && (tutorial->RecruitEmployee() || tutorial->DIY())) break;
      if (auto* mission = Service<MissionUIExecutor>(ThisScope)) mission->Show(sys::MakeArgs(info.AddPassCardExp));
      break;
    case mc::GetRewardPanelType::TaskCard:
      if (auto* missions = IMissions::In(ThisScope)) missions->GetCurMissionFirstId();
      break;
    case mc::GetRewardPanelType::FindGoods:
      if (tutorial) tutorial->FindGoods10();
      break;
    case mc::GetRewardPanelType::EndlessGift:
      if (auto* endless = Service<EndlessGiftExecutor>(ThisScope); endless && noTutorial) endless->Show(sys::MakeArgs(true));
      break;
    case mc::GetRewardPanelType::ChristmasScoreRewardPanel:
      Send(Service<ChristmasScoreRewardExecutor>(ThisScope), ChristmasScoreRewardPanelMsg::ShowTrophyDesViewInvoke);
      break;
    default: break;
  }
  // Runs after the switch for every request type, so a new role can be presented in addition to a
  // type's own step.
  if (info.ShowReplenishRoleType != mc::RoleType::None) {
    if (auto* roles = Service<NewRolePanelExecutor>(ThisScope)) {
      auto list = std::make_shared<NewRoleInfoList>();
      list->push_back(std::make_shared<NewRoleInfo>(info.ShowReplenishRoleType, false, 0));
      roles->Show(sys::MakeArgs(list));
    }
  }
}

// The strings are lookup keys and must match the names in the template's data; renaming a member
// does not require changing its key.
void GetRewardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("GetRewardBtn", GetRewardBtn);
  f.Reference("GetDoubleRewardBtn", GetDoubleRewardBtn);
  f.Reference("bgBtn", bgBtn);
  f.Reference("BtnContent", BtnContent);
  f.Reference("GetDoubleReward", GetDoubleReward);
  f.Reference("DiamondGetReward", DiamondGetReward);
  f.Reference("describeCon", describeCon);
  f.Reference("itemContent", itemContent);
  f.Reference("titleCanvasGroup", titleCanvasGroup);
  f.Reference("allConCanvasGroup", allConCanvasGroup);
  f.Reference("rewardItemObj", rewardItemObj);
  f.Reference("GetRewardText", GetRewardText);
  f.Reference("DiamondGetRewardText", DiamondGetRewardText);
  f.Reference("adBtnImg", adBtnImg);
  f.Reference("adDataMono", adDataMono);
  f.Reference("bgImg", bgImg);
  f.Reference("titleRect", titleRect);
  yellowSp = f.GetSprite("yellowSp");
  graySp = f.GetSprite("graySp");
}

ENGINE_TEMPLATE_COMPONENT(GetRewardPanel, "GetRewardPanel");

GetRewardUIExecutor::GetRewardUIExecutor() = default;
GetRewardUIExecutor::~GetRewardUIExecutor() = default;
const sys::TypeInfo& GetRewardUIExecutor::PanelType() const { return sys::TypeOf<GetRewardPanel>(); }

// Acts like a tap on collect, so it has no effect until the entrance has finished. A running
// tutorial suppresses it, and the result is true in either case.
bool GetRewardUIExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  if (auto* panel = dynamic_cast<GetRewardPanel*>(GetPanel())) panel->OnClickGetRewardBtn();
  return true;
}

}  // namespace Marovia
