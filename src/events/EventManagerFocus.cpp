// The sailing events seen from their bar buttons (the camera goes to the event and its tap runs)
// and the rewards the event pop-ups pay.
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "events/EventManager.h"
#include "events/scene/Event_Container.h"
#include "events/scene/Event_Helicopter.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/ShowFindGoodsType.h"
#include "events/panels/SpecialSceneryExecutor.h"
#include "framework/scope/ILifeScope.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

namespace {

// Compares enum numbers with both ends included, so a kind placed between Hot_Air_Balloon and
// Dolphin in the enum counts as scenery.
bool FocusIsSceneryKind(SailingEventType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= static_cast<int32_t>(SailingEventType::Hot_Air_Balloon) && t <= static_cast<int32_t>(SailingEventType::Dolphin);
}

template <class T>
T* FocusScopeGet(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

// A reward range needs its two ends; a shorter row pays nothing rather than reading past it.
template <class V>
bool FocusHasRange(const std::vector<V>& range, const EventControlDetail& row, const char* field) {
  if (range.size() >= 2) return true;
  engine::Debug::LogWarning("EventManager: 事件 " + std::to_string(row.Id) + " 的 " + field + " 少于两项，奖励为 0");
  return false;
}

}  // namespace

// The visitor is dereferenced at once, so it must not be null; callers test it first. With block
// set, the empty UI stays up from here until the camera arrives.
void EventManager::FocusOn(Visitor* visitor, bool block, std::function<void(Visitor*)> arrived) {
  Vosk::ILifeScope* scope = ThisScope();
  EmptyUIExecutor* blocker = FocusScopeGet<EmptyUIExecutor>(scope);
  if (block && blocker) blocker->Show();
  if (visitor->Data) FloorManager::ChangeFloor(visitor->Data->Floor, true);
  // The callback may run later, so it holds a reference and looks the visitor up again instead of
  // keeping the raw pointer.
  const engine::Ref<Visitor> ref(visitor);
  auto done = [ref, blocker, block, arrived = std::move(arrived)] {
    // The blocker is hidden before the visitor is looked up. If the visitor is gone, arrived is
    // skipped but the screen is still released.
    if (block && blocker) blocker->Hide();
    if (Visitor* v = ref.Get()) arrived(v);
  };
  // Without a camera (a scope with no scene) the focus arrives at once.
  SceneViewCtrl* camera = FocusScopeGet<SceneViewCtrl>(scope);
  if (camera) {
    camera->EventFocus(visitor->transform()->position(), done);
  } else {
    done();
  }
}

// The group picks which stored visitor or ship object is used. If that target is null the call
// ends quietly, and groups without a case do nothing.
void EventManager::FocusEventVisitor(EventControlGroup group, SailingEventType type) {
  Vosk::ILifeScope* scope = ThisScope();
  switch (group) {
    case EventControlGroup::TipEvent: {
      Visitor* v = tipVisitor.Get();
      if (!v) return;
      FocusOn(v, true, [](Visitor* visitor) { visitor->EventTipBtnClick(); });
      return;
    }
    case EventControlGroup::FindTreasure: {
      Visitor* v = FindGoodsVisitor.Get();
      if (!v) return;
      // The tutorial step is told as soon as the button is used, before the camera starts to move.
      if (tutorial_) tutorial_->FindGoods3();
      FocusOn(v, true, [this, scope, type](Visitor* visitor) {
        // The flag is read on arrival, not when the button is tapped. Until it is set the
        // visitor's own tap runs; afterwards a panel opens directly, the treasure panel for
        // Treasure and the find-goods panel for other types.
        if (!treasureHadOperation) {
          visitor->EventTipBtnClick();
        } else if (type == SailingEventType::Treasure) {
          if (auto* e = FocusScopeGet<OpenTreasurePanelExecutor>(scope)) e->Show(sys::Args{std::any(true), std::any(ShowFindGoodsType::ShowTip)});
        } else if (auto* e = FocusScopeGet<FindGoodsExecutor>(scope)) {
          e->Show(sys::Args{std::any(engine::Ref<Visitor>(visitor)), std::any(type), std::any(true), std::any(ShowFindGoodsType::ShowTip)});
        }
      });
      return;
    }
    case EventControlGroup::SailingEvent: {
      const auto t = static_cast<int32_t>(type);
      // These kinds belong to the ship and not to a visitor, so they skip FocusOn. The enum order
      // matters: kinds up to LargeContainer go to the container and the rest of the range to the
      // helicopter.
      if (t >= static_cast<int32_t>(SailingEventType::WoodenBox) && t <= static_cast<int32_t>(SailingEventType::New_Hot_Air_Balloon)) {
        FloorManager::ChangeFloor(FloorManager::OutsideFloorId, true);
        MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get();
        // The floor has already changed by now, so the view moves outside even when nothing is
        // reserved or there is no ship.
        if (!IsReserved(EventControlGroup::SailingEvent) || !ship) return;
        if (t <= static_cast<int32_t>(SailingEventType::LargeContainer)) {
          if (Event_Container* c = ship->EventContainer.Get()) c->BtnClick(type);
        } else if (Event_Helicopter* h = ship->EventHelicopter.Get()) {
          h->BtnClick(type);
        }
        return;
      }
      // Other sailing events use the scenery visitor, and sceneryEventOperation, read on arrival,
      // chooses between the scenery view and the plain tip tap.
      Visitor* v = SceneryVisitor.Get();
      if (!v) return;
      FocusOn(v, true, [this](Visitor* visitor) {
        if (sceneryEventOperation) {
          visitor->NewSceneryViewClick();
        } else {
          visitor->EventTipBtnClick();
        }
      });
      return;
    }
    default:
      return;
  }
}

// Handles the scenery kinds alone. The game is paused under the event's enum name, so whatever
// resumes it has to use the same name.
void EventManager::FocusEvent() {
  const SailingEventType type = CurEvent();
  if (!FocusIsSceneryKind(type)) return;
  MaroviaManager::I().Pause(sys::EnumToString(type));
  ShipAndWharfManager::I().Event_SetCamera(type);
  if (auto* e = FocusScopeGet<SpecialSceneryExecutor>(ThisScope())) e->Show(sys::Args{std::any(type)});
}

// ---- rewards ----

int32_t EventManager::GetEventCoinReward(const EventControlDetail* detail, float multiplier) {
  // The null test must stay first, since the range check takes the row by reference to log its Id.
  if (!detail || !FocusHasRange(detail->CoinReward, *detail, "CoinReward")) return 0;
  const MaroviaLvInfo* lv = assets_ && saveModel_ ? assets_->GetMaroviaLvInfo(saveModel_->GetLv()) : nullptr;
  if (!lv) return 0;
  // The draw runs slightly past the second entry, and the product is rounded down. With CoinReward
  // 1 to 2, a draw of 1.5, BasicReward 100 and multiplier 2, the reward is 300.
  const float r = engine::Random::Range(detail->CoinReward[0], detail->CoinReward[1] + 0.01f);
  return sys::FloorToInt(r * static_cast<float>(lv->BasicReward) * multiplier);
}

// Here the caller gives the factor and nothing is drawn: coin 2.5 at BasicReward 100 pays 250.
int32_t EventManager::GetEventCoinReward(float coin) {
  const MaroviaLvInfo* lv = assets_ && saveModel_ ? assets_->GetMaroviaLvInfo(saveModel_->GetLv()) : nullptr;
  return lv ? sys::FloorToInt(static_cast<float>(lv->BasicReward) * coin) : 0;
}

// The visitor has no effect on the amount. Unlike the event reward, this one rounds to the nearest
// whole coin and takes no multiplier.
int32_t EventManager::GetVisitorTipReward(Visitor*, const EventControlDetail* detail) {
  if (!detail || !FocusHasRange(detail->CoinReward, *detail, "CoinReward")) return 0;
  const MaroviaLvInfo* lv = assets_ && saveModel_ ? assets_->GetMaroviaLvInfo(saveModel_->GetLv()) : nullptr;
  if (!lv) return 0;
  const float r = engine::Random::Range(detail->CoinReward[0], detail->CoinReward[1] + 0.001f);
  return sys::RoundToInt(r * static_cast<float>(lv->BasicReward));
}

// Rounds x, then adds one if the tenths left over reach n. For x 2.34, a is 2 and t is 3, so n 3
// gives 3 and n 4 gives 2. For x 2.7, a is already 3 and t is -3, so any positive n leaves it at
// 3.
int32_t EventManager::CertificatesOf(float x, int32_t n) {
  const int32_t a = sys::RoundToInt(x);
  const double tenths = sys::Math::Round(static_cast<double>(x - static_cast<float>(a)), 1) * 10.0;
  const auto t = static_cast<int32_t>(sys::Math::Round(tenths));
  return t >= n ? a + 1 : a;
}

int32_t EventManager::GetCertificateReward(const EventControlDetail* detail) {
  if (!detail || !FocusHasRange(detail->CertificateReward, *detail, "CertificateReward")) return 0;
  const MaroviaLvInfo* lv = assets_ && saveModel_ ? assets_->GetMaroviaLvInfo(saveModel_->GetLv()) : nullptr;
  if (!lv) return 0;
  // The whole-number ends are turned into floats so that the draw can fall between them, and the
  // level's Certificate then scales it. A second draw serves as the threshold n that decides
  // whether the leftover tenths earn one more.
  const float x = engine::Random::Range(static_cast<float>(detail->CertificateReward[0]),
                                        static_cast<float>(detail->CertificateReward[1]) + 0.1f) * lv->Certificate;
  return CertificatesOf(x, engine::Random::Range(1, 11));
}

}  // namespace Marovia
