/*
 * Announces a sight and lets the player accept or refuse it. Show takes the pause, then fills the
 * portrait, picture and texts from the visitor, the assets and the sight table. NoProblemBtnClick
 * passes the row's duration to the voyage and to the visitor's state machine and keeps the event
 * going, while CloseBtnClick ends it; Invoke leads to the latter. Both hide through Executor, and
 * OnHide releases the pause.
 */
#include "events/panels/NewSpecialSceneryPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/VisitorRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "runtime/math/Math.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

NewSpecialSceneryPanel::~NewSpecialSceneryPanel() = default;

void NewSpecialSceneryPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<NewSpecialSceneryPanel> self(this);
  Utils::OnClick(NoProblemBtn.Get(), [self] {
    if (NewSpecialSceneryPanel* p = self.Get()) p->NoProblemBtnClick();
  });
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (NewSpecialSceneryPanel* p = self.Get()) p->CloseBtnClick();
  });
}

void NewSpecialSceneryPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  visitor = sys::ArgAt<engine::Ref<Visitor>>(args, 0);
  _sailingEventType = sys::ArgAt<SailingEventType>(args, 1);
  auto* assets = Service<AssetsManager>(ThisScope);
  detail = assets ? assets->GetEventControlDetail(_sailingEventType) : nullptr;
  Visitor* v = visitor.Get();
  if (engine::Image* head = headPortrait.Get()) {
    // The portrait needs the assets, a living visitor and its Info. If one is missing the sprite
    // is null and the image object is switched off, so no empty frame is drawn.
    auto sprite = assets && v && v->Info ? assets->GetVisitorPopHeadSprite(v->Info->RoleType) : nullptr;
    head->SetSprite(sprite);
    head->gameObject()->SetActive(sprite != nullptr);
  }
  if (const parts::Sight* sight = parts::SightOf(static_cast<int32_t>(_sailingEventType))) {
    if (engine::Image* title = TitleImage.Get(); title && assets) title->SetSprite(assets->GetNewEventSprite(sight->picture));
    eventName = sight->title;
  }
  const std::string title = eventName.empty() ? std::string() : parts::Text(eventName);
  SetText(desText, parts::Formatted("Event_des_landscape", sys::MakeArgs(title)));
  // The same title as above, wrapped in a rich-text colour tag so that it stands out in the
  // visitor's words.
  SetText(visitorText, parts::Formatted("Event_des_landscape2", sys::MakeArgs("<color=#00A9FF>" + title + "</color>")));
  if (engine::Text* text = visitorText.Get()) {
    // The layout has to be rebuilt before the width is read; otherwise sizeDelta would still
    // describe the text from before SetText.
    Rebuild(text->rectTransform());
    if (engine::RectTransform* bg = visitorBg.Get()) {
      const float scenery = sceneryImage ? sceneryImage->sizeDelta().x : 0.0f;
      // The bubble grows with its text and keeps its height: a text 300 wide and a scenery image
      // 60 wide give 300 + 60 + 96 = 456, or 396 without the image.
      bg->SetSizeDelta({text->rectTransform()->sizeDelta().x + scenery + 96.0f, bg->sizeDelta().y});
    }
  }
  ShowAnim(true, nullptr, true);
}

void NewSpecialSceneryPanel::NoProblemBtnClick() {
  // Without a row the duration is 0, so the voyage gains nothing and the countdown is sent 0.
  const float duration = detail ? detail->Duration : 0.0f;
  // The voyage takes whole numbers while the visitor below gets the unrounded value: a duration of
  // 12.4 adds 12 here and sends 12.4 there.
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->AddSailingTime(sys::RoundToInt(duration));
  if (Visitor* v = visitor.Get())
    if (FSMSystem* fsm = v->Fsm())
      fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::SceneryCD), sys::MakeArgs(duration, _sailingEventType));
  // Unlike CloseBtnClick this does not call CloseCurEvent, because the countdown just requested
  // belongs to the event.
  if (Executor) Executor->Hide(true);
}

void NewSpecialSceneryPanel::CloseBtnClick() {
  // The bubble is removed only if the visitor still exists; closing the event does not depend on
  // it.
  if (Visitor* v = visitor.Get()) v->HideEventTip();
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseCurEvent();
  if (Executor) Executor->Hide(true);
}

void NewSpecialSceneryPanel::Invoke(int32_t msgID, const sys::Args&) {
  // Other message numbers are ignored.
  if (msgID == static_cast<int32_t>(NewSpecialSceneryPanelMsg::InvokeHidePanel)) CloseBtnClick();
}

void NewSpecialSceneryPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Both buttons rely on this release, as neither resumes the game itself. The name must be the
  // one Show paused under.
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
}

ENGINE_COMPONENT_FIELDS(NewSpecialSceneryPanel, "NewSpecialSceneryPanel", [](engine::FieldList<NewSpecialSceneryPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("NoProblemBtn", &NewSpecialSceneryPanel::NoProblemBtn);
  f.Link("CloseBtn", &NewSpecialSceneryPanel::CloseBtn);
  f.Link("TitleImage", &NewSpecialSceneryPanel::TitleImage);
  f.Link("headPortrait", &NewSpecialSceneryPanel::headPortrait);
  f.Link("desText", &NewSpecialSceneryPanel::desText);
  f.Link("visitorText", &NewSpecialSceneryPanel::visitorText);
  f.Link("visitorBg", &NewSpecialSceneryPanel::visitorBg);
  f.Link("sceneryImage", &NewSpecialSceneryPanel::sceneryImage);
});

}  // namespace Marovia
