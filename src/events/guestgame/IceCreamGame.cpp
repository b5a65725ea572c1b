/*
 * Runs a catching game on looping tween sequences. Init looks up the services and starts a
 * coroutine that gives each spout a delayed scoop, and SpoutLoop repeats that scoop's grow, fall
 * and splash until its sequence is killed. While a scoop falls, tween updates pass it to
 * UpdateCreamData, which compares it with the cup's next slot, so a catch depends on where the
 * drag handlers have put the cup. creamIndex, isWrong and isEndGmae are the shared state that
 * decides whether a catch can count. A catch leads to the next slot, to WrongCream's pause or to
 * EndGame, which reports the result.
 */
#include "events/guestgame/IceCreamGame.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/guestgame/GuestGameManager.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"

namespace Marovia {

using Vosk::Service;

// ---- a scoop ----

IceCreamItem::~IceCreamItem() = default;
std::type_index IceCreamItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(IceCreamItem, "IceCreamItem", [](engine::FieldList<IceCreamItem>& f) {
  f.Link("itemImage", &IceCreamItem::itemImage);
  f.Value("Id", &IceCreamItem::Id);
});

void IceCreamItem::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  engine::Image* img = itemImage.Get();
  if (!img) return;
  img->SetSprite(std::move(sprite));
  // The size has to be set after the sprite, because one Image shows the ball and then the splash,
  // and the native size is that of the sprite it holds at that moment.
  img->SetNativeSize();
}

// ---- the cup ----

IceCreamDrag::~IceCreamDrag() = default;
std::type_index IceCreamDrag::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(IceCreamDrag, "IceCreamDrag", [](engine::FieldList<IceCreamDrag>& f) {
  f.Link("CreamCon", &IceCreamDrag::CreamCon);
  f.Link("WrongImage", &IceCreamDrag::WrongImage);
  f.Link("TongTran", &IceCreamDrag::TongTran);
});

void IceCreamDrag::Init(engine::RectTransform* canvas) {
  _canvas = engine::Ref<engine::RectTransform>(canvas);
  // The resting place is read once here. Dragging takes the cup's height from it and OnEndDrag
  // returns the cup to it, so Init must run before the first drag and while the cup stands in its
  // place.
  startVe3 = transform()->position();
  HideSlots();
  SetActive(WrongImage, false);
}

void IceCreamDrag::HideSlots() {
  if (!CreamCon) return;
  for (int32_t i = 0; i < CreamCon->childCount(); ++i) CreamCon->GetChild(i)->gameObject()->SetActive(false);
}

void IceCreamDrag::OnPointerDown(engine::PointerEventData&) {
  if (engine::Transform* t = TongTran.Get()) t->SetLocalPosition({0.0f, TongDownY, 0.0f});
}

void IceCreamDrag::OnPointerUp(engine::PointerEventData&) {
  if (engine::Transform* t = TongTran.Get()) t->SetLocalPosition({0.0f, TongUpY, 0.0f});
}

void IceCreamDrag::OnBeginDrag(engine::PointerEventData& eventData) {
  isBeginDrag = true;
  Vosk::Send(Service<GuestGameUIExecutor>(ThisScope()), GuestGamePanelMsg::ShowIceCreamHandTip);
  if (engine::Transform* t = TongTran.Get()) t->SetLocalPosition({0.0f, TongDownY, 0.0f});
  engine::Vector3 point;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(_canvas.Get(), eventData.position, nullptr, point))
    return;
  const engine::Vector3 at = transform()->position();
  // Keeps the gap between finger and cup, so the cup doesn't jump to the finger. With the cup at x
  // 100 and the finger at 110 the offset is -10, and moving the finger to 150 puts the cup at 140.
  dragOffset = {at.x - point.x, at.y - point.y, 0.0f};
  transform()->SetPosition({point.x + dragOffset.x, startVe3.y, 0.0f});
}

void IceCreamDrag::OnDrag(engine::PointerEventData& eventData) {
  // The flag is cleared when the pause after a wrong catch ends, so a drag still held from before
  // then stops moving the cup until OnBeginDrag runs again.
  if (isBeginDrag) FollowPointer(eventData);
}

void IceCreamDrag::FollowPointer(engine::PointerEventData& eventData) {
  engine::Vector3 point;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(_canvas.Get(), eventData.position, nullptr, point))
    return;
  // Sideways only: the cup keeps its height.
  transform()->SetPosition({point.x + dragOffset.x, startVe3.y, 0.0f});
}

void IceCreamDrag::OnEndDrag(engine::PointerEventData&) {
  transform()->SetPosition(startVe3);
  if (engine::Transform* t = TongTran.Get()) t->SetLocalPosition({0.0f, TongUpY, 0.0f});
}

// ---- the game ----

GameIceCreamView::~GameIceCreamView() { KillSpouts(); }
std::type_index GameIceCreamView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(GameIceCreamView, "GameIceCreamView", [](engine::FieldList<GameIceCreamView>& f) {
  f.Link("spoutPosCan", &GameIceCreamView::spoutPosCan);
  f.Link("iceCreamDrip", &GameIceCreamView::iceCreamDrip);
  f.Link("CreamMask", &GameIceCreamView::CreamMask);
  f.Link("IceCreamItem", &GameIceCreamView::IceCreamItem_);
  f.Link("creamDrag", &GameIceCreamView::creamDrag);
});

// Stops the spouts, the slot pops and the wrong-scoop timer, so that none of these sequences goes
// on driving objects of a destroyed view.
void GameIceCreamView::OnDestroy() {
  KillSpouts();
  for (engine::SequencePtr& seq : slotSeqs_)
    if (seq) seq->Kill();
  slotSeqs_.clear();
  if (wrongSeq_) wrongSeq_->Kill();
}

// Clearing the list makes a repeated call harmless, which matters because EndGame, OnDestroy and
// the destructor can each call this for the same view.
void GameIceCreamView::KillSpouts() {
  for (engine::SequencePtr& seq : _spoutPosSeq)
    if (seq) seq->Kill();
  _spoutPosSeq.clear();
}

size_t GameIceCreamView::RunningSpouts() const {
  size_t n = 0;
  for (const engine::SequencePtr& seq : _spoutPosSeq)
    if (seq && seq->IsActive()) ++n;
  return n;
}

void GameIceCreamView::Init(engine::Canvas* canvas) {
  _manager = Service<GuestGameManager>(ThisScope());
  _executor = Service<GuestGameUIExecutor>(ThisScope());
  // The mask stays on until StartSpouts has waited out StartDelay and scheduled the spouts.
  SetActive(CreamMask, true);
  if (IceCreamDrag* cup = creamDrag.Get())
    cup->Init(canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr);
  StartCoroutine(StartSpouts());
}

engine::Routine GameIceCreamView::StartSpouts() {
  co_await engine::WaitForSeconds{StartDelay};
  // The list is filled and shuffled only while it is empty, so a second run on the same view keeps
  // the first run's spout order.
  if (spoutPositions_.empty() && spoutPosCan) {
    for (int32_t i = 0; i < spoutPosCan->childCount(); ++i) spoutPositions_.emplace_back(spoutPosCan->GetChild(i));
    Utils::ListRandom(spoutPositions_);
  }
  // Unlike the spouts, the landing points stay in child order, because StartSpout looks them up by
  // the spout's sibling index.
  if (dripPositions_.empty() && iceCreamDrip)
    for (int32_t i = 0; i < iceCreamDrip->childCount(); ++i) dripPositions_.emplace_back(iceCreamDrip->GetChild(i));
  _iceCreamItems.clear();
  _creamTypes.clear();
  creamIndex = 0;
  isEndGmae = false;
  // The place in the shuffled list sets only the delay, while the sibling index sets the flavour
  // and landing point. If child 3 is shuffled to the front, it starts without delay (k = 0) but
  // still drops flavour 3 onto landing point 3; the spout at k = 4 waits 2 s.
  for (size_t k = 0; k < spoutPositions_.size(); ++k)
    if (engine::Transform* spout = spoutPositions_[k].Get())
      StartCoroutine(StartSpout(static_cast<int32_t>(k), spout->GetSiblingIndex()));
  SetActive(CreamMask, false);
  if (IceCreamDrag* cup = creamDrag.Get()) startVe3 = cup->transform()->position();
}

engine::Routine GameIceCreamView::StartSpout(int32_t position, int32_t sibling) {
  co_await engine::WaitForSeconds{static_cast<float>(position) * SpoutInterval};
  // The game may have ended during the wait. Without this check a new scoop would appear after
  // EndGame had already destroyed the others.
  if (isEndGmae) co_return;
  engine::Transform* spout = static_cast<size_t>(position) < spoutPositions_.size() ? spoutPositions_[static_cast<size_t>(position)].Get() : nullptr;
  engine::Transform* drip = sibling >= 0 && static_cast<size_t>(sibling) < dripPositions_.size() ? dripPositions_[static_cast<size_t>(sibling)].Get() : nullptr;
  IceCreamItem* templ = IceCreamItem_.Get();
  if (!spout || !drip || !templ) co_return;
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), spout);
  auto* item = go->GetComponent<IceCreamItem>();
  if (!item) co_return;
  item->Id = sibling;
  // The scoop stays hidden until the first callback of its loop has placed it and given it a
  // picture.
  go->SetActive(false);
  _iceCreamItems.emplace_back(item);
  SpoutLoop(item, spout, drip);
}

void GameIceCreamView::SpoutLoop(IceCreamItem* item, engine::Transform* spout, engine::Transform* drip) {
  // The callbacks outlive this call, so they hold Refs and test them each time instead of relying
  // on the raw pointers, which may no longer be valid by then.
  engine::Ref<GameIceCreamView> self(this);
  engine::Ref<IceCreamItem> scoop(item);
  engine::Transform* t = item->transform();
  const auto flavour = sys::EnumToString(static_cast<CreamType>(item->Id));
  const engine::Vector3 from = spout->position();
  engine::SequencePtr seq = engine::Tweens::Sequence();
  seq->AppendCallback([self, scoop, from, flavour] {
    GameIceCreamView* v = self.Get();
    IceCreamItem* s = scoop.Get();
    if (!v || !s) return;
    s->gameObject()->SetActive(true);
    // Each round has to undo the last one, which left the scoop at the landing point, hidden and
    // showing the splash picture.
    s->transform()->SetPosition(from);
    s->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    s->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (v->_manager) s->SetImage(v->_manager->GetGuestGameViewSprite(BallPrefix + flavour));
  });
  seq->Append(engine::TweenScale(t, 1.0f, GrowDuration));
  // The catch test runs during the fall only, not while the scoop grows or splashes. The
  // activeSelf test leaves out a scoop that was already caught in this round.
  seq->Append(engine::TweenMoveY(t, drip->position().y, FallDuration)->SetEase(engine::Ease::Linear)->OnUpdate([self, scoop] {
    GameIceCreamView* v = self.Get();
    IceCreamItem* s = scoop.Get();
    if (v && s && s->gameObject()->activeSelf()) v->UpdateCreamData(s);
  }));
  // The scoop has reached the landing point: the same object now takes the splash picture and
  // shrinks to zero, so that the next tween can pop it up again.
  seq->AppendCallback([self, scoop, flavour] {
    GameIceCreamView* v = self.Get();
    IceCreamItem* s = scoop.Get();
    if (!v || !s) return;
    if (v->_manager) s->SetImage(v->_manager->GetGuestGameViewSprite(DripPrefix + flavour));
    s->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  });
  seq->Append(engine::TweenScale(t, 1.0f, SplashDuration)->SetEase(engine::Ease::OutBack));
  seq->AppendInterval(SplashPause);
  seq->AppendCallback([scoop] {
    if (IceCreamItem* s = scoop.Get()) s->gameObject()->SetActive(false);
  });
  // The loop has no end of its own; the sequence is stored below so that KillSpouts can stop it.
  seq->SetLoops(-1);
  _spoutPosSeq.push_back(seq);
}

// The lower bound is exclusive and the upper one inclusive. For a slot 100 wide and 120 high, d =
// 40 is caught but d = 0 and d = 41 are not, and dx must stay under 50 to either side.
bool GameIceCreamView::IsCaught(float d, float dx, float w, float h) {
  return d > 0.0f && d <= h / 3.0f && std::fabs(dx) < w / 2.0f;
}

void GameIceCreamView::UpdateCreamData(IceCreamItem* item) {
  // During the pause after a wrong scoop the spouts keep running, and their scoops fall past the
  // cup without being tested.
  if (isEndGmae || isWrong || !item) return;
  IceCreamDrag* cup = creamDrag.Get();
  if (!cup || !cup->CreamCon || creamIndex >= cup->CreamCon->childCount()) return;
  auto* slot = dynamic_cast<engine::RectTransform*>(cup->CreamCon->GetChild(creamIndex));
  if (!slot) return;
  const float w = slot->rect().width;
  const float h = slot->rect().height;
  const engine::Vector3 at = item->transform()->position();
  const engine::Vector3 slotAt = slot->position();
  // The catch line lies a quarter of the slot's height above its position. With a height of 120
  // that is 30 up, so a scoop counts from just over 30 to 70 above the slot.
  const float d = at.y - slotAt.y - 0.25f * h;
  if (!IsCaught(d, at.x - slotAt.x, w, h)) return;
  engine::Debug::Log("creamIndex: " + std::to_string(creamIndex));
  // The scoop's sequence isn't stopped. Being hidden, the scoop can't be caught again in this fall
  // and its splash isn't seen; the first callback of the next round shows it again.
  item->gameObject()->SetActive(false);
  const auto flavour = static_cast<CreamType>(item->Id);
  // Recorded before the order is checked and not removed after a mistake. For the order A, B, C,
  // catching A, C and then A, B, C leaves five entries for EndGame to judge, not three.
  _creamTypes.push_back(flavour);
  // The slot is filled even for a wrong flavour, so the player sees the mistake until HideSlots
  // empties the cup.
  slot->gameObject()->SetActive(true);
  if (auto* img = slot->gameObject()->GetComponent<engine::Image>(); img && _manager)
    img->SetSprite(_manager->GetGuestGameViewSprite(PlacePrefix + sys::EnumToString(flavour)));
  engine::SequencePtr pop = engine::Tweens::Sequence();
  pop->Append(engine::TweenScale(slot, 1.2f, 0.1f));
  pop->Append(engine::TweenScale(slot, 1.0f, 0.1f));
  slotSeqs_.push_back(pop);
  const std::vector<CreamType>* order = _manager ? _manager->CreamTypeList.get() : nullptr;
  // A missing order, or a slot beyond its end, counts as a wrong scoop too. After this test order
  // is known to be non-null, which the lines below rely on.
  if (!order || static_cast<size_t>(creamIndex) >= order->size() || flavour != (*order)[static_cast<size_t>(creamIndex)]) {
    WrongCream();
    return;
  }
  ++creamIndex;
  if (static_cast<size_t>(creamIndex) >= order->size()) EndGame();
}

void GameIceCreamView::WrongCream() {
  // The count restarts at once, but the slots stay visible until the callback below; isWrong keeps
  // scoops out of the first slot in the meantime.
  creamIndex = 0;
  isWrong = true;
  SetActive(CreamMask, true);
  IceCreamDrag* cup = creamDrag.Get();
  if (engine::GameObject* wrong = cup ? cup->WrongImage.Get() : nullptr) {
    wrong->SetActive(true);
    wrong->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::TweenScale(wrong->transform(), 1.0f, 0.2f)->SetEase(engine::Ease::OutBack);
  }
  engine::Ref<GameIceCreamView> self(this);
  if (wrongSeq_) wrongSeq_->Kill();
  wrongSeq_ = engine::Tweens::Sequence();
  wrongSeq_->AppendInterval(WrongDuration);
  wrongSeq_->AppendCallback([self] {
    GameIceCreamView* v = self.Get();
    if (!v) return;
    v->isWrong = false;
    SetActive(v->CreamMask, false);
    if (IceCreamDrag* c = v->creamDrag.Get()) {
      SetActive(c->WrongImage, false);
      c->HideSlots();
      c->isBeginDrag = false;
      c->transform()->SetPosition(v->startVe3);
    }
  });
}

void GameIceCreamView::EndGame() {
  // Set first, so that a StartSpout still waiting gives up and no further catch is accepted.
  isEndGmae = true;
  // The sequences go before the scoops, since they animate the scoops' transforms.
  KillSpouts();
  for (engine::Ref<IceCreamItem>& scoop : _iceCreamItems)
    if (IceCreamItem* s = scoop.Get()) engine::Destroy(s->gameObject());
  _iceCreamItems.clear();
  const bool accomplished = _manager && _manager->IsAccomplish(_creamTypes);
  Vosk::Send(_executor, GuestGamePanelMsg::GameAccomplishReward, accomplished);
  engine::Debug::Log(std::string("isaccomplish: ") + (accomplished ? "True" : "False"));
}

// ---- the card ----

IceCreamTarget::~IceCreamTarget() = default;
std::type_index IceCreamTarget::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(IceCreamTarget, "IceCreamTarget", [](engine::FieldList<IceCreamTarget>& f) {
  f.Link("TargetCon", &IceCreamTarget::TargetCon);
});

void IceCreamTarget::RefreshTarget() {
  auto* manager = Service<GuestGameManager>(ThisScope());
  if (!manager || !manager->CreamTypeList || !TargetCon) return;
  const std::vector<CreamType>& order = *manager->CreamTypeList;
  // Stops at the shorter of the order and the card, and leaves surplus card slots as they are. The
  // pictures share the cup's PlacePrefix, so a caught scoop looks the same as its entry on the
  // card.
  for (size_t i = 0; i < order.size() && static_cast<int32_t>(i) < TargetCon->childCount(); ++i)
    if (auto* img = TargetCon->GetChild(static_cast<int32_t>(i))->gameObject()->GetComponent<engine::Image>())
      img->SetSprite(manager->GetGuestGameViewSprite(GameIceCreamView::PlacePrefix + sys::EnumToString(order[i])));
}

}  // namespace Marovia
