/*
 * Takes the player from a tap on a team to the score panel, or from a finished contest to its end
 * reward. Show picks the mode from its arguments, and visibility, texts and the opening animation
 * then follow _isJoin. A chosen team travels as a number, 1 for A and 2 for B, with its role into
 * the confirmation view, which sends the join request and, on success, messages the panel to
 * close. Clicks, timer ticks, sequence steps and the join answer can come after an object is gone,
 * so their callbacks hold a Ref and check it when they run. The pause taken in Show is given back
 * in OnHide.
 */
#include "seasonal/christmas/ChristmasSelectTeamPanel.h"

#include "common/bignum/BigNum.h"
#include "common/timers/LTimer.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/christmas/ChristmasContestViews.h"
#include "seasonal/christmas/ChristmasEndRewardUIExecutor.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "seasonal/christmas/ChristmasSelectTeamPanelMsg.h"
#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"
#include "framework/scope/Send.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {

// A text the template leaves unset is skipped, so callers can pass Ref.Get() unchecked.
void TeamSetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

// Null when the object is missing or carries no Button.
engine::Button* TeamButton(engine::GameObject* go) { return go ? go->GetComponent<engine::Button>() : nullptr; }

// A role outside 2 to 4 gets role 1's line, the same fallback as RoleSkData, so speech and figure
// agree: role 7 would give declaration1 and the Santa Claus skeleton.
const char* TeamDeclaration(int32_t role) {
  switch (role) {
    case 2: return "Christmas_des_declaration2";
    case 3: return "Christmas_des_declaration3";
    case 4: return "Christmas_des_declaration4";
    default: return "Christmas_des_declaration1";
  }
}

}  // namespace

// ---- confirmation view ----

ChristmasJoinConfirmView::~ChristmasJoinConfirmView() = default;

// The strings are the keys of the template's component data, so they must change together with the
// template.
void ChristmasJoinConfirmView::ReadFields(const engine::ComponentFields& f) {
  CommonPopUpView::ReadFields(f);
  f.Reference("joinBtn", joinBtn);
  f.Reference("cancelBtn", cancelBtn);
  f.Reference("closeBtn", closeBtn);
  f.Reference("resIcon", resIcon);
  f.Reference("rewardNumText", rewardNumText);
  f.Reference("titleText", titleText);
  f.Reference("roleHeadView", roleHeadView);
}

void ChristmasJoinConfirmView::Init(Vosk::ILifeScope* scope) {
  // Show calls this each time, but the click handlers must be bound just once; a set _lifeScope
  // marks that as done, and the first scope is then kept.
  if (_lifeScope) return;
  _lifeScope = scope;
  engine::Ref<ChristmasJoinConfirmView> self(this);
  Utils::OnClick(TeamButton(joinBtn.Get()), [self] {
    if (ChristmasJoinConfirmView* v = self.Get()) v->OnJoin();
  });
  for (engine::GameObject* go : {cancelBtn.Get(), closeBtn.Get()})
    Utils::OnClick(TeamButton(go), [self] {
      if (ChristmasJoinConfirmView* v = self.Get()) v->Hide();
    });
}

// teamId is kept for OnJoin to send, while roleType serves the title alone. The round is shared
// with the panel, not copied.
void ChristmasJoinConfirmView::Show(Vosk::ILifeScope* scope, std::shared_ptr<ChristmasActivityRoundData> roundData,
                                    int32_t teamId, int32_t roleType) {
  Init(scope);
  ShowAnim(nullptr);
  _roundData = std::move(roundData);
  _teamId = teamId;
  auto* contest = Vosk::Service<ChristmasActivityManager>(_lifeScope, true);
  auto* assets = Vosk::Service<AssetsManager>(_lifeScope, true);
  // Without the service, or with an empty ladder, the amount is blank and the icon keeps its
  // sprite.
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  std::string amount, iconName;
  if (config && !config->Infos.empty()) {
    const ChristmasLeaderboardInfo& join = config->Infos[0];
    // Certificates and diamonds show the configured number as it is: 50 becomes "50". For coins
    // the number is an input to ShopRewardCoin, so the text shows that result with a leading "+"
    // and not the configured value.
    switch (join.PrizeType) {
      case mc::GoodsType::EmployeeCertificate:
        amount = std::to_string(join.PrizeNumber);
        iconName = "img_certificate_pile";
        break;
      case mc::GoodsType::diamond:
        amount = std::to_string(join.PrizeNumber);
        iconName = "ic_common_diamond_s";
        break;
      case mc::GoodsType::coin:
        amount = "+" + BigNum(BuildingManager::I().ShopRewardCoin(join.PrizeNumber)).ToString();
        iconName = "ic_common_coin_s";
        break;
      // Other prize types leave both strings empty, which blanks the amount and skips the icon
      // change below.
      default: break;
    }
  }
  TeamSetText(rewardNumText.Get(), amount);
  if (resIcon && assets && !iconName.empty())
    if (auto sprite = assets->GetCommonSprite(iconName)) resIcon->SetSprite(sprite);
  TeamSetText(titleText.Get(),
              HudText::Format("Christmas_des_join", sys::MakeArgs(ChristmasActivityManager::TeamRoleName(roleType))));
  // The head view takes the round by reference, so it is left alone when there is none.
  if (ChristmasRoleHeadView* head = roleHeadView.Get(); head && _roundData) head->Init(_lifeScope, *_roundData, teamId);
}

void ChristmasJoinConfirmView::Hide() { gameObject()->SetActive(false); }

void ChristmasJoinConfirmView::OnJoin() {
  auto* contest = Vosk::Service<ChristmasActivityManager>(_lifeScope, true);
  // _joining blocks a second tap while a request is under way, so one choice can't send two joins.
  // The answer clears it.
  if (!contest || _joining) return;
  _joining = true;
  auto* waiting = Vosk::Service<NetworkLoadingPanelExecutor>(_lifeScope, true);
  if (waiting) waiting->Show();
  engine::Ref<ChristmasJoinConfirmView> self(this);
  // A local copy lets the callback reach the services without going through the view, which may no
  // longer exist when the answer comes.
  Vosk::ILifeScope* scope = _lifeScope;
  contest->JoinTeam(_teamId, [self, scope](ChristmasActivityManager::RoundPtr answer) {
    // Runs before the outcome is looked at and without needing the view, so the waiting panel goes
    // away on success and on failure alike.
    if (auto* w = Vosk::Service<NetworkLoadingPanelExecutor>(scope, true)) w->Hide(false, false);
    if (ChristmasJoinConfirmView* v = self.Get()) v->_joining = false;
    // A null answer means the join failed. The view stays open with _joining cleared, so the
    // player can try again.
    if (!answer) {
      if (auto* toast = Vosk::Service<ToastUIExecutor>(scope, true))
        toast->Show(sys::MakeArgs(HudText::Get("Tips_des_connectionfailed")));
      return;
    }
    // The view has no pointer to the panel that owns it, so the close request goes through the
    // executor and arrives in the panel's Invoke. The score panel then starts from the round in
    // the answer, not from the one shown before joining.
    Vosk::Send(Vosk::Service<ChristmasSelectTeamUIExecutor>(scope, true), ChristmasSelectTeamPanelMsg::Close);
    if (auto* score = Vosk::Service<ChristmasScoreRewardExecutor>(scope, true)) score->Show(sys::MakeArgs(answer));
  });
}

ENGINE_TEMPLATE_COMPONENT(ChristmasJoinConfirmView, "ChristmasJoinConfirmView");

// ---- the panel ----

ChristmasSelectTeamPanel::~ChristmasSelectTeamPanel() { KillSequences(); }

// Called before a new opening, on hide and on destruction. The pointers are reset after the kill,
// so a repeated call finds nothing to do.
void ChristmasSelectTeamPanel::KillSequences() {
  for (engine::SequencePtr* seq : {&_dialogSeq, &_showSeq})
    if (*seq) {
      (*seq)->Kill();
      seq->reset();
    }
}

void ChristmasSelectTeamPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("joinTeamABtn", joinTeamABtn);
  f.Reference("joinTeamBBtn", joinTeamBBtn);
  f.Reference("closeBtn", closeBtn);
  f.Reference("teamARoleBtn", teamARoleBtn);
  f.Reference("teamBRoleBtn", teamBRoleBtn);
  f.Reference("endBtn", endBtn);
  f.Reference("remainingTimeText", remainingTimeText);
  f.Reference("rewardDiamondText", rewardDiamondText);
  f.Reference("teamAPeopleText", teamAPeopleText);
  f.Reference("teamBPeopleText", teamBPeopleText);
  f.Reference("teamARoleNameText", teamARoleNameText);
  f.Reference("teamBRoleNameText", teamBRoleNameText);
  f.Reference("teamADialogText", teamADialogText);
  f.Reference("teamBDialogText", teamBDialogText);
  f.Reference("christmasJoinConfirmView", christmasJoinConfirmView);
  f.Reference("descrCon", descrCon);
  f.Reference("teamAPeopleCon", teamAPeopleCon);
  f.Reference("teamBPeopleCon", teamBPeopleCon);
  f.Reference("rewardView", rewardView);
  f.Reference("teamATips", teamATips);
  f.Reference("teamBTips", teamBTips);
  f.Reference("teamATag", teamATag);
  f.Reference("teamBTag", teamBTag);
  f.Reference("vsRect", vsRect);
  f.Reference("teamADialogRect", teamADialogRect);
  f.Reference("teamBDialogRect", teamBDialogRect);
  f.Reference("scoreProgress", scoreProgress);
  f.Reference("titleConRect", titleConRect);
  f.Reference("rewardCon", rewardCon);
  f.Reference("lightImg", lightImg);
  f.Reference("remainTimeGroup", remainTimeGroup);
  f.Reference("teamARoleSk", teamARoleSk);
  f.Reference("teamBRoleSk", teamBRoleSk);
  f.Reference("vsSk", vsSk);
  f.Reference("resultSk", resultSk);
  // The four role skeletons are named by strings in the template and loaded through their holders,
  // unlike the object references above.
  santaClausSkData.Load(f.GetString("santaClausSkData"));
  reindeerSkData.Load(f.GetString("reindeerSkData"));
  gingerbreadManSkData.Load(f.GetString("gingerbreadManSkData"));
  snowmanSkData.Load(f.GetString("snowmanSkData"));
  std::string error;
  // The curve is optional: a missing field passes silently and one that can't be parsed gives a
  // warning. PlayOpening keeps the tweens' own easing when the curve has no keys.
  if (const sys::Json* raw = f.Raw("showCurve"); raw && !engine::AnimationCurve::TryFromJson(*raw, showCurve, &error))
    f.Warn("showCurve", error);
}

engine::SkeletonDataAsset* ChristmasSelectTeamPanel::RoleSkData(int32_t role) const {
  switch (role) {
    case 2: return reindeerSkData.Get();
    case 3: return gingerbreadManSkData.Get();
    case 4: return snowmanSkData.Get();
    default: return santaClausSkData.Get();
  }
}

// Without data for the role the figure keeps what it has.
void ChristmasSelectTeamPanel::SetUpRoleSkeleton(engine::skeleton::SkeletonGraphic* sk, int32_t role) {
  if (!sk) return;
  engine::SkeletonDataAsset* data = RoleSkData(role);
  if (!data) return;
  // The order matters: the asset is set first, Initialize(true) then rebuilds the figure even if
  // it was already built for another role, and only after that is the animation state the one to
  // start "idle" on.
  sk->SetSkeletonDataAsset(data);
  sk->Initialize(true);
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, "idle", true);
}

void ChristmasSelectTeamPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<ChristmasSelectTeamPanel> self(this);
  // The actions are plain function pointers, so the lambdas passed in can't capture anything; they
  // get the live panel as their argument, and a tap after the panel is gone does nothing.
  auto bind = [&self](engine::GameObject* go, void (*act)(ChristmasSelectTeamPanel&)) {
    Utils::OnClick(TeamButton(go), [self, act] {
      if (ChristmasSelectTeamPanel* p = self.Get()) act(*p);
    });
  };
  // Round and role are read at the tap, not at binding, so the confirmation view gets the values
  // of the latest Show.
  bind(joinTeamABtn.Get(), [](ChristmasSelectTeamPanel& p) {
    if (ChristmasJoinConfirmView* v = p.christmasJoinConfirmView.Get()) v->Show(p.ThisScope, p._roundData, 1, p._teamARoleType);
  });
  bind(joinTeamBBtn.Get(), [](ChristmasSelectTeamPanel& p) {
    if (ChristmasJoinConfirmView* v = p.christmasJoinConfirmView.Get()) v->Show(p.ThisScope, p._roundData, 2, p._teamBRoleType);
  });
  bind(teamARoleBtn.Get(), [](ChristmasSelectTeamPanel& p) { p.ShowDialog(true); });
  bind(teamBRoleBtn.Get(), [](ChristmasSelectTeamPanel& p) { p.ShowDialog(false); });
  bind(closeBtn.Get(), [](ChristmasSelectTeamPanel& p) { p.Close(); });
  bind(endBtn.Get(), [](ChristmasSelectTeamPanel& p) { p.OnEnd(); });
}

void ChristmasSelectTeamPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Close leaves this flag set, so it has to be cleared here or a panel shown again could not be
  // closed.
  _closing = false;
  // No arguments means join mode. A missing or null round is replaced with an empty one, because
  // the code below dereferences _roundData without checking.
  _isJoin = args.empty() ? true : sys::ArgAt<bool>(args, 0);
  _roundData = args.size() > 1 ? sys::ArgAt<std::shared_ptr<ChristmasActivityRoundData>>(args, 1) : nullptr;
  if (!_roundData) _roundData = std::make_shared<ChristmasActivityRoundData>();
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  // The round number decides which roles face each other; without the service the pair is 1
  // against 2, like the members' initial values.
  _teamARoleType = contest ? contest->TeamARole(_roundData->round) : 1;
  _teamBRoleType = contest ? contest->TeamBRole(_roundData->round) : 2;
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  // Remembers that a pause is held, so OnHide resumes just once for it.
  _paused = true;

  for (engine::GameObject* go : {teamARoleBtn.Get(), teamBRoleBtn.Get()})
    if (engine::Button* b = TeamButton(go)) b->SetInteractable(_isJoin);
  SetActive(joinTeamABtn.Get(), _isJoin);
  SetActive(joinTeamBBtn.Get(), _isJoin);
  SetActive(endBtn.Get(), !_isJoin);
  // Both tags go off first, so a mark from an earlier Show can't remain; end mode turns on the
  // player's own further down.
  SetActive(teamATag.Get(), false);
  SetActive(teamBTag.Get(), false);
  for (engine::GameObject* go : {rewardView.Get(), teamAPeopleCon.Get(), teamBPeopleCon.Get(), descrCon.Get(),
                                 teamATips.Get(), teamBTips.Get()})
    SetActive(go, _isJoin);
  // The score bar and the result banner belong to end mode, so they take the opposite state of the
  // group above.
  SetActive(scoreProgress ? scoreProgress->gameObject() : nullptr, !_isJoin);
  SetActive(resultSk ? resultSk->gameObject() : nullptr, !_isJoin);
  // Only y depends on the mode, -437 when joining and -345 at the end; x stays as it is.
  if (engine::RectTransform* vs = vsRect.Get()) vs->SetAnchoredPosition({vs->anchoredPosition().x, _isJoin ? -437.0f : -345.0f});
  SetUpRoleSkeleton(teamARoleSk.Get(), _teamARoleType);
  SetUpRoleSkeleton(teamBRoleSk.Get(), _teamBRoleType);
  TeamSetText(teamADialogText.Get(), HudText::Get(TeamDeclaration(_teamARoleType)));
  TeamSetText(teamBDialogText.Get(), HudText::Get(TeamDeclaration(_teamBRoleType)));
  TeamSetText(teamARoleNameText.Get(), ChristmasActivityManager::TeamRoleName(_teamARoleType));
  TeamSetText(teamBRoleNameText.Get(), ChristmasActivityManager::TeamRoleName(_teamBRoleType));
  // The speech bubbles stay hidden until a role is tapped, see ShowDialog.
  for (engine::RectTransform* bubble : {teamADialogRect.Get(), teamBDialogRect.Get()})
    if (bubble) bubble->gameObject()->SetActive(false);

  if (_isJoin) {
    TeamSetText(teamAPeopleText.Get(), std::to_string(_roundData->count1));
    TeamSetText(teamBPeopleText.Get(), std::to_string(_roundData->count2));
    const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
    TeamSetText(rewardDiamondText.Get(), std::to_string(config ? config->WinNumber : 0));
    // Every 20 s from now, for as long as the panel's object lives.
    engine::Ref<ChristmasSelectTeamPanel> self(this);
    LTimer::Instance().StartTimer(gameObject(), TimeRefreshSeconds, true, [self](LTimerInfo&) {
      if (ChristmasSelectTeamPanel* p = self.Get()) p->RefreshTime();
    });
  } else {
    TeamSetText(remainingTimeText.Get(), HudText::Get("Christmas_des_end"));
    // Team B is the fallback: any TeamId other than 1 marks it, and so does a missing service.
    const bool teamA = contest && contest->ChristmasActivityData().TeamId == 1;
    SetActive(teamA ? teamATag.Get() : teamBTag.Get(), true);
    // End mode puts the two names at mirrored places, 46 and -46 in x at the same height.
    if (teamARoleNameText)
      if (auto* rt = dynamic_cast<engine::RectTransform*>(teamARoleNameText->transform())) rt->SetAnchoredPosition({46.0f, 104.0f});
    if (teamBRoleNameText)
      if (auto* rt = dynamic_cast<engine::RectTransform*>(teamBRoleNameText->transform())) rt->SetAnchoredPosition({-46.0f, 104.0f});
    if (ScoreProgressCon* bar = scoreProgress.Get()) bar->Init(*_roundData, false);
  }

  PlayOpening();
}

// Each element is put in its start state at once, then its tween is inserted at an absolute time
// in one sequence, so the effects overlap. Each tween lasts 0.45 s; in join mode the last one, the
// light, ends at 0.54 + 0.45 = 0.99 s.
void ChristmasSelectTeamPanel::PlayOpening() {
  constexpr float Dua = 0.45f;
  isTweenEnd = false;
  // An opening still running from an earlier Show would otherwise move the same objects against
  // the new one.
  KillSequences();
  engine::Ref<ChristmasSelectTeamPanel> self(this);
  auto curved = [this](engine::TweenerPtr t) {
    if (showCurve.length() > 0) t->SetEase(showCurve);
    return t;
  };
  // Grows `t` from nothing at `at`.
  auto growAt = [this, &curved](float at, engine::Transform* t, bool withCurve) {
    if (!t) return;
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
    auto tween = engine::TweenScale(t, 1.0f, Dua);
    _showSeq->Insert(at, withCurve ? curved(tween) : tween);
  };
  // Has to exist before the first growAt call, which inserts into it.
  _showSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* body = TweenTarget.Get()) {
    body->SetLocalScale({0.5f, 0.5f, 1.0f});
    _showSeq->Insert(0.0f, curved(engine::TweenScale(body, 1.0f, Dua)));
  }
  growAt(0.09f, titleConRect.Get(), true);
  for (engine::skeleton::SkeletonGraphic* sk : {teamARoleSk.Get(), teamBRoleSk.Get()})
    if (sk) {
      // Only alpha is changed, so the figure keeps its tint while it fades in.
      engine::Color c = sk->color();
      c.a = 0.0f;
      sk->SetColor(c);
      _showSeq->Insert(0.09f, engine::TweenFade(sk, 1.0f, Dua));
    }
  // Team A's role comes in from the right, team B's from the left.
  for (auto [go, from] : {std::pair{teamARoleBtn.Get(), 200.0f}, std::pair{teamBRoleBtn.Get(), -200.0f}})
    if (auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr) {
      // The resting x is read before the shift because it is the tween's target. A role resting at
      // -180 with an offset of 200 jumps to 20 and slides back to -180.
      const float x = rt->anchoredPosition().x;
      rt->SetAnchoredPosition({x + from, rt->anchoredPosition().y});
      _showSeq->Insert(0.09f, curved(engine::TweenAnchorPosX(rt, x, Dua)));
    }
  if (engine::CanvasGroup* group = remainTimeGroup.Get()) {
    group->SetAlpha(0.0f);
    _showSeq->Insert(0.09f, engine::TweenFade(group, 1.0f, Dua));
  }
  if (_isJoin) {
    for (engine::GameObject* tips : {teamATips.Get(), teamBTips.Get()})
      growAt(0.09f, tips ? tips->transform() : nullptr, false);
    growAt(0.09f, rewardCon.Get(), true);
    if (engine::Image* light = lightImg.Get()) {
      engine::Color c = light->color();
      c.a = 0.0f;
      light->SetColor(c);
      // 0.54 is 0.09 + 0.45, so the light appears just as the reward box has finished growing.
      _showSeq->Insert(0.54f, engine::TweenFade(light, 1.0f, Dua));
    }
    for (engine::GameObject* join : {joinTeamABtn.Get(), joinTeamBBtn.Get()})
      growAt(0.27f, join ? join->transform() : nullptr, true);
  } else {
    // Both tags are scaled, but only the player's is active, so only that one is seen.
    for (engine::GameObject* tag : {teamATag.Get(), teamBTag.Get()})
      growAt(0.09f, tag ? tag->transform() : nullptr, false);
    growAt(0.27f, endBtn ? endBtn->transform() : nullptr, true);
    const std::string banner = Utils::IsChinese() ? "cn" : "en";
    // Initialize(false) builds the banner only if it isn't built yet, so the callback below can
    // find an animation state. The banner starts at 0.75 s, just after the end button stops
    // growing at 0.27 + 0.45 = 0.72 s.
    if (resultSk) resultSk->Initialize(false);
    _showSeq->InsertCallback(0.75f, [self, banner] {
      ChristmasSelectTeamPanel* p = self.Get();
      if (engine::skeleton::SkeletonGraphic* sk = p ? p->resultSk.Get() : nullptr)
        if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, banner, false);
    });
  }
  if (vsSk) vsSk->Initialize(false);
  _showSeq->InsertCallback(_isJoin ? 0.09f : 0.15f, [self] {
    ChristmasSelectTeamPanel* p = self.Get();
    if (engine::skeleton::SkeletonGraphic* sk = p ? p->vsSk.Get() : nullptr)
      if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, "pk", false);
  });
  _showSeq->OnComplete([self] {
    if (ChristmasSelectTeamPanel* p = self.Get()) p->isTweenEnd = true;
  });
}

void ChristmasSelectTeamPanel::RefreshTime() {
  const sys::TimeSpan left = _roundData ? _roundData->RemainingTimeSpan() : sys::TimeSpan();
  const bool over = left.Ticks() <= 0;
  // Days are folded into the hours, as the text has no place for them: 1 day, 5 hours and 30
  // minutes shows 29 and 30. A round that has run out, or no round, shows 0 and 0.
  const int32_t hours = over ? 0 : left.Days() * 24 + left.Hours();
  const int32_t minutes = over ? 0 : left.Minutes();
  TeamSetText(remainingTimeText.Get(), HudText::Format("Christmas_des_endtime", sys::MakeArgs(hours, minutes)));
}

// Both bubbles share _dialogSeq, so at most one is open. It grows for 0.3 s, holds for 1 s and
// shrinks for 0.3 s, 1.6 s in all.
void ChristmasSelectTeamPanel::ShowDialog(bool teamA) {
  if (!_isJoin) return;
  engine::RectTransform* shown = teamA ? teamADialogRect.Get() : teamBDialogRect.Get();
  engine::RectTransform* other = teamA ? teamBDialogRect.Get() : teamADialogRect.Get();
  // Without the kill, the earlier run's final callback could hide a bubble that was just opened
  // again.
  if (_dialogSeq) _dialogSeq->Kill();
  // The killed sequence may have left the other bubble partly open, with nothing left to close it,
  // so it is hidden directly.
  if (other) other->gameObject()->SetActive(false);
  if (!shown) return;
  shown->SetLocalScale({0.0f, 0.0f, 1.0f});
  shown->gameObject()->SetActive(true);
  engine::Ref<engine::RectTransform> bubble(shown);
  _dialogSeq = engine::Tweens::Sequence();
  _dialogSeq->Append(engine::TweenScale(shown, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _dialogSeq->AppendInterval(1.0f);
  _dialogSeq->Append(engine::TweenScale(shown, 0.0f, 0.3f)->SetEase(engine::Ease::OutExpo));
  _dialogSeq->AppendCallback([bubble] {
    if (engine::RectTransform* b = bubble.Get()) b->gameObject()->SetActive(false);
  });
}

void ChristmasSelectTeamPanel::OnEnd() {
  if (_closing) return;
  // Scope and round are copied before Close, so the steps after it don't rely on the panel's
  // members.
  Vosk::ILifeScope* scope = ThisScope;
  auto round = _roundData;
  Close();
  auto* contest = Vosk::Service<ChristmasActivityManager>(scope, true);
  if (!contest) return;
  const ChristmasLeaderboardConfig* config = contest->Config();
  const int32_t grand = config ? config->GrandPrizePoints : 0;
  // Points equal to the grand prize's threshold are enough: with 500 needed, 499 clears the round
  // here and ends quietly, while 500 opens the end reward and leaves the round uncleared here.
  // Without a config the threshold is 0.
  if (contest->ChristmasActivityData().Points < grand) {
    contest->ClearCurRoundData();
    return;
  }
  const bool win = round && contest->ChristmasActivityData().IsWin(*round);
  if (auto* end = Vosk::Service<ChristmasEndRewardUIExecutor>(scope, true)) end->Show(sys::MakeArgs(win));
}

// The confirmation view sends Close after a successful join; other ids are ignored.
void ChristmasSelectTeamPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == static_cast<int32_t>(ChristmasSelectTeamPanelMsg::Close)) Close();
}

void ChristmasSelectTeamPanel::Close() {
  if (_closing) return;
  // Set before the hide request, so a second tap or a Close message arriving meanwhile doesn't ask
  // again.
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void ChristmasSelectTeamPanel::OnHide() {
  KillSequences();
  // Resumes only a pause that Show took, under the same name, so hiding twice doesn't resume
  // twice.
  if (_paused) {
    PopupCamera::Resume(ThisScope, PanelName);
    _paused = false;
  }
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(ChristmasSelectTeamPanel, "ChristmasSelectTeamPanel");

}  // namespace Marovia
