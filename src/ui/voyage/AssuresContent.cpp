/*
 * Sets up one recruiting draw on the overlay: it clears the previous draw, fills the vacancy rows
 * and feeds the recruits to the recycling card list. SetContentInfo starts a draw, and the list
 * calls back into ItemRender for the cards it builds. As cards render, actions and assuresItems
 * grow in step, and the card at showItemCount - 1 starts the reveal that leads to the hand-back.
 * draw_ rises with every SetContentInfo, so coroutines and callbacks holding an older value can
 * tell that they are stale.
 */
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresContentParts.h"

#include <algorithm>
#include <utility>

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/scroll/ScrollView.h"
#include "common/utils/Utils.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"

namespace Marovia {

// Only equal numbers take FullColor: 3 of 3 is wrapped in #399306, 2 of 3 in #CB1B1B.
std::string AssuresContent::CountText(int32_t curNum, int32_t capacity) {
  return std::string("<color=") + (curNum == capacity ? FullColor : FreeColor) + ">" + std::to_string(curNum) + "</color>";
}

// The linear curve serves until Init supplies another, so a slide has something to ease by even
// before that.
AssuresContent::AssuresContent() : _animationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}
AssuresContent::~AssuresContent() = default;

std::type_index AssuresContent::LifeScopeType() const { return Vosk::GameScopeType(); }

void AssuresContent::OnDestroy() { KillSeqs(); }

// The star callbacks do not compare draw_, so a new draw relies on this to stop them. A sequence
// kept out of _playRoomCountSeq and _infoSeq would run on into the next draw's counters.
void AssuresContent::KillSeqs() {
  for (auto& seq : _playRoomCountSeq)
    if (seq) seq->Kill();
  _playRoomCountSeq.clear();
  if (_infoSeq) _infoSeq->Kill();
  _infoSeq.reset();
}

void AssuresContent::Init(std::function<void()> showDesView, const engine::AnimationCurve& animationCurve) {
  _animationCurve = animationCurve;
  _showDesView = std::move(showDesView);
  engine::Ref<AssuresContent> self(this);
  Utils::OnClick(desBtn.Get(), [self] {
    if (AssuresContent* c = self.Get(); c && c->_showDesView) c->_showDesView();
  });
  // A balance button that already has a scope keeps it; one without takes the overlay's before its
  // Init runs.
  if (DiamondBtn* diamonds = _diamondBtn.Get()) {
    if (!diamonds->ThisScope()) diamonds->SetLifeScope(ThisScope());
    diamonds->Init(nullptr, true);
  }
  // Rows start hidden, and SetRoomCount shows those the display has a vacancy entry for.
  for (GuestRoomLevel level : {GuestRoomLevel::Level3, GuestRoomLevel::Level2, GuestRoomLevel::Level1})
    if (engine::RectTransform* row = RowOf(level).row) row->gameObject()->SetActive(false);
}

AssuresContent::StarRow AssuresContent::RowOf(GuestRoomLevel level) const {
  switch (level) {
    case GuestRoomLevel::Level3: return {threeStar.Get(), threeStarIcon.Get(), threeAtCount.Get(), threeMaxCount.Get()};
    case GuestRoomLevel::Level2: return {twoStar.Get(), twoStarIcon.Get(), twoAtCount.Get(), twoMaxCount.Get()};
    case GuestRoomLevel::Level1: return {oneStar.Get(), oneStarIcon.Get(), oneAtCount.Get(), oneMaxCount.Get()};
    default: return {};
  }
}

// Any level besides Level3 and Level2 lands on oneStarNum, so writers must filter out None first,
// as SetRoomCount and PlayRoomCountAnima do.
int32_t& AssuresContent::Counter(GuestRoomLevel level) {
  if (level == GuestRoomLevel::Level3) return threeStarNum;
  if (level == GuestRoomLevel::Level2) return twoStarNum;
  return oneStarNum;
}

// The const_cast only reuses Counter's choice of field; nothing is written through it.
int32_t AssuresContent::StarNum(GuestRoomLevel level) const {
  return const_cast<AssuresContent*>(this)->Counter(level);
}

// The display is kept as a raw pointer and read again after the reveal, so it must stay alive
// until the draw has handed back. A null display clears the old draw and ends there, without
// calling setBeContentBtn.
void AssuresContent::SetContentInfo(SolicitingDisplay* display, std::function<void(bool)> setBeContentBtn, bool first) {
  KillSeqs();
  ++draw_;
  isFirst = first;
  isAnima = !first;
  solicitingDisplay = display;
  SetBeContentBtn = std::move(setBeContentBtn);
  ScrollView* list = _scrollView.Get();
  if (engine::RectTransform* content = list ? list->content() : nullptr) {
    const engine::Vector2 max = content->offsetMax();
    // Puts the content's upper edge back on its anchor, so a new draw does not open where the last
    // one was scrolled to.
    content->SetOffsetMax({max.x, 0.0f});
  }
  // These two are cleared together because entry n of one belongs to entry n of the other.
  actions.clear();
  assuresItems.clear();
  _info.clear();
  isShowMark = false;
  isEndAnima = false;
  revealStarted_ = false;
  speed = 1;
  flightsExpected_ = 0;
  flightsCounted_ = 0;
  if (!display) return;

  GuestRoomVisitorCount = static_cast<int32_t>(std::count_if(display->Infos.begin(), display->Infos.end(), [](const auto& info) {
    return info && info->FillRoomLevel != GuestRoomLevel::None;
  }));
  if (engine::RectTransform* view = infoView.Get()) view->gameObject()->SetActive(false);
  showCon = !display->VacantRoomInfos.empty();
  if (engine::RectTransform* tips = roomTipCon.Get()) tips->gameObject()->SetActive(showCon);
  if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->gameObject()->SetActive(display->ShowRewardRoleView);
  if (gameObject()->activeInHierarchy()) StartCoroutine(RebuildInfoViewLater());

  // When nobody fills a room no star will fly, so the counts are written at once as on a first
  // draw. isAnima keeps the caller's answer, so a re-draw still goes through the strip's pulse.
  if (GuestRoomVisitorCount == 0) isFirst = true;
  if (isFirst) SetRoomCount(*display);
  if (!isAnima && display->ShowRewardRoleView) {
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->Init(display);
  }

  _info = display->Infos;
  showItemCount = std::min(static_cast<int32_t>(_info.size()), MaxAnimatedCards);
  // No card will render to trigger the reveal, so the chain is entered after it; with actions
  // empty, AnimaComplete goes straight on to AfterMarks.
  if (_info.empty()) {
    AnimaComplete();
    return;
  }
  if (list) {
    engine::Ref<AssuresContent> self(this);
    // The list outlives the draw, so the earlier listener has to go or one render would run
    // ItemRender twice.
    list->onItemRender().RemoveAllListeners();
    list->onItemRender().AddListener([self](int32_t index, engine::RectTransform* item) {
      if (AssuresContent* c = self.Get()) c->ItemRender(index, item);
    });
    list->SetNumItems(static_cast<int32_t>(_info.size()));
  }
  // If SetNumItems already rendered the last animated card, the reveal is running and this is
  // skipped. Otherwise the coroutine waits for the list to build its cards.
  if (!revealStarted_ && gameObject()->activeInHierarchy()) StartCoroutine(RevealWhenRendered(draw_));
}

engine::Routine AssuresContent::RebuildInfoViewLater() {
  // SetContentInfo may still call SetRoomCount after starting this, so waiting for the end of the
  // frame lets the rebuild measure the new texts and rows.
  co_await engine::WaitForEndOfFrame{};
  Rebuild(infoView.Get());
}

void AssuresContent::SetRoomCount(const SolicitingDisplay& display) {
  for (const VacantRoomInfo& room : display.VacantRoomInfos) {
    const StarRow row = RowOf(room.Level);
    // Without this filter a None entry would get empty pointers from RowOf but still overwrite
    // oneStarNum through Counter.
    if (room.Level != GuestRoomLevel::Level1 && room.Level != GuestRoomLevel::Level2 && room.Level != GuestRoomLevel::Level3)
      continue;
    if (row.cur) row.cur->SetText(CountText(room.CurNum, room.Capacity));
    if (row.max) row.max->SetText("/" + std::to_string(room.Capacity));
    if (row.row) {
      row.row->gameObject()->SetActive(true);
      Rebuild(row.row);
    }
    Counter(room.Level) = room.CurNum;
    if (room.Level == GuestRoomLevel::Level3) threeStarMaxNum = room.Capacity;
    if (room.Level == GuestRoomLevel::Level2) twoStarMaxNum = room.Capacity;
    if (room.Level == GuestRoomLevel::Level1) oneStarMaxNum = room.Capacity;
  }
}

void AssuresContent::ItemRender(int32_t index, engine::RectTransform* item) {
  if (!item || index < 0 || index >= static_cast<int32_t>(_info.size())) return;
  item->SetLocalScale({1.0f, 1.0f, 1.0f});
  item->gameObject()->SetActive(true);
  SetItemInfos(index, item, _info[index]);
}

void AssuresContent::SetItemInfos(int32_t index, engine::RectTransform* item, const std::shared_ptr<SolicitingVisitorInfo>& info) {
  auto* card = item->gameObject()->GetComponent<AssuresItem>();
  if (!card) return;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  AssuresItem::RoomAction room;
  // On a first draw the counts are already final, so its cards get no room action that could raise
  // them again.
  if (!isFirst) {
    engine::Ref<AssuresContent> self(this);
    room = [self](GuestRoomLevel level, engine::Transform* from, int32_t i) {
      if (AssuresContent* c = self.Get()) c->PlayRoomCountAnima(level, from, i);
    };
  }
  card->Init(info, assets, index, std::move(room), _animationCurve);
  // Cards scrolled into view after the reveal missed SetItenMark, so they show their mark at once.
  if (isShowMark) card->ShowMark(nullptr);
  engine::Ref<AssuresItem> ref(card);
  // done must run even when the card is gone, because the last mark's done carries the chain on to
  // AfterMarks.
  auto mark = [ref](std::function<void()> done) {
    if (AssuresItem* c = ref.Get()) {
      c->ShowMark(std::move(done));
    } else if (done) {
      done();
    }
  };
  // A recycled card shows a new entry: it keeps its one place in the lists.
  auto at = std::find_if(assuresItems.begin(), assuresItems.end(), [card](const auto& r) { return r.Get() == card; });
  if (at != assuresItems.end()) {
    actions[static_cast<size_t>(at - assuresItems.begin())] = std::move(mark);
  } else {
    actions.push_back(std::move(mark));
    assuresItems.push_back(ref);
  }
  // With 10 recruits this fires at index 9, with 40 at index 23. Afterwards showItemCount is -1,
  // which no index + 1 can equal.
  if (!revealStarted_ && index + 1 == showItemCount) StartReveal();
}

void AssuresContent::HidePanel() { gameObject()->SetActive(false); }

engine::RectTransform* AssuresContent::GetDesBtn() const { return desBtn.Get() ? desBtn->rectTransform() : nullptr; }

// The link names are plain strings, so the compiler does not notice when one drifts from its
// member.
ENGINE_COMPONENT_FIELDS(AssuresContent, "AssuresContent", [](engine::FieldList<AssuresContent>& f) {
  f.Link("desBtn", &AssuresContent::desBtn);
  f.Link("_scrollView", &AssuresContent::_scrollView);
  f.Link("infoView", &AssuresContent::infoView);
  f.Link("roomTipCon", &AssuresContent::roomTipCon);
  f.Link("threeStar", &AssuresContent::threeStar);
  f.Link("twoStar", &AssuresContent::twoStar);
  f.Link("oneStar", &AssuresContent::oneStar);
  f.Link("threeStarIcon", &AssuresContent::threeStarIcon);
  f.Link("twoStarIcon", &AssuresContent::twoStarIcon);
  f.Link("oneStarIcon", &AssuresContent::oneStarIcon);
  f.Link("threeAtCount", &AssuresContent::threeAtCount);
  f.Link("twoAtCount", &AssuresContent::twoAtCount);
  f.Link("oneAtCount", &AssuresContent::oneAtCount);
  f.Link("threeMaxCount", &AssuresContent::threeMaxCount);
  f.Link("twoMaxCount", &AssuresContent::twoMaxCount);
  f.Link("oneMaxCount", &AssuresContent::oneMaxCount);
  f.Link("roomInfoAnimation", &AssuresContent::roomInfoAnimation);
  f.Link("rewardRoleView", &AssuresContent::rewardRoleView);
  f.Link("_diamondBtn", &AssuresContent::_diamondBtn);
});

}  // namespace Marovia
