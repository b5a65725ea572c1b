/*
 * Shows the sign-in week as a pop-up and carries out the sign-in. While it is open the game and
 * the scene camera are paused under the panel's LockId, and OnHide releases both. Show builds the
 * cards the first time and refreshes them afterwards, then sets the button by whether a gift is
 * due. A tap on the button goes to OnSign, which has SignDayManager grant the gift, tells the main
 * UI to refresh and closes the panel. Each way of closing also decides whether the next entry of
 * the automatic pop-up queue is asked for.
 */
#include "progression/signin/SignDayPanel.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "data/assets/AssetsManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "game/state/MaroviaManager.h"
#include "progression/signin/SignDayItem.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "progression/signin/SignDayManager.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

SignDayPanel::~SignDayPanel() = default;

ENGINE_COMPONENT_FIELDS(SignDayPanel, "SignDayPanel", [](engine::FieldList<SignDayPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("CloseBtn", &SignDayPanel::CloseBtn);
  f.Link("SignBtn", &SignDayPanel::SignBtn);
  f.Link("SmallItem", &SignDayPanel::SmallItem);
  f.Link("ItemContentSmall", &SignDayPanel::ItemContentSmall);
  f.Link("ItemLastBigCard", &SignDayPanel::ItemLastBigCard);
  f.Link("SignBtnTagTips", &SignDayPanel::SignBtnTagTips);
  f.Link("SignBtnTxt", &SignDayPanel::SignBtnTxt);
  f.Link("SignBtnImage", &SignDayPanel::SignBtnImage);
  f.Value("disAbleBtnImage", &SignDayPanel::disAbleBtnImage);
  f.Link("readmeView", &SignDayPanel::readmeView);
  f.Link("content", &SignDayPanel::content);
});

// Pause and release calls pass this same id, so the object's name must not change while the panel
// is open.
std::string SignDayPanel::LockId() const { return gameObject()->name(); }

void SignDayPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The flag keeps the pause single when UpdatePanel runs more than once, so the one Resume in
  // OnHide matches it.
  if (!paused_) {
    MaroviaManager::I().Pause(LockId());
    paused_ = true;
  }
  engine::Ref<SignDayPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HidePanel();
  });
}

void SignDayPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The first argument tells an automatic opening from one by the player; with no arguments it
  // counts as the player's. OnSign uses it to decide whether to move the queue on.
  IsAutoPop_ = !args.empty() && sys::ArgAt<bool>(args, 0);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  ShowAnim(true, nullptr, true);
  BuildCards();
  RefreshSignBtn();
}

void SignDayPanel::BuildCards() {
  engine::Ref<SignDayPanel> self(this);
  // Builds the tap handler for a card. It holds a Ref to the panel, so a tap after the panel is
  // gone does nothing.
  auto ReadMeAction = [self] {
    return [self](engine::RectTransform* card, const std::string& text, bool isBig) {
      if (SignDayPanel* p = self.Get()) p->ShowReadMe(card, text, isBig);
    };
  };
  // Cards stay in the map between openings. Calling Init on them again would clone their reward
  // chips a second time, so only their state is refreshed.
  if (!signDayItemDic.empty()) {
    for (auto& [index, card] : signDayItemDic) {
      (void)index;
      card->Refresh();
    }
    return;
  }
  if (engine::RectTransform* templ = SmallItem.Get()) {
    templ->gameObject()->SetActive(false);
    // Small cards take indexes 0 to SmallCardCont - 1 and the big card takes SmallCardCont, so the
    // map key equals the day index SignDayManager uses. Object names count from one: index 0 is
    // Day1.
    for (int32_t i = 0; i < SmallCardCont && ItemContentSmall; ++i) {
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), ItemContentSmall.Get());
      go->SetActive(true);
      go->SetName("Day" + std::to_string(i + 1));
      auto* card = go->GetComponent<SignDayItem>();
      if (!card) continue;
      card->Init(i, ReadMeAction());
      signDayItemDic[i] = card;
    }
  }
  if (SignDayItem* big = ItemLastBigCard.Get()) {
    // Set before Init, because Init ends in Refresh, which already chooses between the big and
    // small backgrounds.
    big->IsBigItem = true;
    big->Init(SmallCardCont, ReadMeAction());
    signDayItemDic[SmallCardCont] = big;
  }
}

// Places the description by the tapped card. The card's position is converted into the local space
// of content, or of the view's parent if content is not set, since the two may sit under different
// parents.
void SignDayPanel::ShowReadMe(engine::RectTransform* card, const std::string& text, bool isBig) {
  PopUpDetailView* view = readmeView.Get();
  auto* own = view ? dynamic_cast<engine::RectTransform*>(view->transform()) : nullptr;
  if (!own || !card) return;
  engine::RectTransform* area = content ? content.Get() : dynamic_cast<engine::RectTransform*>(own->parent());
  const engine::Vector3 at = area ? area->InverseTransformPoint(card->position()) : card->position();
  // Half the card's height less a fixed offset for its size: a small card 300 high gives 150 - 71
  // = 79 above the card's position, a big one 400 high gives 200 - 161 = 39.
  const float lift = card->rect().height * 0.5f - (isBig ? 161.0f : 71.0f);
  own->SetAnchoredPosition({at.x, at.y + lift});
  view->Show(ReadMeTextMaxWidth, ReadMeTextMaxHeight, text);
}

void SignDayPanel::RefreshSignBtn() {
  engine::Ref<SignDayPanel> self(this);
  Utils::OnClick(SignBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnSign();
  });
  // Without the manager nothing is due, so the button shows the completed text. It can still be
  // tapped, and OnSign answers for itself.
  auto* sign = Service<SignDayManager>(ThisScope);
  const bool due = sign && sign->IsNeedAutoPopUI();
  SetText(SignBtnTxt, HudText::Get(due ? "Task_button_receive" : "Portrait_button_completed"));
  SetActive(SignBtnTagTips, due);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (engine::Image* img = SignBtnImage.Get(); img && assets && !due) img->SetSprite(assets->GetCommonSprite(disAbleBtnImage));
}

void SignDayPanel::OnSign() {
  Vosk::ILifeScope* scope = ThisScope;
  auto* sign = Service<SignDayManager>(scope);
  if (!sign) return;
  // The check is made again at the tap, because the button's look dates from the last refresh.
  // With nothing due the panel stays open and a toast is shown.
  if (!sign->IsNeedAutoPopUI()) {
    if (auto* toast = Service<ToastUIExecutor>(scope)) toast->Show(sys::MakeArgs(HudText::Get("Turntable_des_tomorrow")));
    return;
  }
  sign->SentDownReward();
  Send(Service<MainUIExecutor>(scope), MainPanelMsg::RefreshSignDayBtn);
  // A reward pop-up the gift showed leads the queue on when it closes. An automatic opening whose
  // gift showed none (a visitor's reveal alone, a day without its bag) asks for the next entry
  // itself, so the start-up queue does not stop here.
  auto* reward = Service<GetRewardUIExecutor>(scope);
  // Read after the gift is granted, since granting is what can bring the reward pop-up up.
  const bool rewardLeads = reward && reward->IsShown();
  const bool askNext = IsAutoPop_ && !rewardLeads;
  // Hides through uiSystem instead of HidePanel, which would ask for the next entry in every case.
  // After this call only the local askNext is used, so the last step reads no member of the hidden
  // panel.
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  if (askNext) AutoPopLayerManger::I().PopNextUIExecutor();
}

// Closing without signing asks for the next queue entry whether or not the panel was opened
// automatically.
void SignDayPanel::HidePanel() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  AutoPopLayerManger::I().PopNextUIExecutor();
}

void SignDayPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (static_cast<SignDayPanelMsg>(msgID) == SignDayPanelMsg::InvokeHidePanel) HidePanel();
}

// Undoes the camera pause from Show and the game pause from UpdatePanel. Clearing the flag lets
// the next opening pause again.
void SignDayPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  if (paused_) {
    MaroviaManager::I().Resume(LockId());
    paused_ = false;
  }
}

SignDayPanelExecutor::SignDayPanelExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = SyncPath;
}
SignDayPanelExecutor::~SignDayPanelExecutor() = default;
const sys::TypeInfo& SignDayPanelExecutor::PanelType() const { return sys::TypeOf<SignDayPanel>(); }

// While a tutorial runs the panel stays open, yet the result is true in both cases. The close goes
// through a message to the panel, which ends in HidePanel and so moves the queue on as the close
// button does.
bool SignDayPanelExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, SignDayPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
