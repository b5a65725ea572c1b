/*
 * Plays a draw from the first sliding card to the moment the panel gets its buttons back. Control
 * runs along a chain: the card slides, the marks, the vacancy block sliding in, the star flights,
 * the strip's pulse and the new-role pop-up, with steps skipped when they have nothing to show. A
 * step starts the next by a direct call or a completion callback, so each early exit has to pass
 * control on or the buttons never return. flightsExpected_, flightsCounted_ and isEndAnima
 * together decide when the stars are finished.
 */
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresContentParts.h"

#include <utility>

#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/scroll/ScrollView.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Text.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"

// The list's reveal: cards sliding in, stars flying to the room counters, the reward strip.
namespace Marovia {

// Covers the case where SetItemInfos never reaches the card that triggers the reveal. With 8
// recruits and room for 5 cards, index 7 is not rendered, so showItemCount drops to 5 and the
// fifth card ends the reveal.
engine::Routine AssuresContent::RevealWhenRendered(int32_t draw) {
  // The list builds its cards once its view has a size; a list that never gets one renders none.
  for (int32_t frame = 0; frame < MaxListBuildFrames; ++frame) {
    co_await engine::NextFrame{};
    // Each wait may outlive its draw, or the list may have rendered the trigger card meanwhile;
    // going on would start a second reveal.
    if (draw != draw_ || revealStarted_) co_return;
    ScrollView* list = _scrollView.Get();
    if (!list || list->hasInit()) break;
  }
  if (draw != draw_ || revealStarted_) co_return;
  // Fewer cards were rendered than the reveal covers: it ends on the last of them.
  showItemCount = static_cast<int32_t>(assuresItems.size());
  if (showItemCount == 0) {
    AnimaComplete();
    co_return;
  }
  StartReveal();
}

void AssuresContent::StartReveal() {
  // Set before anything else so that neither ItemRender nor the waiting coroutine can start the
  // reveal again.
  revealStarted_ = true;
  ScrollView* list = _scrollView.Get();
  engine::RectTransform* content = list ? list->content() : nullptr;
  // With no content there is nothing to slide, so the state is set as the last card's completion
  // would leave it and the chain goes on.
  if (!content) {
    speed = 0;
    showItemCount = -1;
    AnimaComplete();
    isShowMark = true;
    return;
  }
  const int32_t children = content->childCount();
  std::vector<engine::Ref<engine::RectTransform>> kids;
  for (int32_t i = 0; i < children; ++i) kids.emplace_back(dynamic_cast<engine::RectTransform*>(content->GetChild(i)));
  // All children are hidden before the first coroutine starts, so no card is seen at rest while it
  // waits for its turn.
  for (int32_t i = 0; i < children; ++i) {
    if (engine::RectTransform* child = kids[i].Get()) child->gameObject()->SetActive(false);
  }
  for (int32_t i = 0; i < children; ++i) StartCoroutine(ItemTweenAwait(i, kids[i], draw_));
}

// Child n waits n * 0.05 s: the first starts at once, the 24th after 1.15 s, and its slide ends at
// about 1.65 s. Children from showItemCount onwards take no part.
engine::Routine AssuresContent::ItemTweenAwait(int32_t childIndex, engine::Ref<engine::RectTransform> child, int32_t draw) {
  co_await engine::WaitForSeconds{static_cast<float>(childIndex) * RevealStagger * static_cast<float>(speed)};
  if (draw != draw_ || childIndex >= showItemCount) co_return;
  engine::RectTransform* rt = child.Get();
  if (!rt) co_return;
  AudioManager::PlayOnce("se_Solicit");
  rt->gameObject()->SetActive(true);
  const engine::Vector2 place = rt->anchoredPosition();
  // The card starts one card height below its place and slides up to it.
  rt->SetAnchoredPosition({place.x, place.y - rt->rect().height});
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenAnchorPosY(rt, place.y, SlideDuration)->SetEase(_animationCurve));
  const bool last = childIndex + 1 == showItemCount;
  engine::Ref<AssuresContent> self(this);
  // All slides last equally long and the last one starts latest, so its end closes the reveal for
  // the whole list. Setting the position again lands the card exactly, whatever value the curve
  // ends on.
  seq->OnComplete([self, child, place, last, draw] {
    if (engine::RectTransform* r = child.Get()) r->SetAnchoredPosition(place);
    AssuresContent* c = self.Get();
    if (!c || !last || draw != c->draw_) return;
    c->speed = 0;
    c->AnimaComplete();
    c->isShowMark = true;
    c->showItemCount = -1;
  });
  _playRoomCountSeq.push_back(seq);
}

void AssuresContent::AnimaComplete() {
  engine::Ref<AssuresContent> self(this);
  const int32_t draw = draw_;
  SetItenMark([self, draw] {
    if (AssuresContent* c = self.Get(); c && c->draw_ == draw) c->AfterMarks();
  });
}

// Marks start together, and only the last one carries the continuation: with three cards, the
// first two get null and the third leads on to AfterMarks.
void AssuresContent::SetItenMark(std::function<void()> continuation) {
  if (actions.empty()) {
    if (continuation) continuation();
    return;
  }
  // Works on a copy because a mark may finish at once, and what follows could start a new draw
  // that clears actions.
  const auto marks = actions;
  for (size_t i = 0; i + 1 < marks.size(); ++i) marks[i](nullptr);
  marks.back()(std::move(continuation));
}

void AssuresContent::AfterMarks() {
  SolicitingDisplay* display = solicitingDisplay;
  if (!display) return;
  if (display->VacantRoomInfos.empty() && !display->ShowRewardRoleView) {
    HandBack();
    return;
  }
  engine::Ref<AssuresContent> self(this);
  const int32_t draw = draw_;
  // Runs once the vacancy block is in place. A first draw has no stars and skips to RoomCountStep.
  auto next = [self, draw] {
    AssuresContent* c = self.Get();
    if (!c || c->draw_ != draw) return;
    if (c->isFirst) {
      c->RoomCountStep();
      return;
    }
    // The total must be complete before any card plays. A flight can count as done immediately,
    // and against a half-built total OnStarCounted would end the stars too early.
    c->flightsExpected_ = 0;
    for (const auto& item : c->assuresItems) {
      const AssuresItem* card = item.Get();
      const GuestRoomLevel level = card && card->Info() ? card->Info()->FillRoomLevel : GuestRoomLevel::None;
      if (level == GuestRoomLevel::Level1 || level == GuestRoomLevel::Level2 || level == GuestRoomLevel::Level3)
        ++c->flightsExpected_;
    }
    if (c->flightsExpected_ == 0) {
      // Every room-filling recruit is off the list's rendered cards: their flights count as done.
      c->SetRoomCount(*c->solicitingDisplay);
      c->isEndAnima = true;
      c->RoomCountStep();
      return;
    }
    // Iterates over a copy, since the last flight may lead to the hand-back, and a new draw
    // started there would clear assuresItems.
    const auto items = c->assuresItems;
    for (const auto& item : items)
      if (AssuresItem* card = item.Get()) card->PlayRoomAnimaAction();
  };
  engine::RectTransform* view = infoView.Get();
  if (!view) {
    next();
    return;
  }
  view->gameObject()->SetActive(true);
  // The strip wakes with the block and takes the overlay's scope.
  if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->SetLifeScope(ThisScope());
  const engine::Vector2 place = view->anchoredPosition();
  // The block starts three of its own heights below its resting place and slides up.
  view->SetAnchoredPosition({place.x, place.y - 3.0f * view->rect().height});
  if (_infoSeq) _infoSeq->Kill();
  _infoSeq = engine::Tweens::Sequence();
  _infoSeq->Append(engine::TweenAnchorPosY(view, place.y, SlideDuration)->SetEase(_animationCurve));
  _infoSeq->OnComplete(std::move(next));
}

// Sends one star from a card to its vacancy row. The counter rises at launch but the text reads it
// on landing, so with a count of 3 and two stars for the same row in the air, both landings write
// 5.
void AssuresContent::PlayRoomCountAnima(GuestRoomLevel roomLevel, engine::Transform* from, int32_t /*index*/) {
  if (isEndAnima) return;
  if (roomLevel != GuestRoomLevel::Level1 && roomLevel != GuestRoomLevel::Level2 && roomLevel != GuestRoomLevel::Level3) return;
  int32_t& counter = Counter(roomLevel);
  ++counter;
  const StarRow row = RowOf(roomLevel);
  engine::Transform* parent = roomInfoAnimation.Get();
  // A flight that cannot be drawn still has to be counted, otherwise OnStarCounted would never
  // reach its total.
  if (!row.icon || !parent || !from) {
    OnStarCounted();
    return;
  }
  engine::GameObject* star = engine::Instantiate(row.icon->gameObject(), parent);
  star->SetActive(true);
  star->transform()->SetPosition(from->position());
  star->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  star->transform()->SetLocalRotation(engine::Quaternion::identity);
  engine::Ref<engine::GameObject> starRef(star);
  engine::Ref<AssuresContent> self(this);
  engine::Ref<engine::Text> text(row.cur);
  engine::Ref<engine::RectTransform> rowRef(row.row);
  const GuestRoomLevel level = roomLevel;
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenMove(star->transform(), row.icon->position(), StarFlight));
  seq->Append(engine::TweenScale(star->transform(), 0.0f, StarFlight));
  if (row.cur) {
    seq->Join(engine::TweenScale(row.cur->transform(), 1.2f, CountPulse));
    // The star moves until 0.3 s and shrinks until 0.6 s, while the number swells from 0.3 s. This
    // callback falls at 0.45 s, the peak of the swell, and the number shrinks back by 0.6 s.
    seq->InsertCallback(2.0f * StarFlight - CountPulse, [self, text, level] {
      AssuresContent* c = self.Get();
      if (!c) return;
      if (engine::Text* t = text.Get()) t->SetText(std::string("<color=") + FullColor + ">" + std::to_string(c->Counter(level)) + "</color>");
      c->OnStarCounted();
    });
    seq->Insert(2.0f * StarFlight - CountPulse, engine::TweenScale(row.cur->transform(), 1.0f, CountPulse));
  } else {
    seq->AppendCallback([self] {
      if (AssuresContent* c = self.Get()) c->OnStarCounted();
    });
  }
  // The new number may be wider or narrower, so the row's parent is laid out again.
  seq->OnComplete([starRef, rowRef] {
    if (engine::GameObject* s = starRef.Get()) s->SetActive(false);
    Rebuild(ParentRect(rowRef.Get()));
  });
  _playRoomCountSeq.push_back(seq);
}

// With three flights expected, the first two landings return and the third finishes. SetRoomCount
// then replaces the running numbers with the display's own and restores the colour by capacity, as
// landings write FullColor regardless.
void AssuresContent::OnStarCounted() {
  if (isEndAnima) return;
  if (++flightsCounted_ < flightsExpected_) return;
  if (solicitingDisplay) SetRoomCount(*solicitingDisplay);
  isEndAnima = true;
  RoomCountStep();
}

void AssuresContent::RoomCountStep() {
  // Tests isAnima, not isFirst, because isFirst is also forced on for a re-draw that fills no
  // room, and that one may still owe a pulse or a pop-up.
  if (!isAnima) {
    HandBack();
    return;
  }
  if (!solicitingDisplay || !solicitingDisplay->ShowRewardRoleView) {
    ShowRewardRoleView();
    return;
  }
  AssuresRewardRoleView* strip = rewardRoleView.Get();
  if (!strip) {
    ShowRewardRoleView();
    return;
  }
  engine::Ref<AssuresContent> self(this);
  const int32_t draw = draw_;
  strip->ProgressAnima([self, draw] {
    if (AssuresContent* c = self.Get(); c && c->draw_ == draw) c->ShowRewardRoleView();
  });
}

// Opens the new-role pop-up, not the strip. Without a reward role or an executor it hands back
// directly; otherwise the buttons wait for the pop-up's OnHide.
void AssuresContent::ShowRewardRoleView() {
  auto* newRole = ThisScope() ? ThisScope()->Get<NewRolePanelExecutor>(false) : nullptr;
  if (!solicitingDisplay || solicitingDisplay->GetRewardRole == MaroviaCommon::RoleType::None || !newRole) {
    HandBack();
    return;
  }
  auto roles = std::make_shared<NewRoleInfoList>();
  roles->push_back(std::make_shared<NewRoleInfo>(solicitingDisplay->GetRewardRole, false, 0));
  auto options = std::make_shared<NewRolePanelInfo>();
  options->ShowReplenishAnim = false;
  engine::Ref<AssuresContent> self(this);
  options->OnHide = [self] {
    if (AssuresContent* c = self.Get()) c->HandBack();
  };
  newRole->Show(sys::MakeArgs(roles, options));
}

void AssuresContent::HandBack() {
  if (SetBeContentBtn) SetBeContentBtn(true);
}

}  // namespace Marovia
