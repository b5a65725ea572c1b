/*
 * Shows or hides the two splash skeletons at the hull and changes their looping animation and
 * playback rate. Init restores the sailing look from the save record, and PlayWaveAnim switches it
 * afterwards. The two links are independent: an empty one is skipped and the other still follows.
 */
#include "game/sea/SurroundingsCtrl.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

SurroundingsCtrl::~SurroundingsCtrl() = default;

std::type_index SurroundingsCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

void SurroundingsCtrl::Init() {
  // Without a scope the save model stays null and the splash objects keep whatever active state
  // they had; the same holds when the record says the ship is at the wharf.
  if (thisScope_) _saveModel = thisScope_->Get<MaroviaSaveModel>(false);
  if (_saveModel && _saveModel->SailingSaveData && !_saveModel->SailingSaveData->IsAtWharf)
    PlayWaveAnim(WaveState::Travel);
}

void SurroundingsCtrl::PlayWaveAnim(WaveState state) {
  if (state != WaveState::Travel && state != WaveState::ReachTheWharf) return;
  const bool show = state == WaveState::Travel;
  for (auto* sk : {&waveSideSk, &waveBackSk})
    if (*sk) (*sk)->gameObject()->SetActive(show);
}

void SurroundingsCtrl::SetWaveSk(bool isXiyang) {
  for (auto* sk : {&waveSideSk, &waveBackSk}) {
    if (!*sk) continue;
    (*sk)->Initialize(true);
    // The clip is set on track 0 with looping on, so it takes the place of the variant that was
    // playing there.
    if (auto* state = (*sk)->AnimationState()) state->SetAnimation(0, isXiyang ? shuihua_xiyang : shuihua, true);
  }
}

void SurroundingsCtrl::ChangeSpeed(float speed) {
  for (auto* sk : {&waveSideSk, &waveBackSk})
    if (*sk) (*sk)->SetTimeScale(speed);
}

ENGINE_COMPONENT_FIELDS(SurroundingsCtrl, "SurroundingsCtrl", [](engine::FieldList<SurroundingsCtrl>& f) {
  f.Link("waveSideSk", &SurroundingsCtrl::waveSideSk);
  f.Link("waveBackSk", &SurroundingsCtrl::waveBackSk);
});

}  // namespace Marovia
