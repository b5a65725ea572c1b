/*
 * Plays the port celebration as a chain of tweens and lets the player leave only at its end. Show
 * finds the port by the ship's level and starts the background and title sequence; its completion
 * starts the turning light and the fade of the continue line, and that fade sets canClose.
 * OnContinue then fades the content out, may open the feature-unlock pop-up, and calls Dismiss.
 * UpdatePanel pauses the camera under the object's name and OnHide resumes it under the same name,
 * so the name must not change in between.
 */
#include "ui/ports/ResearchPortRewardPanel.h"

#include "common/audio/AudioManager.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"
#include "ui/ports/LevelUpPopupExecutors.h"
#include "voyage/ports/PortCollectionDetail.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

using Vosk::Service;

namespace {

// Falls back to level 0 when the save or its property data is not there.
int32_t ShipLevel(Vosk::ILifeScope* scope) {
  auto* save = Service<MaroviaSaveModel>(scope);
  return save && save->PropertySaveData ? save->PropertySaveData->Lv : 0;
}

}  // namespace

ResearchPortRewardPanel::~ResearchPortRewardPanel() = default;

ENGINE_COMPONENT_FIELDS(ResearchPortRewardPanel, "ResearchPortRewardPanel",
                        [](engine::FieldList<ResearchPortRewardPanel>& f) {
                          f.Base(&Vosk::UIPanel::DeclareFields);
                          f.Link("continueBtn", &ResearchPortRewardPanel::continueBtn);
                          f.Link("bgImg", &ResearchPortRewardPanel::bgImg);
                          f.Link("PortLogoImage", &ResearchPortRewardPanel::PortLogoImage);
                          f.Link("titleCanvasGroup", &ResearchPortRewardPanel::titleCanvasGroup);
                          f.Link("allConCanvasGroup", &ResearchPortRewardPanel::allConCanvasGroup);
                          f.Link("continueText", &ResearchPortRewardPanel::continueText);
                          f.Link("portNameText", &ResearchPortRewardPanel::portNameText);
                          f.Link("ligthRect", &ResearchPortRewardPanel::ligthRect);
                        });

void ResearchPortRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  PopupCamera::Pause(ThisScope, true, gameObject()->name(), false);
  if (engine::Button* b = continueBtn.Get()) {
    // UpdatePanel can run more than once on the same button; clearing first keeps a single
    // handler, so one tap calls OnContinue once.
    b->onClick().RemoveAllListeners();
    engine::Ref<ResearchPortRewardPanel> self(this);
    Utils::OnClick(b, [self] {
      if (ResearchPortRewardPanel* p = self.Get()) p->OnContinue();
    });
  }
}

PortType ResearchPortRewardPanel::PortOfLevel() const {
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!assets) return PortType::None;
  const int32_t lv = ShipLevel(ThisScope);
  PortType found = PortType::None;
  // There is no early exit, so a later match replaces an earlier one. At ship level 12, rows
  // unlocking at 5, 12 and 20 give the second. Without a save the level is 0, which matches only a
  // row whose unlock level is 0.
  for (const auto& [id, row] : assets->GetPortDic())
    if (row && row->UnlockLevel == lv) found = id;
  return found;
}

void ResearchPortRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Taps are ignored until the last fade sets this again, so a reused panel must start with both
  // flags cleared.
  canClose = false;
  _closing = false;
  unlockBuildItem = nullptr;
  // A level row travels as the table's own pointer; a shared copy is taken too.
  if (!args.empty()) {
    if (sys::Holds<std::shared_ptr<const MaroviaLvInfo>>(args[0])) {
      // OnContinue reads the row long after the arguments are gone, so a shared copy is held here.
      // A plain pointer is not owned and has to stay valid until the panel has closed.
      _heldRow = sys::ArgAt<std::shared_ptr<const MaroviaLvInfo>>(args, 0);
      unlockBuildItem = _heldRow.get();
    } else {
      // Anything else is reported as a wrong read, and the panel has nothing to show.
      try {
        unlockBuildItem = sys::ArgAt<const MaroviaLvInfo*>(args, 0);
      } catch (const sys::BadArgCast&) {
        unlockBuildItem = nullptr;
      }
    }
  }
  // The port comes from the ship's current level, not from the row passed in; the row only serves
  // the hand-over in OnContinue.
  _port = PortOfLevel();
  auto* ports = Service<PortCollectionManager>(ThisScope);
  std::shared_ptr<PortCollectionDetail> detail =
      ports && _port != PortType::None ? ports->GetPortDetailByTypeInList(_port) : nullptr;
  // All three are needed: the row for the hand-over, the port for the logo and the detail for the
  // name. This check comes before any tween starts, so leaving here has no new animation to stop.
  if (!unlockBuildItem || _port == PortType::None || !detail) {
    // Nothing to celebrate: close at once so the camera and the pop-up queue go on.
    const std::string why = !unlockBuildItem           ? "no level row"
                            : _port == PortType::None ? "no port unlocks at level " + std::to_string(ShipLevel(ThisScope))
                                                      : "no book entry for " + sys::EnumToString(_port);
    engine::Debug::Log("ResearchPortRewardPanel: nothing to show, " + why);
    Dismiss();
    return;
  }
  auto* assets = Service<AssetsManager>(ThisScope);
  // The sprite is looked up by the port's enum name; a value without a name asks for an empty
  // string.
  if (engine::Image* logo = PortLogoImage.Get(); logo && assets)
    logo->SetSprite(assets->GetFacilitySprite(std::string(sys::TryGetEnumName(_port).value_or(""))));
  if (engine::Text* name = portNameText.Get()) name->SetText(HudText::Get(detail->NameKey));
  AudioManager::PlayOnce("se_Reward");
  // Tweens of an earlier showing would go on changing the same objects, and an old completion
  // could set canClose too early, so they end before the starting values are set.
  KillTweens();
  engine::Image* bg = bgImg.Get();
  if (bg) bg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  if (engine::Text* t = continueText.Get()) {
    engine::Color c = t->color();
    c.a = 0.0f;
    t->SetColor(c);
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleRect = title ? title->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // The full size must be read before the width is halved, because it is the target of the growth
  // below. A title of 600 by 120 starts at 300 by 120 and widens back to 600.
  const engine::Vector2 full = titleRect ? titleRect->sizeDelta() : engine::Vector2{};
  if (titleRect) titleRect->SetSizeDelta({full.x / 2.0f, full.y});
  if (title) {
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  engine::Ref<ResearchPortRewardPanel> self(this);
  auto s = engine::Tweens::Sequence();
  // Each missing object is replaced by a pause of the same length, so the timing holds: background
  // until 0.25 s, title until 0.45 s, continue line until 0.70 s.
  if (bg) s->Append(engine::TweenFade(bg, 0.7f, animBgDua)->SetEase(engine::Ease::Linear));
  else s->AppendInterval(animBgDua);
  // The title is kept inactive during the background fade and switched on just before its own fade
  // begins.
  s->AppendCallback([self] {
    if (ResearchPortRewardPanel* p = self.Get())
      if (engine::CanvasGroup* t = p->titleCanvasGroup.Get()) t->gameObject()->SetActive(true);
  });
  if (title) s->Append(engine::TweenFade(title, 1.0f, animTitleDua)->SetEase(engine::Ease::Linear));
  else s->AppendInterval(animTitleDua);
  // Joined to the title fade, so both run together. titleRect exists only when title does, so
  // there is a fade to join.
  if (titleRect) s->Join(engine::TweenSizeDelta(titleRect, full, animTitleDua)->SetEase(engine::Ease::Linear));
  s->OnComplete([self] {
    ResearchPortRewardPanel* p = self.Get();
    if (!p) return;
    if (engine::RectTransform* light = p->ligthRect.Get()) {
      light->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      // Runs outside the sequences because an endless loop would keep them from completing. Each 2
      // s round adds another -180 degrees to the last, 0 to -180 to -360, which gives a steady
      // turn without a jump back.
      p->_light = engine::TweenLocalRotate(light, {0.0f, 0.0f, -180.0f}, 2.0f, engine::RotateMode::FastBeyond360)
                      ->SetEase(engine::Ease::Linear)
                      ->SetLoops(-1, engine::LoopType::Incremental);
    }
    auto fade = engine::Tweens::Sequence();
    if (engine::Text* t = p->continueText.Get()) fade->Append(engine::TweenFade(t, 0.7f, animContinueTextDua));
    else fade->AppendInterval(animContinueTextDua);
    fade->OnComplete([self] {
      // A panel already being dismissed must not become tappable again.
      if (ResearchPortRewardPanel* q = self.Get(); q && !q->_closing) q->canClose = true;
    });
    p->_continue = fade;
  });
  seq = s;
}

void ResearchPortRewardPanel::OnContinue() {
  if (!canClose) return;
  // Cleared at once, so a second tap during the fade cannot start a second dismissal.
  canClose = false;
  _closing = true;
  engine::Ref<ResearchPortRewardPanel> self(this);
  auto s = engine::Tweens::Sequence();
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) s->Append(engine::TweenFade(all, 0.0f, animDismissTextDua));
  else s->AppendInterval(animDismissTextDua);
  s->OnComplete([self] {
    ResearchPortRewardPanel* p = self.Get();
    if (!p) return;
    const MaroviaLvInfo* row = p->unlockBuildItem;
    // The next pop-up is requested before this one is hidden, and only for a row that unlocks the
    // sign-in or the turntable. A level with neither flag goes straight to Dismiss.
    if (row && (row->signinUnlock || row->TurntableUnlock))
      if (auto* unlock = Service<UnLockNewSystemPanelExecutor>(p->ThisScope)) unlock->Show(sys::MakeArgs(row));
    p->Dismiss();
  });
  _dismiss = s;
}

void ResearchPortRewardPanel::Dismiss() {
  _closing = true;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    // Without a UI system or executor the hide steps are run directly, so the camera is still
    // resumed.
    OnHide();
  }
}

void ResearchPortRewardPanel::KillTweens() {
  // Kills and releases each of the four tweens; empty ones are skipped, so it can be called before
  // anything has played.
  for (auto* t : {&seq, &_light, &_continue, &_dismiss}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

void ResearchPortRewardPanel::OnHide() {
  if (seq) seq->Kill();
  seq.reset();
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (assets) {
    // The first row with PortUPUnlock decides, and the search stops there whether or not it
    // matches. If that row is level 8, the button is shown when the panel hides at ship level 8
    // and nothing is sent at 7 or 9.
    for (const auto& [lv, row] : assets->GetMaroviaLvInfos()) {
      if (!row || !row->PortUPUnlock) continue;
      if (row->Level == ShipLevel(ThisScope))
        if (auto* hud = Service<MainUIExecutor>(ThisScope))
          Send(hud, MainPanelMsg::ShowPortBuildingBtnUI, true);
      break;
    }
  }
  UIPanel::OnHide();
}

void ResearchPortRewardPanel::OnDestroy() {
  // The light loops without end and would otherwise still be running when its transform is
  // destroyed.
  KillTweens();
  UIPanel::OnDestroy();
}

ResearchPortRewardUIExecutor::~ResearchPortRewardUIExecutor() = default;
const sys::TypeInfo& ResearchPortRewardUIExecutor::PanelType() const { return sys::TypeOf<ResearchPortRewardPanel>(); }

}  // namespace Marovia
