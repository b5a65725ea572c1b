/*
 * Runs a survey as a scrolling chat. Each round goes from AskQuestion to ShowOptionButtons, waits
 * for a tap in OnOptionClick, then ShowReply adds the answer and either asks again or hides the
 * panel. The steps are chained by callbacks on tweens, which Keep records so that OnHide can stop
 * the chain wherever it stands. _questionnaireId is the shared cursor: it moves to the next
 * question before the reply is shown. UpdatePanel has to run before Show, because it fetches the
 * table and services that Show uses.
 */
#include "online/settings/QuestionnairePanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/RewardConfigRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "online/settings/QuestionnaireItems.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonFwd.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {
// Accepts null and then returns null, so callers can pass an optional reference straight in and
// test only the result.
engine::RectTransform* QuestionnaireRect(engine::Component* c) {
  return c ? c->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

ENGINE_TEMPLATE_COMPONENT(QuestionnairePanel, "QuestionnairePanel");

// Defined here because the header only forward-declares the bubble types, while this file includes
// their definitions.
QuestionnairePanel::~QuestionnairePanel() = default;

// The base class reads its own fields first. Sprites may come back empty, so each later use tests
// them before replacing a button image.
void QuestionnairePanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("aBtn", aBtn);
  fields.Reference("bBtn", bBtn);
  fields.Reference("cBtn", cBtn);
  fields.Reference("dBtn", dBtn);
  fields.Reference("aText", aText);
  fields.Reference("bText", bText);
  fields.Reference("cText", cText);
  fields.Reference("dText", dText);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("questionObj", questionObj);
  fields.Reference("answerObj", answerObj);
  fields.Reference("animQuestion", animQuestion);
  fields.Reference("animAnswer", animAnswer);
  fields.Reference("scrollRect", scrollRect);
  fields.Reference("layout", layout);
  fields.Reference("windowBgRect", windowBgRect);
  greenSp = fields.GetSprite("greenSp");
  yellowSp = fields.GetSprite("yellowSp");
  graySp = fields.GetSprite("graySp");
}

// A row with no next question, one or two leaves the total alone. For example, 7 rows of which one
// branches 4 ways give 7 - (4 - 2) = 5.
int32_t QuestionnairePanel::TotalOf(const std::vector<QuestionnaireConfig>& rows) {
  int32_t total = static_cast<int32_t>(rows.size());
  for (const QuestionnaireConfig& row : rows) {
    const int32_t n = static_cast<int32_t>(row.NextProblem.size());
    if (n >= 2) total -= n - 2;
  }
  return total;
}

std::string QuestionnairePanel::AnswersJson(const std::map<int32_t, int32_t>& answers) {
  sys::Json j = sys::Json::object();
  // JSON member names are strings, so the numeric question id is converted, while the option value
  // stays a number.
  for (const auto& [id, value] : answers) j[std::to_string(id)] = value;
  return j.dump();
}

void QuestionnairePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The base update runs on every call, but the lookups and click handlers below are set up only
  // on the first.
  if (_refreshed) return;
  _refreshed = true;
  // Only the address of the table is kept, so the table must stay in place while the panel uses
  // it.
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope, true)) _rows = &assets->General().QuestionnaireConfigs;
  _missions = Vosk::Service<MissionManager>(ThisScope, true);
  _track = Vosk::Service<TrackManager>(ThisScope, true);
  _btns = {aBtn, bBtn, cBtn, dBtn};
  const engine::Ref<engine::Text> texts[] = {aText, bText, cText, dText};
  // The handlers hold a Ref rather than a bare this and test it on each click, so a click that
  // arrives without a live panel does nothing.
  engine::Ref<QuestionnairePanel> self(this);
  for (size_t i = 0; i < _btns.size(); ++i) {
    // Pairs each button with its label by position, so the order of texts must match that of
    // _btns.
    _btnTextDic[_btns[i].Get()] = texts[i];
    const int32_t index = static_cast<int32_t>(i);
    Utils::OnClick(_btns[i].Get(), [self, index] {
      if (QuestionnairePanel* p = self.Get()) p->OnOptionClick(index);
    });
  }
  Utils::OnClick(closeBtn.Get(), [self] {
    QuestionnairePanel* p = self.Get();
    if (p && p->Executor) p->Executor->Hide(true, true);
  });
}

// Null means the id has no row. Callers use that to stop, and OnOptionClick uses it to detect a
// broken link before moving on.
const QuestionnaireConfig* QuestionnairePanel::Row(int32_t id) const {
  auto it = _questionnaireConfigDic.find(id);
  return it == _questionnaireConfigDic.end() ? nullptr : it->second;
}

void QuestionnairePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  ShowAnim(true, nullptr, true);
  if (_track) _track->ClickSurvey();
  // Filled once and reused on later shows. The values point into *_rows, and emplace keeps the
  // first row when two share the same Problem id.
  if (_questionnaireConfigDic.empty() && _rows)
    for (const QuestionnaireConfig& row : *_rows) _questionnaireConfigDic.emplace(row.Problem, &row);
  _answerDic.clear();
  _totalQuestion = _rows ? TotalOf(*_rows) : 0;
  // Buttons start at scale zero so they stay unseen until ShowOptionButtons grows them, after the
  // first question has appeared.
  for (const auto& btn : _btns)
    if (btn) btn->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (!_rows || _rows->empty()) {
    engine::Debug::LogWarning("Questionnaire: the survey table has no questions");
    return;
  }
  // The survey starts at the first row in table order, which need not be the lowest id.
  _questionnaireId = _rows->front().Problem;
  AskQuestion();
}

// Ended tweens are dropped here, so the list does not grow with each question. A null tween adds
// nothing but still triggers the clean-up.
void QuestionnairePanel::Keep(engine::TweenPtr tween) {
  std::erase_if(_tweens, [](const engine::TweenPtr& t) { return !t || !t->IsActive(); });
  if (tween) _tweens.push_back(std::move(tween));
}

// Filters again because Keep prunes only when called, so _tweens can still hold tweens that have
// ended since.
std::vector<engine::TweenPtr> QuestionnairePanel::RunningTweens() const {
  std::vector<engine::TweenPtr> running;
  std::copy_if(_tweens.begin(), _tweens.end(), std::back_inserter(running),
               [](const engine::TweenPtr& t) { return t && t->IsActive(); });
  return running;
}

// Tweens are killed first because their later steps would ask the next question, show buttons or
// hide the panel. Only then are alphas set, so no running fade from the list can overwrite them.
void QuestionnairePanel::KillAll() {
  for (auto& t : _tweens)
    if (t) t->Kill();
  _tweens.clear();
  // The two moving copies are listed through their common base type, so one loop can hide both.
  for (const auto& items : {std::vector<QuestionnaireFading*>{animQuestion.Get(), animAnswer.Get()}})
    for (QuestionnaireFading* item : items)
      if (item) item->DoAlpha(0.0f, 0.0f, nullptr);
  // Bubbles in the chat are given the alpha they already have, in zero time, so a revealed one
  // stays visible and one still waiting stays hidden. Without a canvas group the value falls back
  // to 0.
  for (const auto& q : _questions)
    if (q) q->DoAlpha(q->canvasGroup ? q->canvasGroup->alpha() : 0.0f, 0.0f, nullptr);
  for (const auto& a : _answers)
    if (a) a->DoAlpha(a->canvasGroup ? a->canvasGroup->alpha() : 0.0f, 0.0f, nullptr);
}

// Sizes the content to fit the bubbles, scrolls to the newest one and then runs the callback. The
// callback runs at once if there is nothing to scroll, otherwise when the scroll tween completes;
// if KillAll stops that tween first, the chat does not continue.
void QuestionnairePanel::ReLayout(std::function<void()> then) {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!content) {
    if (then) then();
    return;
  }
  float height = 0.0f;
  for (const auto& q : _questions)
    if (auto* rt = QuestionnaireRect(q.Get())) height += rt->rect().height;
  for (const auto& a : _answers)
    if (auto* rt = QuestionnaireRect(a.Get())) height += rt->rect().height;
  // Gaps lie only between bubbles, hence items - 1. Bubbles of 100, 60 and 80 with spacing 10 and
  // padding 20 + 20 need 240 + 20 + 40 = 300. Both callers add their bubble before coming here, so
  // items is at least 1.
  if (engine::VerticalLayoutGroup* group = layout.Get()) {
    const auto items = static_cast<float>(_questions.size() + _answers.size());
    height += group->spacing() * (items - 1.0f) + static_cast<float>(group->padding().top + group->padding().bottom);
  }
  engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : QuestionnaireRect(scroll);
  // Content is never shorter than the view: a needed height of 300 in a view of 500 becomes 500.
  if (view) height = std::max(height, view->rect().height);
  content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  // The rebuild has to happen now, because the callbacks copy the new bubble's position and size
  // to place the moving copy.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  // Position 0 is the bottom of the list. The small threshold avoids a 0.2 s tween over a distance
  // nobody would see.
  if (scroll->verticalNormalizedPosition() > 0.001f) {
    engine::Ref<engine::ScrollRect> ref(scroll);
    auto tween = engine::Tweens::To([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                                    [ref](float v) {
                                      if (ref) ref->SetVerticalNormalizedPosition(v);
                                    },
                                    0.0f, 0.2f);
    tween->SetEase(engine::Ease::OutQuart);
    if (then) tween->OnComplete(std::move(then));
    Keep(tween);
  } else {
    scroll->SetVerticalNormalizedPosition(0.0f);
    if (then) then();
  }
}

// Adds the real bubble invisibly so that it takes its place in the layout, then lets a separate
// copy slide to that place. The real bubble is revealed once the copy arrives, so the layout never
// has to follow a moving item.
void QuestionnairePanel::AskQuestion() {
  const QuestionnaireConfig* row = Row(_questionnaireId);
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!row || !questionObj || !scroll || !scroll->content()) return;
  QuestionnaireQuestion* item = engine::Instantiate(questionObj.Get(), scroll->content());
  item->gameObject()->SetActive(true);
  item->transform()->SetAsLastSibling();
  item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  item->DoAlpha(0.0f, 0.0f, nullptr);
  const std::string number =
      sys::Format("{0} {1}/{2}", HudText::Get("Survey_des_problem"), row->QuestionNumber, _totalQuestion);
  const std::string question = HudText::Get(row->DesText);
  if (item->numText) item->numText->SetText(number);
  if (engine::Text* t = item->questionText.Get()) {
    t->SetText(question);
    auto* textRect = QuestionnaireRect(t);
    // The preferred height depends on the text just set, so it must be read after SetText.
    const float h = t->preferredHeight();
    if (textRect) textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    // The bubble grows only by what exceeds the default text height: text 30 units taller makes
    // the bubble 30 units taller. Shorter text leaves the template's size.
    if (h > QuestionnaireQuestion::DefaultTextH)
      if (auto* rt = QuestionnaireRect(item))
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      rt->rect().height + h - QuestionnaireQuestion::DefaultTextH);
  }
  _questions.emplace_back(item);
  engine::Ref<QuestionnairePanel> self(this);
  engine::Ref<QuestionnaireQuestion> real(item);
  // The strings are captured by value because this may run after the scroll tween, when the locals
  // of AskQuestion are gone.
  ReLayout([self, real, number, question] {
    QuestionnairePanel* p = self.Get();
    if (!p || !real) return;
    QuestionnaireQuestion* anim = p->animQuestion.Get();
    auto* animRect = QuestionnaireRect(anim);
    auto* realRect = QuestionnaireRect(real.Get());
    // Without a usable copy the animation is skipped, but the question and its buttons still
    // appear, so the survey can go on.
    if (!anim || !animRect || !realRect) {
      real->DoAlpha(1.0f, 0.0f, nullptr);
      p->ShowOptionButtons();
      return;
    }
    anim->gameObject()->SetActive(true);
    if (anim->numText) anim->numText->SetText(number);
    if (anim->questionText) anim->questionText->SetText(question);
    animRect->SetSizeDelta(realRect->sizeDelta());
    animRect->SetPosition(realRect->position());
    // Placing the copy on the real bubble first and reading the anchored x back gives the slide's
    // end in the copy's own coordinates. It then starts at minus half its width: a copy 400 wide
    // starts at x = -200.
    const float targetX = animRect->anchoredPosition().x;
    animRect->SetAnchoredPosition({-animRect->rect().width / 2.0f, animRect->anchoredPosition().y});
    anim->DoAlpha(0.0f, 0.0f, nullptr);
    auto seq = engine::Tweens::Sequence();
    if (anim->canvasGroup) seq->Append(engine::TweenFade(anim->canvasGroup.Get(), 1.0f, DIALOG_ANIM_DUA));
    // Join runs the slide alongside the fade, so both take 0.3 s together.
    seq->Join(engine::TweenAnchorPosX(animRect, targetX, DIALOG_ANIM_DUA));
    seq->AppendCallback([real] {
      if (real) real->DoAlpha(1.0f, 0.0f, nullptr);
    });
    // Copy and real bubble overlap for 0.1 s, so there is no gap at the switch. The buttons
    // therefore start about 0.4 s after the slide begins.
    seq->AppendInterval(0.1f);
    seq->AppendCallback([self] {
      QuestionnairePanel* q = self.Get();
      if (!q) return;
      if (q->animQuestion) q->animQuestion->DoAlpha(0.0f, 0.0f, nullptr);
      q->ShowOptionButtons();
    });
    p->Keep(seq);
  });
}

void QuestionnairePanel::ShowOptionButtons() {
  const QuestionnaireConfig* row = Row(_questionnaireId);
  if (!row) return;
  const auto& options = row->Options();
  engine::Ref<QuestionnairePanel> self(this);
  for (size_t i = 0; i < _btns.size(); ++i) {
    engine::Button* btn = _btns[i].Get();
    if (!btn) continue;
    // A question with three options switches the fourth button off. A later question with four
    // turns it on again below.
    if (i >= options.size()) {
      btn->gameObject()->SetActive(false);
      continue;
    }
    btn->gameObject()->SetActive(true);
    engine::Ref<engine::Button> ref(btn);
    const std::string text = HudText::Get(options[i]);
    auto seq = engine::Tweens::Sequence();
    // Each button shrinks to zero, changes its text and sprite while unseen, then grows back. It
    // accepts taps from the moment the growth starts, 0.3 s in, not from the start of the shrink,
    // when it would still show the old option.
    seq->Append(engine::TweenScale(btn->transform(), 0.0f, Option_Btn_Show_Dua));
    seq->AppendCallback([self, ref, text] {
      QuestionnairePanel* p = self.Get();
      if (!p || !ref) return;
      if (engine::Text* t = p->_btnTextDic[ref.Get()].Get()) t->SetText(text);
      if (auto* img = ref->GetComponent<engine::Image>(); img && p->greenSp) img->SetSprite(p->greenSp);
      ref->SetInteractable(true);
    });
    seq->Append(engine::TweenScale(btn->transform(), 1.0f, Option_Btn_Show_Dua));
    Keep(seq);
  }
}

void QuestionnairePanel::SetButtonsClickable(bool clickable) {
  for (const auto& btn : _btns)
    if (btn) btn->SetInteractable(clickable);
}

// Records the answer, picks the next question or ends the survey, and hands over to ShowReply. An
// index without an option in the current row is ignored.
void QuestionnairePanel::OnOptionClick(int32_t index) {
  const QuestionnaireConfig* row = Row(_questionnaireId);
  if (!row || index < 0 || static_cast<size_t>(index) >= row->Options().size()) return;
  const std::string key = row->Options()[static_cast<size_t>(index)];
  // Locked at once so that a second tap cannot answer again; ShowOptionButtons unlocks the buttons
  // for the next question.
  SetButtonsClickable(false);
  const int32_t id = _questionnaireId;
  // Stored as a single bit, matching QuestionnaireOption: index 0 gives 1, 1 gives 2, 2 gives 4
  // and 3 gives 8.
  _answerDic[id] = 1 << index;
  bool last = row->NextProblem.empty();
  if (!last) {
    const auto& next = row->NextProblem;
    std::string broken;
    int32_t nextId = id;
    // A single entry serves all options; otherwise the entry at the option's own index is taken.
    // With {4, 6}, the second option leads to 6 and a third one has no target.
    if (next.size() == 1) nextId = next[0];
    else if (static_cast<size_t>(index) < next.size()) nextId = next[static_cast<size_t>(index)];
    else broken = "option " + std::to_string(index + 1) + " has no next question";
    if (broken.empty() && !Row(nextId)) broken = "question " + std::to_string(nextId) + " has no row";
    // The current answer is already in _answerDic, so this also catches a row that points back to
    // itself, as well as longer loops.
    if (broken.empty() && _answerDic.count(nextId)) broken = "question " + std::to_string(nextId) + " was answered";
    if (broken.empty()) {
      _questionnaireId = nextId;
    } else {
      // A table that leads nowhere ends the survey at this answer rather than stalling it.
      engine::Debug::LogWarning("Questionnaire: after question " + std::to_string(id) + ", " + broken +
                                "; the survey ends here");
      last = true;
    }
  }
  // Completion must be reported before ShowReply, whose callback asks the mission manager whether
  // to close the panel or ask on.
  if (last) {
    if (_missions) _missions->QuestionnaireComplete();
    if (_track) _track->SubmitSurvey(AnswersJson(_answerDic));
  }
  ShowReply(index, key);
}

// Takes the option's text key as an argument because _questionnaireId may already point to the
// next question.
void QuestionnairePanel::ShowReply(int32_t index, const std::string& optionKey) {
  for (size_t i = 0; i < _btns.size(); ++i) {
    engine::Button* btn = _btns[i].Get();
    auto* img = btn ? btn->GetComponent<engine::Image>() : nullptr;
    const auto& sprite = static_cast<int32_t>(i) == index ? yellowSp : graySp;
    if (img && sprite) img->SetSprite(sprite);
  }
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!answerObj || !scroll || !scroll->content()) return;
  QuestionnaireAnswer* item = engine::Instantiate(answerObj.Get(), scroll->content());
  item->gameObject()->SetActive(true);
  item->transform()->SetAsLastSibling();
  item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  item->DoAlpha(0.0f, 0.0f, nullptr);
  const std::string text = HudText::Get(optionKey);
  if (engine::Text* t = item->answerText.Get()) {
    t->SetText(text);
    const float h = t->preferredHeight();
    if (auto* textRect = QuestionnaireRect(t)) textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    // Unlike the question bubble, a tall answer gets its height outright as text plus padding, not
    // as an increase over the template's height.
    if (h > QuestionnaireAnswer::DefaultTextH)
      if (auto* rt = QuestionnaireRect(item))
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + QuestionnaireAnswer::TBPadding);
  }
  _answers.emplace_back(item);
  engine::Ref<QuestionnairePanel> self(this);
  engine::Ref<QuestionnaireAnswer> real(item);
  ReLayout([self, real, text] {
    QuestionnairePanel* p = self.Get();
    if (!p || !real) return;
    // The sequence is created even without a moving copy, so the real bubble is still revealed and
    // the closing or next-question step still follows.
    auto seq = engine::Tweens::Sequence();
    QuestionnaireAnswer* anim = p->animAnswer.Get();
    auto* animRect = QuestionnaireRect(anim);
    auto* realRect = QuestionnaireRect(real.Get());
    if (anim && animRect && realRect) {
      anim->gameObject()->SetActive(true);
      if (anim->answerText) anim->answerText->SetText(text);
      animRect->SetSizeDelta(realRect->sizeDelta());
      animRect->SetPosition(realRect->position());
      // The copy rises from two of its own heights below its place: with a target y of -100 and a
      // height of 60 it starts at -220.
      const float targetY = animRect->anchoredPosition().y;
      animRect->SetAnchoredPosition({animRect->anchoredPosition().x, targetY - 2.0f * animRect->rect().height});
      anim->DoAlpha(0.0f, 0.0f, nullptr);
      if (anim->canvasGroup) seq->Append(engine::TweenFade(anim->canvasGroup.Get(), 1.0f, REPLY_ANIM_DUA));
      seq->Join(engine::TweenAnchorPosY(animRect, targetY, REPLY_ANIM_DUA));
    }
    seq->AppendCallback([real] {
      if (real) real->DoAlpha(1.0f, 0.0f, nullptr);
    });
    seq->AppendInterval(0.1f);
    seq->AppendCallback([self] {
      QuestionnairePanel* q = self.Get();
      if (q && q->animAnswer) q->animAnswer->DoAlpha(0.0f, 0.0f, nullptr);
    });
    const bool done = p->_missions && p->_missions->IsQuestionnaireComplete();
    // The 0.1 s already spent on the overlap is taken off, so the full wait after the reveal is
    // 0.1 + 1.4 = 1.5 s before closing or 0.1 + 0.7 = 0.8 s before the next question.
    seq->AppendInterval(done ? CloseDelay - 0.1f : NextQuestionDelay - 0.1f);
    seq->AppendCallback([self, done] {
      QuestionnairePanel* q = self.Get();
      if (!q) return;
      if (done) {
        if (q->Executor) q->Executor->Hide(true, true);
      } else {
        q->AskQuestion();
      }
    });
    p->Keep(seq);
  });
}

// Animations are stopped before the mission interface is told to refresh, and the refresh is
// requested on an early close as well.
void QuestionnairePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  KillAll();
  if (_missions) _missions->NotifiRefreshUI();
}

}  // namespace Marovia
