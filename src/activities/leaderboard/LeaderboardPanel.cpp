/*
 * Runs the race screen: it settles the round on opening, starts one track per racer and controls
 * when the player may leave. Show marks a finished round, has the manager pay it, hands the racers
 * to their tracks and then lets the manager store and end the round. Later the player's track
 * calls back, which leads to the chest view, the reward pop-up and finally Exit. _hadReward, set
 * in Show, keeps the close button from leaving a paid round before that chain is through, and
 * _leaving lets only the first exit act.
 */
#include "activities/leaderboard/LeaderboardPanel.h"

#include <utility>

#include "activities/leaderboard/LeaderboardManager.h"
#include "activities/leaderboard/LeaderboardPresenter.h"
#include "activities/leaderboard/LeaderboardRaceTrack.h"
#include "activities/leaderboard/LeaderboardShowChestView.h"
#include "activities/module/ActivityScreenButtons.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using RaceGoodsType = MaroviaCommon::GoodsType;
using RaceRoundStatus = MaroviaCommon::LeaderboardStatus;
constexpr int32_t RaceActivityModule = 2;

// The shift is added to the present position, so calling it twice moves the rect twice. A null
// reference is skipped.
void RaceShift(const engine::Ref<engine::RectTransform>& ref, float dx) {
  if (engine::RectTransform* rt = ref.Get()) rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vector2(dx, 0.0f));
}

}  // namespace

LeaderboardPanel::~LeaderboardPanel() = default;

void LeaderboardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (engine::Image* bg = bgImg.Get())
    if (auto* rt = bg->gameObject()->GetComponent<engine::RectTransform>())
      if (uiSystem) rt->SetSizeDelta(uiSystem->RealCanvasSize());
  // The services are fetched before anything else uses them: the activity entry below comes from
  // _commonModule, and the timer button is set up with that entry.
  if (ThisScope) {
    _leaderboardManager = ThisScope->Get<LeaderboardManager>(false);
    _commonModule = ThisScope->Get<CommonModuleManager>(true);
    _saveModel = ThisScope->Get<ActivitySaveModel>(false);
  }
  _activityData = _commonModule ? _commonModule->GetActivityDetailSaveData(MaroviaCommon::ActivityId::Leaderboard) : nullptr;
  if (ActivityRemainTimeBtn* t = timeBtn.Get()) t->Init(_activityData);
  // The click handlers hold a Ref to the panel and look it up at each click instead of capturing
  // this, so a click does nothing once the Ref yields null.
  engine::Ref<LeaderboardPanel> self(this);
  auto bind = [self](const engine::Ref<engine::Button>& b, void (LeaderboardPanel::*m)()) {
    Utils::OnClick(b.Get(), [self, m] {
      if (auto* p = self.Get()) (p->*m)();
    });
  };
  bind(closeBtn, &LeaderboardPanel::OnCloseBtnClick);
  bind(rulesBtn, &LeaderboardPanel::OnRulesBtnClick);
  bind(rulesConBtn, &LeaderboardPanel::OnRulesConBtnClick);
  bind(presenterBtn, &LeaderboardPanel::OnPresenterBtnClick);
  AdaptiveSafeArea();
}

// Moves the left-hand parts clear of the screen's unsafe edge. An inset of 80 moves the timer and
// the character by 80 and the content by 40. The offsets add to the current positions, so a second
// call on the same objects would push them further.
void LeaderboardPanel::AdaptiveSafeArea() {
  const float left = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  if (ActivityRemainTimeBtn* t = timeBtn.Get())
    if (auto* rt = t->gameObject()->GetComponent<engine::RectTransform>())
      rt->SetAnchoredPosition(rt->anchoredPosition() + engine::Vector2(left, 0.0f));
  RaceShift(characterImgRect, left);
  RaceShift(content, left / 2.0f);
}

// The order matters. The status must be WaitToEnd before HadReward, which pays in no other status;
// the tracks receive the racers before SetPreData works on those same records; and CheckSetEnd
// comes last because it takes the round out of WaitToEnd. The tutorial test needs _hadReward to be
// set already.
void LeaderboardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _playRibbonAudio = false;
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  // Either the target or the expiry finishes an open round. A round that expired short of the
  // target also becomes WaitToEnd, but HadReward then pays nothing.
  if (race && race->Status == RaceRoundStatus::Open && (race->IsReachTheTarget() || race->IsExpired())) {
    race->Status = RaceRoundStatus::WaitToEnd;
    _leaderboardManager->SaveData();
  }
  // The goods are added here, before any animation has run. The answer is kept in a field because
  // asking again would pay again now, and would give false after CheckSetEnd.
  _hadReward = _leaderboardManager && _leaderboardManager->HadReward();
  SetUpUI();
  if (_leaderboardManager) {
    _leaderboardManager->SetPreData();
    _leaderboardManager->CheckSetEnd();
  }
  if (TutorialPending()) OnRulesBtnClick();
}

// True only in round 0, the first, while the tutorial flag is unset and this showing paid no
// reward. Show uses it to open the rules by itself, and closing the rules uses it again to start
// the tutorial, so the player reads the rules first.
bool LeaderboardPanel::TutorialPending() const {
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  auto tutorial = _commonModule ? _commonModule->TutorialData : nullptr;
  return race && tutorial && !tutorial->Leaderboard && !_hadReward && race->Round == 0;
}

void LeaderboardPanel::SetUpUI() {
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  if (!race) return;
  if (engine::Text* t = targetValueText.Get()) t->SetText(race->TargetCash.ToString());
  engine::Ref<LeaderboardPanel> self(this);
  // Both callbacks go to the tracks, which may call them well after this method returns, so they
  // too reach the panel through the Ref.
  auto chest = [self](engine::RectTransform* point, int32_t ranking) {
    if (auto* p = self.Get()) p->OnChestBtnClick(point, ranking);
  };
  auto ribbon = [self](const std::shared_ptr<LeaderboardPlayerData>& racer, Skeleton* chestSk) {
    if (auto* p = self.Get()) p->OnAnimCallback(racer, chestSk);
  };
  // The player's track has index 0 and the rivals follow from 1, so aiRaceTrackList[2] gets index
  // 3.
  if (LeaderboardRaceTrack* track = playerRaceTrack.Get())
    track->Init(race->PlayerData, 0, shipDataAsset.Get(), ribbonDataAsset.Get(), chest, ribbon);
  // The shorter list sets the limit: with four tracks and three rivals the fourth track is not
  // initialised, and a rival beyond the last track is not shown.
  for (size_t i = 0; i < aiRaceTrackList.size() && i < race->AIDatas.size(); ++i)
    if (LeaderboardRaceTrack* track = aiRaceTrackList[i].Get())
      track->Init(race->AIDatas[i], static_cast<int32_t>(i) + 1, shipDataAsset.Get(), ribbonDataAsset.Get(), chest, ribbon);
}

void LeaderboardPanel::OnRulesBtnClick() {
  if (engine::Button* b = rulesConBtn.Get()) b->gameObject()->SetActive(true);
}

// Closing the rules starts the tutorial only while it is pending; at other times it just hides the
// page.
void LeaderboardPanel::OnRulesConBtnClick() {
  if (engine::Button* b = rulesConBtn.Get()) b->gameObject()->SetActive(false);
  if (TutorialPending()) StartTutorial();
}

void LeaderboardPanel::StartTutorial() {
  LeaderboardPresenter* presenter = leaderboardPresenter.Get();
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  if (!presenter || !_saveModel || !race) return;
  // The original is hidden while its copy speaks, so the two do not show together. It comes back
  // only through the callback passed to TutLeaderboard1 below.
  presenter->gameObject()->SetActive(false);
  // The tutorial speaks through a copy over the screen that lets taps through.
  LeaderboardPresenter* copy = engine::Instantiate(presenter, transform());
  copy->gameObject()->SetActive(true);
  for (auto* image : copy->gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  LeaderboardRaceTrack* player = playerRaceTrack.Get();
  // A missing player track or rules button gives an empty Ref here and does not stop the tutorial
  // from starting.
  engine::Ref<engine::RectTransform> shipPoint = player ? player->ShipPoint : engine::Ref<engine::RectTransform>();
  engine::Ref<engine::RectTransform> ruleRect(rulesBtn.Get() ? rulesBtn.Get()->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
  engine::Ref<LeaderboardPresenter> shown(presenter);
  engine::Ref<LeaderboardPresenter> copyRef(copy);
  _saveModel->TutLeaderboard1(engine::Ref<engine::Component>(copy), TransformRef(shipPoint.Get()), endLineRect,
                              race->TargetCash, tutChestRect, ruleRect, [shown, copyRef] {
                                // Ends the swap: the original is shown again and the copy's whole
                                // object is destroyed. Each is looked up separately, so one being
                                // gone does not stop the other step.
                                if (LeaderboardPresenter* p = shown.Get()) p->gameObject()->SetActive(true);
                                if (LeaderboardPresenter* c = copyRef.Get()) engine::Destroy(c->gameObject());
                              });
}

void LeaderboardPanel::OnPresenterBtnClick() {
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  if (LeaderboardPresenter* presenter = leaderboardPresenter.Get())
    if (race) presenter->ShowTips(race->TargetCash);
}

// Shows the reward of a tapped chest in the one bubble that all tracks share. A place without a
// reward leaves the bubble as it is.
void LeaderboardPanel::OnChestBtnClick(engine::RectTransform* point, int32_t ranking) {
  const auto* info = _leaderboardManager ? _leaderboardManager->GetRankRewardInfo(ranking) : nullptr;
  engine::RectTransform* bubble = rewardCon.Get();
  if (!info || !bubble) return;
  if (engine::Image* icon = resIcon.Get()) {
    SpritePtr sprite;
    if (_commonModule) {
      switch (info->GoodsType1) {
        case RaceGoodsType::coin: sprite = _commonModule->GetCommonResSprite("img_get_resource_coin_1"); break;
        case RaceGoodsType::diamond: sprite = _commonModule->GetCommonResSprite("img_get_resource_diamond_1"); break;
        case RaceGoodsType::Oil: sprite = _commonModule->GetCommonResSprite("img_get_resource_gas_1"); break;
        case RaceGoodsType::EmployeeCertificate: sprite = _commonModule->GetCommonResSprite("img_certificate_more"); break;
        case RaceGoodsType::Invest: sprite = _commonModule->GetShopUISprite("PIC_port_invest_coin_1"); break;
        default: sprite = _commonModule->GetCommonResSprite(""); break;
      }
    }
    icon->SetSprite(sprite);
  }
  // The table value itself, not the coins it pays at this level.
  if (engine::Text* t = resText.Get())
    t->SetText(sys::Format("+{0}", BigNum(sys::TruncToInt32(info->GoodsValue1)).ToString()));
  if (point) bubble->SetPosition(point->position());
  // Left running, the earlier sequence would hide the bubble in the middle of the new showing: it
  // lasts 1.6 seconds, so after a second tap at 1.0 it would close the bubble 0.6 seconds later.
  if (_rewardConSeq) std::exchange(_rewardConSeq, nullptr)->Kill();
  bubble->gameObject()->SetActive(true);
  // Starts the growth from nothing, whatever scale a stopped sequence left behind.
  bubble->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  engine::Ref<engine::RectTransform> ref(bubble);
  // The bubble grows for 0.3 seconds, stays for 1.0 and shrinks for 0.3, and only then is its
  // object switched off.
  _rewardConSeq = engine::Tweens::Sequence();
  _rewardConSeq->Append(engine::TweenScale(bubble, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _rewardConSeq->AppendInterval(1.0f);
  _rewardConSeq->Append(engine::TweenScale(bubble, 0.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _rewardConSeq->AppendCallback([ref] {
    if (engine::RectTransform* b = ref.Get()) b->gameObject()->SetActive(false);
  });
}

// Player and rival tracks share this callback. The flag, reset in Show, lets the first of them
// play the sound and keeps the others silent. Only the player's own track goes on to the chest,
// and only with the target reached.
void LeaderboardPanel::OnAnimCallback(const std::shared_ptr<LeaderboardPlayerData>& racer, Skeleton* chestSk) {
  if (!_playRibbonAudio) {
    _playRibbonAudio = true;
    AudioManager::PlayOnce("activity_deng");
  }
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  if (!race || !racer || racer->AIType != MaroviaCommon::LeaderboardAIType::Player || !race->IsReachTheTarget()) return;
  LeaderboardShowChestView* view = showChestView.Get();
  if (!view) return;
  engine::Ref<LeaderboardPanel> self(this);
  view->StartAnim(race->PlayerData->Ranking, chestSk, [self] {
    LeaderboardPanel* p = self.Get();
    if (!p || !p->_leaderboardManager || !p->_commonModule) return;
    // Passing false only lists the goods for display. They were added in Show, and true would add
    // them a second time.
    auto rewards = p->_leaderboardManager->GetRewardInfos(false);
    if (rewards.empty()) return;
    p->_commonModule->ShowGetRewardPanel(std::move(rewards), [self] {
      if (auto* panel = self.Get()) panel->Exit();
    });
  });
}

// While a result is being played out, one track that is not ready to close makes the tap do
// nothing; missing tracks do not hold it up. After a paid round the button never leaves, since the
// reward pop-up's callback calls Exit instead.
void LeaderboardPanel::OnCloseBtnClick() {
  if (_leaderboardManager && _leaderboardManager->IsNeedWaitAnimEnd()) {
    if (LeaderboardRaceTrack* player = playerRaceTrack.Get())
      if (!player->CanClose) return;
    for (const auto& ref : aiRaceTrackList)
      if (LeaderboardRaceTrack* track = ref.Get())
        if (!track->CanClose) return;
  }
  if (!_hadReward) Exit();
}

// Both the close button and the reward pop-up can lead here, and the flag is set before anything
// is hidden, so a call arriving during the exit returns at once.
void LeaderboardPanel::Exit() {
  if (_leaving) return;
  _leaving = true;
  // Hidden first: leaving disposes the scope that holds this panel's executor.
  auto* modules = ThisScope ? ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
  // The module system was looked up beforehand, so nothing after Hide has to go through ThisScope.
  if (Executor) Executor->Hide();
  if (modules) modules->Exit(RaceActivityModule);
}

void LeaderboardPanel::OnHide() {
  UIPanel::OnHide();
  auto race = _leaderboardManager ? _leaderboardManager->LeaderboardSaveData() : nullptr;
  // Only a round that CheckSetEnd has moved to WaitToPreview refreshes the activity groups;
  // closing the screen during an open race does not.
  if (race && race->Status == RaceRoundStatus::WaitToPreview && _saveModel) _saveModel->RefreshGroupsActivity();
  // Stops a bubble that is still playing, so its tweens do not run on after the screen is hidden.
  // The field is emptied as well, so the next tap does not kill the same sequence again.
  if (_rewardConSeq) std::exchange(_rewardConSeq, nullptr)->Kill();
}

// Pairs names with members, after the base panel's own list. Many methods above quietly skip a
// null reference, so a member left unlinked may show up as a missing part of the screen and not as
// an error.
void LeaderboardPanel::DeclareFields(engine::FieldList<LeaderboardPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &LeaderboardPanel::closeBtn);
  f.Link("rulesBtn", &LeaderboardPanel::rulesBtn);
  f.Link("rulesConBtn", &LeaderboardPanel::rulesConBtn);
  f.Link("presenterBtn", &LeaderboardPanel::presenterBtn);
  f.Link("bgImg", &LeaderboardPanel::bgImg);
  f.Link("targetValueText", &LeaderboardPanel::targetValueText);
  f.Link("resText", &LeaderboardPanel::resText);
  f.Link("playerRaceTrack", &LeaderboardPanel::playerRaceTrack);
  f.Link("aiRaceTrackList", &LeaderboardPanel::aiRaceTrackList);
  f.Link("characterImgRect", &LeaderboardPanel::characterImgRect);
  f.Link("content", &LeaderboardPanel::content);
  f.Link("rewardCon", &LeaderboardPanel::rewardCon);
  f.Link("endLineRect", &LeaderboardPanel::endLineRect);
  f.Link("tutChestRect", &LeaderboardPanel::tutChestRect);
  f.Link("shipDataAsset", &LeaderboardPanel::shipDataAsset);
  f.Link("ribbonDataAsset", &LeaderboardPanel::ribbonDataAsset);
  f.Link("timeBtn", &LeaderboardPanel::timeBtn);
  f.Link("resIcon", &LeaderboardPanel::resIcon);
  f.Link("leaderboardPresenter", &LeaderboardPanel::leaderboardPresenter);
  f.Link("showChestView", &LeaderboardPanel::showChestView);
}

ENGINE_COMPONENT_FIELDS(LeaderboardPanel, "LeaderboardPanel", &LeaderboardPanel::DeclareFields);

}  // namespace Marovia
