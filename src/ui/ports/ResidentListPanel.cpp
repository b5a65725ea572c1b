/*
 * Runs the resident list from opening to closing. Show pauses the camera and the game, clones one
 * room view per room type from a template and starts the entry animation. While open, messages and
 * the auto button change residents, redraw the views and check again whether the auto button is of
 * use. Closing goes through PlayHide, whose animation ends by hiding the panel, and OnHide then
 * releases what Show paused. The tweens are kept in fields so that they can be killed before the
 * panel goes away.
 */
#include "ui/ports/ResidentListPanel.h"
#include "framework/scope/Send.h"
#include "ui/ports/ResidentListPanelMsg.h"

#include "common/utils/Utils.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentListRoomView.h"
#include "voyage/recruit/SolicitingManager.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

using Vosk::Service;

namespace {

}  // namespace

ResidentListPanel::~ResidentListPanel() = default;

ENGINE_COMPONENT_FIELDS(ResidentListPanel, "ResidentListPanel", [](engine::FieldList<ResidentListPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &ResidentListPanel::closeBtn);
  f.Link("autoBtn", &ResidentListPanel::autoBtn);
  f.Link("autoBtnCon", &ResidentListPanel::autoBtnCon);
  f.Link("roomViewCon", &ResidentListPanel::roomViewCon);
  f.Link("topCon", &ResidentListPanel::topCon);
  f.Link("bottomCon", &ResidentListPanel::bottomCon);
  f.Link("handCtrl", &ResidentListPanel::handCtrl);
  f.Link("residentListViewObj", &ResidentListPanel::residentListViewObj);
  f.Link("bgImg", &ResidentListPanel::bgImg);
});

// Drops the old view handles and wires both buttons; SetUpUI later appends the new views to the
// emptied list.
void ResidentListPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (engine::RectTransform* con = autoBtnCon.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(con);
  _roomViews.clear();
  engine::Ref<ResidentListPanel> self(this);
  if (engine::Button* b = closeBtn.Get()) {
    // Clearing first keeps one handler per button even when the panel is updated more than once.
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (ResidentListPanel* p = self.Get()) p->PlayHide();
    });
  }
  if (engine::Button* b = autoBtn.Get()) {
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (ResidentListPanel* p = self.Get()) p->OnAutoBtnClick();
    });
    if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>(); rt && uiSystem) {
      // Moves the button clear of the screen's left inset: at x 40 with an inset of 30 it lands at
      // 70.
      const engine::Vector2 at = rt->anchoredPosition();
      rt->SetAnchoredPosition({at.x + uiSystem->GetSafeAreaLeft(), at.y});
    }
  }
}

// SetUpUI has to run before RefreshAutoBtn, which judges the list data that SetUpUI fetches.
void ResidentListPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // PlayHide leaves this flag set, so without the reset a panel shown again could not be closed.
  _hiding = false;
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->CancelFocusCompleteCb();
  PopupCamera::Pause(ThisScope, true, gameObject()->name(), false);
  // The pause is registered under a name, and OnHide must resume with the same one, hence the same
  // choice between executor and object name in both places.
  MaroviaManager::I().Pause(Executor ? Executor->PanelName() : gameObject()->name());
  engine::Input::SetMultiTouchEnabled(false);
  if (TutorialHandCtrl* hand = handCtrl.Get(); hand && autoBtn.Get()) {
    auto* rt = autoBtn->gameObject()->GetComponent<engine::RectTransform>();
    // Offsets the hand by half the button's width plus 20, so 120 for a button 200 wide.
    if (rt) hand->Play(rt, 90.0f, rt->rect().width / 2.0f + 20.0f, 0.0f);
  }
  SetUpUI();
  RefreshAutoBtn();
  PlayShow();
}

void ResidentListPanel::SetUpUI() {
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  // Without the service the data is empty, so no views are built and the auto button stays hidden.
  _residentListData = soliciting ? soliciting->GetResidentRoomListData() : ResidentListData{};
  ResidentListRoomView* original = residentListViewObj.Get();
  for (const auto& detail : _residentListData.RoomDatas) {
    if (!original) break;
    ResidentListRoomView* view = engine::Instantiate(original, roomViewCon.Get());
    view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    view->gameObject()->SetActive(true);
    // Set before Init, because the view looks up services and passes its scope on to its own
    // items.
    view->SetLifeScope(ThisScope);
    view->Init(detail);
    _roomViews.emplace_back(view);
  }
}

// The hand points at the auto button, so both share one flag; the result is also kept for
// AutoShown.
void ResidentListPanel::RefreshAutoBtn() {
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  _autoShown = soliciting && soliciting->CanAutoSetResident(_residentListData);
  if (engine::Button* b = autoBtn.Get()) b->gameObject()->SetActive(_autoShown);
  if (TutorialHandCtrl* hand = handCtrl.Get()) hand->gameObject()->SetActive(_autoShown);
}

// Places everything off screen, then slides it in on one timeline: the background fades from 0,
// the top bar drops from 0, the bottom part rises from 0.1, and the room views follow in a
// sequence of their own.
void ResidentListPanel::PlayShow() {
  // Stops an earlier entry animation, so that two tweens never pull at the same widgets.
  for (auto* t : {&_showSeq, &_itemSeq})
    if (*t) (*t)->Kill();
  const float panelHeight = rectTransform.Get() ? rectTransform->rect().height : 0.0f;
  engine::RectTransform* top = topCon.Get();
  engine::RectTransform* bottom = bottomCon.Get();
  const float topHeight = top ? top->rect().height : 0.0f;
  // Starts the bar its own height above its resting place: 120 high means from y 120 down to 0.
  if (top) top->SetAnchoredPosition({top->anchoredPosition().x, topHeight});
  if (bottom) bottom->SetAnchoredPosition({bottom->anchoredPosition().x, -panelHeight});
  auto seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
    seq->Insert(0.0f, engine::TweenFade(bg, 0.7f, 0.5f));
  }
  if (top) seq->Insert(0.0f, engine::TweenAnchorPosY(top, 0.0f, 0.4f)->SetEase(engine::Ease::OutBack));
  // Stops at minus the top bar's height: with a panel of 1000 and a bar of 120 it travels from
  // -1000 to -120.
  if (bottom) seq->Insert(0.1f, engine::TweenAnchorPosY(bottom, -topHeight, 0.3f)->SetEase(engine::Ease::OutBack));
  engine::Ref<ResidentListPanel> self(this);
  // The layout group has to be off before the views move, or it would put them back in their
  // slots. Each view is then lowered by three quarters of its height, so a 400 high one starts 300
  // below its slot.
  seq->InsertCallback(0.1f, [self] {
    ResidentListPanel* p = self.Get();
    if (!p) return;
    if (engine::RectTransform* con = p->roomViewCon.Get())
      if (auto* layout = con->gameObject()->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(false);
    for (auto& ref : p->_roomViews) {
      auto* rt = ref.Get() ? ref->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
      if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - 0.75f * rt->rect().height});
    }
  });
  // The views' sequence is built only when this moment comes, after the callback at 0.1 has
  // lowered them. The fourth view (i = 3) starts 0.15 into it, 0.35 after the show began, and
  // takes 0.4 to rise.
  seq->InsertCallback(ViewsStart, [self] {
    ResidentListPanel* p = self.Get();
    if (!p) return;
    auto views = engine::Tweens::Sequence();
    for (size_t i = 0; i < p->_roomViews.size(); ++i) {
      auto* rt = p->_roomViews[i].Get() ? p->_roomViews[i]->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
      if (rt)
        views->Insert(ViewStep * static_cast<float>(i), engine::TweenAnchorPosY(rt, 0.0f, 0.4f)->SetEase(engine::Ease::OutBack));
    }
    // Hands the positions back to the layout group once the last view has arrived.
    views->OnComplete([self] {
      ResidentListPanel* q = self.Get();
      if (!q) return;
      if (engine::RectTransform* con = q->roomViewCon.Get())
        if (auto* layout = con->gameObject()->GetComponent<engine::LayoutGroup>()) layout->SetEnabled(true);
    });
    // Kept apart from _showSeq, because killing that one does not stop a sequence started from its
    // callback.
    p->_itemSeq = views;
  });
  _showSeq = seq;
}

void ResidentListPanel::PlayHide() {
  // A second click, a back key or a message during the closing animation is ignored, so it neither
  // restarts nor hides the panel twice.
  if (_hiding) return;
  _hiding = true;
  if (_hideSeq) _hideSeq->Kill();
  const float panelHeight = rectTransform.Get() ? rectTransform->rect().height : 0.0f;
  auto seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) seq->Insert(0.0f, engine::TweenFade(bg, 0.0f, 0.25f));
  if (engine::RectTransform* top = topCon.Get()) seq->Insert(0.0f, engine::TweenAnchorPosY(top, top->rect().height, 0.25f));
  if (engine::RectTransform* bottom = bottomCon.Get()) seq->Insert(0.0f, engine::TweenAnchorPosY(bottom, -panelHeight, 0.25f));
  if (engine::RectTransform* con = roomViewCon.Get()) seq->Insert(0.0f, engine::TweenAnchorPosY(con, -0.5f * con->rect().height, 0.1f));
  engine::Ref<ResidentListPanel> self(this);
  // Hiding waits for the animation's end. With an executor the request goes through it; a panel
  // without one runs its own OnHide.
  seq->OnComplete([self] {
    ResidentListPanel* p = self.Get();
    if (!p) return;
    if (p->Executor) {
      p->Executor->Hide(true, true);
    } else {
      p->OnHide();
    }
  });
  _hideSeq = seq;
}

void ResidentListPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<ResidentListPanelMsg>(msgID);
  if (msg == ResidentListPanelMsg::InvokeHidePanel) {
    PlayHide();
  } else if (msg == ResidentListPanelMsg::InvokeSetResident) {
    // The change came from outside this panel, so true makes each view look up every room's
    // resident again before drawing.
    for (auto& view : _roomViews)
      if (ResidentListRoomView* v = view.Get()) v->RefreshAll(true);
    RefreshAutoBtn();
  }
}

void ResidentListPanel::OnAutoBtnClick() {
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  if (!soliciting) return;
  // The room views hold the same shared room records as this data, so the redraw below passes
  // false and skips the lookup per room.
  soliciting->AutoSetResidentVisitor(_residentListData, false);
  for (auto& view : _roomViews)
    if (ResidentListRoomView* v = view.Get()) v->RefreshAll(false);
  if (auto* track = IAnalytics::In(ThisScope)) track->SetAutoCheckin();
  // The assignment may have left nothing to improve, in which case button and hand disappear.
  RefreshAutoBtn();
}

// Undoes Show: camera, multi-touch and game go back to running. The tweens are killed too, so that
// no callback fires on a hidden panel.
void ResidentListPanel::OnHide() {
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), false);
  engine::Input::SetMultiTouchEnabled(true);
  MaroviaManager::I().Resume(Executor ? Executor->PanelName() : gameObject()->name());
  for (auto* t : {&_showSeq, &_hideSeq, &_itemSeq}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
  UIPanel::OnHide();
}

void ResidentListPanel::OnDestroy() {
  // Covers a panel destroyed without having been hidden; after OnHide the fields are empty and the
  // loop does nothing.
  for (auto* t : {&_showSeq, &_hideSeq, &_itemSeq}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
  UIPanel::OnDestroy();
}

ResidentListUIExecutor::ResidentListUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncResidentListPath;
}
ResidentListUIExecutor::~ResidentListUIExecutor() = default;
const sys::TypeInfo& ResidentListUIExecutor::PanelType() const { return sys::TypeOf<ResidentListPanel>(); }

bool ResidentListUIExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  // Sends a message instead of hiding directly, so the back key gets the same closing animation as
  // the close button.
  Send(this, ResidentListPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
