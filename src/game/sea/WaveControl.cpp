/*
 * Keeps two trains of waves moving in endless loops of position tweens. Refresh resets both
 * trains, and StartTrain then sends their waves out one after another through AwaitAnima and Run.
 * When a run ends, its wave goes into the train's queue and StartTrain takes it out for the next
 * run. The queue therefore decides what StartTrain does: empty means a staggered start of the
 * whole train, filled means one more run.
 */
#include "game/sea/WaveControl.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/floor/FloorManager.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

WaveControl::~WaveControl() = default;

std::type_index WaveControl::LifeScopeType() const { return Vosk::GameScopeType(); }

void WaveControl::Init() {
  // Init may be called again; the guard keeps this object registered as a listener only once,
  // while the rest of the setup is repeated.
  if (!init_) FloorManager::ListenFloorChange(this);
  init_ = true;
  if (thisScope_) portBuildingManager_ = thisScope_->Get<PortBuildingManager>(false);
  if (hailangObj) hailangObj->SetActive(false);
  if (hailangObj_1) hailangObj_1->SetActive(false);
  Refresh();
}

void WaveControl::Refresh() {
  ++refreshes_;
  // The queues must be empty before PlayAniam, otherwise StartTrain would send out one queued wave
  // instead of the whole train.
  endTransQueue_0.clear();
  endTransQueue_1.clear();
  for (auto& w : hailang_0)
    if (w) {
      engine::TweenKill(w.Get());
      // Only a waiting place until the wave's turn: Run sets the start point of the course that is
      // in force by then.
      w->SetLocalPosition(startPos_0);
    }
  for (auto& w : hailang_1)
    if (w) {
      engine::TweenKill(w.Get());
      w->SetLocalPosition(startPos_1);
    }
  if (hailangObj) hailangObj->SetActive(true);
  if (hailangObj_1) hailangObj_1->SetActive(true);
  PlayAniam();
  PlayAniam_1();
}

void WaveControl::ShowAndHideHaiLang(bool isShow) {
  if (hailangObj) hailangObj->SetActive(isShow);
  if (hailangObj_1) hailangObj_1->SetActive(isShow);
  // Showing starts both trains from the beginning; hiding only switches the objects off.
  if (isShow) Refresh();
}

void WaveControl::FloorChange(int32_t cur) {
  const bool outside = cur == FloorManager::OutsideFloorId;
  transform()->SetLocalScale(engine::Vector3::one * (outside ? 1.0f : 2.8f));
  const engine::Vector3 waveScale = engine::Vector3::one * (outside ? 3.0f : 2.0f);
  for (auto* train : {&hailang_0, &hailang_1})
    for (auto& w : *train)
      if (w) w->SetLocalScale(waveScale);
}

void WaveControl::PlayAniam() { StartTrain(0); }
void WaveControl::PlayAniam_1() { StartTrain(1); }

void WaveControl::StartTrain(int32_t train) {
  auto& queue = train == 0 ? endTransQueue_0 : endTransQueue_1;
  if (!queue.empty()) {
    engine::Ref<engine::Transform> wave = queue.front();
    queue.pop_front();
    if (wave) Run(train, wave.Get());
    return;
  }
  const auto& waves = train == 0 ? hailang_0 : hailang_1;
  const float spacing = train == 0 ? TrainSpacing_0 : TrainSpacing_1;
  // At game speed 2 the wave with index 3 in train 0 waits 3 * 5 / 2 = 7.5 s, and index 0 has no
  // wait.
  for (size_t i = 0; i < waves.size(); ++i) {
    // The delays follow the game speed of the moment they are set.
    const float delay = static_cast<float>(i) * spacing / MaroviaManager::I().GameSpeed;
    StartCoroutine(AwaitAnima(train, waves[i], delay));
  }
}

engine::Routine WaveControl::AwaitAnima(int32_t train, engine::Ref<engine::Transform> wave, float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  if (wave) Run(train, wave.Get());
}

void WaveControl::Run(int32_t train, engine::Transform* wave) {
  // A wave may have one run at a time, since two tweens would both write its position.
  engine::TweenKill(wave);
  // The course is chosen when the run starts, so a mode change shows from the next run.
  const bool portMode = portBuildingManager_ && portBuildingManager_->IsPortBuilding;
  engine::Vector3 from, to;
  if (train == 0) {
    from = portMode ? startPos_2 : startPos_0;
    to = portMode ? endPos_2 : endPos_0;
  } else {
    from = portMode ? startPos_3 : startPos_1;
    to = portMode ? endPos_3 : endPos_1;
  }
  wave->SetLocalPosition(from);
  engine::Ref<engine::Transform> ref(wave);
  engine::Ref<WaveControl> self(this);
  // The time scale shortens the run as the speed shortens the delays: at speed 2 the 20 s run
  // takes 10 s. Waves of either train thus start a quarter of the run apart, 5 of 20 s or 6 of 24
  // s.
  engine::TweenLocalMove(wave, to, train == 0 ? RunTime_0 : RunTime_1)
      ->SetEase(engine::Ease::Linear)
      ->SetId(MaroviaManager::AnimKey)
      ->SetTimeScale(MaroviaManager::I().GameSpeed)
      ->OnComplete([self, ref, train] {
        // The loop of this wave ends here once the component or the wave is gone.
        if (!self || !ref) return;
        (train == 0 ? self->endTransQueue_0 : self->endTransQueue_1).push_back(ref);
        self->StartTrain(train);
      });
}

ENGINE_COMPONENT_FIELDS(WaveControl, "WaveControl", [](engine::FieldList<WaveControl>& f) {
  f.Link("hailang_0", &WaveControl::hailang_0);
  f.Link("hailang_1", &WaveControl::hailang_1);
  f.Link("hailangObj", &WaveControl::hailangObj);
  f.Link("hailangObj_1", &WaveControl::hailangObj_1);
  f.Value("startPos_0", &WaveControl::startPos_0);
  f.Value("endPos_0", &WaveControl::endPos_0);
  f.Value("startPos_1", &WaveControl::startPos_1);
  f.Value("endPos_1", &WaveControl::endPos_1);
  f.Value("startPos_2", &WaveControl::startPos_2);
  f.Value("endPos_2", &WaveControl::endPos_2);
  f.Value("startPos_3", &WaveControl::startPos_3);
  f.Value("endPos_3", &WaveControl::endPos_3);
});

}  // namespace Marovia
