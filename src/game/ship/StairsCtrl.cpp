/*
 * Opens and closes both gangways as chains of timed tweens, and can also jump straight to the
 * folded or unfolded look. Init has to come first: it records where the doors stand and gathers
 * the renderers that are faded later. Opening takes doors, terraces and bottom steps through one
 * door sequence and then unfolds the two flights; closing goes through the same stages backwards.
 * The fade helper appends to that shared door sequence, so the sequence must be set before a fade
 * is added. The flights run in sequences of their own, and the leaving flight alone reports
 * completion.
 */
#include "game/ship/StairsCtrl.h"

#include <utility>

#include "common/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderShortcuts.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "ui/UiShown.h"

namespace Marovia {

using engine::Transform;
using engine::Vector3;

namespace {
// Moves `step` to the x and y of `to`, keeping its own z.
void PlaceAt(Transform* step, Transform* to) {
  // A missing step or target leaves everything where it was. First and Last give null for an empty
  // flight, so callers can pass their result straight in.
  if (!step || !to) return;
  const Vector3 p = to->localPosition();
  step->SetLocalPosition(Vector3(p.x, p.y, step->localPosition().z));
}
Transform* First(const std::vector<engine::Ref<Transform>>& l) { return l.empty() ? nullptr : l.front().Get(); }
Transform* Last(const std::vector<engine::Ref<Transform>>& l) { return l.empty() ? nullptr : l.back().Get(); }
}  // namespace

StairsCtrl::~StairsCtrl() = default;

std::type_index StairsCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

void StairsCtrl::Init() {
  _doorOriXDic.clear();
  // The present x of each linked door is taken as its closed x, so Init needs the doors closed. If
  // a left door closed at 1.0 stood open at 0.6, another Init would store 0.6 and the next opening
  // would move it on to 0.2.
  for (auto* door : {&enterDoorLeft, &enterDoorRight, &exitDoorLeft, &exitDoorRight})
    if (*door) _doorOriXDic[door->Get()] = (*door)->localPosition().x;
  _terraceChilds.clear();
  _lastStairsChilds.clear();
  // Both terraces share one list and both bottom steps the other, so each pair fades as one.
  // Passing true takes in inactive children too.
  for (auto [from, into] : {std::pair{&enterTerrace, &_terraceChilds}, std::pair{&exitTerrace, &_terraceChilds},
                            std::pair{&enterLastStairs, &_lastStairsChilds}, std::pair{&exitLastStairs, &_lastStairsChilds}}) {
    if (!*from) continue;
    for (engine::MeshRenderer* r : (*from)->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
      into->emplace_back(r);
  }
  HidetairsUnfold();
  PlaceAt(enterLastStairs.Get(), First(enterStairsCon));
  PlaceAt(exitLastStairs.Get(), First(exitStairsCon));
}

void StairsCtrl::SetActiveAll(const Flight& stairs, bool active) {
  for (auto& s : stairs) SetActive(s.Get(), active);
}

void StairsCtrl::SetStepsAndTerraces(bool active) {
  SetActive(enterLastStairs.Get(), active);
  SetActive(exitLastStairs.Get(), active);
  SetActive(enterTerrace.Get(), active);
  SetActive(exitTerrace.Get(), active);
}

void StairsCtrl::HidetairsUnfold() {
  SetActiveAll(enterStairsCon, false);
  SetActiveAll(exitStairsCon, false);
  SetStepsAndTerraces(false);
}

// The unfolded look without a tween: every step shown and each bottom step at the far end of its
// flight. The doors are left alone; SetDoorOpen moves them.
void StairsCtrl::SetStairsUnfold() {
  SetActiveAll(enterStairsCon, true);
  SetActiveAll(exitStairsCon, true);
  PlaceAt(enterLastStairs.Get(), Last(enterStairsCon));
  PlaceAt(exitLastStairs.Get(), Last(exitStairsCon));
  SetStepsAndTerraces(true);
}

Vector3 StairsCtrl::CalcDoorPos(Transform* door, bool isOpen, bool isLeft) const {
  auto it = _doorOriXDic.find(door);
  // The target starts from the stored closed x, not from where the door is now, so repeated calls
  // do not add up. A door Init did not record falls back to its current x.
  float x = it != _doorOriXDic.end() ? it->second : door->localPosition().x;
  if (isOpen) x += isLeft ? -doorOffsetX : doorOffsetX;
  // y follows x along a slope. A left door closed at x 1.0 has y 0.6335; open, it stands at x 0.6
  // and y 0.6 * 0.625 + 0.0085 = 0.3835.
  return Vector3(x, x * 0.625f + 0.0085f, door->localPosition().z);
}

void StairsCtrl::SetDoorOpen() {
  if (enterDoorLeft) enterDoorLeft->SetLocalPosition(CalcDoorPos(enterDoorLeft.Get(), true, true));
  if (exitDoorLeft) exitDoorLeft->SetLocalPosition(CalcDoorPos(exitDoorLeft.Get(), true, true));
  if (enterDoorRight) enterDoorRight->SetLocalPosition(CalcDoorPos(enterDoorRight.Get(), true, false));
  if (exitDoorRight) exitDoorRight->SetLocalPosition(CalcDoorPos(exitDoorRight.Get(), true, false));
}

// Returns both bottom steps to the start of their flights, where unfolding begins, without
// changing what is visible.
void StairsCtrl::LastStairPrepareToExit() {
  PlaceAt(enterLastStairs.Get(), First(enterStairsCon));
  PlaceAt(exitLastStairs.Get(), First(exitStairsCon));
}

void StairsCtrl::SetSpAlphaToZero(const Renderers& childs) {
  for (const auto& r : childs) {
    engine::Material* m = r ? r->material() : nullptr;
    if (!m) continue;
    engine::Color c = m->color();
    c.a = 0.0f;
    m->SetColor(c);
  }
}

void StairsCtrl::ChildrenAlphaAnim(const Renderers& childs, float endValue, float dua) {
  if (!_doorSeq) return;
  bool first = true;
  for (const auto& r : childs) {
    engine::Material* m = r ? r->material() : nullptr;
    if (!m) continue;
    auto fade = engine::TweenFade(m, endValue, dua);
    // The first usable renderer opens a new stage and the others join it. Testing `first` instead
    // of the index keeps a null renderer at the front from making the next fade join the stage
    // before.
    if (first) _doorSeq->Append(fade); else _doorSeq->Join(fade);
    first = false;
  }
  // Without renderers the step still takes its time.
  if (first) _doorSeq->AppendInterval(dua);
}

std::shared_ptr<engine::Sequence> StairsCtrl::NewSequence() const {
  auto seq = engine::Tweens::Sequence();
  seq->SetId(MaroviaManager::AnimKey)->SetTimeScale(MaroviaManager::I().GameSpeed);
  return seq;
}

void StairsCtrl::DoorsTo(const std::shared_ptr<engine::Sequence>& seq, bool isOpen) {
  bool first = true;
  for (auto [door, left] : {std::pair{&enterDoorLeft, true}, std::pair{&enterDoorRight, false},
                            std::pair{&exitDoorLeft, true}, std::pair{&exitDoorRight, false}}) {
    if (!*door) continue;
    auto tween = engine::TweenLocalMove(door->Get(), CalcDoorPos(door->Get(), isOpen, left), doorMoveDua)
                     ->SetEase(engine::Ease::OutSine);
    if (first) seq->Append(tween); else seq->Join(tween);
    first = false;
  }
  // With no door linked the stage still lasts 0.3 s, so the later stages keep their timing.
  if (first) seq->AppendInterval(doorMoveDua);
}

void StairsCtrl::ShowStairsAnim(bool isUnfold, Transform* lastStairs, const Flight& stairs,
                                std::function<void()> callback) {
  // Without a bottom step or a flight there is nothing to animate, and the callback runs at once,
  // before this call returns.
  if (!lastStairs || stairs.empty()) {
    if (callback) callback();
    return;
  }
  Flight ordered = stairs;
  // Folding walks the flight from its far end: steps 0, 1, 2, 3 are taken as 3, 2, 1, 0.
  if (!isUnfold) ordered.assign(stairs.rbegin(), stairs.rend());
  PlaceAt(lastStairs, ordered.front().Get());
  const float z = lastStairs->localPosition().z;
  std::vector<Vector3> path;
  // The bottom step already stands on ordered[0], so only the others become waypoints: a flight of
  // four gives three. They take the bottom step's z, and the whole path lasts 1 s whatever the
  // number of steps.
  for (size_t i = 1; i < ordered.size(); ++i)
    if (ordered[i]) path.emplace_back(ordered[i]->localPosition().x, ordered[i]->localPosition().y, z);
  auto seq = NewSequence();
  seq->AppendInterval(0.5f);
  if (!path.empty()) {
    seq->Append(engine::TweenLocalPath(lastStairs, path, LastStairsMoveDua)
                    ->SetEase(engine::Ease::Linear)
                    ->OnWaypointChange([ordered, isUnfold](int32_t k) {
                      // Steps appear one by one when unfolding and vanish one by one when folding.
                      // The lambda holds its own copy of `ordered`, as the local is gone by the
                      // time the tween runs.
                      if (k >= 0 && static_cast<size_t>(k) < ordered.size()) SetActive(ordered[k].Get(), isUnfold);
                    }));
  } else {
    // A flight of one step has no path, but waits the same second so that both gangways finish
    // together.
    seq->AppendInterval(LastStairsMoveDua);
  }
  seq->OnComplete([cb = std::move(callback)] {
    if (cb) cb();
  });
}

void StairsCtrl::EntranceAnim(std::function<void()> completeCb) {
  if (_doorSeq) _doorSeq->Kill();
  _doorSeq = NewSequence();
  // Alpha goes to 0 before the parts are activated, or they could show opaque until their fade,
  // which for the terraces starts 0.8 s in (0.3 s doors, 0.5 s pause).
  SetSpAlphaToZero(_terraceChilds);
  SetActive(enterTerrace.Get(), true);
  SetActive(exitTerrace.Get(), true);
  SetSpAlphaToZero(_lastStairsChilds);
  SetActive(enterLastStairs.Get(), true);
  SetActive(exitLastStairs.Get(), true);
  DoorsTo(_doorSeq, true);
  _doorSeq->AppendInterval(0.5f);
  ChildrenAlphaAnim(_terraceChilds, 1.0f, terraceChildsAlphaDua);
  _doorSeq->AppendInterval(0.5f);
  ChildrenAlphaAnim(_lastStairsChilds, 1.0f, lastStairsChildsAlphaDua);
  engine::Ref<StairsCtrl> self(this);
  // At normal speed this point comes after 0.3 + 0.5 + 0.3 + 0.5 + 0.3 = 1.9 s, and the flights
  // add 0.5 + 1.0 s, so completeCb runs at about 3.4 s. If the object is gone by then, completeCb
  // is not called.
  _doorSeq->OnComplete([self, cb = std::move(completeCb)]() mutable {
    if (!self) return;
    AudioManager::PlayOnce(LadderSound);
    self->ShowStairsAnim(true, self->enterLastStairs.Get(), self->enterStairsCon, nullptr);
    self->ShowStairsAnim(true, self->exitLastStairs.Get(), self->exitStairsCon, std::move(cb));
  });
}

void StairsCtrl::ExitAnim(std::function<void()> completeCb) {
  AudioManager::PlayOnce(LadderSound);
  ShowStairsAnim(false, enterLastStairs.Get(), enterStairsCon, nullptr);
  engine::Ref<StairsCtrl> self(this);
  ShowStairsAnim(false, exitLastStairs.Get(), exitStairsCon, [self, cb = std::move(completeCb)]() mutable {
    if (!self) return;
    if (self->_doorSeq) self->_doorSeq->Kill();
    auto seq = self->NewSequence();
    // Stored before the fades are added, because ChildrenAlphaAnim appends to _doorSeq; `seq` and
    // the member are the same sequence from here on.
    self->_doorSeq = seq;
    seq->AppendInterval(0.5f);
    self->ChildrenAlphaAnim(self->_lastStairsChilds, 0.0f, lastStairsChildsAlphaDua);
    seq->AppendInterval(0.5f);
    self->ChildrenAlphaAnim(self->_terraceChilds, 0.0f, terraceChildsAlphaDua);
    // The parts are switched off only after both fades have ended, and before the doors start to
    // close.
    seq->AppendCallback([self] {
      if (self) self->SetStepsAndTerraces(false);
    });
    seq->AppendInterval(0.5f);
    self->DoorsTo(seq, false);
    seq->OnComplete([cb = std::move(cb)] {
      if (cb) cb();
    });
  });
}

ENGINE_COMPONENT_FIELDS(StairsCtrl, "StairsCtrl", [](engine::FieldList<StairsCtrl>& f) {
  f.Link("enterDoorLeft", &StairsCtrl::enterDoorLeft);
  f.Link("enterDoorRight", &StairsCtrl::enterDoorRight);
  f.Link("exitDoorLeft", &StairsCtrl::exitDoorLeft);
  f.Link("exitDoorRight", &StairsCtrl::exitDoorRight);
  f.Link("enterTerrace", &StairsCtrl::enterTerrace);
  f.Link("exitTerrace", &StairsCtrl::exitTerrace);
  f.Link("enterStairsCon", &StairsCtrl::enterStairsCon);
  f.Link("exitStairsCon", &StairsCtrl::exitStairsCon);
  f.Link("enterLastStairs", &StairsCtrl::enterLastStairs);
  f.Link("exitLastStairs", &StairsCtrl::exitLastStairs);
});

}  // namespace Marovia
