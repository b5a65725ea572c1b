/*
 * Plays flights of goods icons from a start point to a target. Show picks the sprite and passes it
 * through the shared sprite member to SettlementAnimaFun, which spreads pooled icons into a ring;
 * when an icon's wait ends, CoinIconAnimaAwait sends it along a curve, then Arrive counts it and
 * Recycle returns it to the pool. An icon is either idle in coinObjs or in the air in _popObjs,
 * and each sequence still running sits in _animSeqs. CancelAll relies on these two lists to stop
 * everything, so every step that starts or ends a flight has to keep them up to date.
 */
#include "ui/hud/rewards/CoinAnimPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/carousel/MainPanelManager.h"
#include "common/audio/AudioManager.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "merge/BuildingMergeManager.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "seasonal/christmas/ChristmasScoreRewardPanelMsg.h"
#include "seasonal/pass/PassCardPanelMsg.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

// Returns the side of the square an icon is resized to while it spreads. With natural set, the
// icon first takes its sprite's native size and is tweened from there. The default clears resize,
// so the 0 it returns is not used and the icon keeps the size it has.
float IconSize(mc::GoodsType type, bool& natural, bool& resize) {
  natural = false;
  resize = true;
  switch (type) {
    case mc::GoodsType::coin:
    case mc::GoodsType::diamond:
    case mc::GoodsType::Oil:
    case mc::GoodsType::loveHeart:
    case mc::GoodsType::EmployeeCertificate:
    case mc::GoodsType::Invest:
    case mc::GoodsType::Socks:
    case mc::GoodsType::MergeUnlockKey:
    case mc::GoodsType::PortBuilding: return 94.0f;
    case mc::GoodsType::Exp: natural = true; return 102.0f;
    case mc::GoodsType::MergeProp: natural = true; return 94.0f;
    case mc::GoodsType::GridProp:
    case mc::GoodsType::BottleProp:
    case mc::GoodsType::JigsawPuzzleProp: natural = true; return 72.0f;
    default: resize = false; return 0.0f;
  }
}

}  // namespace

CoinAnimPanel::CoinAnimPanel() = default;
CoinAnimPanel::~CoinAnimPanel() = default;

// Makes a child of this panel, so its local positions share the panel's space. Size, scale and
// sprite come from the model when there is one. Serves both the hidden copy of a target and new
// pool icons, which are modelled on that copy.
engine::RectTransform* CoinAnimPanel::MakeIcon(engine::RectTransform* like, const char* name) {
  auto* go = engine::GameObject::Create(name, transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* image = go->AddComponent<engine::Image>();
  if (like) {
    rect->SetSizeDelta(like->rect().size());
    rect->SetLocalScale(like->localScale());
    if (auto* from = like->gameObject()->GetComponent<engine::Image>()) image->SetSprite(from->sprite());
  }
  return rect;
}

// Leaves its result in the sprite member, which SettlementAnimaFun reads straight afterwards.
// Without the assets service the listed goods get a null sprite but still return true, so the
// flight runs and its arrivals still refresh the counter.
bool CoinAnimPanel::ChooseSprite(mc::GoodsType type) {
  auto* assets = Service<AssetsManager>(ThisScope);
  auto common = [assets](const char* name) { return assets ? assets->GetCommonSprite(name) : nullptr; };
  switch (type) {
    case mc::GoodsType::coin: sprite = common("ic_common_coin_s"); break;
    case mc::GoodsType::diamond: sprite = common("ic_common_diamond_s"); break;
    case mc::GoodsType::Oil: sprite = common("img_get_resource_gas_1"); break;
    case mc::GoodsType::loveHeart: sprite = common("ic_status_praise_heart"); break;
    case mc::GoodsType::Exp: sprite = common("ic_common_exp_level"); break;
    case mc::GoodsType::EmployeeCertificate: sprite = common("img_certificate_pile"); break;
    case mc::GoodsType::Invest: sprite = common("ic_common_port_invest_coin"); break;
    case mc::GoodsType::Socks: {
      auto* christmas = Service<ChristmasActivityManager>(ThisScope);
      sprite = christmas && assets ? assets->GetCommonSprite(christmas->GetChristmasIcon()) : nullptr;
      break;
    }
    case mc::GoodsType::MergeUnlockKey: sprite = common("ic_common_merge_key_s"); break;
    case mc::GoodsType::MergeProp: {
      auto* merge = Service<BuildingMergeManager>(ThisScope);
      // Leaves before sprite is touched, and the false makes Show stop before any icon is taken
      // from the pool.
      if (!merge || !merge->BuildingMergeInfo) return false;
      sprite = assets ? assets->GetBuildingMergeSprite_1(merge->pic_merge_item + "1") : nullptr;
      break;
    }
    case mc::GoodsType::GridProp: sprite = common("img_active_cave_treasure_dig_shovel"); break;
    case mc::GoodsType::BottleProp: sprite = common("bg_active_sort_lab_flask_tools"); break;
    case mc::GoodsType::JigsawPuzzleProp: sprite = common("ic_active_fiesta_puzzle_fragment"); break;
    case mc::GoodsType::PortBuilding: sprite = common("ic_common_coin_port_build"); break;
    default: break;  // the previous flight's sprite stays
  }
  return true;
}

// Starts a flight towards a hidden copy of the target rather than the target itself. The copy
// belongs to this panel, so once Show returns the flight no longer needs the caller's transform.
void CoinAnimPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  const auto start = sys::ArgAt<engine::Vector3>(args, 0);
  const auto target = sys::ArgAt<TransformRef>(args, 1);
  const auto type = sys::ArgAt<mc::GoodsType>(args, 2);
  auto* targetRect = dynamic_cast<engine::RectTransform*>(target.Get());
  // One copy is kept for each goods type and reused by later flights. This is a reference into the
  // map, so assigning to it fills the entry; an empty one is created on first use.
  Icon& copy = _coinIconDic[type];
  if (!copy && targetRect) copy = Icon(MakeIcon(targetRect, "coinIcon"));
  // The copy is moved to the new target on each Show. Icons read its position only when their
  // spread ends, so icons of an earlier flight of the same goods that are still spreading will
  // head for the new place too.
  if (engine::RectTransform* c = copy.Get(); c && targetRect) {
    c->SetPosition(targetRect->position());
    c->SetLocalScale(targetRect->localScale());
    c->SetRotation(targetRect->rotation());
    c->gameObject()->SetActive(false);
  }
  _animCountDic[type] = 0;
  // The first flight to find -1 claims the vibration for its goods. Other goods flying meanwhile
  // stay still until Arrive or CancelAll sets it back to -1.
  if (_vibrationType == -1) _vibrationType = static_cast<int32_t>(type);
  if (!ChooseSprite(type)) return;
  SettlementAnimaFun(start, copy.Get(), type);
  transform()->SetAsLastSibling();
  AudioManager::PlayOnce("se_Coin");
}

// Takes idle icons from the front while Recycle adds them at the back. References whose icon no
// longer exists are dropped on the way, and a new icon is made only when the pool runs out. The
// caller places the icon before activating it.
engine::RectTransform* CoinAnimPanel::fetch(engine::RectTransform* coinIcon) {
  while (!coinObjs.empty()) {
    Icon icon = coinObjs.front();
    coinObjs.pop_front();
    if (icon) return icon.Get();
  }
  engine::RectTransform* icon = MakeIcon(coinIcon, "flyIcon");
  icon->gameObject()->SetActive(false);
  return icon;
}

// Launches the icons of one flight. Each gets its own wait sequence, so each can be cancelled or
// start its curve independently of the others.
void CoinAnimPanel::SettlementAnimaFun(engine::Vector3 start, engine::RectTransform* coinIcon, mc::GoodsType type) {
  if (!coinIcon) return;
  if (!goNUll) {
    auto* go = engine::GameObject::Create("goNUll", transform());
    goNUll = Icon(go->AddComponent<engine::RectTransform>());
    go->SetActive(false);
  }
  // This inactive marker converts the world start point into panel space: set its world position,
  // then read its local one. The ring move below is a local move and needs that form.
  goNUll->SetPosition(start);
  AnimaUICount = 10;
  float a = 0.0f;
  bool natural = false, resize = false;
  const float size = IconSize(type, natural, resize);
  // The angle drops by 360 / 10 = 36 degrees per icon, so the ring closes after ten. Icon 0 goes
  // to (150, 0) from the centre, icon 1 at -36 degrees to about (121, -88).
  for (int32_t i = 0; i < AnimaUICount; ++i) {
    engine::RectTransform* icon = fetch(coinIcon);
    // Listed as in the air before anything is animated, so CancelAll can find it from the first
    // moment.
    _popObjs.emplace_back(icon);
    auto* image = icon->gameObject()->GetComponent<engine::Image>();
    if (image) image->SetSprite(sprite);
    icon->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    icon->SetLocalScale({1.0f, 1.0f, 1.0f});
    icon->SetPosition(start);
    icon->gameObject()->SetActive(true);
    const double rad = static_cast<double>(a) * 3.14159265358979323846 / 180.0;
    const engine::Vector3 ring = goNUll->localPosition() +
                                 engine::Vector3(static_cast<float>(SpreadRadius * std::cos(rad)),
                                                 static_cast<float>(SpreadRadius * std::sin(rad)), 0.0f);
    engine::TweenKill(icon);
    engine::TweenLocalMove(icon, {ring.x, ring.y, 0.0f}, SpreadDua);
    // A recycled icon was shrunk to zero at the end of its last flight, so it has to grow again.
    // This takes 0.2 s and is over before the ring is reached at 0.3 s, which matters because the
    // next stage reads the size as its base.
    if (resize) {
      if (natural && image) image->SetNativeSize();
      engine::TweenSizeDelta(icon, {size, size}, 0.2f);
    }
    auto wait = engine::Tweens::Sequence();
    _animSeqs.push_back(wait);
    Icon self(icon), copy(coinIcon);
    engine::Ref<CoinAnimPanel> panel(this);
    // Serves only as a key to find the list entry again. Capturing the SequencePtr instead would
    // make the sequence hold itself through its own callback.
    const engine::Sequence* waitKey = wait.get();
    wait->AppendInterval(SpreadDua);
    wait->AppendCallback([panel, self, copy, i, type, waitKey] {
      CoinAnimPanel* p = panel.Get();
      if (!p || !self) return;
      auto it = std::find_if(p->_animSeqs.begin(), p->_animSeqs.end(),
                             [waitKey](const engine::SequencePtr& s) { return s.get() == waitKey; });
      // Erasing the entry drops the list's hold on the sequence whose callback is running right
      // now; keep holds it until the callback has returned.
      engine::SequencePtr keep = it != p->_animSeqs.end() ? *it : nullptr;
      if (it != p->_animSeqs.end()) p->_animSeqs.erase(it);
      p->CoinIconAnimaAwait(self.Get(), i, copy.Get(), type, keep);
    });
    a -= static_cast<float>(360 / AnimaUICount);
  }
}

// Second stage of an icon, from ring to counter. The last parameter is unused here; the caller
// passes it along while it holds the sequence that is still running. If the copy is gone, the
// icon's own position serves as the target.
void CoinAnimPanel::CoinIconAnimaAwait(engine::RectTransform* obj, int32_t i, engine::RectTransform* coinIcon,
                                       mc::GoodsType type, const engine::SequencePtr&) {
  const int32_t n = AnimaUICount;
  const int32_t h = n / 2;
  obj->gameObject()->SetActive(true);
  const engine::Vector3 s = obj->position();
  const engine::Vector3 t = coinIcon ? coinIcon->position() : s;
  const engine::Vector3 q = TweenTools::I().Point(s, t);
  // Without top or bottom the limits equal the offsets used below, so nothing is clamped. With
  // them the control point stays between the two: for q.y = 100 and bottom at -200, low is
  // max(-300, -200) = -200.
  const float topY = top ? top->position().y : q.y + 600.0f;
  const float bottomY = bottom ? bottom->position().y : q.y - 400.0f;
  const float high = std::min(q.y + 600.0f, topY);
  const float low = std::max(q.y - 400.0f, bottomY);
  // The first half of the icons bends right and down, the second half left and up, so the swarm
  // splits into two streams.
  const engine::Vector2 control = i < h ? engine::Vector2(q.x + 200.0f, low) : engine::Vector2(q.x - 200.0f, high);
  std::vector<engine::Vector3> path = TweenTools::I().BezierCurveWithThree({s.x, s.y}, control, {t.x, t.y}, 5);
  // Staggers the landings. With ten icons the factors are 1, 1, 2, 3, 4, 4, 3, 2, 1, 2, giving
  // flights of 0.2 s to 0.8 s. The floor of 1 for icon 0 and the 2 for the last icon prevent a
  // flight of zero length. Icon 0 must stay among the quickest, because its landing refreshes the
  // counter.
  float factor;
  if (i < h)
    factor = static_cast<float>(std::max(i, 1));
  else
    factor = n - 1 - i == 0 ? 2.0f : static_cast<float>(n - 1 - i);
  const float flight = 0.8f * 0.25f * factor;
  const engine::Vector2 size = obj->sizeDelta();
  // Ends what is left of the spread tweens, which would otherwise pull against the path and size
  // tweens started below.
  engine::TweenKill(obj);
  auto seq = engine::Tweens::Sequence();
  _animSeqs.push_back(seq);
  Icon self(obj), copy(coinIcon);
  engine::Ref<CoinAnimPanel> panel(this);
  const engine::Sequence* key = seq.get();
  seq->Append(engine::TweenPath(obj, std::move(path), flight, engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
                  ->SetEase(engine::Ease::Linear));
  // Sits between the path and the shrink, so the icon counts as arrived when it reaches the
  // counter, not when it has vanished.
  seq->AppendCallback([panel, i, type] {
    if (CoinAnimPanel* p = panel.Get()) p->Arrive(i, type);
  });
  // Placed at a fixed time, 0.35 s to 0.55 s, whatever the flight length: a 0.2 s flight has
  // already landed when it grows, a 0.8 s one grows on the way. A 94 wide icon reaches 112.8.
  seq->Insert(0.35f, engine::TweenSizeDelta(obj, size * 1.2f, 0.2f)->SetEase(engine::Ease::Linear));
  seq->Append(engine::TweenSizeDelta(obj, {0.0f, 0.0f}, 0.3f)->SetEase(engine::Ease::Linear));
  seq->AppendCallback([panel, self, copy, key] {
    if (CoinAnimPanel* p = panel.Get()) p->Recycle(self, copy, key);
  });
}

// Keeps two separate tallies of progress: the count per goods decides on vibration and on the end
// of the flight, while the icon's index decides on the refresh, so the counter is refreshed once
// per flight.
void CoinAnimPanel::Arrive(int32_t index, mc::GoodsType type) {
  int32_t& count = _animCountDic[type];
  count += 1;
  if (static_cast<int32_t>(type) == _vibrationType && _vibrationIndexs.count(count)) UserManager::CoinAnimVibration();
  // The tenth landing resets the count and frees the vibration for the next Show to claim.
  if (count == AnimaUICount) {
    count = 0;
    _vibrationType = -1;
  }
  if (index == 0) RefreshDestination(type);
}

// Tells the views that display these goods to update. Executors are looked up at landing time, not
// when the flight starts. Goods without a case land without any message.
void CoinAnimPanel::RefreshDestination(mc::GoodsType type) {
  Vosk::ILifeScope* scope = ThisScope;
  auto* main = Service<MainUIExecutor>(scope);
  auto* staff = Service<EmployeeInfoExecutor>(scope);
  auto hud = [main](MainPanelMsg msg) { Send(main, msg); };
  switch (type) {
    case mc::GoodsType::coin:
      Send(Service<DiyUIExecutor>(scope), DiyUIMsg::CoinConAnima);
      Send(staff, EmployeeInfoPanelMsg::CoinConAnima);
      PropertyAnimaManager::I().PlayCoinPropertyAnima(mc::PropertyChange::Add, true);
      break;
    case mc::GoodsType::diamond:
      PropertyAnimaManager::I().PlayPropertyAnima(mc::PropertyChange::Add, true);
      Send(staff, EmployeeInfoPanelMsg::CoinConAnima);
      hud(MainPanelMsg::RefreshSavingDiamond);
      break;
    case mc::GoodsType::Oil: hud(MainPanelMsg::RefreshFuelOilBtn); break;
    case mc::GoodsType::Exp: hud(MainPanelMsg::ExpViewConAnima); break;
    // Employee certificates are shown in several places, so each of them is told.
    case mc::GoodsType::EmployeeCertificate:
      Send(staff, EmployeeInfoPanelMsg::CoinConAnima);
      Send(Service<ShopPanelUIExecutor>(scope), ShopPanelMsg::EmployeeConAnima);
      Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::UpdateEmpCount);
      Send(Service<PassCardPanelUIExecutor>(scope), PassCardPanelMsg::EmployeeConAnima);
      PropertyAnimaManager::I().PlayEmpPropertyAnima(mc::PropertyChange::None, true);
      break;
    case mc::GoodsType::Socks:
      Send(Service<ChristmasScoreRewardExecutor>(scope), ChristmasScoreRewardPanelMsg::PlayAnima);
      break;
    case mc::GoodsType::MergeProp:
      if (auto* entries = Service<MainPanelManager>(scope))
        entries->RefreshActivityEntryPropNum(mc::ActivityId::MergeActivity);
      break;
    case mc::GoodsType::PortBuilding:
      Send(Service<PortBuildingExecutor>(scope), PortBuildingPanelMsg::RefreshBuildingPro);
      break;
    default: break;
  }
}

// Final step of an icon: hide it, park it at the target, put it in the pool and take it off the
// in-air list. If the icon is gone it is not pooled, and the null comparison removes a dead entry
// from the list instead. The sequence pointer is only compared, not dereferenced.
void CoinAnimPanel::Recycle(const Icon& icon, const Icon& copy, const engine::Sequence* seq) {
  if (engine::RectTransform* i = icon.Get()) {
    i->gameObject()->SetActive(false);
    if (engine::RectTransform* c = copy.Get()) i->SetPosition(c->position());
    coinObjs.push_back(icon);
  }
  auto it = std::find_if(_popObjs.begin(), _popObjs.end(), [&](const Icon& p) { return p.Get() == icon.Get(); });
  if (it != _popObjs.end()) _popObjs.erase(it);
  auto s = std::find_if(_animSeqs.begin(), _animSeqs.end(), [seq](const engine::SequencePtr& p) { return p.get() == seq; });
  if (s != _animSeqs.end()) _animSeqs.erase(s);
}

// Stops icons in both stages without calling Arrive, so the counters get no refresh from here. The
// per-goods counts are left as they are, since Show zeroes them.
void CoinAnimPanel::CancelAll() {
  // The list is emptied before anything is killed, so the loop runs over its own copy and cannot
  // be upset by a change to _animSeqs. The clear gives the moved-from vector a definite state.
  auto seqs = std::move(_animSeqs);
  _animSeqs.clear();
  for (auto& s : seqs)
    if (s) s->Kill();
  for (Icon& icon : _popObjs) {
    // Icons that no longer exist are skipped and vanish with the clear below; the rest are
    // stopped, since the spread tweens do not belong to the killed sequences.
    if (engine::RectTransform* i = icon.Get()) {
      engine::TweenKill(i);
      i->gameObject()->SetActive(false);
      coinObjs.push_back(icon);
    }
  }
  _popObjs.clear();
  _vibrationType = -1;
}

void CoinAnimPanel::Invoke(int32_t msgID, const sys::Args& args) {
  UIPanel::Invoke(msgID, args);
  if (msgID == CancelAnim) CancelAll();
}

// Cancels first, so the icons are back in the pool and no callback of a flight is pending when the
// base class hides the panel.
void CoinAnimPanel::OnHide() {
  CancelAll();
  UIPanel::OnHide();
}

void CoinAnimPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("top", top);
  f.Reference("bottom", bottom);
}

ENGINE_TEMPLATE_COMPONENT(CoinAnimPanel, "CoinAnimPanel");

}  // namespace Marovia
