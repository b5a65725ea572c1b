/*
 * Draws the pass card from the model's save data and animates experience gains on it. Init wires
 * the button, copies the saved level into the shown level and paints everything through RefreshUI.
 * ShowAddExp then plays one bar sweep per gained level, calling itself from the end of each sweep,
 * and hands over to UpdateExpUI for the last partial one. The shown level and experience are kept
 * apart from the saved ones, so the display can lag behind the model while a sequence plays. One
 * sequence runs at a time, held in _showSeq.
 */
#include "seasonal/pass/EdPassCardSmallMono.h"

#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "common/widgets/UIGrayscale.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/EdPassCardPanel.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// A text that isn't linked is skipped, so callers pass their references unchecked.
void SmallCardSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- the reward item ----

EdPassSmallMonoRewardItem::~EdPassSmallMonoRewardItem() = default;

// A kind without an icon keeps whatever sprite the image already has. The label depends on the
// kind: a visitor reads "+1" whatever its Value, a shred reward of 5 reads "+5", and other amounts
// go through BigNum's text form.
void EdPassSmallMonoRewardItem::SetInfo(AssetsManager* assets, const RewardConfigInfo& reward) {
  if (EdPassHasIcon(reward.Type))
    if (engine::Image* i = img.Get()) i->SetSprite(EdPassRewardIcon(assets, reward, true));
  std::string label;
  if (reward.Type == mc::GoodsType::Visitor) label = "+1";
  else if (reward.Type == mc::GoodsType::RoleShred) label = sys::Format("+{0}", reward.Value);
  else label = BigNum(reward.Value).ToString();
  SmallCardSetText(text.Get(), label);
}

ENGINE_COMPONENT_FIELDS(EdPassSmallMonoRewardItem, "EdPassSmallMonoRewardItem",
                        [](engine::FieldList<EdPassSmallMonoRewardItem>& f) {
                          // The costTime of the card below is a plain number and goes through
                          // Value; object references, as here, go through Link.
                          f.Link("img", &EdPassSmallMonoRewardItem::img);
                          f.Link("text", &EdPassSmallMonoRewardItem::text);
                        });

// ---- the card ----

EdPassCardSmallMono::~EdPassCardSmallMono() { KillSeq(); }

std::type_index EdPassCardSmallMono::LifeScopeType() const { return Vosk::GameScopeType(); }

void EdPassCardSmallMono::OnEnable() { Resolve(); }

// The sequence's setters write to this card's texts and bar, so it is stopped here and again in
// the destructor; KillSeq does nothing when no sequence is held.
void EdPassCardSmallMono::OnDestroy() { KillSeq(); }

// Fills the three service pointers, which the card doesn't own. It runs at each enable, and from
// Init when no model is held yet.
void EdPassCardSmallMono::Resolve() {
  _sys = Vosk::Service<EdPassCardSysManager>(ThisScope(), true);
  _model = Vosk::Service<EdPassCardModelManager>(ThisScope(), true);
  _assets = Vosk::Service<AssetsManager>(ThisScope(), true);
}

// Dropping the pointer after the kill lets this be called repeatedly, and lets a new sequence take
// the slot.
void EdPassCardSmallMono::KillSeq() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
}

// Can be called before the card was enabled, since it resolves the services itself. An empty
// action is accepted: the click then does nothing.
void EdPassCardSmallMono::Init(std::function<void()> action) {
  if (!_model) Resolve();
  engine::Ref<EdPassCardSmallMono> self(this);
  // A greyed card leads nowhere: the pass opens only while it runs.
  Utils::OnClick(goToEdPassBtn.Get(), [self, action] {
    // The handler holds a Ref instead of a bare this, and asks the model for the state at the
    // moment of the click, so a pass that closed after the last refresh doesn't open.
    EdPassCardSmallMono* card = self.Get();
    if (!card || !card->_model || card->_model->EdPassCardActivityType() != EDPassCardActivityType::Open) return;
    if (action) action();
  });
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  // The animation counts up from this level, so it has to match the saved one before ShowAddExp is
  // first called. Without a record it starts at 0.
  _curShowLv = data ? data->CurLv : 0;
  // A sweep still playing would go on writing over the values RefreshUI is about to set.
  KillSeq();
  RefreshUI();
}

// Adds one clone of the template per reward of the row. A null row, parent or template leaves the
// parent as it is.
void EdPassCardSmallMono::FillRow(engine::RectTransform* parent, const RewardConfigInfos* row) {
  EdPassSmallMonoRewardItem* templ = edPassSmallMonoRewardItem.Get();
  if (!parent || !row || !templ) return;
  // The template itself must not show among the rewards; its clones are therefore switched on one
  // by one below.
  templ->gameObject()->SetActive(false);
  for (const RewardConfigInfo& reward : row->RewardInfo) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), parent);
    go->SetActive(true);
    if (auto* item = go->GetComponent<EdPassSmallMonoRewardItem>()) item->SetInfo(_assets, reward);
  }
}

// Paints the saved state at once, without animation. Level, experience and countdown are set in
// every state of the pass; what follows picks either a notice or the two reward blocks.
void EdPassCardSmallMono::RefreshUI() {
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (!data || !_sys) return;
  SmallCardSetText(timeTxt.Get(), _model->FormattedTime());
  SmallCardSetText(lvTxt.Get(), std::to_string(data->CurLv));
  // Remembered as the starting number of the next counting animation.
  _openPanelShowCurExpVal = _model->GetCurShowExpVal();
  // The cost of the step to the next level, 0 when the ladder has no entry for it; the bar then
  // stays empty instead of dividing by zero. With 30 of 120 the fill is 0.25.
  const int32_t need = _sys->GetExpByLv(data->CurLv + 1);
  SmallCardSetText(expTxt.Get(), sys::Format("{0}/{1}", _openPanelShowCurExpVal, need));
  if (engine::Image* bar = expImg.Get())
    bar->SetFillAmount(need > 0 ? static_cast<float>(_openPanelShowCurExpVal) / static_cast<float>(need) : 0.0f);
  // A closed pass greys its button; an open one shows it in colour again.
  const bool closed = _model->EdPassCardActivityType() != EDPassCardActivityType::Open;
  if (auto* grey = goToEdPassBtn ? goToEdPassBtn->gameObject()->GetComponent<UIGrayscale>() : nullptr)
    grey->SetEnabled(closed);
  // Tested before the maximum level, so a closed pass shows the not-open notice even to a player
  // who has finished it.
  if (closed) {
    SmallCardSetText(tipsTxt.Get(), HudText::Get("Hull_des_notopen"));
    SetActive(tipsContent.Get(), true);
    SetActive(normalContent.Get(), false);
    SetActive(vipContent.Get(), false);
    return;
  }
  if (_model->IsMaxLevel()) {
    SmallCardSetText(tipsTxt.Get(), HudText::Get("Diy_des_maxed"));
    SetActive(tipsContent.Get(), true);
    SetActive(normalContent.Get(), false);
    SetActive(vipContent.Get(), false);
    return;
  }
  SetActive(tipsContent.Get(), false);
  SetActive(normalContent.Get(), true);
  SetActive(vipContent.Get(), true);
  FillRow(normalRewardContent.Get(), _model->Row(EDPassCardType::Free, data->CurLv + 1));
  FillRow(vipRewardContent.Get(), _model->Row(EDPassCardType::Vip, data->CurLv + 1));
}

// While the pass is open just the countdown text changes. In the other states the text gives the
// reason instead, and the breaks lead on to hiding both reward blocks.
void EdPassCardSmallMono::RefreshCutTime() {
  if (!_model) return;
  switch (_model->EdPassCardActivityType()) {
    case EDPassCardActivityType::Open: SmallCardSetText(timeTxt.Get(), _model->FormattedTime()); return;
    case EDPassCardActivityType::NotOpenSwitch: SmallCardSetText(timeTxt.Get(), "每日任务通行证未开启"); break;
    case EDPassCardActivityType::LvNotEnough: SmallCardSetText(timeTxt.Get(), "等级不足"); break;
    case EDPassCardActivityType::NoSeasonIdNotOpen: SmallCardSetText(timeTxt.Get(), "本季度未开启"); break;
  }
  SetActive(normalContent.Get(), false);
  SetActive(vipContent.Get(), false);
}

// Changes the model alone; the card's own numbers move later, through ShowAddExp.
void EdPassCardSmallMono::AddExpCallBack(int32_t addPassExp) {
  if (_model) _model->AddPassExp(addPassExp);
}

// Plays upLvTimes full sweeps and then the remainder. ShowAddExp(2) sweeps, calls itself with 1,
// sweeps again, calls itself with 0 and ends in UpdateExpUI.
void EdPassCardSmallMono::ShowAddExp(int32_t upLvTimes) {
  if (!_sys) return;
  engine::Image* bar = expImg.Get();
  // A full bar is what the previous sweep leaves behind, so the next one starts again from zero.
  // The tolerance allows for rounding in the tweened float.
  if (bar && std::fabs(bar->fillAmount() - 1.0f) < 1e-5f) {
    _openPanelShowCurExpVal = 0;
    bar->SetFillAmount(0.0f);
    SmallCardSetText(expTxt.Get(), sys::Format("0/{0}", _sys->GetExpByLv(_curShowLv + 1)));
  }
  if (upLvTimes < 1) {
    UpdateExpUI();
    return;
  }
  upLvTimes -= 1;
  _curShowLv += 1;
  const int32_t target = _sys->GetExpByLv(_curShowLv + 1);
  SmallCardSetText(lvTxt.Get(), std::to_string(_curShowLv));
  KillSeq();
  const float fill = bar ? bar->fillAmount() : 0.0f;
  // Keeps the speed even: with costTime 0.5 and a bar at 0.4, the remaining 0.6 takes 0.3 seconds.
  const float duration = costTime * (1.0f - fill);
  engine::Ref<EdPassCardSmallMono> self(this);
  _showSeq = engine::Tweens::Sequence();
  if (bar) {
    engine::Ref<engine::Image> barRef(bar);
    // If the image is gone the getter reports the end value, leaving nothing to sweep.
    _showSeq->Append(engine::Tweens::To([barRef] { return barRef.Get() ? barRef->fillAmount() : 1.0f; },
                                        [barRef](float v) {
                                          if (engine::Image* b = barRef.Get()) b->SetFillAmount(v);
                                        },
                                        1.0f, duration));
  }
  const int32_t from = _openPanelShowCurExpVal;
  // Joined to run alongside the bar for the same duration, though eased differently.
  _showSeq->Join(engine::Tweens::To([from] { return from; },
                                    [self, target](int32_t v) {
                                      if (EdPassCardSmallMono* c = self.Get())
                                        SmallCardSetText(c->expTxt.Get(), sys::Format("{0}/{1}", v, target));
                                    },
                                    target, duration)
                     ->SetEase(engine::Ease::InOutCubic));
  _showSeq->AppendCallback([self, target, upLvTimes] {
    EdPassCardSmallMono* c = self.Get();
    if (!c) return;
    // Stored before the recursive call, whose counter would otherwise start from the old number.
    c->_openPanelShowCurExpVal = target;
    c->ShowAddExp(upLvTimes);
  });
}

// Moves bar and counter to the model's present values, so the model must already hold the gain
// when this runs.
void EdPassCardSmallMono::UpdateExpUI() {
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (!data || !_sys) return;
  SmallCardSetText(lvTxt.Get(), std::to_string(_curShowLv));
  const int32_t need = _sys->GetExpByLv(data->CurLv + 1);
  const int32_t now = _model->GetCurShowExpVal();
  const float end = need > 0 ? static_cast<float>(now) / static_cast<float>(need) : 0.0f;
  engine::Image* bar = expImg.Get();
  const float fill = bar ? bar->fillAmount() : 0.0f;
  // The absolute difference keeps the time positive when the bar has to shrink. From 0.2 to 0.7 at
  // costTime 0.5 it is 0.25 seconds.
  const float duration = costTime * std::fabs(end - fill);
  KillSeq();
  engine::Ref<EdPassCardSmallMono> self(this);
  _showSeq = engine::Tweens::Sequence();
  if (bar) {
    engine::Ref<engine::Image> barRef(bar);
    _showSeq->Append(engine::Tweens::To([barRef] { return barRef.Get() ? barRef->fillAmount() : 0.0f; },
                                        [barRef](float v) {
                                          if (engine::Image* b = barRef.Get()) b->SetFillAmount(v);
                                        },
                                        end, duration));
  }
  const int32_t from = _openPanelShowCurExpVal;
  _showSeq->Join(engine::Tweens::To([from] { return from; },
                                    [self, need](int32_t v) {
                                      if (EdPassCardSmallMono* c = self.Get())
                                        SmallCardSetText(c->expTxt.Get(), sys::Format("{0}/{1}", v, need));
                                    },
                                    now, duration)
                     ->SetEase(engine::Ease::InOutCubic));
  _showSeq->AppendCallback([self, now] {
    if (EdPassCardSmallMono* c = self.Get()) c->_openPanelShowCurExpVal = now;
  });
}

ENGINE_COMPONENT_FIELDS(EdPassCardSmallMono, "EdPassCardSmallMono", [](engine::FieldList<EdPassCardSmallMono>& f) {
  f.Link("timeTxt", &EdPassCardSmallMono::timeTxt);
  f.Link("lvTxt", &EdPassCardSmallMono::lvTxt);
  f.Link("expTxt", &EdPassCardSmallMono::expTxt);
  f.Link("expImg", &EdPassCardSmallMono::expImg);
  f.Value("costTime", &EdPassCardSmallMono::costTime);
  f.Link("goToEdPassBtn", &EdPassCardSmallMono::goToEdPassBtn);
  f.Link("normalContent", &EdPassCardSmallMono::normalContent);
  f.Link("vipContent", &EdPassCardSmallMono::vipContent);
  f.Link("normalRewardContent", &EdPassCardSmallMono::normalRewardContent);
  f.Link("vipRewardContent", &EdPassCardSmallMono::vipRewardContent);
  f.Link("edPassSmallMonoRewardItem", &EdPassCardSmallMono::edPassSmallMonoRewardItem);
  f.Link("tipsContent", &EdPassCardSmallMono::tipsContent);
  f.Link("tipsTxt", &EdPassCardSmallMono::tipsTxt);
});

}  // namespace Marovia
