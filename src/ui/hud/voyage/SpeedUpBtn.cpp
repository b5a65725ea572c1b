/*
 * Runs the speed-up control from the speed-up record in the save model: Init prepares it, OnUpdate
 * counts the record down, and RefreshUI swaps the idle and running looks. RefreshUI acts only when
 * the running state has changed, while ChangeSpeedUpProgress redraws the bar on each counted
 * update. The game speed is switched together with the look, so both follow the record's
 * IsSpeeding flag.
 */
#include "ui/hud/voyage/SpeedUpBtn.h"

#include <algorithm>
#include <cmath>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CounterRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/popup/AutoPopLayerManger.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

SpeedUpBtn::~SpeedUpBtn() = default;

std::type_index SpeedUpBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void SpeedUpBtn::Init() {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _buySpeedUpUIExecutor = scope->Get<BuySpeedUpUIExecutor>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _toast = scope->Get<ToastUIExecutor>(false);
    _diyUIExecutor = scope->Get<DiyUIExecutor>(false);
  }
  // Equals SpeedUpBarMax minus SpeedUpBarMin (0.765 - 0.25), the part of the fill range the bar
  // travels. A change to either limit needs a matching change here.
  _actualProgress = 0.515f;
  engine::Ref<SpeedUpBtn> self(this);
  Utils::OnClick(SpeedUpConBtn.Get(), [self] {
    if (SpeedUpBtn* b = self.Get()) b->OnSpeedUpConBtnClick();
  });
  Utils::OnClick(SpeedingConBtn.Get(), [self] {
    if (SpeedUpBtn* b = self.Get()) b->OnSpeedingConBtnClick();
  });
  _saveDataTimer = 0.0f;
  RefreshSpeeding();
  // Set last, so OnUpdate counts nothing down before the buttons are wired and the first look is
  // drawn.
  _ready = true;
}

void SpeedUpBtn::RefreshSpeeding() {
  // Must come before RefreshUI, which reads IsSpeeding from the same record.
  if (_saveModel && _saveModel->SpeedUpSaveData) _saveModel->JudgeSpeeding();
  RefreshUI();
}

void SpeedUpBtn::RefreshUI() {
  const auto* record = _saveModel ? _saveModel->SpeedUpSaveData.get() : nullptr;
  const bool speeding = record && record->IsSpeeding;
  // Skips the work when the state is unchanged, which keeps the spin tweens from restarting.
  // _refreshMark lets the first call through, because a control that starts idle already equals
  // the initial false of _isSpeedingMark.
  if (speeding == _isSpeedingMark && _refreshMark) return;
  _isSpeedingMark = speeding;
  _refreshMark = true;
  if (SpeedUpConBtn) SpeedUpConBtn->gameObject()->SetActive(!speeding);
  if (SpeedingConBtn) SpeedingConBtn->gameObject()->SetActive(speeding);
  if (tagTips) tagTips->SetActive(record && record->SpeedUpCount == 0);
  // Restarts an endless spin from angle zero. The old tween on the transform is killed first so
  // two never turn it at once, and incremental loops add each turn to the last, so a half turn of
  // 180 degrees does not jump back.
  auto spin = [](engine::Transform* t, float angle, float dua) {
    engine::TweenKill(t);
    t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    auto tween = engine::TweenLocalRotate(t, {0.0f, 0.0f, angle}, dua, engine::RotateMode::FastBeyond360);
    tween->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Incremental);
    return tween;
  };
  if (speeding) {
    if (engine::Transform* light = ligthRect.Get()) _holoTween = spin(light, -180.0f, 2.0f);
    if (engine::Transform* fast = speedingProprller.Get()) fastTween_ = spin(fast, 180.0f, ProprllerRotateDua);
    MaroviaManager::I().OpenSpeedUp();
    // Draws the bar at once instead of leaving the old fill until the next update.
    ChangeSpeedUpProgress();
  } else {
    if (engine::Transform* slow = normalProprller.Get()) slowTween_ = spin(slow, 180.0f, 3.5f);
    MaroviaManager::I().CloseSpeedUp();
  }
}

// Returns early unless Init has finished and a speed-up is running, so idle frames cost neither
// time nor saves.
void SpeedUpBtn::OnUpdate(float deltaTime) {
  if (!_ready || !_saveModel || !_saveModel->SpeedUpSaveData || !_saveModel->SpeedUpSaveData->IsSpeeding) return;
  auto& record = *_saveModel->SpeedUpSaveData;
  record.Timer -= deltaTime;
  _saveDataTimer += deltaTime;
  _saveModel->StatisticalSailSpeedUpTime(deltaTime);
  // Limits saving to about once per second of play. The counter restarts from zero and drops the
  // overshoot: with steps of 0.4 s the save comes at 1.2 s.
  if (_saveDataTimer >= 1.0f) {
    _saveDataTimer = 0.0f;
    _saveModel->SaveSpeedUpData();
    _saveModel->SaveStatisticalData();
  }
  // Drawn before the expiry test, while the record still counts as running. A timer just below
  // zero clamps to no progress, which leaves the bar at its minimum fill of 0.25.
  ChangeSpeedUpProgress();
  if (record.Timer > 0.0f) return;
  // EndSpeeding precedes RefreshUI because the look is chosen from the record.
  _saveModel->EndSpeeding();
  MaroviaManager::I().CloseSpeedUp();
  RefreshUI();
  Vosk::ILifeScope* scope = ThisScope();
  auto* reward = scope ? scope->Get<GetRewardUIExecutor>(false) : nullptr;
  auto* ports = scope ? scope->Get<PortBuildingManager>(false) : nullptr;
  auto* tutorial = scope ? ITutorialGuide::In(scope, false) : nullptr;
  // The next offer is dropped, not postponed, while the DIY or reward panel exists, the port
  // building panel is open or a tutorial runs.
  const bool blocked = (_diyUIExecutor && _diyUIExecutor->GetPanel()) || (reward && reward->GetPanel()) ||
                       (ports && ports->IsPortBuilding) ||
                       (ITutorialGuide::Runs(tutorial));
  if (!blocked && _buySpeedUpUIExecutor)
    AutoPopLayerManger::I().AddPopData(_buySpeedUpUIExecutor, {std::string("Accelerate_des_again")}, true);
}

void SpeedUpBtn::ChangeSpeedUpProgress() {
  const auto* record = _saveModel ? _saveModel->SpeedUpSaveData.get() : nullptr;
  const auto* settings = _assetsManager ? _assetsManager->GlobalSettings.get() : nullptr;
  const float dua = settings ? static_cast<float>(settings->SpeedUpDua) : 0.0f;
  // A speed-up of no length (broken settings) draws an empty bar.
  _barProgress = record && dua > 0.0f ? std::clamp(record->Timer / dua, 0.0f, 1.0f) : 0.0f;
  _isLow = _barProgress <= 0.2f;
  // The progress and low flag are updated even when idle; only the images are left untouched.
  if (!record || !record->IsSpeeding) return;
  const float fill = std::clamp(_barProgress * _actualProgress + SpeedUpBarMin, SpeedUpBarMin, SpeedUpBarMax);
  const float bgFill = std::clamp(fill + SpeedUpBarBgOffset, SpeedUpBarMin, SpeedUpBarMax);
  if (engine::Image* bar = speedUpBar.Get()) {
    bar->SetSprite(_isLow ? progressLowSp : progressHighSp);
    bar->SetFillAmount(fill);
  }
  if (engine::Image* bg = speedUpBarBg.Get()) {
    bg->SetSprite(_isLow ? progressLowBgSp : progressHighBgSp);
    bg->SetFillAmount(bgFill);
  }
}

int32_t SpeedUpBtn::ResidueSeconds() const {
  const auto* record = _saveModel ? _saveModel->SpeedUpSaveData.get() : nullptr;
  // Rounds down, so 59.9 s left reads as 59.
  return record ? static_cast<int32_t>(std::floor(record->Timer)) : 0;
}

std::string SpeedUpBtn::SpeedingResidueText() {
  return HudText::Format("Accelerate_des_accelerating", {ResidueSeconds()});
}

void SpeedUpBtn::SaveData() {
  if (_saveModel) _saveModel->SaveSpeedUpData();
}

void SpeedUpBtn::OnSpeedUpConBtnClick() {
  if (_buySpeedUpUIExecutor) _buySpeedUpUIExecutor->Show({});
}

void SpeedUpBtn::OnSpeedingConBtnClick() {
  if (_toast) _toast->Show({SpeedingResidueText()});
}

void SpeedUpBtn::OnDestroy() {
  // The spins loop without end, so they have to be killed here or they would go on driving
  // transforms of a destroyed control.
  for (auto* t : {&_holoTween, &fastTween_, &slowTween_})
    if (*t) (*t)->Kill();
}

void SpeedUpBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("SpeedUpConBtn", SpeedUpConBtn);
  f.Reference("SpeedingConBtn", SpeedingConBtn);
  f.Reference("speedUpBar", speedUpBar);
  f.Reference("speedUpBarBg", speedUpBarBg);
  f.Reference("ligthRect", ligthRect);
  f.Reference("speedingProprller", speedingProprller);
  f.Reference("normalProprller", normalProprller);
  f.Reference("tagTips", tagTips);
  progressHighSp = f.GetSprite("progressHighSp");
  progressHighBgSp = f.GetSprite("progressHighBgSp");
  progressLowSp = f.GetSprite("progressLowSp");
  progressLowBgSp = f.GetSprite("progressLowBgSp");
}

ENGINE_TEMPLATE_COMPONENT(SpeedUpBtn, "SpeedUpBtn");

}  // namespace Marovia
