#include "ui/voyage/AssuresContent.h"

#include <algorithm>
#include <utility>

#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/scroll/ScrollView.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "progression/ProgressionExecutors.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"

namespace Marovia {

namespace {

void Rebuild(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}
engine::RectTransform* ParentRect(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()->parent()) : nullptr;
}

}  // namespace

std::string AssuresContent::CountText(int32_t curNum, int32_t capacity) {
  return std::string("<color=") + (curNum == capacity ? FullColor : FreeColor) + ">" + std::to_string(curNum) + "</color>";
}

AssuresContent::AssuresContent() : _animationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}
AssuresContent::~AssuresContent() = default;

std::type_index AssuresContent::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void AssuresContent::OnDestroy() { KillSeqs(); }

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

int32_t& AssuresContent::Counter(GuestRoomLevel level) {
  if (level == GuestRoomLevel::Level3) return threeStarNum;
  if (level == GuestRoomLevel::Level2) return twoStarNum;
  return oneStarNum;
}

int32_t AssuresContent::StarNum(GuestRoomLevel level) const {
  return const_cast<AssuresContent*>(this)->Counter(level);
}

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
    content->SetOffsetMax({max.x, 0.0f});
  }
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

  if (GuestRoomVisitorCount == 0) isFirst = true;
  if (isFirst) SetRoomCount(*display);
  if (!isAnima && display->ShowRewardRoleView) {
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) strip->Init(display);
  }

  _info = display->Infos;
  showItemCount = std::min(static_cast<int32_t>(_info.size()), MaxAnimatedCards);
  if (_info.empty()) {
    AnimaComplete();
    return;
  }
  if (list) {
    engine::Ref<AssuresContent> self(this);
    list->onItemRender().RemoveAllListeners();
    list->onItemRender().AddListener([self](int32_t index, engine::RectTransform* item) {
      if (AssuresContent* c = self.Get()) c->ItemRender(index, item);
    });
    list->SetNumItems(static_cast<int32_t>(_info.size()));
  }
  if (!revealStarted_ && gameObject()->activeInHierarchy()) StartCoroutine(RevealWhenRendered(draw_));
}

engine::Routine AssuresContent::RebuildInfoViewLater() {
  co_await engine::WaitForEndOfFrame{};
  Rebuild(infoView.Get());
}

void AssuresContent::SetRoomCount(const SolicitingDisplay& display) {
  for (const VacantRoomInfo& room : display.VacantRoomInfos) {
    const StarRow row = RowOf(room.Level);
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
  if (!isFirst) {
    engine::Ref<AssuresContent> self(this);
    room = [self](GuestRoomLevel level, engine::Transform* from, int32_t i) {
      if (AssuresContent* c = self.Get()) c->PlayRoomCountAnima(level, from, i);
    };
  }
  card->Init(info, assets, index, std::move(room), _animationCurve);
  if (isShowMark) card->ShowMark(nullptr);
  engine::Ref<AssuresItem> ref(card);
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
  if (!revealStarted_ && index + 1 == showItemCount) StartReveal();
}

engine::Routine AssuresContent::RevealWhenRendered(int32_t draw) {
  // The list builds its cards once its view has a size; a list that never gets one renders none.
  for (int32_t frame = 0; frame < MaxListBuildFrames; ++frame) {
    co_await engine::NextFrame{};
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
  revealStarted_ = true;
  ScrollView* list = _scrollView.Get();
  engine::RectTransform* content = list ? list->content() : nullptr;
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
  for (int32_t i = 0; i < children; ++i) {
    if (engine::RectTransform* child = kids[i].Get()) child->gameObject()->SetActive(false);
  }
  for (int32_t i = 0; i < children; ++i) StartCoroutine(ItemTweenAwait(i, kids[i], draw_));
}

engine::Routine AssuresContent::ItemTweenAwait(int32_t childIndex, engine::Ref<engine::RectTransform> child, int32_t draw) {
  co_await engine::WaitForSeconds{static_cast<float>(childIndex) * RevealStagger * static_cast<float>(speed)};
  if (draw != draw_ || childIndex >= showItemCount) co_return;
  engine::RectTransform* rt = child.Get();
  if (!rt) co_return;
  AudioManager::PlayOnce("se_Solicit");
  rt->gameObject()->SetActive(true);
  const engine::Vector2 place = rt->anchoredPosition();
  rt->SetAnchoredPosition({place.x, place.y - rt->rect().height});
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenAnchorPosY(rt, place.y, SlideDuration)->SetEase(_animationCurve));
  const bool last = childIndex + 1 == showItemCount;
  engine::Ref<AssuresContent> self(this);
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

void AssuresContent::SetItenMark(std::function<void()> continuation) {
  if (actions.empty()) {
    if (continuation) continuation();
    return;
  }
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
  auto next = [self, draw] {
    AssuresContent* c = self.Get();
    if (!c || c->draw_ != draw) return;
    if (c->isFirst) {
      c->RoomCountStep();
      return;
    }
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
  view->SetAnchoredPosition({place.x, place.y - 3.0f * view->rect().height});
  if (_infoSeq) _infoSeq->Kill();
  _infoSeq = engine::Tweens::Sequence();
  _infoSeq->Append(engine::TweenAnchorPosY(view, place.y, SlideDuration)->SetEase(_animationCurve));
  _infoSeq->OnComplete(std::move(next));
}

void AssuresContent::PlayRoomCountAnima(GuestRoomLevel roomLevel, engine::Transform* from, int32_t /*index*/) {
  if (isEndAnima) return;
  if (roomLevel != GuestRoomLevel::Level1 && roomLevel != GuestRoomLevel::Level2 && roomLevel != GuestRoomLevel::Level3) return;
  int32_t& counter = Counter(roomLevel);
  ++counter;
  const StarRow row = RowOf(roomLevel);
  engine::Transform* parent = roomInfoAnimation.Get();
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
  seq->OnComplete([starRef, rowRef] {
    if (engine::GameObject* s = starRef.Get()) s->SetActive(false);
    Rebuild(ParentRect(rowRef.Get()));
  });
  _playRoomCountSeq.push_back(seq);
}

void AssuresContent::OnStarCounted() {
  if (isEndAnima) return;
  if (++flightsCounted_ < flightsExpected_) return;
  if (solicitingDisplay) SetRoomCount(*solicitingDisplay);
  isEndAnima = true;
  RoomCountStep();
}

void AssuresContent::RoomCountStep() {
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

void AssuresContent::HidePanel() { gameObject()->SetActive(false); }

engine::RectTransform* AssuresContent::GetDesBtn() const { return desBtn.Get() ? desBtn->rectTransform() : nullptr; }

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
});

}  // namespace Marovia
