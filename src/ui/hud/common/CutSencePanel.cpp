/*
 * Plays the curtain as one tween sequence that runs forward to cover the screen and then backwards
 * to uncover it. Show takes up to two actions, hides the pictures, and builds the sequence. The
 * first action fires from a callback at the end of the slide. Completing the sequence turns it
 * round, and arriving back at its start hides the panel and fires the second action. The callbacks
 * hold a weak-style reference and look the panel up again, since they run long after Show has
 * returned.
 */
#include "ui/hud/common/CutSencePanel.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/BoxRead.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/common/CutSenceExecutor.h"

namespace Marovia {

namespace {
// The curtain's arguments differ by caller: a slot that holds no action counts as none.
std::function<void()> ActionAt(const sys::Args& args, size_t i) {
  // The index is tested before the type, because a caller may pass one argument or none.
  if (i >= args.size() || !sys::Holds<std::function<void()>>(args[i])) return nullptr;
  return sys::ArgAt<std::function<void()>>(args, i);
}
}  // namespace

CutSencePanel::~CutSencePanel() { KillSequence(); }

// Resetting the pointer makes a second call harmless: both OnDestroy and the destructor come
// through here.
void CutSencePanel::KillSequence() {
  if (_seq) _seq->Kill();
  _seq.reset();
}

void CutSencePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // A new Show replaces the actions of an earlier one, even those that have not run yet.
  _covered = ActionAt(args, 0);
  _finished = ActionAt(args, 1);
  KillSequence();
  std::vector<engine::Image*> pictures;
  for (engine::RectTransform* part : {right.Get(), left.Get(), rightPic.Get()}) {
    if (!part) continue;
    for (engine::Image* image : part->GetComponentsInChildren<engine::Image>(true)) {
      // Starts from transparent white, so that the fade below changes only the alpha on its way to
      // opaque white.
      image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
      pictures.push_back(image);
    }
  }
  engine::Ref<CutSencePanel> self(this);
  _seq = engine::Tweens::Sequence();
  for (engine::RectTransform* part : {right.Get(), left.Get(), rightPic.Get()}) {
    if (part) _seq->Insert(0.0f, engine::TweenAnchorPosX(part, 0.0f, MoveDuration));
  }
  for (engine::Image* image : pictures) _seq->Insert(0.0f, engine::TweenColor(image, engine::Color::white, MoveDuration));
  // Sits at 0.7 s, where slide and fade end, so the covered action runs behind a closed curtain.
  _seq->InsertCallback(MoveDuration, [self] {
    // Once: the backward pass crosses this point again.
    CutSencePanel* p = self.Get();
    if (!p || !p->_covered) return;
    // Moved out and cleared before the call, so an action that shows the curtain again does not
    // lose the one it has just set.
    std::function<void()> covered = std::move(p->_covered);
    p->_covered = nullptr;
    covered();
  });
  // Appended after the 0.7 s of movement, the hold makes the sequence 0.9 s long.
  _seq->AppendInterval(HoldDuration);
  // The finished sequence must stay alive, or there would be nothing left for OnComplete to play
  // backwards.
  _seq->SetAutoKill(false);
  if (curve.length() > 0) _seq->SetEase(curve);
  _seq->OnComplete([self] {
    if (CutSencePanel* p = self.Get(); p && p->_seq) p->_seq->PlayBackwards();
  });
  _seq->OnRewind([self] {
    CutSencePanel* p = self.Get();
    if (!p) return;
    std::function<void()> finished = std::move(p->_finished);
    p->_finished = nullptr;
    // Hidden first, so the finished action already finds the curtain gone.
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, false, false);
    if (finished) finished();
  });
}

void CutSencePanel::OnDestroy() {
  KillSequence();
  UIPanel::OnDestroy();
}

void CutSencePanel::ReadFields(const engine::ComponentFields& fields) {
  UIPanel::ReadFields(fields);
  fields.Reference("right", right);
  fields.Reference("left", left);
  fields.Reference("rightPic", rightPic);
  // Without a curve in the template the field stays as it is, and Show sets an ease only for a
  // curve with keys. A malformed one gives a warning and loading goes on.
  if (const sys::Json* raw = fields.Raw("curve")) {
    std::string error;
    if (!engine::AnimationCurve::TryFromJson(*raw, curve, &error)) fields.Warn("curve", error);
  }
}

ENGINE_TEMPLATE_COMPONENT(CutSencePanel, "CutSencePanel");

CutSenceExecutor::~CutSenceExecutor() = default;
const sys::TypeInfo& CutSenceExecutor::PanelType() const { return sys::TypeOf<CutSencePanel>(); }

}  // namespace Marovia
