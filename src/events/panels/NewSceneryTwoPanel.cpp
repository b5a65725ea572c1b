/*
 * Describes a sight and turns the two buttons into event actions. Show reads the visitor and the
 * kind, takes the pause and fills the picture and the sentence from the sight table. Both click
 * handlers release the pause through ResumeOnce and hide through Executor, and OnHide calls
 * ResumeOnce again for the other ways out.
 */
#include "events/panels/NewSceneryTwoPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "people/visitors/Visitor.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace parts = EventPopupParts;
using Vosk::Service;

NewSceneryTwoPanel::~NewSceneryTwoPanel() = default;

void NewSceneryTwoPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<NewSceneryTwoPanel> self(this);
  Utils::OnClick(startBtn.Get(), [self] {
    if (NewSceneryTwoPanel* p = self.Get()) p->StartBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (NewSceneryTwoPanel* p = self.Get()) p->CloseBtnClick();
  });
}

void NewSceneryTwoPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The arguments are read by position, visitor first and kind second, so whoever opens the pop-up
  // must keep that order.
  visitor = sys::ArgAt<engine::Ref<Visitor>>(args, 0);
  _sailingEventType = sys::ArgAt<SailingEventType>(args, 1);
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  // A kind without an entry in the table leaves both strings as they were, which is empty on a new
  // panel.
  if (const parts::Sight* sight = parts::SightOf(static_cast<int32_t>(_sailingEventType))) {
    imageName = sight->picture;
    eventName = sight->title;
  }
  // eventName is a text key, not the wording itself: it is looked up first and the result is put
  // into the sentence. An empty key skips the lookup.
  SetText(desText, parts::Formatted("Event_des_landscape3", sys::MakeArgs(eventName.empty() ? std::string() : parts::Text(eventName))));
  if (engine::Image* title = TitleImage.Get(); title && !imageName.empty())
    if (auto* assets = Service<AssetsManager>(ThisScope)) title->SetSprite(assets->GetNewEventSprite(imageName));
  ShowAnim(true, nullptr, true);
}

// Clearing paused_ makes the release happen once for each pause, although a click handler and then
// OnHide both come through here.
void NewSceneryTwoPanel::ResumeOnce() {
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
}

void NewSceneryTwoPanel::StartBtnClick() {
  // The pause goes before FocusEvent, so the move to the sight starts with this panel's hold
  // already lifted.
  ResumeOnce();
  if (auto* events = Service<EventManager>(ThisScope)) events->FocusEvent();
  if (Executor) Executor->Hide(true);
}

void NewSceneryTwoPanel::CloseBtnClick() {
  // The visitor may have gone while the pop-up was open; the event is closed all the same.
  if (Visitor* v = visitor.Get()) v->HideEventTip();
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseCurEvent();
  ResumeOnce();
  if (Executor) Executor->Hide(true);
}

void NewSceneryTwoPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Hidden by other means (a whole-layer close): the pause is not left behind.
  ResumeOnce();
}

ENGINE_COMPONENT_FIELDS(NewSceneryTwoPanel, "NewSceneryTwoPanel", [](engine::FieldList<NewSceneryTwoPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("startBtn", &NewSceneryTwoPanel::startBtn);
  f.Link("closeBtn", &NewSceneryTwoPanel::closeBtn);
  f.Link("TitleImage", &NewSceneryTwoPanel::TitleImage);
  f.Link("desText", &NewSceneryTwoPanel::desText);
});

}  // namespace Marovia
