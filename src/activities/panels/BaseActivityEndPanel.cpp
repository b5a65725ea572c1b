/*
 * Shows what is left of an ended activity and settles it. Show reads the activity's record, asks
 * the common module for unclaimed rewards and unused props, and reduces the answer to one state,
 * which InitUI draws. The button handlers all finish by asking the executor to hide, and OnHide is
 * where the activity is actually ended, so the claim and enter work must be done before that. The
 * record is given up on hiding, after which the handlers have nothing left to act on.
 */
#include "activities/panels/BaseActivityEndPanel.h"

#include <string>

#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {

using EndPopAId = MaroviaCommon::ActivityId;
using EndPopGoods = MaroviaCommon::GoodsType;

void EndPopText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Fills one copied row of the reward list. The icon comes from the module by goods type, and the
// amount is written as "x" and the value, for example "x50".
void ActivityEndRewardItem::Init(CommonModuleManager* commonModule, const RewardInfo& rewardInfo) {
  // Hidden first because only a visitor reward shows it.
  SetActive(starCon, false);
  std::shared_ptr<engine::Sprite> icon;
  // Tells "leave the icon alone" apart from "set the sprite that was looked up". It is false when
  // there is no module or the type has no icon of its own here.
  bool setIcon = commonModule != nullptr;
  if (commonModule) switch (rewardInfo.Type) {
      case EndPopGoods::coin: icon = commonModule->GetCommonResSprite("img_get_resource_coin_1"); break;
      case EndPopGoods::diamond: icon = commonModule->GetCommonResSprite("img_get_resource_diamond_1"); break;
      case EndPopGoods::EmployeeCertificate: icon = commonModule->GetCommonResSprite("img_certificate_more"); break;
      case EndPopGoods::Visitor:
        SetActive(starCon, true);
        icon = commonModule->GetVisitorPopHeadSprite(rewardInfo.RoleType);
        break;
      case EndPopGoods::RoleShred:
        // A shred tied to no role uses the shared "super" picture. Otherwise the role's number
        // completes the name, so role number 12 gives "img_tourist_sherd_12".
        icon = commonModule->GetVisitorSherdSprite(
            rewardInfo.RoleType == MaroviaCommon::RoleType::None
                ? std::string("img_tourist_sherd_super_256")
                : sys::Format("{0}{1}", std::string("img_tourist_sherd_"), static_cast<int32_t>(rewardInfo.RoleType)));
        break;
      // Fuel, investment and the rest keep the template's icon.
      default: setIcon = false; break;
    }
  if (setIcon)
    if (engine::Image* img = iconImg.Get()) img->SetSprite(icon);
  EndPopText(numText, sys::Format("x{0}", rewardInfo.Value()));
}

ENGINE_COMPONENT_FIELDS(ActivityEndRewardItem, "ActivityEndRewardItem", [](engine::FieldList<ActivityEndRewardItem>& f) {
  f.Link("starCon", &ActivityEndRewardItem::starCon);
  f.Link("iconImg", &ActivityEndRewardItem::iconImg);
  f.Link("numText", &ActivityEndRewardItem::numText);
});

BaseActivityEndPanel::BaseActivityEndPanel() = default;
BaseActivityEndPanel::~BaseActivityEndPanel() = default;

// Ids without a case of their own, the leaderboard among them, are booked as activity_rank.
MaroviaCommon::AddPropertyType BaseActivityEndPanel::RewardReason(EndPopAId id) {
  using R = MaroviaCommon::AddPropertyType;
  switch (id) {
    case EndPopAId::GridBasedGame: return R::activity_grid;
    case EndPopAId::PuzzleMatch: return R::activity_match;
    case EndPopAId::MergeActivity: return R::activity_merge;
    case EndPopAId::JigsawPuzzle: return R::activity_puzzle;
    default: return R::activity_rank;
  }
}

void BaseActivityEndPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The click handlers capture a reference to the panel and test it on each click, rather than
  // holding a bare pointer that could outlive the panel.
  engine::Ref<BaseActivityEndPanel> self(this);
  Utils::OnClick(enterBtn.Get(), [self] {
    if (BaseActivityEndPanel* p = self.Get()) p->OnEnterBtnClick();
  });
  // Ok and close behave the same, so they share one handler.
  for (engine::Button* b : {okBtn.Get(), closeBtn.Get()})
    Utils::OnClick(b, [self] {
      if (BaseActivityEndPanel* p = self.Get()) p->OnCloseBtnClick();
    });
  Utils::OnClick(claimBtn.Get(), [self] {
    if (BaseActivityEndPanel* p = self.Get()) p->OnClaimBtnClick();
  });
}

void BaseActivityEndPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  ShowAnim(true, nullptr, true);
  if (!_commonModule && ThisScope) _commonModule = ThisScope->Get<CommonModuleManager>(false);
  _activityData = sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(args, 0);
  // Reset on each showing, or a claim made in an earlier one would block the button now.
  _claimed = false;
  _getRewardInfo = nullptr;
  if (_activityData && _commonModule) _getRewardInfo = _commonModule->GetActivityUnclaimedRewardInfo(_activityData->Id);
  // An empty summary stands in for a missing one, so InitUI and OnClaimBtnClick can read the list
  // without a null check.
  if (!_getRewardInfo) _getRewardInfo = std::make_shared<GetRewardInfo>();
  const bool propsLeft = _activityData && _commonModule && _commonModule->HadPropUnused(_activityData->Id);
  // Unused props win over waiting rewards. With three props and two rewards left, the pop-up
  // offers only to enter the activity; the rewards are offered once no prop remains.
  _endState = propsLeft ? ActivityEndState::UnuseProp
              : !_getRewardInfo->RewardInfos.empty() ? ActivityEndState::ToBeClaimed
                                                     : ActivityEndState::Close;
  InitUI();
}

// Draws the state chosen in Show. Everything that depends on the state is hidden first, so each
// case only switches on what it needs. The close button is not touched and stays available in all
// three states.
void BaseActivityEndPanel::InitUI() {
  SetActive(enterBtn, false);
  SetActive(okBtn, false);
  SetActive(claimBtn, false);
  SetActive(endText, false);
  SetActive(stateText, false);
  SetActive(remainingPropsCon, false);
  SetActive(toBeClaimedScrollRect, false);
  switch (_endState) {
    case ActivityEndState::ToBeClaimed: {
      SetActive(claimBtn, true);
      SetActive(stateText, true);
      SetActive(toBeClaimedScrollRect, true);
      EndPopText(stateText, HudText::Get("Activity_des_end6"));
      EndPopText(detailText, HudText::Get("Activity_des_end3"));
      engine::RectTransform* content = toBeClaimedContent.Get();
      engine::GameObject* templ = rewardItemObj.Get();
      // The template itself must not appear as a row. Its copies may start inactive for the same
      // reason, so each is activated below.
      if (templ) templ->SetActive(false);
      if (content && templ)
        for (const auto& reward : _getRewardInfo->RewardInfos) {
          if (!reward) continue;
          engine::GameObject* copy = engine::Instantiate(templ, content);
          // Set explicitly so the row's size does not depend on the template's own scale or on
          // being placed under the list.
          copy->transform()->SetLocalScale(engine::Vector3::one);
          copy->SetActive(true);
          if (auto* item = copy->GetComponent<ActivityEndRewardItem>()) item->Init(_commonModule, *reward);
        }
      // Up to two rewards stay fixed in place; from the third on the list scrolls sideways.
      const bool scrolls = _getRewardInfo->RewardInfos.size() > 2;
      if (engine::ScrollRect* scroll = toBeClaimedScrollRect.Get()) scroll->SetHorizontal(scrolls);
      if (scrolls && content) {
        // With the pivot on the left edge and the offset at 0, a scrolling list opens at its first
        // reward.
        content->SetPivot({0.0f, content->pivot().y});
        content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
      }
      break;
    }
    case ActivityEndState::UnuseProp:
      SetActive(enterBtn, true);
      SetActive(stateText, true);
      SetActive(remainingPropsCon, true);
      EndPopText(stateText, HudText::Get("Activity_des_end8"));
      EndPopText(detailText, HudText::Get("Activity_des_end7"));
      // The record can be read without a check, because Show selects this state only when it
      // exists.
      EndPopText(propNumText, sys::Format("x{0}", _commonModule ? _commonModule->RemainingPropsNum(_activityData->Id) : 0));
      break;
    case ActivityEndState::Close:
      SetActive(okBtn, true);
      SetActive(endText, true);
      EndPopText(detailText, HudText::Get("Activity_des_end2"));
      break;
  }
}

// Grants each reward through the module, reports the claim, then lines up the pop-ups that present
// the result. A list with no rewards just closes the pop-up and reports nothing.
void BaseActivityEndPanel::OnClaimBtnClick() {
  // A second tap while the pop-up closes would grant again.
  if (_claimed || !_activityData || !_commonModule) return;
  _claimed = true;
  if (_getRewardInfo->RewardInfos.empty()) {
    Close();
    return;
  }
  const EndPopAId id = _activityData->Id;
  const auto reason = RewardReason(id);
  NewRoleInfoListPtr newRoles;
  std::shared_ptr<RewardInfo> visitorReward;
  for (const auto& reward : _getRewardInfo->RewardInfos) {
    if (!reward) continue;
    switch (reward->Type) {
      case EndPopGoods::coin: _commonModule->AddCoin(reward->Value(), reason, true); break;
      case EndPopGoods::diamond: _commonModule->AddDiamond(reward->Value(), reason, true); break;
      case EndPopGoods::Oil: _commonModule->AddOil(reward->Value(), reason, true); break;
      case EndPopGoods::EmployeeCertificate: _commonModule->AddEmployeeCertificate(reward->Value(), reason); break;
      case EndPopGoods::Invest: _commonModule->AddInvest(reward->Value(), reason); break;
      case EndPopGoods::RoleShred: _commonModule->AddRoleShred(reward->RoleType, reward->Value(), reason); break;
      case EndPopGoods::Visitor:
        // A visitor is added as a role, not as an amount. The returned list is kept for the
        // new-role pop-up, and the reward is remembered so it can be taken out of the summary
        // afterwards.
        newRoles = _commonModule->ReplenishSpecialVisitorData(std::make_shared<RoleTypeList>(RoleTypeList{reward->RoleType}));
        visitorReward = reward;
        break;
      default: break;
    }
  }
  _commonModule->ActivityRewardClaimed(id);
  // The visitor gets a pop-up of its own, so the reward pop-up must not list it too. This waits
  // until the loop is over, since erasing inside it would invalidate the iteration.
  if (visitorReward) std::erase(_getRewardInfo->RewardInfos, visitorReward);
  auto pops = std::make_shared<PanelPopDataList>();
  // The order of pushing is the order in the batch: first the rewards, then the new role. A pop-up
  // whose executor is not available is left out.
  if (auto reward = _commonModule->GetRewardUIExecutor()) pops->push_back({reward, {_getRewardInfo}});
  if (visitorReward)
    if (auto roles = _commonModule->NewRolePanelExecutor()) pops->push_back({roles, {newRoles}});
  _commonModule->InsertPopDatasAtFirst(pops);
  // The queue is started only after this pop-up has been told to hide, so the next one does not
  // open before that.
  Close();
  _commonModule->StartPopList();
}

void BaseActivityEndPanel::OnEnterBtnClick() {
  // Entering comes before Close, since hiding ends the activity and gives up the record the id is
  // read from.
  if (_activityData && _commonModule) _commonModule->EnterActivity(_activityData->Id);
  Close();
}

void BaseActivityEndPanel::OnCloseBtnClick() { Close(); }

void BaseActivityEndPanel::Close() {
  if (Executor) Executor->Hide(true);
}

void BaseActivityEndPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Moving the record out leaves the member null, so a second hide without a new Show does not end
  // the activity again.
  auto data = std::move(_activityData);
  if (data && _commonModule) _commonModule->EndActivity(data->Id, false);
}

// Pairs each field name of the template with the member that receives it. The handlers and InitUI
// rely on these links.
void BaseActivityEndPanel::DeclareFields(engine::FieldList<BaseActivityEndPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("endText", &BaseActivityEndPanel::endText);
  f.Link("stateText", &BaseActivityEndPanel::stateText);
  f.Link("detailText", &BaseActivityEndPanel::detailText);
  f.Link("propNumText", &BaseActivityEndPanel::propNumText);
  f.Link("closeBtn", &BaseActivityEndPanel::closeBtn);
  f.Link("enterBtn", &BaseActivityEndPanel::enterBtn);
  f.Link("okBtn", &BaseActivityEndPanel::okBtn);
  f.Link("claimBtn", &BaseActivityEndPanel::claimBtn);
  f.Link("toBeClaimedScrollRect", &BaseActivityEndPanel::toBeClaimedScrollRect);
  f.Link("toBeClaimedContent", &BaseActivityEndPanel::toBeClaimedContent);
  f.Link("rewardItemObj", &BaseActivityEndPanel::rewardItemObj);
  f.Link("remainingPropsCon", &BaseActivityEndPanel::remainingPropsCon);
}

}  // namespace Marovia
