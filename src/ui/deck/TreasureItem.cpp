/*
 * Puts one find on a random treasure point of a deck and runs its opening from tap to pop-up. Show
 * places it, and its visibility is worked out afresh from the saved event type and floorId on each
 * Display or FloorChange. A tap leads to TreasureAnima, which either opens the treasure pop-up
 * directly or hands the finder's state machine a callback that starts FlyToFinder; EndFlight then
 * undoes the pauses, opens the find-goods pop-up and hides the item. IsEnterItem blocks further
 * taps in between.
 */
#include "ui/deck/TreasureItem.h"

#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "data/services/IVoyageEvents.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "framework/scope/LifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {

namespace {
// Outside a voyage scene (no HUD registered) there is nothing to hide.
void ShowHud(Vosk::ILifeScope* scope, bool show) {
  Send(Vosk::Service<MainUIExecutor>(scope), MainPanelMsg::ShowAllMainUI, show);
}
}  // namespace

TreasureItem::~TreasureItem() = default;

std::type_index TreasureItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Later calls return at once, so the floor listener is registered a single time.
void TreasureItem::Init() {
  if (init_) return;
  init_ = true;
  // The chest waits hidden in the ship's template, so it never wakes on its own: without its
  // scope it would never see the event that should show it.
  if (!thisScope_) SetLifeScope(Vosk::LifetimeScopeHelper::GetLifeScopeByType(LifeScopeType()));
  FloorManager::ListenFloorChange(this);
}

// The object's name is the key of both the camera pause and the game pause. It must not change
// between TreasureAnima and EndFlight, or the release would use another key than the pause.
std::string TreasureItem::LockId() const { return gameObject()->name(); }

// Reads the save on each call and keeps no copy, so a cleared event type counts from the next
// check on. Without a save model or visitor event data the answer is false.
bool TreasureItem::HasEvent() const {
  auto* save = Vosk::Service<MaroviaSaveModel>(thisScope_);
  return save && save->VisitorEventSaveData &&
         save->VisitorEventSaveData->TreasureEventType != SailingEventType::None;
}

void TreasureItem::Show(MaroviaFloor* deck) {
  engine::Transform* point = deck ? deck->GetRandomTreasurePoint() : nullptr;
  if (!point) {
    // No place for the chest on that deck: it stays hidden.
    Reset();
    return;
  }
  // A new placement drops the mark of an earlier opening, otherwise the item would ignore taps.
  IsEnterItem = false;
  deck_ = deck;
  floorId = deck->FloorId;
  const engine::Vector3 at = point->position();
  transform()->SetParent(deck->transform(), true);
  // The point's world position is converted into the deck's space after parenting, so the item
  // lies on the point wherever the deck itself stands.
  transform()->SetLocalPosition(deck->transform()->InverseTransformPoint(at));
  // Settles visibility now instead of at the next floor switch. It compares against floorId, which
  // therefore has to be set first.
  FloorChange(FloorManager::CurFloorId());
  StartPosition = transform()->position();
  auto* save = Vosk::Service<MaroviaSaveModel>(thisScope_);
  auto* assets = Vosk::Service<AssetsManager>(thisScope_);
  if (save && save->VisitorEventSaveData && assets) {
    // The sprite name is built from the enum name: the type Treasure asks for "Event_Treasure".
    const std::string name = "Event_" + sys::EnumToString(save->VisitorEventSaveData->TreasureEventType);
    if (Marovia::SpriteMeshRenderer* r = SpriteMeshRenderer.Get()) r->SetTexture(assets->GetFindGoodsSprite(name));
  }
}

void TreasureItem::Display(bool display) {
  // All three conditions must hold: with floorId 2 and floor 3 in view, Display(true) still hides
  // the item.
  gameObject()->SetActive(HasEvent() && display && floorId == FloorManager::CurFloorId());
}

void TreasureItem::Reset() {
  deck_.Reset();
  // With NoFloor, -1000, a later FloorChange to a real deck finds no match and leaves the item
  // hidden.
  floorId = NoFloor;
  gameObject()->SetActive(false);
}

void TreasureItem::FloorChange(int32_t cur) { gameObject()->SetActive(HasEvent() && floorId == cur); }

void TreasureItem::OnPointerDown(engine::PointerEventData& eventData) {
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  // The front hit of the raycast must be this very object; a press that landed on something drawn
  // over it is ignored.
  if (eventData.pointerCurrentRaycast.gameObject.Get() != gameObject()) return;
  if (!HasEvent() || IsEnterItem) return;
  TreasureAnima();
}

void TreasureItem::TreasureAnima() {
  IsEnterItem = true;
  auto* save = Vosk::Service<MaroviaSaveModel>(thisScope_);
  // The tutorial flag is set and saved at the first opening of either kind, chest or lost item;
  // later openings skip the write.
  if (save && save->TutorialData && !save->TutorialData->FindGoods) {
    save->TutorialData->FindGoods = true;
    save->SaveTutorialData();
  }
  const SailingEventType type = save && save->VisitorEventSaveData ? save->VisitorEventSaveData->TreasureEventType
                                                                   : SailingEventType::None;
  // The chest needs no finder, so this branch takes no pause and frees IsEnterItem at once: the
  // chest can be tapped again after its pop-up.
  if (type == SailingEventType::Treasure) {
    if (auto* pop = Vosk::Service<OpenTreasurePanelExecutor>(thisScope_)) pop->Show(sys::MakeArgs(false));
    IsEnterItem = false;
    return;
  }
  // From here the camera and the game are paused under LockId, and EndFlight is what releases
  // them. Any new early exit below has to call it too.
  if (auto* camera = Vosk::Service<SceneViewCtrl>(thisScope_)) camera->Pause(true, LockId(), false);
  MaroviaManager::I().Pause(LockId());
  auto* events = IVoyageEvents::In(thisScope_);
  Visitor* finder = events ? events->FindGoodsFinder().Get() : nullptr;
  FSMSystem* fsm = finder ? finder->Fsm() : nullptr;
  if (!fsm) {
    // Nobody to hand the item to: the opening ends here rather than leaving the game paused.
    EndFlight(nullptr);
    return;
  }
  engine::Ref<TreasureItem> self(this);
  // Typed as std::function and not auto because std::any keeps the exact type: the receiver has to
  // cast to this same signature. The argument passed to the opener is the finder's continuation,
  // carried through the flight to EndFlight.
  std::function<void(std::function<void()>)> opener = [self](std::function<void()> finderGoesOn) {
    if (TreasureItem* t = self.Get()) t->FlyToFinder(std::move(finderGoesOn));
  };
  fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelFindGoodsCD), sys::Args{std::any(opener)});
}

// The end lies 1 above the finder: from (0, 0) to a finder at (4, 1) it is (4, 2), and the control
// point moves by +2 in x. With the finder to the left, or at the same x, it moves by -2. The curve
// is computed in x and y alone, so z is filled in afterwards.
std::vector<engine::Vector3> TreasureItem::FlightPath(engine::Vector3 from, engine::Vector3 finder) {
  const engine::Vector3 to(finder.x, finder.y + 1.0f, finder.z);
  engine::Vector3 control = TweenTools::I().ControlPoint(from, to);
  control.x += to.x > from.x ? 2.0f : -2.0f;
  std::vector<engine::Vector3> path = TweenTools::I().BezierCurveWithThree(
      engine::Vector2(from.x, from.y), engine::Vector2(control.x, control.y), engine::Vector2(to.x, to.y), 4);
  for (engine::Vector3& p : path) p.z = FlightZ;
  return path;
}

void TreasureItem::FlyToFinder(std::function<void()> finderGoesOn) {
  auto* events = IVoyageEvents::In(thisScope_);
  Visitor* finder = events ? events->FindGoodsFinder().Get() : nullptr;
  const engine::Vector3 from = transform()->position();
  // If the finder has gone by now, the path runs from the item to 1 above itself, so the flight
  // still takes place and its cleanup still follows.
  std::vector<engine::Vector3> path = FlightPath(from, finder ? finder->transform()->position() : from);
  if (auto* camera = Vosk::Service<SceneViewCtrl>(thisScope_)) {
    camera->EventFocus(from, nullptr);
    camera->Follow(transform());
  }
  ShowHud(thisScope_, false);
  if (auto* blocker = Vosk::Service<EmptyUIExecutor>(thisScope_)) blocker->Show();
  // Jumps to the first path point, already at FlightZ, before the tween starts. This needs a path
  // with at least one point.
  transform()->SetPosition(path.front());
  engine::Ref<TreasureItem> self(this);
  // The blocker, the hidden HUD and both pauses are undone in the completion callback, so the
  // flight has to run to its end.
  flight_ = engine::TweenPath(transform(), path, FlightSeconds, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
                ->SetEase(engine::Ease::OutQuad)
                ->OnComplete([self, finderGoesOn] {
                  if (TreasureItem* t = self.Get()) t->EndFlight(finderGoesOn);
                });
}

// Shared end of both ways out of the lost-item opening. A null finderGoesOn means there was no
// flight: everything is released and the item hidden, but no pop-up opens.
void TreasureItem::EndFlight(std::function<void()> finderGoesOn) {
  flight_.reset();
  IsEnterItem = false;
  if (auto* blocker = Vosk::Service<EmptyUIExecutor>(thisScope_)) blocker->Hide();
  auto* camera = Vosk::Service<SceneViewCtrl>(thisScope_);
  if (camera) {
    camera->ExitFollow();
    camera->Pause(false, LockId(), false);
  }
  MaroviaManager::I().Resume(LockId());
  ShowHud(thisScope_, true);
  if (finderGoesOn) {
    auto* save = Vosk::Service<MaroviaSaveModel>(thisScope_);
    auto* events = IVoyageEvents::In(thisScope_);
    const SailingEventType type = save && save->VisitorEventSaveData ? save->VisitorEventSaveData->TreasureEventType
                                                                     : SailingEventType::None;
    if (auto* pop = Vosk::Service<FindGoodsExecutor>(thisScope_))
      pop->Show(sys::MakeArgs(events ? events->FindGoodsFinder() : engine::Ref<Visitor>(), type, false));
  }
  Reset();
  // Runs last, on a copy the parameter owns. Should the continuation lead to a new Show, a Reset
  // after it would hide the new item.
  if (finderGoesOn) finderGoesOn();
}

ENGINE_COMPONENT_FIELDS(TreasureItem, "TreasureItem", [](engine::FieldList<TreasureItem>& f) {
  f.Link("SpriteMeshRenderer", &TreasureItem::SpriteMeshRenderer);
});

}  // namespace Marovia
