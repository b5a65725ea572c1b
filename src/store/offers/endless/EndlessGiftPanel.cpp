/*
 * Drives the endless offer's panel, in which the first card is the claimable one. Show either
 * builds the cards through InitItem or, when it is given arguments, replays the last claim through
 * RefreshItem and ItemAnima. That path parks the claimed card last, calls InitItem again and
 * finishes in EndStep. The card order is the sibling order under EndlessGiftCon, and the rows sit
 * in the list shared through GiftManager, so both must move in step. isPlayAnima and closing_
 * decide whether a close request is honoured, and OnUpdate watches for a claim whose pop-up went
 * away and spawns the fish.
 */
#include "store/offers/endless/EndlessGiftPanel.h"

#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/EndlessGiftPanelMsg.h"
#include "store/offers/GiftManager.h"
#include "store/offers/endless/EndlessGiftItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// The output is emptied before the null check, so a missing parent gives an empty list and a
// repeated Show does not pile up entries.
void EndlessPanelChildren(engine::Transform* parent, std::vector<engine::Ref<engine::Transform>>& out) {
  out.clear();
  if (!parent) return;
  for (int32_t i = 0; i < parent->childCount(); ++i) out.emplace_back(parent->GetChild(i));
}

}  // namespace

EndlessGiftPanel::~EndlessGiftPanel() = default;

void EndlessGiftPanel::DeclareFields(engine::FieldList<EndlessGiftPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &EndlessGiftPanel::closeBtn);
  f.Link("timeText", &EndlessGiftPanel::timeText);
  f.Link("animaMask", &EndlessGiftPanel::animaMask);
  f.Link("timeBg", &EndlessGiftPanel::timeBg);
  f.Link("EndlessGiftCon", &EndlessGiftPanel::EndlessGiftCon);
  f.Link("EndlessGiftItem_7", &EndlessGiftPanel::EndlessGiftItem_7);
  f.Link("fishTran", &EndlessGiftPanel::fishTran);
  f.Link("movePosTran", &EndlessGiftPanel::movePosTran);
  f.Link("fishParentTrans", &EndlessGiftPanel::fishParentTrans);
}

ENGINE_COMPONENT_FIELDS(EndlessGiftPanel, "EndlessGiftPanel", &EndlessGiftPanel::DeclareFields);

// The index is the current sibling position, so after the claimed card moves last, index 0 names
// another card. A child without an EndlessGiftItem may also give null, which callers check.
EndlessGiftItem* EndlessGiftPanel::CardAt(size_t index) const {
  engine::Transform* con = EndlessGiftCon.Get();
  if (!con || index >= static_cast<size_t>(con->childCount())) return nullptr;
  return con->GetChild(static_cast<int32_t>(index))->gameObject()->GetComponent<EndlessGiftItem>();
}

void EndlessGiftPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  // Arguments mark a return after a claim, when the advance is animated; without them the chain is
  // simply built.
  IsShowItemAnima = !args.empty();
  closing_ = false;
  awaitingShow_ = false;
  rewardSeen_ = false;
  EndlessPanelChildren(fishTran.Get(), fishTrans);
  EndlessPanelChildren(movePosTran.Get(), movePosTrans);
  // The flag keeps a second Show, with no OnHide between, from pausing again under the same name.
  if (!paused_) {
    PopupCamera::Pause(ThisScope, true, gameObject()->name());
    MaroviaManager::I().Pause(gameObject()->name());
    paused_ = true;
  }
  if (engine::GameObject* mask = animaMask.Get()) mask->SetActive(false);
  if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetEndlessTime());
  engine::Ref<EndlessGiftPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (EndlessGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  // Slot positions are recorded before any card slides, because ItemAnima uses itemPosList[i] as
  // the target for the card moving into slot i.
  itemPosList.clear();
  if (engine::Transform* con = EndlessGiftCon.Get())
    for (int32_t i = 0; i < con->childCount(); ++i) itemPosList.push_back(con->GetChild(i)->localPosition());
  if (IsShowItemAnima) RefreshItem();
  else InitItem(false);
  isTweenEnd = true;
  // True here means that closing is allowed; CloseBtnClick refuses while it is false.
  isPlayAnima = true;
  if (auto* tutorial = Vosk::Service<TutorialManager>(ThisScope)) tutorial->EndEndlessGiftTuto();
}

void EndlessGiftPanel::OnStart() {
  if (engine::Transform* bg = timeBg.Get(); bg && uiSystem) {
    engine::Vector3 p = bg->localPosition();
    // The inset is added to the current position, so each further run would push the time
    // background further right.
    p.x += uiSystem->GetSafeAreaLeft();
    bg->SetLocalPosition(p);
  }
}

// Rebuilds the shared list from the offer table: null rows and rows already taken are skipped, and
// it stops at MaxCards. With ids 1 to 9 and 1 and 2 taken, the cards get 3 to 8. Row i goes to the
// card at sibling i, so the siblings must be in their final order before the call.
void EndlessGiftPanel::InitItem(bool isAnimaRefresh) {
  GiftManager& gifts = GiftManager::I();
  if (!gifts.ItemList) gifts.ItemList = std::make_shared<std::vector<std::shared_ptr<const EndlessGiftConfig>>>();
  auto& list = *gifts.ItemList;
  list.clear();
  ADItemList.clear();
  if (auto* assets = Vosk::Service<AssetsManager>(ThisScope)) {
    for (const auto& row : assets->Offers().gift_endless) {
      if (list.size() >= MaxCards) break;
      if (!row || gifts.IsEndPayId(row->Id)) continue;
      list.push_back(row);
    }
  }
  for (size_t i = 0; i < list.size(); ++i) {
    EndlessGiftItem* card = CardAt(i);
    // There may be fewer children than rows; the surplus rows stay in the list without a card.
    if (!card) continue;
    card->Init(list[i].get(), i == 0, isAnimaRefresh);
    card->gameObject()->SetActive(true);
    if (list[i]->CostType == mc::CostType::Ad) ADItemList.push_back(card);
  }
  // Cards past the end of the list are switched off, which shortens the chain as it nears its end.
  if (engine::Transform* con = EndlessGiftCon.Get())
    for (int32_t i = static_cast<int32_t>(list.size()); i < con->childCount(); ++i) con->GetChild(i)->gameObject()->SetActive(false);
  RegisterAdListener();
}

// Removing the key before adding it leaves one listener however often this runs. OnHide removes it
// with the same owner and name, so the two strings must stay equal.
void EndlessGiftPanel::RegisterAdListener() {
  auto* ads = Vosk::Service<ADManager>(ThisScope);
  if (!ads) return;
  const sys::EventKey key{this, "EndlessGiftPanel.ShowADBtn"};
  ads->RemoveIncentiveListener(key);
  engine::Ref<EndlessGiftPanel> self(this);
  ads->AddIncentiveListener(key, [self](bool ready) {
    if (EndlessGiftPanel* p = self.Get()) p->ShowADBtn(ready);
  });
}

void EndlessGiftPanel::ShowADBtn(bool ready) {
  if (auto* track = Vosk::Service<TrackManager>(ThisScope)) track->ADBtnShow(EndlessGiftItem::AdID, ready);
  for (EndlessGiftItem* card : ADItemList)
    if (card) card->RefreshBtnUI(ready);
}

// Draws the list as it stands instead of rebuilding it, so the first card still shows the old row
// while its claim is animated. ItemAnima rebuilds the list midway.
void EndlessGiftPanel::RefreshItem() {
  const auto& list = GiftManager::I().ItemList;
  if (!list || list->empty()) return;
  for (size_t i = 0; i < list->size(); ++i) {
    EndlessGiftItem* card = CardAt(i);
    if (!card) continue;
    card->Init((*list)[i].get(), i == 0, true);
    card->gameObject()->SetActive(true);
  }
  if (engine::Transform* con = EndlessGiftCon.Get())
    for (int32_t i = static_cast<int32_t>(list->size()); i < con->childCount(); ++i) con->GetChild(i)->gameObject()->SetActive(false);
  ItemAnima();
}

void EndlessGiftPanel::ItemAnima() {
  EndlessGiftItem* a = CardAt(0);
  if (!a) return;
  // The mask stays up from here until the last callback of EndStep.
  if (engine::GameObject* mask = animaMask.Get()) mask->SetActive(true);
  engine::Ref<EndlessGiftPanel> self(this);
  a->AnimaState(true, [self] {
    EndlessGiftPanel* p = self.Get();
    if (!p) return;
    EndlessGiftItem* first = p->CardAt(0);
    EndlessGiftItem* second = p->CardAt(1);
    if (!first) return;
    engine::Ref<EndlessGiftItem> parked(first);
    if (p->seq_1) p->seq_1->Kill();
    p->seq_1 = engine::Tweens::Sequence();
    // With the defaults scaleTime is 0.5 * 0.4 = 0.2 s and moveTime is 1.0 * 0.4 = 0.4 s. The
    // claimed card swells and shrinks until 0.4 s, and the second card then slides until 0.8 s,
    // when the placed callback runs.
    const float scaleTime = p->tweenTime * p->rota;
    const float moveTime = p->cardMoveTime * p->rota;
    p->seq_1->Append(engine::TweenScale(first->transform(), 1.05f, scaleTime));
    p->seq_1->Append(engine::TweenScale(first->transform(), 0.0f, scaleTime));
    auto placed = [self, parked] {
      EndlessGiftPanel* panel = self.Get();
      EndlessGiftItem* claimed = parked.Get();
      if (!panel || !claimed) return;
      // This has to come before InitItem: rows are dealt by sibling index, so otherwise the
      // claimed card would receive the new first row instead of the card that slid forward.
      claimed->transform()->SetAsLastSibling();
      if (engine::Transform* park = panel->EndlessGiftItem_7.Get()) claimed->transform()->SetPosition(park->position());
      panel->InitItem(true);
      if (EndlessGiftItem* next = panel->CardAt(0)) {
        engine::Ref<EndlessGiftPanel> again(panel);
        next->LockAnima([again] {
          if (EndlessGiftPanel* pp = again.Get()) pp->RegisterAdListener();
        }, [] {});
      }
    };
    if (second && !p->itemPosList.empty()) {
      p->seq_1->Append(engine::TweenLocalMove(second->transform(), p->itemPosList[0], moveTime)->OnComplete(placed));
    } else {
      // With no second card or no recorded slot, an equal wait keeps the callback at the same
      // moment.
      p->seq_1->AppendInterval(moveTime);
      p->seq_1->AppendCallback(placed);
    }
    // The other cards start in a stagger: child 2 at 0.25 + 0.4 = 0.65 s, child 3 at 0.9 s, child
    // 5 at 1.4 s. The bound on k keeps k - 1 inside itemPosList.
    if (engine::Transform* con = p->EndlessGiftCon.Get())
      for (int32_t k = 2; k < con->childCount() && static_cast<size_t>(k) < p->itemPosList.size() + 1; ++k)
        p->seq_1->Insert(p->curTime * static_cast<float>(k - 1) + moveTime,
                         engine::TweenLocalMove(con->GetChild(k), p->itemPosList[static_cast<size_t>(k - 1)], moveTime));
    // Fires at 0.25 * 5 + 0.4 = 1.65 s, after the claimed card has been placed last. With six
    // children the last slide ends at 1.8 s, just before EndStep's 0.2 s growth finishes at 1.85 s
    // and the mask drops.
    p->seq_1->InsertCallback(p->curTime * 5.0f + moveTime, [self] {
      if (EndlessGiftPanel* panel = self.Get()) panel->EndStep();
    });
  });
}

// Grows the last child back from zero scale; by now that is the claimed card, which ItemAnima
// moved there.
void EndlessGiftPanel::EndStep() {
  EndlessGiftItem* parked = nullptr;
  if (engine::Transform* con = EndlessGiftCon.Get(); con && con->childCount() > 0)
    parked = con->GetChild(con->childCount() - 1)->gameObject()->GetComponent<EndlessGiftItem>();
  if (seq_2) seq_2->Kill();
  seq_2 = engine::Tweens::Sequence();
  if (parked) seq_2->Append(engine::TweenScale(parked->transform(), 1.0f, tweenTime * rota));
  engine::Ref<EndlessGiftPanel> self(this);
  seq_2->AppendCallback([self] {
    EndlessGiftPanel* p = self.Get();
    if (!p) return;
    // Set before the check below, since CloseBtnClick would otherwise refuse.
    p->isPlayAnima = true;
    GiftManager& gifts = GiftManager::I();
    // A round that ended while the reward pop-up covered the panel leaves nothing to claim.
    if (gifts.HideEndlessPanel() || !gifts.IsStartEndlessGift()) p->CloseBtnClick();
    if (engine::GameObject* mask = p->animaMask.Get()) mask->SetActive(false);
  });
}

void EndlessGiftPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<EndlessGiftPanelMsg>(msgID)) {
    case EndlessGiftPanelMsg::HidePanel: CloseBtnClick(); break;
    case EndlessGiftPanelMsg::RefreshTime:
      if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().SetEndlessTime());
      break;
    // Sent on a claim: closing is blocked and WatchStrandedClaim begins to wait for the reward
    // pop-up.
    case EndlessGiftPanelMsg::RefreshAnimaState:
      isPlayAnima = false;
      awaitingShow_ = true;
      rewardSeen_ = false;
      break;
    default: break;
  }
}

void EndlessGiftPanel::CloseBtnClick() {
  if (!isPlayAnima || closing_) return;
  // Stays set until the next Show, so repeated clicks or messages cannot hide the panel twice.
  closing_ = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

void EndlessGiftPanel::WatchStrandedClaim() {
  if (!awaitingShow_) return;
  auto* reward = Vosk::Service<GetRewardUIExecutor>(ThisScope);
  const bool open = reward && reward->GetPanel() && reward->IsShown();
  if (open) {
    rewardSeen_ = true;
    return;
  }
  // The pop-up may not be open yet in the first updates after the claim. Only one that was seen
  // open and is now gone counts as hidden.
  if (!rewardSeen_) return;
  // The pop-up hid without bringing the panel back (a tutorial runs): the claimed row is taken,
  // so the chain is built afresh and the panel may close again.
  awaitingShow_ = false;
  rewardSeen_ = false;
  InitItem(false);
  isPlayAnima = true;
}

void EndlessGiftPanel::OnUpdate() {
  WatchStrandedClaim();
  timer += engine::Time::deltaTime();
  if (timer >= FishEvery) {
    // The timer restarts from zero, so a long frame still spawns at most one fish.
    timer = 0.0f;
    FishMove();
  }
}

// Copies one fish, puts it at the first point of a path and lets it swim through the path's
// children. A 20 s swim with a start about every 3 s leaves six or seven under way.
void EndlessGiftPanel::FishMove() {
  if (fishTrans.empty() || movePosTrans.empty() || fishParentTrans.empty()) return;
  auto pick = [](int32_t& last, size_t count) {
    const int32_t n = static_cast<int32_t>(count);
    // The last index is kept per list and passed into the next draw; a list of one always gives 0.
    last = n > 1 ? Utils::RandomNum(last, n, 0) : 0;
    return static_cast<size_t>(last);
  };
  engine::Transform* fish = fishTrans[pick(fishlastNum, fishTrans.size())].Get();
  engine::Transform* path = movePosTrans[pick(movelastNum, movePosTrans.size())].Get();
  engine::Transform* parent = fishParentTrans[pick(parentlastNum, fishParentTrans.size())].Get();
  if (!fish || !path || !parent || path->childCount() == 0) return;
  engine::GameObject* copy = engine::Instantiate(fish->gameObject(), parent);
  copy->SetActive(true);
  engine::Transform* t = copy->transform();
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::Ref<engine::Transform> held(t);
  fishTransList.push_back(held);
  std::vector<engine::Vector3> points;
  for (int32_t i = 0; i < path->childCount(); ++i) points.push_back(path->GetChild(i)->position());
  engine::Transform* first = path->GetChild(0);
  t->SetPosition(points.front());
  t->SetLocalRotation(first->localRotation());
  // The path's first point can mirror the fish: a fish x scale of 0.8 and a point x scale of -1
  // give -0.8.
  t->SetLocalScale({fish->localScale().x * first->localScale().x, 1.0f, 0.0f});
  engine::Ref<EndlessGiftPanel> self(this);
  fishTweens_.push_back(engine::TweenPath(t, points, FishSwim, engine::PathType::Linear, engine::PathMode::Full3D, 10)
                            ->OnComplete([self, held] {
                              EndlessGiftPanel* p = self.Get();
                              if (p) std::erase(p->fishTransList, held);
                              if (engine::Transform* f = held.Get()) engine::Destroy(f->gameObject());
                            }));
}

void EndlessGiftPanel::OnHide() {
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, gameObject()->name());
  }
  if (auto* ads = Vosk::Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, "EndlessGiftPanel.ShowADBtn"});
  Vosk::UIPanel::OnHide();
  AutoPopLayerManger::I().PopNextUIExecutor();
  for (const auto& tween : fishTweens_)
    if (tween) tween->Kill();
  fishTweens_.clear();
  // Both sequences are stopped so that their later steps do not run on a hidden panel.
  if (seq_1) seq_1->Kill();
  if (seq_2) seq_2->Kill();
}

EndlessGiftExecutor::EndlessGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
EndlessGiftExecutor::~EndlessGiftExecutor() = default;
const sys::TypeInfo& EndlessGiftExecutor::PanelType() const { return sys::TypeOf<EndlessGiftPanel>(); }

// Returns true in either case. While a tutorial runs nothing is sent; otherwise the message
// reaches CloseBtnClick, which may still refuse.
bool EndlessGiftExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, EndlessGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
