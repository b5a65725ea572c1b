// The overlay's mechanism: opening, the step counter and its messages, the background, helper,
// skip and login buttons, the dialogue, the glows, completion and the executor.
#include "tutorial/TutorialPanel.h"

#include "common/events/LNotificationCenter.h"
#include "common/i18n/I18n.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/track/TrackManager.h"
#include "runtime/core/BoxRead.h"
#include "runtime/json/JsonConvert.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModes.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "tutorial/TutorialPanelMsg.h"
#include "tutorial/mask/HollowOutImage.h"
#include "tutorial/tips/TutorialTextCtrl.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using MaroviaCommon::TutMode;
using Vosk::Send;
using Vosk::Service;

// A destroyed overlay answers no mode.
TutorialPanel::~TutorialPanel() { TutorialManager::NoteStateChange(); }

// The strings are the names the fields are looked up by, apart from the C++ member names.
// treasureItem is not declared here because the lost-goods script sets it at run time.
void TutorialPanel::DeclareFields(engine::FieldList<TutorialPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("bgImg", &TutorialPanel::bgImg);
  f.Link("bgBtn", &TutorialPanel::bgBtn);
  f.Link("dialogueCon", &TutorialPanel::dialogueCon);
  f.Link("captainImg", &TutorialPanel::captainImg);
  f.Link("talkBgImg", &TutorialPanel::talkBgImg);
  f.Link("talkBgGroup", &TutorialPanel::talkBgGroup);
  f.Link("dialogueText", &TutorialPanel::dialogueText);
  // A missing curve gives a default one without a word; only a curve that is present but can't be
  // read leaves a warning.
  f.Parsed("showCurve", &TutorialPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
  f.Link("helperBtn", &TutorialPanel::helperBtn);
  f.Link("loginBtn", &TutorialPanel::loginBtn);
  f.Link("skipBtn", &TutorialPanel::skipBtn);
  f.Link("hollowMask", &TutorialPanel::hollowMask);
  f.Link("handCtrl", &TutorialPanel::handCtrl);
  f.Link("tutorialText", &TutorialPanel::tutorialText);
  f.Link("activityTutorialText", &TutorialPanel::activityTutorialText);
  f.Link("glow", &TutorialPanel::glow);
  f.Link("glow_circle", &TutorialPanel::glow_circle);
  f.Link("mask", &TutorialPanel::mask);
}
ENGINE_COMPONENT_FIELDS(TutorialPanel, "TutorialPanel", &TutorialPanel::DeclareFields);

namespace {

// Takes null, so callers can pass the result of Get() straight in when a link is empty.
void TutorialPanelShow(engine::Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}

}  // namespace

// Must run before Show: it sets the mode to None, and NextStep refuses to advance in that mode, so
// running it on an open guide would stop the guide where it stands.
void TutorialPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  // The sail button's hand tip is turned off here and on again in OnHide; the two sends are a
  // pair.
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::SailingBtnHandTip, false);
  _tutMode = TutMode::None;
  TutorialManager::NoteStateChange();
  // The click handlers hold a Ref and resolve it at each tap, so a handler that outlives the panel
  // does nothing.
  engine::Ref<TutorialPanel> self(this);
  Utils::OnClick(bgBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnBgBtnClick();
  });
  Utils::OnClick(helperBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnHelperBtnClick();
  });
  Utils::OnClick(loginBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnLoginBtnClick();
  });
  Utils::OnClick(skipBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnSkipBtnClick();
  });
}

// Slot 0 of args is the mode and the later slots belong to that mode's script. The whole list is
// kept in _tutParas, mode included, so ParaText(1) reads the slot right after the mode.
void TutorialPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  engine::Input::SetMultiTouchEnabled(false);
  // Remembers that multi-touch is off, so that whichever of TutorialComplete and OnHide runs first
  // turns it on again and the other leaves it alone.
  _touchOff = true;
  SetBgImgEnable(true);
  _tutMode = args.empty() ? TutMode::None : sys::ArgAt<TutMode>(args, 0);
  _tutParas = args;
  Resume(true);
  // Step 1 is what OpenFirstStep displays below. The first advance makes the counter 2, which is
  // why the feature scripts start at case 2.
  _curStep = 1;
  TutorialManager::NoteStateChange();
  if (auto* hand = handCtrl.Get()) hand->Stop();
  HideTips();
  if (HollowOutImage* hole = hollowMask.Get()) {
    hole->targetRect = engine::Ref<engine::RectTransform>();
    hole->gameObject()->SetActive(false);
  }
  SetGlowActive(false);
  TutorialPanelShow(helperBtn.Get(), false);

  auto* remote = Service<RemoteGameSavingManager>(ThisScope);
  // The login button is offered only in these opening modes, and only while the player is not
  // logged in. Without the cloud save service it stays hidden.
  const bool early = _tutMode == TutMode::FirstFloor || _tutMode == TutMode::Prologue || _tutMode == TutMode::BuildRestaurant ||
                     _tutMode == TutMode::Recruit || _tutMode == TutMode::ManualOperation || _tutMode == TutMode::MissionReward;
  TutorialPanelShow(loginBtn.Get(), early && remote && !remote->IsLogin());
  engine::Ref<engine::Button> login = loginBtn;
  // Hides the button on a login however it was started. OnHide removes the listener by the same
  // name, so a new way of closing the overlay has to pass through OnHide.
  LNotificationCenter::I().Add(LoginSuccess, std::function<void(const sys::Args&)>([login](const sys::Args&) {
    if (auto* b = login.Get()) b->gameObject()->SetActive(false);
  }));
  auto* director = Service<TutorialManager>(ThisScope);
  TutorialPanelShow(skipBtn.Get(), director && director->CanSkip(_tutMode));
  // A quit confirmation opened just before the guide would lie under its catcher, over what the
  // guide points at, refusing the back key while the guide runs: the guide closes it.
  if (auto* quit = Service<GameQuitUIExecutor>(ThisScope); quit && quit->GetPanel()) quit->Hide(true, true);
  // Comes last because it draws on the state reset above. Run earlier, its tip, glow and hole
  // would be switched off again by the lines that clear them.
  OpenFirstStep(args);
}

// The argument is the pause state, not the resume state: Resume(true) stops the camera and
// Resume(false) frees it. _cameraPaused lets OnHide lift the pause only when it is still held.
void TutorialPanel::Resume(bool pause) {
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(pause, gameObject()->name(), false);
  _cameraPaused = pause;
}

void TutorialPanel::Invoke(int32_t msgID, const sys::Args& args) {
  // Drops the glow on each message, even one that changes no step, such as SetTutParas. A step
  // that wants a glow therefore has to start it again itself.
  SetGlowActive(false);
  switch (static_cast<TutorialPanelMsg>(msgID)) {
    case TutorialPanelMsg::TutorialNextStep:
      // A bare message advances whatever mode is running and gives the script no arguments. One
      // with arguments names its mode in slot 0, and NextStep ignores it when another mode is
      // running: a DIY advance sent during FindGoods leaves the counter alone.
      if (args.empty()) {
        NextStep(_tutMode, nullptr);
      } else {
        NextStep(sys::ArgAt<TutMode>(args, 0), &args);
      }
      break;
    case TutorialPanelMsg::SetTutParas: _tutParas = args; break;
    case TutorialPanelMsg::SetCurStep:
      // Moves the counter without running a script, and only for the running mode. After a jump to
      // 5 the screen stays as it was, and the next advance runs case 6.
      if (args.size() >= 2 && sys::ArgAt<TutMode>(args, 0) == _tutMode) {
        _curStep = sys::ArgAt<int32_t>(args, 1);
        TutorialManager::NoteStateChange();
      }
      break;
    case TutorialPanelMsg::HideActivityTutorialTextTran: HideActivityTutorialText(); break;
    case TutorialPanelMsg::HideTutorialPanel: TutorialComplete(); break;
    default: break;
  }
}

std::any TutorialPanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  switch (static_cast<TutorialPanelQuery>(msgID)) {
    case TutorialPanelQuery::CurTutMode: return sys::Box(_tutMode);
    case TutorialPanelQuery::CurStep: return std::any(_curStep);
    default: return {};
  }
}

void TutorialPanel::NextStep(TutMode mode, const sys::Args* paras) {
  // A bare message passes _tutMode itself, so the first test can't stop it when no guide runs; the
  // second test does.
  if (mode != _tutMode || _tutMode == TutMode::None) return;
  // The counter moves before the script runs, so case N of a script is what shows on reaching step
  // N. A number without a case still counts, but changes nothing beyond the glow that Invoke has
  // dropped.
  ++_curStep;
  TutorialManager::NoteStateChange();
  RunScript(paras);
}

// Modes outside the opening chain fall through to the feature scripts. paras is null after a bare
// advance, such as a background tap, so a step reached that way has to take its data from
// _tutParas.
void TutorialPanel::RunScript(const sys::Args* paras) {
  switch (_tutMode) {
    case TutMode::Prologue: PrologueStep(); break;
    case TutMode::FirstFloor: FirstFloorStep(paras); break;
    case TutMode::BuildRestaurant: BuildRestaurantStep(paras); break;
    case TutMode::Recruit: RecruitStep(paras); break;
    case TutMode::ManualOperation: ManualOperationStep(); break;
    case TutMode::MissionReward: MissionRewardStep(paras); break;
    case TutMode::SecondSail: SecondSailStep(); break;
    default: RunFeatureScript(paras); break;
  }
}

bool TutorialPanel::DialoguePlaying() const { return _dialogueSeq && _dialogueSeq->IsPlaying(); }

void TutorialPanel::OnBgBtnClick() {
  // While a line is still animating the tap is dropped, so a quick second tap can't jump over a
  // line that hasn't fully appeared.
  if (DialoguePlaying()) return;
  if (TutorialBgTapAdvances(_tutMode, _curStep)) Vosk::Send(this, TutorialPanelMsg::TutorialNextStep);
}

void TutorialPanel::OnHelperBtnClick() {
  UserManager::TapVibration(10);
  HelperAction();
}

// The done flag is set only if the director allows the skip, but saving and closing happen either
// way. SaveData has to come before TutorialComplete, which clears the mode that SaveData reports.
void TutorialPanel::OnSkipBtnClick() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  auto* director = Service<TutorialManager>(ThisScope);
  if (save && save->TutorialData && director && director->CanSkip(_tutMode))
    if (bool* flag = TutorialFlag(*save->TutorialData, _tutMode)) *flag = true;
  if (MaroviaManager::I().CurDiyMode() == DIYMode::None) MaroviaManager::I().ForceResume();
  SaveData(true, true);
  TutorialComplete();
}

void TutorialPanel::OnLoginBtnClick() {
  auto* remote = Service<RemoteGameSavingManager>(ThisScope);
  if (!remote) return;
  // The login can finish after the overlay has closed, so the callback holds the button's Ref and
  // not the panel. A failed login leaves the button showing for another try.
  engine::Ref<engine::Button> login = loginBtn;
  remote->ShowBsLoginAndDownloadData([login](bool success) {
    if (auto* b = login.Get()) b->gameObject()->SetActive(!success);
  });
}

// The report in SaveData uses _tutMode and not this argument, so call it while the given mode is
// still the running one. A mode without a flag is still saved and reported.
void TutorialPanel::SaveFlag(TutMode mode) {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (save && save->TutorialData)
    if (bool* flag = TutorialFlag(*save->TutorialData, mode)) *flag = true;
  SaveData(true, false);
}

// The save does not depend on analytics, which may be absent. track governs only the Guide report;
// the skip report goes out in both cases with its flag.
void TutorialPanel::SaveData(bool track, bool isSkip) {
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->SaveTutorialData();
  auto* analytics = Service<TrackManager>(ThisScope);
  if (!analytics) return;
  if (track) analytics->Guide(_tutMode);
  analytics->SkipTutorial(_tutMode, isSkip);
}

// The order matters: the mode is copied, touch and camera are given back, the mode is cleared, the
// panel is hidden, and only then is the director told, from locals alone.
void TutorialPanel::TutorialComplete() {
  const TutMode mode = _tutMode;
  if (_touchOff) engine::Input::SetMultiTouchEnabled(true);
  _touchOff = false;
  Resume(false);
  // Read while the panel still exists, because the call to the director comes after HidePanel.
  Vosk::ILifeScope* scope = ThisScope;
  // Cleared before hiding, so that OnHide finds None and does not also report the mode through
  // OverlayHidden. Otherwise the director would hear about one ending twice.
  _tutMode = TutMode::None;
  TutorialManager::NoteStateChange();
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  // The panel is gone now; the director chains the next mode.
  if (auto* director = Service<TutorialManager>(scope)) director->Invoke(TutorialManager::TutorialComplete, sys::MakeArgs(mode));
}

// Runs after a completed guide as well as after a hide from outside. The touch and camera flags
// and the mode tell the two apart, so after a completion the later blocks do nothing.
void TutorialPanel::OnHide() {
  UIPanel::OnHide();
  if (_dialogueSeq) _dialogueSeq->Kill();
  _dialogueSeq.reset();
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::SailingBtnHandTip, true);
  LNotificationCenter::I().Remove(LoginSuccess);
  // Hidden without completing (a voyage ended under it): touch and the camera come back, and a
  // mode the director was preparing stops blocking the tutorials after it.
  if (_touchOff) engine::Input::SetMultiTouchEnabled(true);
  _touchOff = false;
  if (_cameraPaused) Resume(false);
  // A mode still set here means the guide did not complete. It is cleared before the call, so the
  // director already reads None if it asks the overlay.
  if (_tutMode != TutMode::None) {
    const TutMode mode = _tutMode;
    _tutMode = TutMode::None;
    TutorialManager::NoteStateChange();
    if (auto* director = Service<TutorialManager>(ThisScope)) director->OverlayHidden(mode);
  }
}

// The picture and its button switch together: on, the background catches taps that miss the
// guide's own buttons; off, it lets them through to what lies under it.
void TutorialPanel::SetBgImgEnable(bool enable) {
  if (engine::Image* img = bgImg.Get()) img->SetRaycastTarget(enable);
  if (engine::Button* btn = bgBtn.Get()) btn->SetEnabled(enable);
}

void TutorialPanel::SetGlowActive(bool isActive) {
  TutorialPanelShow(glow.Get(), isActive);
  TutorialPanelShow(glow_circle.Get(), isActive);
}

// Leaves the dialogue, the tips and the background's tap state as they are; a step that needs
// those changed does it itself.
void TutorialPanel::HideAllView() {
  ShowMask(false);
  if (auto* hand = handCtrl.Get()) hand->Stop();
  ShowHelper(false);
  SetGlowActive(false);
}

void TutorialPanel::ShowHelper(bool show) { TutorialPanelShow(helperBtn.Get(), show); }

void TutorialPanel::ShowMask(bool show) {
  if (HollowOutImage* hole = hollowMask.Get()) hole->gameObject()->SetActive(show);
}

void TutorialPanel::PlayGlowAnim(engine::Vector3 pos, GlowType type, bool isAnchoredPos, engine::Vector2 size, bool playAnim) {
  // The pulses loop without end, so the running ones are stopped before a new one starts;
  // otherwise two tweens would drive the same scale. They are found by the object that SetTarget
  // gave them.
  for (engine::RectTransform* g : {glow.Get(), glow_circle.Get()})
    if (g) engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(g)));
  engine::RectTransform* target = type == GlowType::circle ? glow_circle.Get() : glow.Get();
  if (!target) return;
  // A size of {0, 0} means keep the glow's present size, which is what the round glow's callers
  // pass.
  if (size.x != 0.0f || size.y != 0.0f) target->SetSizeDelta(size);
  engine::Image* image = target->gameObject()->GetComponent<engine::Image>();
  // The fade has the image as its target, so it needs its own kill. The alpha goes back to 1
  // because a stopped fade can leave it anywhere between 1 and 0.
  if (image) {
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(image)));
    engine::Color c = image->color();
    c.a = 1.0f;
    image->SetColor(c);
  }
  const float start = type == GlowType::circle ? 0.5f : 1.0f;
  target->SetLocalScale({start, start, start});
  // An anchored position is in the panel's local space, as LocalPoint gives it; otherwise pos is
  // set as the position itself, as the scene highlights do with a screen point.
  if (isAnchoredPos) {
    target->SetAnchoredPosition({pos.x, pos.y});
  } else {
    target->SetPosition(pos);
  }
  if (playAnim) {
    // Over 1.3 seconds the round glow grows from 0.5 to 1.5 and the normal one from 1 to 2.5,
    // while the picture fades to nothing; then both start over.
    const float end = type == GlowType::circle ? 1.5f : 2.5f;
    engine::TweenScale(target, {end, end, end}, glowAnimDur)
        ->SetEase(engine::Ease::OutCubic)
        ->SetLoops(-1, engine::LoopType::Restart)
        ->SetTarget(target)
        ->SetLink(target->gameObject());
    if (image)
      engine::TweenFade(image, 0.0f, glowAnimDur)
          ->SetEase(engine::Ease::InOutQuad)
          ->SetLoops(-1, engine::LoopType::Restart)
          ->SetTarget(image)
          ->SetLink(target->gameObject());
  }
  target->gameObject()->SetActive(true);
}

// A key without a translation is shown as it stands, so a text that is already translated can be
// passed too.
void TutorialPanel::ShowDialogue(const std::string& textKey, bool bgEnabled) {
  ShowDialogueStr(StagioSDK::I18n::Instance().GetTextOrNull(textKey).value_or(textKey), bgEnabled);
}

// Sets the starting pose, then plays captain and bubble in. The background catches taps during the
// animation whatever bgEnabled says, and takes the asked state only when the sequence completes.
void TutorialPanel::ShowDialogueStr(const std::string& text, bool bgEnabled) {
  SetBgImgEnable(true);
  if (engine::GameObject* con = dialogueCon.Get()) con->SetActive(true);
  if (engine::Text* t = dialogueText.Get()) t->SetText(text);
  engine::RectTransform* captain = captainImg.Get();
  engine::Image* captainImage = captain ? captain->gameObject()->GetComponent<engine::Image>() : nullptr;
  engine::CanvasGroup* bubble = talkBgGroup.Get();
  auto alpha = [](engine::Image* img, float a) {
    if (!img) return;
    engine::Color c = img->color();
    c.a = a;
    img->SetColor(c);
  };
  // The captain starts 0.3 of his height below the anchor line: one 200 high starts at -60 and
  // rises to 54.
  if (captain) captain->SetAnchoredPosition({captain->anchoredPosition().x, -0.3f * captain->rect().height});
  alpha(captainImage, 0.0f);
  if (bubble) bubble->SetAlpha(0.0f);
  if (engine::RectTransform* talk = talkBgImg.Get()) talk->SetLocalScale({0.0f, 0.0f, 0.0f});

  // Show, next and hide share one sequence slot, so a line still playing is killed first; two
  // sequences would pull the same captain and bubble in different directions.
  if (_dialogueSeq) _dialogueSeq->Kill();
  engine::Ref<TutorialPanel> self(this);
  _dialogueSeq = engine::Tweens::Sequence();
  _dialogueSeq->Append(TweenTools::ToiL(0.0f, 1.0f, CaptainImgAnimDua, [self, alpha](float v, bool done) {
    TutorialPanel* p = self.Get();
    if (!p) return;
    const float a = done ? 1.0f : v;
    if (engine::CanvasGroup* g = p->talkBgGroup.Get()) g->SetAlpha(a);
    engine::RectTransform* c = p->captainImg.Get();
    alpha(c ? c->gameObject()->GetComponent<engine::Image>() : nullptr, a);
  }));
  if (captain) _dialogueSeq->Join(engine::TweenAnchorPosY(captain, CaptainImgLeftPadding, CaptainImgAnimDua)->SetEase(showCurve));
  // The bubble starts before the captain has settled: at 0.45 - 0.2 = 0.25 seconds, growing for
  // 0.3, so it ends at 0.55, and taps on the background are dropped until then.
  if (engine::RectTransform* talk = talkBgImg.Get())
    _dialogueSeq->Insert(CaptainImgAnimDua - NextHideTalkBgAnimDua,
                         engine::TweenScale(talk, {1.0f, 1.0f, 1.0f}, TalkBgAnimDua)->SetEase(showCurve));
  _dialogueSeq->OnComplete([self, bgEnabled] {
    if (auto* p = self.Get()) p->SetBgImgEnable(bgEnabled);
  });
}

// Swaps the line while the captain stays. It does not switch the dialogue container on, so a line
// must already be showing.
void TutorialPanel::NextDialogue(const std::string& textKey, bool bgEnabled) {
  SetBgImgEnable(true);
  if (_dialogueSeq) _dialogueSeq->Kill();
  engine::Ref<TutorialPanel> self(this);
  const std::string text = StagioSDK::I18n::Instance().GetTextOrNull(textKey).value_or(textKey);
  _dialogueSeq = engine::Tweens::Sequence();
  engine::RectTransform* talk = talkBgImg.Get();
  if (talk) _dialogueSeq->Append(engine::TweenScale(talk, {0.0f, 0.0f, 0.0f}, NextHideTalkBgAnimDua));
  // The text changes between shrinking and growing, when the bubble has no size, so the player
  // does not see the words jump.
  _dialogueSeq->AppendCallback([self, text] {
    if (auto* p = self.Get())
      if (engine::Text* t = p->dialogueText.Get()) t->SetText(text);
  });
  if (talk) _dialogueSeq->Append(engine::TweenScale(talk, {1.0f, 1.0f, 1.0f}, NextTalkBgAnimDua)->SetEase(showCurve));
  _dialogueSeq->OnComplete([self, bgEnabled] {
    if (auto* p = self.Get()) p->SetBgImgEnable(bgEnabled);
  });
}

void TutorialPanel::HideDialogue(std::function<void()> cb, bool bgEnabled) {
  SetBgImgEnable(true);
  if (_dialogueSeq) _dialogueSeq->Kill();
  engine::Ref<TutorialPanel> self(this);
  _dialogueSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* g = talkBgGroup.Get()) _dialogueSeq->Join(engine::TweenFade(g, 0.0f, HideDialogueAnimDua));
  if (engine::RectTransform* captain = captainImg.Get()) {
    if (auto* img = captain->gameObject()->GetComponent<engine::Image>())
      _dialogueSeq->Join(engine::TweenFade(img, 0.0f, HideDialogueAnimDua));
    _dialogueSeq->Join(engine::TweenAnchorPosY(captain, 0.3f * captain->rect().height, HideDialogueAnimDua)
                           ->SetEase(engine::Ease::InBack));
  }
  // With nothing to fade the sequence would have no length; the interval keeps the callback as
  // late as it would be otherwise.
  if (!talkBgGroup && !captainImg) _dialogueSeq->AppendInterval(HideDialogueAnimDua);
  _dialogueSeq->OnComplete([self, bgEnabled, cb = std::move(cb)] {
    TutorialPanel* p = self.Get();
    if (!p) return;
    if (engine::GameObject* con = p->dialogueCon.Get()) con->SetActive(false);
    p->SetBgImgEnable(bgEnabled);
    // Runs last, after the container is off and the background is set, so the callback can
    // override bgEnabled: PointAtButton turns the background off even where the step passed true.
    // It is skipped if the overlay is gone.
    if (cb) cb();
  });
}

void TutorialPanel::HideTips() {
  TutorialPanelShow(tutorialText.Get(), false);
  HideActivityTutorialText();
}

void TutorialPanel::HideActivityTutorialText() { TutorialPanelShow(activityTutorialText.Get(), false); }

void TutorialPanel::ShowTip(const std::string& text, engine::RectTransform* target) {
  TutorialTextCtrl* tip = tutorialText.Get();
  if (!tip || !target) return;
  tip->gameObject()->SetActive(true);
  tip->Show(text, RectTransform(), target);
}

// A null target gives the origin, which looks like a real point, so callers test the target before
// using the result.
engine::Vector3 TutorialPanel::LocalPoint(engine::RectTransform* target) const {
  engine::RectTransform* self = RectTransform();
  if (!target || !self) return {};
  return self->InverseTransformPoint(target->position());
}

// Moves only the rectangle the hole follows for taps, not the drawn hole; null clears it.
void TutorialPanel::TrackTarget(engine::RectTransform* target) {
  if (HollowOutImage* hole = hollowMask.Get()) hole->targetRect = engine::Ref<engine::RectTransform>(target);
}

// A null target leaves the previous hole, glow and hand in place. It does not switch the mask on
// either; the step does that with ShowMask or MaskOnlyFocus.
void TutorialPanel::PointAt(engine::RectTransform* target, float radius, int32_t precision, engine::Vector2 corner,
                            float angle, engine::Vector2 offset) {
  if (!target) return;
  const engine::Vector3 local = LocalPoint(target);
  if (HollowOutImage* hole = hollowMask.Get()) {
    hole->targetRect = engine::Ref<engine::RectTransform>(target);
    hole->cornerSize = corner;
    hole->SetTarget({local.x, local.y}, radius, precision);
  }
  PlayGlowAnim(local, GlowType::circle, true, {0.0f, 0.0f}, true);
  if (auto* hand = handCtrl.Get()) hand->Play(target, angle, offset.x, offset.y);
}

void TutorialPanel::PointAtScene(engine::Vector3 world, float helperSide, engine::Vector2 corner, float angle,
                                 engine::Vector2 offset) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  if (auto* hand = handCtrl.Get()) hand->Play(screen, angle, offset.x, offset.y);
  engine::Button* helper = helperBtn.Get();
  // A scene object has no rectangle, so the helper button is laid over its screen point and lends
  // the hole one. It has to be placed before the hole reads its local position below.
  auto* helperRect = helper ? dynamic_cast<engine::RectTransform*>(helper->transform()) : nullptr;
  if (helperRect) {
    helper->gameObject()->SetActive(true);
    helperRect->SetSizeDelta({helperSide, helperSide});
    helperRect->SetPosition(screen);
  }
  if (HollowOutImage* hole = hollowMask.Get()) {
    hole->gameObject()->SetActive(true);
    hole->targetRect = engine::Ref<engine::RectTransform>(helperRect);
    hole->cornerSize = corner;
    if (helperRect) {
      const engine::Vector3 local = helperRect->localPosition();
      hole->SetTarget({local.x, local.y}, 40.0f, 25);
    }
  }
  PlayGlowAnim(screen, GlowType::circle, false, {0.0f, 0.0f}, true);
}

engine::RectTransform* TutorialPanel::ParaRect(size_t index) const {
  // The slots of a guide's parameters hold different things in different steps (see
  // TutorialScriptPara): one that holds no rectangle gives null.
  if (index >= _tutParas.size() || !sys::Holds<engine::Ref<engine::RectTransform>>(_tutParas[index])) return nullptr;
  return sys::ArgAt<engine::Ref<engine::RectTransform>>(_tutParas, index).Get();
}

std::string TutorialPanel::ParaText(size_t index) const {
  if (index >= _tutParas.size() || !sys::Holds<std::string>(_tutParas[index])) return {};
  return sys::ArgAt<std::string>(_tutParas, index);
}

TutorialPanelExecutor::TutorialPanelExecutor() = default;
TutorialPanelExecutor::~TutorialPanelExecutor() = default;
// Defined in this file because TypeOf needs the full panel class, which the executor's header does
// not include.
const sys::TypeInfo& TutorialPanelExecutor::PanelType() const { return sys::TypeOf<TutorialPanel>(); }

}  // namespace Marovia
