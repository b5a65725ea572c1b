/*
 * Builds and animates the board from the panel's level data. Init rebuilds everything at once:
 * judged rows, the row being filled, its tap buttons, then the tray. RefreshUI adds a fresh row
 * below the old ones, while SortContentAnima slides in the row of the next level and clears the
 * old rows when the slide ends. Both refill the tray through BottleIconAnima. newBottleItem is
 * shared by all these paths and must be set before the buttons are added or the tray is filled.
 * Sequence callbacks hold Refs and check them, since the board or a flask may be gone when they
 * run.
 */
#include "activities/bottlesort/BottleSortContent.h"

#include "activities/bottlesort/BottleIcon.h"
#include "activities/bottlesort/BottleItem.h"
#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/module/CommonModuleManager.h"
#include "common/i18n/I18n.h"
#include "common/records/ActivityRecords.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "common/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovia {

// Defined here because the header only forward-declares BottleIcon, BottleItem and
// PuzzleMatchPanel, while this file includes their full definitions.
BottleSortContent::~BottleSortContent() = default;
std::type_index BottleSortContent::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// Asks the panel's manager afresh on each call instead of caching, so callers see the current
// level. Gives null until SetPanel has supplied a panel that has a manager, so callers must test
// the result.
std::shared_ptr<PuzzleMatchData> BottleSortContent::Data() const {
  PuzzleMatchPanel* p = panel_.Get();
  return p && p->Manager() ? p->Manager()->Data() : nullptr;
}

// Gives 0 without a panel or manager, which makes every positive level number count as past the
// last one. Levels up to and including this number are playable: with 10 levels, level 10 builds a
// row and level 11 does not.
int32_t BottleSortContent::LevelCount() const {
  PuzzleMatchPanel* p = panel_.Get();
  return p && p->Manager() ? p->Manager()->LevelCount() : 0;
}

// Copies each BottleInfo as well as the map, so what the row does to its own entries leaves
// NowSortDic untouched. A null entry becomes a default BottleInfo, so the copy holds no null
// pointers, and missing data gives an empty row rather than null.
std::shared_ptr<BottleRow> BottleSortContent::CopyOfNowSortDic() const {
  auto copy = std::make_shared<BottleRow>();
  if (auto data = Data())
    for (const auto& [key, info] : data->NowSortDic) copy->TryAdd(key, std::make_shared<BottleInfo>(info ? *info : BottleInfo{}));
  return copy;
}

// Empties the content. The tip is parked first because it may hang on a flask inside one of these
// rows and would be destroyed along with it.
void BottleSortContent::DestroyRows() {
  ParkRightTip();
  engine::RectTransform* c = content.Get();
  if (!c) return;
  // Counts down because detaching a child shifts the indices after it, never those before it.
  for (int32_t i = c->childCount() - 1; i >= 0; --i) {
    engine::GameObject* row = c->GetChild(i)->gameObject();
    // Detaching takes the row out of the content's child list at once, so later childCount and
    // layout calls no longer see it, whenever Destroy takes effect.
    row->transform()->SetParent(nullptr, false);
    engine::Component::Destroy(row);
  }
}

// Instantiates the row template of the current level under the content. The one flag `filling`
// sets both options of InitBottle: true for the row the player fills, false for a judged row. Null
// means that the panel, the data or the template is missing, and callers must handle it.
BottleItem* BottleSortContent::MakeRow(const std::shared_ptr<BottleRow>& row, bool filling) {
  PuzzleMatchPanel* p = panel_.Get();
  auto data = Data();
  if (!p || !data || !p->Assets() || !p->Assets()->BottleItemDic) return nullptr;
  const auto* tpl = p->Assets()->BottleItemDic->Find(data->lv);
  if (!tpl || !tpl->Get()) {
    engine::Debug::LogWarning("[BottleSortContent] level " + std::to_string(data->lv) + " has no row template");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tpl, content.Get());
  if (!go) return nullptr;
  go->SetActive(true);
  auto* item = go->GetComponent<BottleItem>();
  if (item) item->InitBottle(row, filling, filling);
  return item;
}

// Turns the row being filled into a plain display row: its flasks stay visible but lose their
// Button. Must run before newBottleItem is pointed at another row, or the old row's flasks would
// keep answering taps. Clearing the list keeps a later AddRightBtns from finding them again.
void BottleSortContent::RemoveBtn() {
  ParkRightTip();
  if (BottleItem* row = newBottleItem.Get()) {
    for (const auto& ref : row->bottleIconBtns)
      if (engine::GameObject* flask = ref.Get())
        if (auto* b = flask->GetComponent<engine::Button>()) engine::Component::Destroy(b);
    row->bottleIconBtns.clear();
  }
}

void BottleSortContent::AddRightBtns() {
  BottleItem* row = newBottleItem.Get();
  if (!row) return;
  engine::Ref<BottleSortContent> self(this);
  for (const auto& ref : row->bottleIconBtns) {
    engine::GameObject* flask = ref.Get();
    if (!flask) continue;
    // Named after its slot, so that a script can tap it.
    if (engine::Transform* slot = flask->transform()->parent()) flask->SetName("rightBottle_" + slot->gameObject()->name());
    engine::Button* b = flask->GetComponent<engine::Button>();
    // A flask that already has a Button keeps it, so a second call adds no duplicate component.
    if (!b) b = flask->AddComponent<engine::Button>();
    // The handler holds Refs to board and flask instead of raw pointers, as either may be
    // destroyed before the tap arrives.
    engine::Ref<engine::GameObject> held(flask);
    Utils::OnClick(b, [self, held] {
      if (BottleSortContent* c = self.Get()) c->ShowRightTipTextCtrl(held.Get());
    });
  }
}

// Hangs the single shared tip on the tapped flask, so a tap on another flask moves it there. The
// sequence takes 0.3 s to pop and 1 s to hold, then runs the same 1.3 s backwards, so the tip is
// gone after about 2.6 s.
void BottleSortContent::ShowRightTipTextCtrl(engine::GameObject* flask) {
  engine::RectTransform* tip = rightTip.Get();
  if (!tip || !flask) return;
  if (tipSeq_) tipSeq_->Kill();
  const auto* rt = dynamic_cast<engine::RectTransform*>(flask->transform());
  const float height = rt ? rt->rect().height : 0.0f;
  tip->gameObject()->SetActive(true);
  tip->SetParent(flask->transform(), false);
  tip->SetAsLastSibling();
  // Sits 20 units above the flask's height: a flask 120 high puts the tip at y 140.
  tip->SetAnchoredPosition({0.0f, height + 20.0f});
  tip->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Ref<BottleSortContent> self(this);
  tipSeq_ = engine::Tweens::Sequence();
  // Without this the sequence would be discarded on completion and could not be played backwards.
  tipSeq_->SetAutoKill(false);
  tipSeq_->Append(engine::TweenScale(tip, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  tipSeq_->AppendInterval(1.0f);
  // A strong pointer captured in the sequence's own callback would keep the sequence alive through
  // itself, hence the weak one.
  std::weak_ptr<engine::Sequence> seq = tipSeq_;
  tipSeq_->OnComplete([seq] {
    if (auto s = seq.lock()) s->PlayBackwards();
  });
  tipSeq_->OnRewind([self] {
    // Passes false because this runs inside tipSeq_'s own callback, where killing and releasing
    // that sequence must be avoided.
    if (BottleSortContent* c = self.Get()) c->ParkRightTip(false);
  });
}

// Brings the tip back under the board and hides it. With stopTip the running sequence is ended
// first, so it cannot go on scaling a parked tip. A tip that is already a direct child of the
// board is left as it is.
void BottleSortContent::ParkRightTip(bool stopTip) {
  if (stopTip && tipSeq_) {
    tipSeq_->Kill();
    tipSeq_.reset();
  }
  engine::RectTransform* t = rightTip.Get();
  if (!t || t->parent() == transform()) return;
  t->gameObject()->SetActive(false);
  t->SetParent(transform(), false);
  t->SetAsLastSibling();
}

void BottleSortContent::TutMode() {
  SetActive(tutModeHand, true);
  for (const auto& mark : tutModeIcons) SetActive(mark, false);
  bottleTutModeIndex = 0;
  BottleArrowAnima();
}

// An index outside the marks is ignored, so callers need not check it.
void BottleSortContent::TutMode0(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(tutModeIcons.size())) SetActive(tutModeIcons[static_cast<size_t>(index)], false);
}

// Ends the endless bobbing started by BottleArrowAnima before the hand frame is hidden. Of the
// second frame only child 0 shows; TutoMode3 later inverts this, so with four children it shows 1,
// 2 and 3.
void BottleSortContent::TutMode2() {
  if (handSeq_) handSeq_->Kill();
  handSeq_.reset();
  SetActive(tutModeHand, false);
  SetActive(tutModeFrame2, true);
  if (engine::RectTransform* frame = tutModeFrame2.Get())
    for (int32_t i = 0; i < frame->childCount(); ++i) frame->GetChild(i)->gameObject()->SetActive(i == 0);
}

void BottleSortContent::TutoMode3() {
  if (engine::RectTransform* frame = tutModeFrame2.Get())
    for (int32_t i = 0; i < frame->childCount(); ++i) frame->GetChild(i)->gameObject()->SetActive(i != 0);
}

void BottleSortContent::TutMode7(bool show) {
  SetActive(tutModeFrame2, false);
  SetActive(tutModeBottleMask, show);
}

// Null for a missing frame, an index out of range or a child that is not a RectTransform.
engine::RectTransform* BottleSortContent::Frame2Part(int32_t i) const {
  engine::RectTransform* frame = tutModeFrame2.Get();
  if (!frame || i < 0 || i >= frame->childCount()) return nullptr;
  return dynamic_cast<engine::RectTransform*>(frame->GetChild(i));
}

// Each call takes the mark at bottleTutModeIndex and moves the index on, so repeated calls walk
// through the marks; TutMode resets it to 0. Past the last mark nothing happens and the current
// bobbing goes on.
void BottleSortContent::BottleArrowAnima() {
  if (bottleTutModeIndex < 0 || bottleTutModeIndex >= static_cast<int32_t>(tutModeIcons.size())) return;
  engine::RectTransform* mark = tutModeIcons[static_cast<size_t>(bottleTutModeIndex)].Get();
  // Advanced before the null check, so that an unset mark is passed over by the next call instead
  // of blocking the walk.
  ++bottleTutModeIndex;
  if (!mark) return;
  if (handSeq_) handSeq_->Kill();
  mark->gameObject()->SetActive(true);
  const engine::Vector2 rest = mark->anchoredPosition();
  // The mark starts 15 units under its laid-out place and rises to it. With rest.y at 100 it moves
  // between 85 and 100.
  const float low = rest.y - 15.0f;
  const engine::Vector3 squash{1.05f, 0.8f, 0.0f};
  mark->SetAnchoredPosition({rest.x, low});
  mark->SetLocalScale(squash);
  // Rise and stretch, hold, sink and squash, hold: for as long as the step lasts.
  handSeq_ = engine::Tweens::Sequence();
  // HandDownDua times the rise and HandUpDua the sink. One cycle lasts 0.5 + 0.1 + 0.4 + 0.1 = 1.1
  // s.
  handSeq_->Append(engine::TweenAnchorPosY(mark, rest.y, HandDownDua));
  handSeq_->Join(engine::TweenScale(mark, 1.0f, HandDownDua));
  handSeq_->AppendInterval(StayDua);
  handSeq_->Append(engine::TweenAnchorPosY(mark, low, HandUpDua));
  handSeq_->Join(engine::TweenScale(mark, squash, HandUpDua));
  handSeq_->AppendInterval(StayDua);
  // Loops until killed. The cycle ends in the low, squashed pose it began with, so the restart
  // does not jump.
  handSeq_->SetLoops(-1);
}

// Replaces the tray's flasks with those the level still needs. newBottleItem must already be the
// current row, because each icon is handed it here. If data or the prefab is missing, the list
// ends up empty and the old flasks stay in the tray.
void BottleSortContent::FillTray() {
  bottleIconList.clear();
  engine::RectTransform* t = tray.Get();
  engine::GameObject* prefab = bottleIconPrefab.Get();
  PuzzleMatchPanel* p = panel_.Get();
  auto data = Data();
  if (!t || !prefab || !p || !p->Manager() || !data) return;
  for (int32_t i = t->childCount() - 1; i >= 0; --i) {
    engine::GameObject* old = t->GetChild(i)->gameObject();
    old->transform()->SetParent(nullptr, false);
    engine::Component::Destroy(old);
  }
  const auto* level = p->Manager()->LevelConfig(data->lv);
  if (!level) return;
  for (const auto& b : level->Infos) {
    const auto* slot = data->NowSortDic.Find(b.Bottle);
    // A colour already judged Right is fixed in the row and gets no tray flask. A colour with no
    // entry, or a null one, still gets its flask.
    if (slot && *slot && (*slot)->BottleState == BottleState::Right) continue;
    engine::GameObject* go = engine::Instantiate(prefab, t);
    go->SetActive(true);
    go->SetName("bottle_" + std::to_string(b.Bottle));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto* icon = go->GetComponent<BottleIcon>()) {
      icon->InitBottleIcon(b.Bottle, newBottleItem.Get(), content.Get());
      bottleIconList.emplace_back(icon);
    }
  }
}

// Sets the whole board up without sliding rows or flasks in. Texts, counter and click handlers
// come before the level check, so they also work on the finished view.
void BottleSortContent::Init(std::shared_ptr<ActivityDetailSaveData> activityData) {
  finished_ = false;
  SetActive(desBubble, false);
  SetActive(finishedText, false);
  SetActive(endMark, false);
  const bool finish = activityData && activityData->Status == MaroviaCommon::ActivityDetailStatus::Finish;
  if (engine::Text* t = desText.Get()) t->SetText(StagioSDK::I18n::Instance().GetTextOrNull(finish ? "PuzzleMatch_des_prompt2" : "PuzzleMatch_des_prompt").value_or(""));
  if (finish) BottleDesText();
  auto data = Data();
  InitBottleNum = data ? data->BottleNum : 0;
  RefreshBottleText(InitBottleNum);
  DestroyRows();
  engine::Ref<BottleSortContent> self(this);
  Utils::OnClick(bottleBtn.Get(), [self] {
    if (auto* c = self.Get()) c->BottleDesText();
  });
  Utils::OnClick(addBtn.Get(), [self] {
    BottleSortContent* c = self.Get();
    // The button stays clickable on the finished view; this check is what makes the tap do
    // nothing.
    if (!c || c->finished_) return;
    auto* scope = c->ThisScope();
    if (auto* notEnough = scope ? scope->Get<ActivityNotEnoughExecutor>(false) : nullptr)
      notEnough->Show(sys::MakeArgs(MaroviaCommon::ActivityId::PuzzleMatch));
  });
  if (!data || data->lv > LevelCount()) {
    MaxLvHideView();
    return;
  }
  RemoveBtn();
  // Judged rows are made before the row being filled, which therefore becomes the content's last
  // child.
  for (const auto& judged : data->SortList) MakeRow(std::make_shared<BottleRow>(judged), false);
  BottleItem* row = MakeRow(CopyOfNowSortDic(), true);
  if (!row) {
    // A level without its row template cannot be played: show the finished view instead.
    MaxLvHideView();
    return;
  }
  // Set before the next steps, since AddRightBtns reads this row's flasks and FillTray hands the
  // row to every icon.
  newBottleItem = engine::Ref<BottleItem>(row);
  AddRightBtns();
  if (engine::RectTransform* t = tray.Get()) {
    // BottleIconAnima switches both components off until its last callback, which never runs if
    // its sequence is killed, so they are switched on again here.
    if (auto* f = t->gameObject()->GetComponent<engine::ContentSizeFitter>()) f->SetEnabled(true);
    if (auto* l = t->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) l->SetEnabled(true);
  }
  FillTray();
  SizeClothToTray();
  SetScrolling(true);
  // Put back the unjudged row of an earlier visit.
  std::vector<std::pair<int32_t, int32_t>> placements;
  // Copied out first, so the replay does not depend on the dictionary staying unchanged while
  // InitBottleClick runs.
  for (const auto& [index, click] : data->NewBottleInfosDic) placements.emplace_back(index, click.TransID);
  // Replays each stored placement on the tray flask with the same colour, which is why FillTray
  // has to come first. A placement without a matching flask is dropped silently.
  for (const auto& [index, colour] : placements)
    for (const auto& ref : bottleIconList)
      if (BottleIcon* icon = ref.Get(); icon && icon->BottleID == colour && icon->isForwardAnima) icon->InitBottleClick();
}

void BottleSortContent::SetScrolling(bool on) {
  if (engine::ScrollRect* sr = scrollRect.Get()) sr->SetEnabled(on);
}

// The layout is forced first because the tray's rect keeps its old size until then, and the cloth
// would copy that.
void BottleSortContent::SizeClothToTray() {
  engine::RectTransform* t = tray.Get();
  if (!t) return;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
  if (engine::RectTransform* c = cloth.Get()) c->SetSizeDelta(t->rect().size());
}

// Lets the layout place the new flasks once, records those places, then switches it off and
// animates each flask towards its own. Past the last level the tray is not refilled.
void BottleSortContent::BottleIconAnima(float /*animaScale*/, bool isUpLv) {
  if (traySeq_) traySeq_->Kill();
  traySeq_.reset();
  engine::RectTransform* t = tray.Get();
  if (!t) return;
  auto* fitter = t->gameObject()->GetComponent<engine::ContentSizeFitter>();
  auto* layout = t->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
  if (fitter) fitter->SetEnabled(true);
  if (layout) layout->SetEnabled(true);
  auto data = Data();
  if (data && data->lv <= LevelCount()) FillTray();
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
  // Measured while the layout is still on; this is the size the cloth grows or shrinks to after a
  // level-up.
  const engine::Vector2 size = t->rect().size();
  // The cells keep the places the layout gave them while their flasks come in.
  if (fitter) fitter->SetEnabled(false);
  if (layout) layout->SetEnabled(false);
  engine::Ref<engine::RectTransform> trayRef(t);
  traySeq_ = engine::Tweens::Sequence();
  if (isUpLv)
    if (engine::RectTransform* c = cloth.Get())
      traySeq_->Insert(0.0f, engine::TweenSizeDelta(c, size, ClothResizeDua)->SetEase(engine::Ease::OutBack));
  int32_t i = 0;
  for (const auto& ref : bottleIconList) {
    BottleIcon* icon = ref.Get();
    auto* cell = icon ? dynamic_cast<engine::RectTransform*>(icon->transform()) : nullptr;
    if (!cell) continue;
    const engine::Vector2 rest = cell->anchoredPosition();
    // Starts six flask widths to the right: a flask resting at x 50 and 100 wide begins at 650.
    // The layout is already off, so neither this shift nor the deactivation below moves the other
    // flasks.
    cell->SetAnchoredPosition({rest.x + 6.0f * cell->rect().width, rest.y});
    cell->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> shown(cell->gameObject());
    auto one = engine::Tweens::Sequence();
    one->AppendCallback([shown] {
      if (engine::GameObject* g = shown.Get()) g->SetActive(true);
    });
    // Later flasks wait longer: the third (i = 2) starts after 0.24 s and arrives at 1.04 s.
    // Skipped icons do not advance i, so they leave no gap in the rhythm.
    one->AppendInterval(TrayFlaskStep * static_cast<float>(i));
    one->AppendCallback([] { AudioManager::PlayOnce("activity_xiu"); });
    one->Append(engine::TweenAnchorPosX(cell, rest.x, TrayFlaskDua)->SetEase(engine::Ease::OutQuad));
    // Inserted at 0 so that the flasks' sequences overlap; appending would play them one after
    // another.
    traySeq_->Insert(0.0f, one);
    ++i;
  }
  // Appended after the inserts, so the layout takes over again only when the last flask has
  // arrived.
  traySeq_->AppendCallback([trayRef] {
    engine::RectTransform* r = trayRef.Get();
    if (!r) return;
    if (auto* f = r->gameObject()->GetComponent<engine::ContentSizeFitter>()) f->SetEnabled(true);
    if (auto* l = r->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) l->SetEnabled(true);
  });
}

// Continues the same level with a new row beneath the existing ones. Past the last level no row is
// made, but scrolling and the panel's mask are still released.
void BottleSortContent::RefreshUI(float animaScale) {
  RemoveBtn();
  auto data = Data();
  BottleItem* row = nullptr;
  if (data && data->lv <= LevelCount()) {
    if ((row = MakeRow(CopyOfNowSortDic(), true))) newBottleItem = engine::Ref<BottleItem>(row);
  }
  engine::Ref<BottleSortContent> self(this);
  // Hands the board back to the player: scrolling on, content at its origin, mask off. Runs as the
  // last step of rowSeq_ in both branches below.
  auto unblock = [self] {
    BottleSortContent* c = self.Get();
    if (!c) return;
    c->SetScrolling(true);
    if (engine::RectTransform* rt = c->content.Get()) {
      rt->SetAnchoredPosition(engine::Vector2(0, 0));
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    if (PuzzleMatchPanel* p = c->panel_.Get()) p->Invoke(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
  };
  engine::RectTransform* rt = content.Get();
  if (rowSeq_) rowSeq_->Kill();
  rowSeq_ = engine::Tweens::Sequence();
  auto* rowRect = row ? dynamic_cast<engine::RectTransform*>(row->transform()) : nullptr;
  if (rt && rowRect) {
    // The rows stand where they were and rise together, the new one coming up from below.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    SetScrolling(false);
    const float height = rowRect->rect().height;
    // Lowers the content by one row height and then lets it rise to 0. From y 0 with a row 200
    // high it starts at -200. Scrolling is off meanwhile, so that the ScrollRect does not work
    // against the tween.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - height});
    rowSeq_->Append(engine::TweenAnchorPosY(rt, 0.0f, ContentSlideDua));
  } else {
    // With nothing to slide, an empty step still lets the callback below run through the sequence.
    rowSeq_->AppendInterval(0.0f);
  }
  rowSeq_->AppendCallback(unblock);
  AddRightBtns();
  BottleIconAnima(animaScale, false);
}

// Brings in the row of a new level. The early exits call `action` at once; otherwise it runs when
// the slide has ended, provided the board still exists. Past the last level only `action` is
// called and showing the finished view is left to others.
void BottleSortContent::SortContentAnima(float animaScale, std::function<void()> action) {
  RemoveBtn();
  auto data = Data();
  if (!data || data->lv > LevelCount()) {
    if (action) action();
    return;
  }
  PuzzleMatchPanel* p = panel_.Get();
  engine::RectTransform* rt = content.Get();
  const auto* tpl = p && p->Assets() && p->Assets()->BottleItemDic ? p->Assets()->BottleItemDic->Find(data->lv) : nullptr;
  engine::Transform* holder = rt ? rt->parent() : nullptr;
  if (!rt || !holder || !tpl || !tpl->Get()) {
    // Nothing to slide in: the board is rebuilt for the new level as it stands.
    DestroyRows();
    if (BottleItem* row = MakeRow(CopyOfNowSortDic(), true)) newBottleItem = engine::Ref<BottleItem>(row);
    AddRightBtns();
    BottleIconAnima(animaScale, true);
    if (!newBottleItem) MaxLvHideView();
    if (action) action();
    return;
  }
  // Made beside the content, not inside it, so that it can move apart from the old rows and is not
  // swept away by DestroyRows at the end of the slide.
  engine::GameObject* go = engine::Instantiate(*tpl, holder);
  auto* item = go ? go->GetComponent<BottleItem>() : nullptr;
  auto* rowRect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  if (!item || !rowRect) {
    if (go) engine::Component::Destroy(go);
    if (action) action();
    return;
  }
  item->InitBottle(CopyOfNowSortDic(), true, true);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  const int32_t last = rt->childCount() - 1;
  // Taken before the content starts to move. With no old rows the content's own position serves as
  // the target.
  const engine::Vector3 target = last >= 0 ? rt->GetChild(last)->position() : rt->position();
  const float height = rowRect->rect().height;
  // Positions here are in world units while the rect height is local, hence the scale. A height of
  // 200 at scale 0.01 gives 2, so the row starts 4 world units below its target.
  const float worldHeight = height * rowRect->lossyScale().y;
  go->transform()->SetPosition(target - engine::Vector3(0.0f, 2.0f * worldHeight, 0.0f));
  go->SetActive(true);
  incomingRow_ = engine::Ref<engine::GameObject>(go);
  SetScrolling(false);
  engine::Ref<BottleSortContent> self(this);
  engine::Ref<BottleItem> incoming(item);
  if (rowSeq_) rowSeq_->Kill();
  rowSeq_ = engine::Tweens::Sequence();
  // The won level's rows leave upwards while the new level's row rises into the last row's place.
  rowSeq_->Append(engine::TweenAnchorPosY(rt, rt->anchoredPosition().y + 4.0f * height, NewLevelRowDua));
  rowSeq_->Join(engine::TweenMove(go->transform(), target, NewLevelRowDua));
  rowSeq_->AppendCallback([self, incoming, action] {
    BottleSortContent* c = self.Get();
    if (!c) return;
    // Old rows must go before the new one is put into the content, or it would be destroyed with
    // them.
    c->DestroyRows();
    c->SetScrolling(true);
    BottleItem* row = incoming.Get();
    if (engine::RectTransform* r = c->content.Get()) {
      r->SetAnchoredPosition(engine::Vector2(0, 0));
      // Keeps the world position on reparenting; the rebuild that follows then settles the row in
      // the content's layout.
      if (row) row->transform()->SetParent(r, true);
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
    c->incomingRow_ = {};
    if (row) c->newBottleItem = incoming;
    // The fixed flasks of the new row answer taps only from here on, once the row stands in its
    // final place.
    c->AddRightBtns();
    if (action) action();
  });
  // The tray (and the flasks' row) belong to the new row from the start.
  newBottleItem = incoming;
  // Must follow the assignment above: the refill passes newBottleItem to every icon, and the old
  // row would otherwise receive the new level's flasks.
  BottleIconAnima(animaScale, true);
}

// Stops the tray, tip and bubble sequences and drops them, so the next use starts with new ones.
// Killing the tray sequence skips the callback that switches its layout back on; Init and
// BottleIconAnima both do that themselves.
void BottleSortContent::OnDisable() {
  MonoBase::OnDisable();
  for (auto* seq : {&traySeq_, &tipSeq_, &bubbleSeq_})
    if (*seq) {
      (*seq)->Kill();
      seq->reset();
    }
}

// Another tap restarts the bubble from scale 0. The 0.3 s pop and 0.75 s hold run forwards and
// then backwards, so it shows for about 2.1 s.
void BottleSortContent::BottleDesText() {
  engine::GameObject* bubble = desBubble.Get();
  if (!bubble) return;
  if (bubbleSeq_) bubbleSeq_->Kill();
  bubble->SetActive(true);
  bubble->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Ref<engine::GameObject> ref(bubble);
  // Pops out, holds, and plays itself back; kept alive so that it can run backwards.
  bubbleSeq_ = engine::Tweens::Sequence();
  bubbleSeq_->SetAutoKill(false);
  bubbleSeq_->Append(engine::TweenScale(bubble->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  bubbleSeq_->AppendInterval(0.75f);
  // Weak for the same reason as in the tip: the callback belongs to the sequence it refers to.
  std::weak_ptr<engine::Sequence> seq = bubbleSeq_;
  bubbleSeq_->OnComplete([seq] {
    if (auto s = seq.lock()) s->PlayBackwards();
  });
  bubbleSeq_->OnRewind([ref] { SetActive(ref, false); });
}

// Writes the text only. InitBottleNum, from which the next animated count starts, is left
// unchanged.
void BottleSortContent::RefreshBottleText(int32_t BottleNum) {
  if (engine::Text* t = bottleText.Get()) t->SetText(std::to_string(BottleNum));
}

// Without a start transform the flying prop is skipped but the number still counts. Going from 5
// to 8 the text waits 0.5 s, then counts for 0.4 s. InitBottleNum takes the new value only on the
// final step.
void BottleSortContent::BottleTextAnimation(engine::Transform* tran, int32_t bottleNum) {
  PuzzleMatchPanel* p = panel_.Get();
  if (p && p->Common() && tran) p->Common()->ShowCoinAnimaPanel(tran->position(), MaroviaCommon::GoodsType::BottleProp);
  engine::Ref<BottleSortContent> self(this);
  if (countTween_) countTween_->Kill();
  // Counts on from what shows; the last step writes the exact count.
  countTween_ = TweenTools::ToiL(InitBottleNum, bottleNum, 0.4f, [self, bottleNum](int32_t v, bool end) {
    BottleSortContent* c = self.Get();
    if (!c) return;
    c->RefreshBottleText(end ? bottleNum : v);
    if (end) c->InitBottleNum = bottleNum;
  });
  countTween_->SetDelay(0.5f);
}

// Also used when a level has no row template. finished_ is what blocks the add button; the sprite
// change only makes it look disabled.
void BottleSortContent::MaxLvHideView() {
  finished_ = true;
  SetActive(scroll, false);
  if (engine::RectTransform* c = cloth.Get()) c->gameObject()->SetActive(false);
  if (engine::RectTransform* t = tray.Get()) t->gameObject()->SetActive(false);
  SetActive(finishedText, true);
  SetActive(endMark, true);
  PuzzleMatchPanel* p = panel_.Get();
  if (engine::Button* b = addBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>(); img && p && p->Assets())
      if (auto sprite = p->Assets()->GetCommonAtlasSprite(AddDisableSprite)) img->SetSprite(sprite);
}

// Pairs each name with the member it fills. newBottleItem, bottleIconList and panel_ are absent
// because code sets them: the row-building methods, FillTray and SetPanel.
void BottleSortContent::DeclareFields(engine::FieldList<BottleSortContent>& f) {
  f.Link("content", &BottleSortContent::content);
  f.Link("tray", &BottleSortContent::tray);
  f.Link("cloth", &BottleSortContent::cloth);
  f.Link("scroll", &BottleSortContent::scroll);
  f.Link("scrollRect", &BottleSortContent::scrollRect);
  f.Link("desBubble", &BottleSortContent::desBubble);
  f.Link("finishedText", &BottleSortContent::finishedText);
  f.Link("endMark", &BottleSortContent::endMark);
  f.Link("bottleIconPrefab", &BottleSortContent::bottleIconPrefab);
  f.Link("bottleText", &BottleSortContent::bottleText);
  f.Link("desText", &BottleSortContent::desText);
  f.Link("addBtn", &BottleSortContent::addBtn);
  f.Link("bottleBtn", &BottleSortContent::bottleBtn);
  f.Link("rightTip", &BottleSortContent::rightTip);
  f.Link("tutModeHand", &BottleSortContent::tutModeHand);
  f.Link("tutModeFrame2", &BottleSortContent::tutModeFrame2);
  f.Link("tutModeBottleMask", &BottleSortContent::tutModeBottleMask);
  f.Link("tutModeIcons", &BottleSortContent::tutModeIcons);
}

ENGINE_COMPONENT_FIELDS(BottleSortContent, "BottleSortContent", &BottleSortContent::DeclareFields);

}  // namespace Marovia
