/*
 * Runs a pop-up's entrance as one tween sequence held in _showSeq. Both ShowAnim overloads end in
 * the one that takes a target, which kills the previous sequence, builds a new one and sets
 * isTweenEnd from its completion callback. OnHide and OnDestroy stop that sequence before the base
 * class does its own work.
 */
#include "common/popup/CommonPopUpPanel.h"

#include <utility>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

CommonPopUpPanel::CommonPopUpPanel() = default;
CommonPopUpPanel::~CommonPopUpPanel() = default;

ENGINE_TEMPLATE_COMPONENT(CommonPopUpPanel, "CommonPopUpPanel");

void CommonPopUpPanel::DeclareFields(engine::FieldList<CommonPopUpPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Parsed("showCurve", &CommonPopUpPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    // An absent field skips the parse and yields a default-built curve; a malformed one is
    // reported under its field name and reading goes on.
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
}

void CommonPopUpPanel::ReadFields(const engine::ComponentFields& fields) {
  // Built on the first read and reused for later panels; the values themselves go into *this.
  static const engine::FieldList<CommonPopUpPanel> list = [] {
    engine::FieldList<CommonPopUpPanel> l;
    DeclareFields(l);
    return l;
  }();
  list.Read(*this, fields);
}

void CommonPopUpPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  AudioManager::PlayOnce(AudioCommon::Show_PopUp);
}

void CommonPopUpPanel::OnHide() {
  KillShowSeq();
  UIPanel::OnHide();
}

void CommonPopUpPanel::OnDestroy() {
  KillShowSeq();
  UIPanel::OnDestroy();
}

void CommonPopUpPanel::KillShowSeq() {
  // The pointer stays set after the kill, so ShowSequence still returns the last entrance.
  if (_showSeq) _showSeq->Kill();
}

void CommonPopUpPanel::ShowAnim(bool isShow, std::function<void()> completeCb, bool bgImgAnim) {
  ShowAnim(TweenTarget.Get(), isShow, std::move(completeCb), bgImgAnim);
}

void CommonPopUpPanel::ShowAnim(engine::RectTransform* target, bool isShow, std::function<void()> completeCb,
                                bool bgImgAnim) {
  if (!isShow) {
    // This path leaves _showSeq and isTweenEnd as they were, so a running entrance goes on.
    if (completeCb) completeCb();
    return;
  }
  KillShowSeq();
  _showSeq = engine::Tweens::Sequence();
  _showSeq->SetAutoKill(false);
  if (target) {
    target->gameObject()->SetActive(true);
    target->SetLocalScale(engine::Vector3(StartScale, StartScale, StartScale));
    _showSeq->Append(engine::TweenScale(target, engine::Vector3(1.0f, 1.0f, 1.0f), showAnimDua)
                         ->SetEase(engine::Ease::OutBack));
  } else {
    // A template fault; the entrance still ends, so the back key is not locked out.
    engine::Debug::LogError("CommonPopUpPanel: " + gameObject()->name() + " has no content to scale in");
    _showSeq->AppendInterval(showAnimDua);
  }
  if (bgImgAnim) {
    if (auto* bg = bgImg.Get()) {
      engine::Color c = bg->color();
      c.a = 0.0f;
      bg->SetColor(c);
      // Join runs the fade beside the scale, so both end after showAnimDua (0.3 s by default);
      // Append would play it afterwards and stretch the entrance to 0.6 s.
      _showSeq->Join(engine::TweenFade(bg, BgAlpha, showAnimDua));
    } else {
      engine::Debug::LogError("CommonPopUpPanel: " + gameObject()->name() + " has no background to fade in");
    }
  }
  // The callback holds a Ref instead of this: if the panel is gone by then, neither the flag nor
  // completeCb is touched. The flag is set first, so completeCb already sees the entrance as
  // ended.
  engine::Ref<CommonPopUpPanel> self(this);
  _showSeq->OnComplete([self, completeCb = std::move(completeCb)] {
    CommonPopUpPanel* panel = self.Get();
    if (!panel) return;
    panel->isTweenEnd = true;
    if (completeCb) completeCb();
  });
}

}  // namespace Marovia
