/*
 * Runs one row of slots: flasks fly in, fly back, are restored from saved clicks, and are judged
 * and revealed once the row is full. InitBottle must first be given the row to keep, because
 * pouring, restoring and judging return early without bottleinfos. Three maps keyed by colour id
 * remember a flask's icon, slot key and flight path, while trans_ holds the landed flasks by slot
 * key. AddBottle's landing leads to VerificationBottle, whose timed Reveal calls end in NextLevel.
 * ShowContentMask messages bracket the flights and stay on through a reveal.
 */
#include "activities/bottlesort/BottleItem.h"

#include <string>

#include "activities/bottlesort/BottleIcon.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/audio/AudioManager.h"
#include "common/tween/TweenTools.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/math/ColorUtility.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "activities/module/ActivityLifetimeScope.h"

namespace Marovia {

namespace {

// The flask's shake as it flies, its animation a fifth faster from then on.
void BottleItemShake(BottleIcon* icon, int32_t colour) {
  engine::skeleton::SkeletonGraphic* sk = icon->bottleAnima.Get();
  BottleIcon::PlayAnima(sk, PuzzleMatchManager::GetBottleAnimaYaoHuang(colour), false, PuzzleMatchManager::GetBottleAnimaIdle(colour));
  if (sk && sk->AnimationState()) sk->AnimationState()->SetTimeScale(1.2f);
}

// Ids outside 1 to 7, including the 0 of an unset colour, give white.
const char* BottleItemTint(int32_t colour) {
  switch (colour) {
    case 1: return "#FFCB11";
    case 2: return "#FF9C2B";
    case 3: return "#F94E3C";
    case 4: return "#4AD6F2";
    case 5: return "#C24EFF";
    case 6: return "#00E51F";
    case 7: return "#3A90FF";
    default: return "#FFFFFF";
  }
}

}  // namespace

BottleItem::~BottleItem() = default;
std::type_index BottleItem::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// Both pointers are cached once the manager is found. Until then each call tries again, which is
// why the entry points start with it.
void BottleItem::Resolve() {
  if (_manager) return;
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  _manager = scope->Get<PuzzleMatchManager>(false);
  _uiExecutor = scope->Get<PuzzleMatchUIExecutor>(false);
}

void BottleItem::SendPanel(int32_t msgID, const sys::Args& args) {
  if (_uiExecutor) _uiExecutor->Invoke(msgID, args);
}

// The index is a child position, not a slot key. Null comes back for a position out of range, so
// the -1 from IndexOfKey can be passed in.
engine::Transform* BottleItem::Slot(int32_t index) const {
  engine::RectTransform* b = bottle.Get();
  return b && index >= 0 && index < b->childCount() ? b->GetChild(index) : nullptr;
}

void BottleItem::SetChildActive(const engine::Ref<engine::RectTransform>& parent, int32_t index, bool active) const {
  engine::RectTransform* p = parent.Get();
  if (p && index >= 0 && index < p->childCount()) p->GetChild(index)->gameObject()->SetActive(active);
}

// The glow is the first child of the slot's base; a base without children is skipped.
void BottleItem::SetGlow(int32_t index, bool active) const {
  engine::RectTransform* b = bottoms.Get();
  if (!b || index < 0 || index >= b->childCount()) return;
  engine::Transform* base = b->GetChild(index);
  if (base->childCount() > 0) base->GetChild(0)->gameObject()->SetActive(active);
}

void BottleItem::ShowSplotch(int32_t index, const BottleInfo& info) const {
  engine::RectTransform* p = paintTran.Get();
  if (!p || index < 0 || index >= p->childCount()) return;
  engine::GameObject* go = p->GetChild(index)->gameObject();
  go->SetActive(true);
  if (auto* img = go->GetComponent<engine::Image>()) {
    Vosk::ILifeScope* scope = ThisScope();
    auto* assets = scope ? scope->Get<ActivityAssetsManager>(false) : nullptr;
    if (assets) {
      // The sprite name is the prefix followed by the shape's number, so shape 3 ends in "3".
      // Without assets or a sprite the image keeps its picture and still gets its tint.
      if (auto sprite = assets->LoadPuzzleMatchAtlas(SplotchPrefix + std::to_string(static_cast<int32_t>(info.GraffitiShape))))
        img->SetSprite(sprite);
    }
    engine::Color c = engine::Color::white;
    engine::ColorUtility::TryParseHtmlString(BottleItemTint(info.transID), c);
    img->SetColor(c);
  }
}

std::vector<engine::Vector3> BottleItem::BottlePath(engine::Transform* flask, engine::Transform* slot) {
  if (!flask || !slot) return {};
  const engine::Vector3 a = flask->position();
  const engine::Vector3 b = slot->position();
  // The curve's control point lies a ninth of the way to the slot, then 100 right and 400 up. From
  // (0, 0) to (900, -450), p is (100, -50) and the control point (200, 350).
  const engine::Vector2 p{a.x + (b.x - a.x) / 9.0f, a.y + (b.y - a.y) / 9.0f};
  return TweenTools::I().BezierCurveWithThree({a.x, a.y}, {p.x + 100.0f, p.y + 400.0f}, {b.x, b.y}, 7);
}

engine::GameObject* BottleItem::MakeFixedFlask(int32_t index, int32_t colour) {
  engine::Transform* slot = Slot(index);
  engine::GameObject* tpl = bottleIcon.Get();
  if (!slot || !tpl) return nullptr;
  engine::GameObject* flask = engine::Instantiate(tpl, slot);
  flask->SetActive(true);
  flask->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  flask->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  BottleIcon::PlayAnima(flask->GetComponentInChildren<engine::skeleton::SkeletonGraphic>(true),
                        PuzzleMatchManager::GetBottleAnimaIdle(colour), true);
  return flask;
}

// Turns a slot key into its position in the row's iteration order, which is also the child index.
// With keys 3, 5 and 9, key 5 gives 1; an unknown key gives -1.
int32_t BottleItem::IndexOfKey(int32_t key) const {
  if (!bottleinfos) return -1;
  int32_t i = 0;
  for (const auto& [k, info] : *bottleinfos) {
    if (k == key) return i;
    ++i;
  }
  return -1;
}

// Draws a row from its saved states and drops what was remembered about poured flasks. Calls that
// pour or judge later work on bottleinfos, not on the row passed here.
void BottleItem::InitBottle(std::shared_ptr<BottleRow> row, bool isRightBtn, bool isShowLaftInfo) {
  Resolve();
  bottleIconBtns.clear();
  startBottleDic_.clear();
  sortKeyDic_.clear();
  trans_.clear();
  for (const auto* parent : {paintTran.Get(), bottleMask.Get()})
    if (parent)
      for (int32_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
  // With isShowLaftInfo false the row is drawn but bottleinfos keeps its earlier value.
  if (isShowLaftInfo) bottleinfos = row;
  if (!row) return;
  int32_t i = 0;
  for (const auto& [key, info] : *row) {
    const bool right = info && info->BottleState == BottleState::Right;
    SetGlow(i, right);
    SetChildActive(bottleMask, i, right);
    if (right) {
      SetChildActive(paintTran, i, false);
      // The flask is built in either case; isRightBtn decides only whether it is remembered in
      // bottleIconBtns.
      if (engine::GameObject* flask = MakeFixedFlask(i, info->transID); flask && isRightBtn) bottleIconBtns.emplace_back(flask);
    } else if (info && info->BottleState == BottleState::Mistake) {
      ShowSplotch(i, *info);
    }
    ++i;
  }
}

void BottleItem::AddBottle(BottleIcon* startBottle, int32_t transID) {
  Resolve();
  if (!startBottle || !_manager || !bottleinfos) return;
  startBottleDic_[transID] = engine::Ref<BottleIcon>(startBottle);
  // The bottle is paid for before the pour is tried, and the branch for a negative index pays it
  // back.
  _manager->ReduceBottleNum();
  SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(true));
  SendPanel(PuzzleMatchPanel::TutMode0, {});
  const int32_t index = _manager->PourBottle(*bottleinfos, transID);
  if (index < 0) {
    // A full row has already been judged: give the bottle back.
    _manager->AddBottleNum();
    SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
    return;
  }
  // PourBottle returns a position, while trans_ and the take-back work by key. For keys 10, 20 and
  // 30, index 2 gives key 30.
  int32_t key = 0, i = 0;
  for (const auto& [k, info] : *bottleinfos)
    if (i++ == index) key = k;
  sortKeyDic_[transID] = key;
  engine::Transform* flyer = startBottle->bottleIconTran();
  // A reference into the map, so the path is kept for PlayBackwards to fly in reverse.
  std::vector<engine::Vector3>& path = bottlePath_[transID];
  path = BottlePath(flyer, Slot(index));
  engine::Ref<BottleItem> self(this);
  engine::Ref<BottleIcon> flask(startBottle);
  auto seq = engine::Tweens::Sequence();
  if (flyer && !path.empty()) {
    seq->Append(engine::TweenPath(flyer, path, FlightDuration, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
                    ->SetEase(engine::Ease::OutQuad)
                    ->OnWaypointChange([](int32_t waypoint) {
                      if (waypoint == 5) AudioManager::PlayOnce("activity_deng");
                    }));
    seq->Join(engine::TweenScale(flyer, 0.88f, FlightDuration));
  } else {
    // Without a flask or path the sequence still waits as long as a flight, so the landing step
    // below keeps its timing.
    seq->AppendInterval(FlightDuration);
  }
  seq->InsertCallback(0.1f, [flask, transID] {
    if (BottleIcon* icon = flask.Get()) BottleItemShake(icon, transID);
  });
  // Landing step. The Refs are tested because the row or the flask may be gone by the time the
  // flight ends.
  seq->AppendCallback([self, flask, index, key] {
    BottleItem* row = self.Get();
    if (!row) return;
    if (BottleIcon* icon = flask.Get())
      if (engine::Transform* t = icon->bottleIconTran()) {
        // The world position is not kept: the flask is snapped to the slot's centre, and the 0.88
        // scale of the flight is put back to 1.
        t->SetParent(row->Slot(index), false);
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        t->SetLocalScale(engine::Vector3(1, 1, 1));
      }
    // Must come before the full-row test, since VerificationBottle reveals and counts only flasks
    // found in trans_.
    row->trans_[key] = flask;
    row->SetChildActive(row->bottleMask, index, true);
    row->SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
    if (row->bottleinfos && PuzzleMatchManager::IsRowFull(*row->bottleinfos)) {
      // The mask goes back on for the reveal; NextLevel takes it off.
      row->SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(true));
      Vosk::ILifeScope* scope = row->ThisScope();
      if (auto* save = scope ? scope->Get<ActivitySaveModel>(false) : nullptr) save->PuzzleMatchTutMode2();
      row->VerificationBottle();
    }
  });
  sequences_.push_back(seq);
}

// Undoes a pour: the flask flies the stored path in reverse and the slot is released on arrival. A
// colour that this row has no icon or slot key for is ignored.
void BottleItem::PlayBackwards(int32_t transID) {
  Resolve();
  auto start = startBottleDic_.find(transID);
  auto key = sortKeyDic_.find(transID);
  if (start == startBottleDic_.end() || key == sortKeyDic_.end()) return;
  SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(true));
  const int32_t slotKey = key->second;
  // Gives -1 if the key has left the row, which SetChildActive ignores.
  const int32_t index = IndexOfKey(slotKey);
  engine::Ref<BottleIcon> flask = start->second;
  engine::Transform* flyer = nullptr;
  if (BottleIcon* icon = flask.Get())
    if (engine::Transform* t = icon->bottleIconTran()) {
      // Back under its tray flask where it stands, to fly home from there.
      t->SetParent(icon->transform(), true);
      t->SetLocalScale(engine::Vector3(1, 1, 1));
      flyer = t;
    }
  SetChildActive(bottleMask, index, false);
  std::vector<engine::Vector3> back(bottlePath_[transID].rbegin(), bottlePath_[transID].rend());
  engine::Ref<BottleItem> self(this);
  auto seq = engine::Tweens::Sequence();
  if (flyer && !back.empty())
    seq->Append(engine::TweenPath(flyer, back, FlightDuration, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
                    ->SetEase(engine::Ease::InQuad));
  else
    seq->AppendInterval(FlightDuration);
  seq->InsertCallback(0.1f, [flask, transID] {
    if (BottleIcon* icon = flask.Get()) BottleItemShake(icon, transID);
  });
  seq->AppendCallback([self, flask, slotKey, transID] {
    BottleItem* row = self.Get();
    if (!row) return;
    if (BottleIcon* icon = flask.Get())
      if (engine::Transform* t = icon->bottleIconTran()) t->SetLocalPosition(engine::Vector3(0, 0, 0));
    // The erase doubles as a guard: the data is taken back only if the flask was still listed in
    // the slot, so a second arrival for the same key changes nothing.
    if (row->trans_.erase(slotKey) > 0) {
      if (BottleIcon* icon = flask.Get())
        if (engine::GameObject* mark = icon->bottleMask.Get()) mark->SetActive(true);
      if (row->_manager && row->bottleinfos) row->_manager->TakeBackBottle(*row->bottleinfos, slotKey, transID);
    }
    row->SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
  });
  sequences_.push_back(seq);
}

// Puts a flask poured earlier straight into its slot, without a flight, by looking up its colour
// among the saved clicks. It fills the same maps as AddBottle, so a later tap can take the flask
// back.
void BottleItem::InitBottleClick(BottleIcon* startBottle, int32_t transID) {
  Resolve();
  if (!startBottle || !_manager || !bottleinfos) return;
  auto data = _manager->Data();
  if (!data) return;
  int32_t index = -1, key = 0;
  for (const auto& [i, click] : data->NewBottleInfosDic)
    if (click.TransID == transID) {
      index = i;
      key = click.SortKey;
      break;
    }
  if (index < 0) return;
  SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(true));
  _manager->RestoreBottle(*bottleinfos, transID);
  startBottleDic_[transID] = engine::Ref<BottleIcon>(startBottle);
  sortKeyDic_[transID] = key;
  // The slot is found by its key, with the record's own index as fallback. With row keys 4, 7 and
  // 9, a record of index 0 and SortKey 9 lands in slot 2.
  const int32_t slotIndex = IndexOfKey(key) >= 0 ? IndexOfKey(key) : index;
  // Has to be computed before the flask is moved below, because the path starts at its present
  // position and leads it home later.
  bottlePath_[transID] = BottlePath(startBottle->bottleIconTran(), Slot(slotIndex));
  if (engine::Transform* t = startBottle->bottleIconTran()) {
    t->SetParent(Slot(slotIndex), false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
  }
  SetChildActive(bottleMask, slotIndex, true);
  trans_[key] = engine::Ref<BottleIcon>(startBottle);
  SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
}

// Judges the full row, then reveals the poured flasks one after another. JudgeRow goes first
// because Reveal reads the slots' BottleState.
void BottleItem::VerificationBottle() {
  Resolve();
  if (!_manager || !bottleinfos) return;
  // Counted now because Reveal removes entries from trans_ as it goes.
  const int32_t n = static_cast<int32_t>(trans_.size());
  _manager->JudgeRow(*bottleinfos, n);
  int32_t a = 0, i = 0;
  engine::Ref<BottleItem> self(this);
  bool any = false;
  for (const auto& [key, info] : *bottleinfos) {
    // The position advances even for slots skipped below, such as those with a fixed flask, while
    // t numbers only the poured ones. With poured flasks at positions 1 and 3, t is 1 and 2, the
    // delays are 0 and RevealStep, and position 3 is the last.
    const int32_t index = i++;
    if (!trans_.count(key)) continue;
    const int32_t t = ++a;
    const int32_t slotKey = key;
    any = true;
    auto seq = engine::Tweens::Sequence();
    seq->AppendInterval(RevealStep * static_cast<float>(t - 1))->AppendCallback([self, index, slotKey, t, n] {
      if (BottleItem* row = self.Get()) row->Reveal(index, slotKey, t == n);
    });
    sequences_.push_back(seq);
  }
  // With nothing to reveal no callback would come, so the row moves on here.
  if (!any) NextLevel(true);
}

// Shows the result of one slot: a right flask is swapped for a fixed one, anything else breaks and
// leaves its splotch. The last reveal hands over to NextLevel, after its animation if there is
// one.
void BottleItem::Reveal(int32_t index, int32_t key, bool last) {
  auto it = trans_.find(key);
  // The Ref is copied out before the erase, as the iterator is no longer valid after it.
  engine::Ref<BottleIcon> flask = it != trans_.end() ? it->second : engine::Ref<BottleIcon>();
  trans_.erase(key);
  const BottleInfo* info = nullptr;
  if (bottleinfos)
    if (auto* slot = bottleinfos->Find(key); slot && *slot) info = slot->get();
  // A missing slot counts as not right; it gets colour 0 and no splotch.
  const bool right = info && info->BottleState == BottleState::Right;
  const int32_t colour = info ? info->transID : 0;
  auto destroyFlask = [flask] {
    if (BottleIcon* icon = flask.Get()) {
      // The button now sits under the slot, so destroying the icon alone would leave it there.
      if (engine::Transform* t = icon->bottleIconTran()) engine::Component::Destroy(t->gameObject());
      engine::Component::Destroy(icon->gameObject());
    }
  };
  engine::Ref<BottleItem> self(this);
  std::shared_ptr<engine::skeleton::TrackEntry> entry;
  if (right) {
    AudioManager::PlayOnce("activity_bottlepipei");
    destroyFlask();
    engine::GameObject* fixed = MakeFixedFlask(index, colour);
    SetGlow(index, true);
    if (fixed)
      entry = BottleIcon::PlayAnima(fixed->GetComponentInChildren<engine::skeleton::SkeletonGraphic>(true),
                                    PuzzleMatchManager::GetBottleAnimaChengGong(colour), false,
                                    PuzzleMatchManager::GetBottleAnimaIdle(colour));
    if (entry && last)
      entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
        if (BottleItem* row = self.Get()) row->NextLevel(true);
      });
  } else {
    AudioManager::PlayOnce("activity_pingzizhakai");
    SetChildActive(bottleMask, index, false);
    if (info) {
      ShowSplotch(index, *info);
      // The splotch spreads from nothing to its own size.
      if (engine::RectTransform* paints = paintTran.Get(); paints && index < paints->childCount()) {
        engine::Transform* splotch = paints->GetChild(index);
        // The size has to be read before the scale is set to zero, as it is the target of the
        // growth.
        const engine::Vector3 own = splotch->localScale();
        splotch->SetLocalScale({0.0f, 0.0f, 0.0f});
        auto grow = engine::Tweens::Sequence();
        grow->Append(engine::TweenScale(splotch, own, SplotchGrowDua)->SetEase(engine::Ease::OutBack));
        sequences_.push_back(grow);
      }
    }
    SetGlow(index, false);
    if (BottleIcon* icon = flask.Get()) {
      if (engine::GameObject* cell = icon->bottleMask.Get()) cell->SetActive(false);
      engine::skeleton::SkeletonGraphic* sk = icon->bottleAnima.Get();
      if (sk && sk->AnimationState()) sk->AnimationState()->SetTimeScale(1.2f);
      entry = BottleIcon::PlayAnima(sk, PuzzleMatchManager::GetBottleAnimaPoSui(colour), false);
    }
    // The broken flask stays until its animation completes; without an animation it is destroyed
    // at once.
    if (entry)
      entry->Complete.Add([self, destroyFlask, last](engine::skeleton::TrackEntry*) {
        destroyFlask();
        if (BottleItem* row = self.Get(); row && last) row->NextLevel(true);
      });
    else
      destroyFlask();
  }
  // Without its animation the row moves on at once.
  if (!entry && last) NextLevel(true);
}

// Ends a judged row: a fully right one goes to the panel as a level-up, any other asks for a
// refresh. A false argument does nothing.
void BottleItem::NextLevel(bool isPlayBottleAnima) {
  if (!isPlayBottleAnima || !bottleinfos) return;
  bool allRight = true;
  for (const auto& [key, info] : *bottleinfos)
    if (!info || info->BottleState != BottleState::Right) allRight = false;
  if (allRight) {
    if (engine::RectTransform* masks = bottleMask.Get())
      for (int32_t i = 0; i < masks->childCount(); ++i) masks->GetChild(i)->gameObject()->SetActive(false);
    SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
    SendPanel(PuzzleMatchPanel::UpLevelInitBottleItem, sys::MakeArgs(bottle, bottleinfos));
    return;
  }
  SendPanel(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
  PuzzleMatchUIExecutor* ui = _uiExecutor;
  // The callback holds the executor and nothing of this row, so it does not depend on the row when
  // it is called. The panel receives it with TutMode2, and running it asks for the refresh.
  std::function<void()> next = [ui] {
    if (ui) ui->Invoke(PuzzleMatchPanel::RefreshBottleItem, {});
  };
  SendPanel(PuzzleMatchPanel::TutMode2, sys::MakeArgs(next));
}

// Just the scene links are declared; the row data and the maps are filled at run time by
// InitBottle and the pours.
void BottleItem::DeclareFields(engine::FieldList<BottleItem>& f) {
  f.Link("bottle", &BottleItem::bottle);
  f.Link("bottleMask", &BottleItem::bottleMask);
  f.Link("bottoms", &BottleItem::bottoms);
  f.Link("paintTran", &BottleItem::paintTran);
  f.Link("bottleIcon", &BottleItem::bottleIcon);
}

ENGINE_COMPONENT_FIELDS(BottleItem, "BottleItem", &BottleItem::DeclareFields);

}  // namespace Marovia
