/*
 * Joins a tap callback, a red dot and a completion badge on one button. Init stores the caller's
 * callback, subscribes to the save model's property changes and sets the dot for the first time;
 * later changes of three properties set it again through CheckRedDot. The badge runs apart from
 * this, on its own sequence. OnDestroy must undo the subscription with the same key that Init
 * used.
 */
#include "ui/hud/activity/MissionBtn.h"

#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IMissions.h"

namespace Marovia {

MissionBtn::~MissionBtn() = default;

std::type_index MissionBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void MissionBtn::Init(std::function<void()> onClick) {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = engine::Ref<MaroviaSaveModel>(scope->Get<MaroviaSaveModel>(false));
    _missionManager = IMissions::In(scope, false);
  }
  _onClick = std::move(onClick);
  engine::Ref<MissionBtn> self(this);
  Utils::OnClick(btn.Get(), [self] {
    // The callback is read from the member at the tap; an empty one makes the tap do nothing.
    if (MissionBtn* b = self.Get(); b && b->_onClick) b->_onClick();
  });
  if (_saveModel) {
    // The pair of this pointer and name identifies the listener, and OnDestroy repeats it exactly
    // to remove it.
    _saveModel->ListenPropertyChanged({this, "MissionBtn.CheckRedDot"},
                                      [self](MaroviaCommon::PropertyType type, MaroviaCommon::PropertyChange) {
                                        using P = MaroviaCommon::PropertyType;
                                        // Other property changes leave the dot as it is, so a
                                        // mission state that depends on another property needs its
                                        // type added here.
                                        if (type != P::Coin && type != P::Diamond && type != P::EmployeeCertificate)
                                          return;
                                        if (MissionBtn* b = self.Get()) b->CheckRedDot(false);
                                      });
  }
  // The first check passes true and the listener passes false; the flag goes straight to the
  // mission service.
  CheckRedDot(true);
}

void MissionBtn::CheckRedDot(bool isInit) {
  // Without a mission service the dot is hidden.
  const bool show = _missionManager && _missionManager->IsShowReddot(isInit);
  if (tips) tips->SetActive(show);
}

bool MissionBtn::IsCompletePlaying() const { return _completeSeq && _completeSeq->IsPlaying(); }

void MissionBtn::ShowComplete() {
  // A second completion within the 2.1 seconds of the badge (0.3 in, 1.5 stay, 0.3 out) is
  // dropped, not queued.
  if (IsCompletePlaying()) return;
  if (_completeSeq) _completeSeq->Kill();
  engine::Transform* badge = completeView.Get();
  if (!badge) return;
  // The scale is zeroed before the badge is switched on, so it does not appear at its old size
  // first.
  badge->SetLocalScale({0.0f, 0.0f, 0.0f});
  badge->gameObject()->SetActive(true);
  engine::Ref<engine::Transform> target(badge);
  _completeSeq = engine::Tweens::Sequence();
  _completeSeq->Append(engine::TweenScale(badge, 1.0f, CompleteAnimDua)->SetEase(engine::Ease::OutSine));
  _completeSeq->AppendInterval(CompleteStay);
  _completeSeq->Append(engine::TweenScale(badge, 0.0f, CompleteAnimDua)->SetEase(engine::Ease::OutSine));
  _completeSeq->AppendCallback([target] {
    if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(false);
  });
}

void MissionBtn::OnDestroy() {
  if (_completeSeq) _completeSeq->Kill();
  // The save model may already be gone, and then there is no listener to remove.
  if (MaroviaSaveModel* save = _saveModel.Get()) save->RemovePropertyChanged({this, "MissionBtn.CheckRedDot"});
}

void MissionBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("btn", btn);
  f.Reference("tips", tips);
  f.Reference("completeView", completeView);
}

ENGINE_TEMPLATE_COMPONENT(MissionBtn, "MissionBtn");

}  // namespace Marovia
