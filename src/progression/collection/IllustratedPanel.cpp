/*
 * Runs the collection book: opening and closing animation, tab switching, lazy page building and
 * the marks on the tabs. Show builds the role page, wires the tabs and starts PlayEnter; later
 * tabs build their page through OnToggleGroupValueChange, and showPageDic remembers what exists.
 * Cards and other code reach the book through Invoke, which passes the message to the page
 * concerned or to Hide. Hide rewinds the sequence that PlayEnter made and then gives the panel up,
 * and OnHide kills the tweens and releases the camera pause taken in UpdatePanel. Tab index,
 * IllustratedType value and position in _panelTransForms and toggleTips must agree throughout.
 */
#include "progression/collection/IllustratedPanel.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/startup/StartupSettings.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/IllustratedShowPageItem.h"
#include "progression/collection/ProgressBarData.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/collection/ScrollRectHelperPro.h"
#include "progression/missions/MissionManager.h"
#include "runtime/json/JsonConvert.h"
#include "store/shop/NotEnoughRoleShredExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "utility/ui/ScrollRectPro.h"
#include "voyage/ports/PortCollectionManager.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

// OnHide kills these as well; doing it here covers a panel destroyed without being hidden, whose
// tweens would otherwise go on targeting its rects.
IllustratedPanel::~IllustratedPanel() {
  if (_showSeq) _showSeq->Kill();
  if (slideSeq_) slideSeq_->Kill();
}

ENGINE_COMPONENT_FIELDS(IllustratedPanel, "IllustratedPanel", [](engine::FieldList<IllustratedPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("addPersontBtn", &IllustratedPanel::addPersontBtn);
  f.Link("addPortBtn", &IllustratedPanel::addPortBtn);
  f.Link("addEventBtn", &IllustratedPanel::addEventBtn);
  f.Link("addFindGoods", &IllustratedPanel::addFindGoods);
  f.Link("universalFragmentStatusBtn", &IllustratedPanel::universalFragmentStatusBtn);
  f.Link("universalFragmentText", &IllustratedPanel::universalFragmentText);
  f.Link("closeBtn", &IllustratedPanel::closeBtn);
  f.Value("showAnimDua", &IllustratedPanel::showAnimDua);
  // A missing curve gives an empty one and a malformed one adds a warning; neither stops the panel
  // from loading. PlayEnter checks for an empty curve before using it.
  f.Parsed("_curve", &IllustratedPanel::_curve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
  f.Link("top", &IllustratedPanel::top);
  f.Link("panel", &IllustratedPanel::panel);
  f.Link("LeftBar", &IllustratedPanel::LeftBar);
  f.Link("_personScrollRectPro", &IllustratedPanel::_personScrollRectPro);
  f.Link("_portScrollRectPro", &IllustratedPanel::_portScrollRectPro);
  f.Link("_eventScrollRectPro", &IllustratedPanel::_eventScrollRectPro);
  f.Link("panelFindGoods", &IllustratedPanel::panelFindGoods);
  f.Link("_toggleGroup", &IllustratedPanel::_toggleGroup);
  f.Link("_panelTransForms", &IllustratedPanel::_panelTransForms);
  f.Link("toggleTips", &IllustratedPanel::toggleTips);
  f.Link("showPageItemGameObj", &IllustratedPanel::showPageItemGameObj);
  f.Link("closeMask", &IllustratedPanel::closeMask);
});

// Pause and release have to name the same lock, so the object must not be renamed between
// UpdatePanel and OnHide.
std::string IllustratedPanel::LockId() const { return gameObject()->name(); }

// Null means that the page was never built, or that it was registered but its object is gone.
// Callers have to check.
IllustratedShowPageItem* IllustratedPanel::Page(IllustratedType type) const {
  const auto* page = showPageDic.Find(type);
  return page ? page->Get() : nullptr;
}

// Keep this in step with the switch in OnInitShowScrollRectPro. Show hides the tabs that fail this
// test, and Invoke uses it to tell a page not built yet, which is normal, from a kind that can
// have none, which is logged.
bool IllustratedPanel::HasPage(IllustratedType type) {
  return type == IllustratedType::Person || type == IllustratedType::SpecialEvent || type == IllustratedType::FindGoods;
}

void IllustratedPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  curShowPageIndex = 0;
  SetActive(closeMask, false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  // Remembers that a pause is owed back, so that OnHide releases it once.
  paused_ = true;
  SafeArea();
}

// The bar grows by the whole inset and the lists move by half of it: an inset of 80 makes the bar
// 80 wider and shifts the lists 40 to the right. The inset is added to the current values, so the
// method is to run once per panel instance.
void IllustratedPanel::SafeArea() {
  const float left = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  if (engine::RectTransform* bar = LeftBar.Get()) bar->SetSizeDelta({bar->sizeDelta().x + left, bar->sizeDelta().y});
  for (Utility::ScrollRectPro* list : {_personScrollRectPro.Get(), _portScrollRectPro.Get(), _eventScrollRectPro.Get(), panelFindGoods.Get()}) {
    if (!list) continue;
    auto* rect = static_cast<engine::RectTransform*>(list->transform());
    rect->SetAnchoredPosition({rect->anchoredPosition().x + left / 2.0f, rect->anchoredPosition().y});
  }
}

void IllustratedPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // Title bar and body stay hidden until PlayEnter has read their resting places and is ready to
  // move them; otherwise they could be seen at rest before the drop.
  SetActive(top, false);
  SetActive(panel, false);
  // Built before the tabs are wired: if the role tab is already on, the direct call in the loop
  // finds the page registered and does not build a second one.
  OnInitShowScrollRectPro(IllustratedType::Person);
  RefreshToggleRedPointTips();
  if (engine::RectTransform* group = _toggleGroup.Get()) {
    engine::Ref<IllustratedPanel> self(this);
    for (int32_t i = 0; i < group->childCount(); ++i) {
      auto* toggle = group->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
      if (!toggle) continue;
      // A tab without a page would show an empty body: it is not offered.
      if (!HasPage(static_cast<IllustratedType>(i))) {
        toggle->gameObject()->SetActive(false);
        continue;
      }
      // Clears earlier handlers, so showing the panel again does not make one tap switch tabs
      // twice.
      toggle->onValueChanged().RemoveAllListeners();
      toggle->onValueChanged().AddListener([self, i](bool on) {
        if (IllustratedPanel* p = self.Get()) p->OnToggleGroupValueChange(on, i);
      });
      // A tab that is on from the start fires no change event, so its page is selected by hand.
      // This also sets curShowPageIndex before PlayEnter reads it.
      if (toggle->isOn()) OnToggleGroupValueChange(true, i);
    }
  }
  if (auto* missions = Service<MissionManager>(ThisScope)) missions->SetOpenIllustratedMark();
  PlayEnter();
  if (auto* roles = Service<RoleCollectionManager>(ThisScope)) SetText(universalFragmentText, std::to_string(roles->UniversalShredNum()));
}

// Builds the entrance once and keeps it, since Hide plays the same sequence backwards. Both parts
// move at the same time, being inserted at 0; when they have landed, the selected page slides up
// in a sequence of its own, which is not part of the rewind.
void IllustratedPanel::PlayEnter() {
  engine::RectTransform* topRect = top.Get();
  engine::RectTransform* body = panel.Get();
  if (!_showSeq) {
    // The resting places must be read before the rects are moved below, as they are the targets of
    // the tweens.
    _topVec3 = topRect ? topRect->anchoredPosition() : engine::Vector2{};
    _panelVec3 = body ? body->anchoredPosition() : engine::Vector2{};
    SetActive(topRect, true);
    SetActive(body, true);
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const float rootH = own ? own->rect().height : 0.0f;
    _showSeq = engine::Tweens::Sequence();
    if (topRect) {
      // With a root 1080 high and a bar 120 high the start is (1080 + 120) / 2 = 600, which for a
      // centred bar puts its lower edge exactly on the top edge of the root. The tween changes y
      // alone, so x stays at 0.
      topRect->SetAnchoredPosition({0.0f, (rootH + topRect->rect().height) / 2.0f});
      _showSeq->Insert(0.0f, engine::TweenAnchorPosY(topRect, _topVec3.y, showAnimDua)->SetEase(engine::Ease::OutBack));
    }
    if (body) {
      // The body starts lower than its resting place by its own height and rises to it.
      body->SetAnchoredPosition({0.0f, _panelVec3.y - body->rect().height});
      _showSeq->Insert(0.0f, engine::TweenAnchorPosY(body, _panelVec3.y, showAnimDua)->SetEase(engine::Ease::OutBack));
    }
    // Without either rect the sequence would have no length; the interval keeps the usual duration
    // before the completion step.
    if (!topRect && !body) _showSeq->AppendInterval(showAnimDua);
    // A finished sequence is normally discarded; this one has to survive so that Hide can rewind
    // it.
    _showSeq->SetAutoKill(false);
  }
  const auto index = static_cast<size_t>(curShowPageIndex);
  // An index beyond the list gives an empty Ref. The slide is then skipped, while the entrance
  // still finishes and sets isTweenEnd.
  engine::Ref<engine::RectTransform> container(index < _panelTransForms.size() ? _panelTransForms[index].Get() : nullptr);
  SetActive(container, false);
  engine::Ref<IllustratedPanel> self(this);
  _showSeq->OnComplete([self, container] {
    IllustratedPanel* p = self.Get();
    if (!p) return;
    if (engine::RectTransform* page = container.Get()) {
      // The page is placed below before it is activated, so it does not flash at its final
      // position. A page 900 high starts at y -900 and ends at 0.
      page->SetAnchoredPosition({0.0f, -page->rect().height});
      page->gameObject()->SetActive(true);
      p->slideSeq_ = engine::Tweens::Sequence();
      auto slide = engine::TweenAnchorPosY(page, 0.0f, PageSlideDuration);
      if (!p->_curve.keys().empty()) slide->SetEase(p->_curve);
      p->slideSeq_->Append(slide);
    }
    p->isTweenEnd = true;
  });
  _showSeq->PlayForward();
}

// Handlers that act on the panel capture a Ref and do nothing once it is gone. Those that need
// just a service capture the scope as a plain pointer, so the scope has to outlive the buttons.
void IllustratedPanel::OnStart() {
  engine::Ref<IllustratedPanel> self(this);
  Vosk::ILifeScope* scope = ThisScope;
  // Tester tools reach players only with the tester setting on.
  const bool tester = StartupSettings::Current().testerTools;
  for (engine::Button* b : {addPersontBtn.Get(), addPortBtn.Get(), addEventBtn.Get()}) SetActive(b, tester);
  // With the tester setting on, this button keeps the state its layout gives it, while the three
  // above are switched on.
  if (!tester) SetActive(addFindGoods, false);
  if (tester) {
    Utils::OnClick(addPersontBtn.Get(), [scope] {
      if (auto* m = Service<RoleCollectionManager>(scope)) m->TestAddRole();
    });
    Utils::OnClick(addPortBtn.Get(), [scope] {
      if (auto* m = Service<PortCollectionManager>(scope)) m->TestAddPort();
    });
    Utils::OnClick(addEventBtn.Get(), [scope] {
      if (auto* m = Service<EventCollectionManager>(scope)) m->TestAddEvent();
    });
    Utils::OnClick(addFindGoods.Get(), [scope] {
      if (auto* m = Service<FindGoodsCollectionManager>(scope)) m->TestAddFindGoods();
    });
  }
  Utils::OnClick(closeBtn.Get(), [self] {
    if (IllustratedPanel* p = self.Get()) p->Hide(nullptr);
  });
  Utils::OnClick(universalFragmentStatusBtn.Get(), [scope] {
    if (auto* shortage = Service<NotEnoughRoleShredExecutor>(scope)) shortage->Show({});
  });
  if (engine::RectTransform* t = top.Get()) {
    Utils::OnClick(t->gameObject()->GetComponent<engine::Button>(), [self] {
      if (IllustratedPanel* p = self.Get()) p->OnCloseAllBubble(nullptr);
    });
  }
  // Links each list to the book in both directions: the helper learns the panel, the list learns
  // the helper, and so the start of a drag can close the open bubbles. An existing helper is
  // reused, so a list does not collect several.
  for (Utility::ScrollRectPro* list : {_personScrollRectPro.Get(), _portScrollRectPro.Get(), _eventScrollRectPro.Get(), panelFindGoods.Get()}) {
    if (!list) continue;
    auto* helper = list->gameObject()->GetComponent<ScrollRectHelperPro>();
    if (!helper) helper = list->gameObject()->AddComponent<ScrollRectHelperPro>();
    helper->Init(this);
    list->Init(helper);
  }
}

// An index outside the list hides all the containers.
void IllustratedPanel::ShowOnly(int32_t index) {
  for (size_t i = 0; i < _panelTransForms.size(); ++i) SetActive(_panelTransForms[i], static_cast<int32_t>(i) == index);
}

// A tab change reports both the tab going off and the one coming on; the first is ignored, because
// the second does the whole switch. The page is built on the first visit, and later visits just
// show its container.
void IllustratedPanel::OnToggleGroupValueChange(bool value, int32_t index) {
  if (!value) return;
  curShowPageIndex = index;
  ShowOnly(index);
  const auto type = static_cast<IllustratedType>(index);
  if (!showPageDic.ContainsKey(type)) OnInitShowScrollRectPro(type);
}

void IllustratedPanel::OnInitShowScrollRectPro(IllustratedType illustratedType) {
  Utility::ScrollRectPro* list = nullptr;
  switch (illustratedType) {
    case IllustratedType::FindGoods: list = panelFindGoods.Get(); break;
    case IllustratedType::SpecialEvent: list = _eventScrollRectPro.Get(); break;
    case IllustratedType::Person: list = _personScrollRectPro.Get(); break;
    default: engine::Debug::LogError("IllustratedType Error!!!"); return;
  }
  IllustratedShowPageItem* templ = showPageItemGameObj.Get();
  // Returning here registers nothing, so choosing the tab again makes another attempt.
  if (!list || !list->content() || !templ) return;
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), list->content());
  // At the top of the list, wherever the template lies in the panel.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition({0.0f, 0.0f});
  go->SetActive(true);
  auto* page = go->GetComponent<IllustratedShowPageItem>();
  // The page gets its scope before Init, so that services can be reached while it fills itself.
  page->SetLifeScope(ThisScope);
  page->Init(illustratedType);
  if (!showPageDic.TryAdd(illustratedType, engine::Ref<IllustratedShowPageItem>(page)))
    engine::Debug::LogWarning("[Book] a second page of one kind: the first stays registered");
}

// A tab is marked for either of two reasons: its collection has a red point, or a chest of its
// kind is still to be picked up. Tab 2 without an event red point is still marked if the chest
// list holds the kind with value 2. Tips past index 3 depend on the chest list alone.
void IllustratedPanel::RefreshToggleRedPointTips() {
  auto* book = Service<CollectIllustratedManager>(ThisScope);
  if (!book) return;
  const std::vector<IllustratedType> chests = book->GetNotPickGiftTypes();
  for (size_t i = 0; i < toggleTips.size(); ++i) {
    bool red = false;
    switch (i) {
      case 0: red = book->GetPersonIsHadRedPoint(); break;
      case 1: red = book->GetPortIsHadRedPoint(); break;
      case 2: red = book->GetEventIsHasRedPoint(); break;
      case 3: red = book->GetFindGoodsIsHasRedPoint(); break;
      default: break;
    }
    const auto kind = static_cast<IllustratedType>(i);
    const bool chest = std::find(chests.begin(), chests.end(), kind) != chests.end();
    SetActive(toggleTips[i], red || chest);
  }
}

// UnLockEvent carries the kind and then a number for the page; ReceiveAward carries the kind. Both
// refresh the tab marks even if the page does not exist yet, since a mark can change on a tab that
// was never opened.
void IllustratedPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<IllustratedPanelMsg>(msgID)) {
    case IllustratedPanelMsg::RefreshUI: break;
    case IllustratedPanelMsg::UnLockEvent: {
      const auto type = sys::ArgAt<IllustratedType>(args, 0);
      // A page not built yet is built from the lists as they are when its tab is first chosen.
      if (IllustratedShowPageItem* page = Page(type)) page->RefreshShowPage(sys::ArgAt<int32_t>(args, 1));
      else if (!HasPage(type)) engine::Debug::LogError("IllustratedType Error");
      RefreshToggleRedPointTips();
      break;
    }
    case IllustratedPanelMsg::ReceiveAward: {
      const auto type = sys::ArgAt<IllustratedType>(args, 0);
      if (IllustratedShowPageItem* page = Page(type)) page->RefreshProgressBar();
      else if (!HasPage(type)) engine::Debug::LogError("IllustratedType Error");
      RefreshToggleRedPointTips();
      break;
    }
    case IllustratedPanelMsg::ItemTipDisable: RefreshToggleRedPointTips(); break;
    case IllustratedPanelMsg::CloseCurShowPageOtherBtnTip:
      // Without an argument no gift is named; with one, that gift is passed on to the shown page.
      OnCloseAllBubble(args.empty() ? nullptr : sys::ArgAt<ProgressBarGift*>(args, 0));
      break;
    case IllustratedPanelMsg::InvokeHidePanel: Hide(nullptr); break;
  }
}

void IllustratedPanel::OnCloseAllBubble(const ProgressBarGift* progressBarGift) {
  if (IllustratedShowPageItem* page = Page(ShownTab())) page->CloseOtherBtnTips(progressBarGift);
}

// Repeated calls are ignored through closing_, so a callback given to a second call is dropped.
// The mask is raised at once, and the rest waits for the rewind.
void IllustratedPanel::Hide(std::function<void()> cb) {
  if (closing_) return;
  closing_ = true;
  SetActive(closeMask, true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->RemoveMaskUI(Executor);
  engine::Ref<IllustratedPanel> self(this);
  auto finish = [self, cb = std::move(cb)] {
    // The callback runs before the panel is looked up, so it is called even if the panel has gone
    // in the meantime, and it runs before the panel is hidden.
    if (cb) cb();
    IllustratedPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
    else p->OnHide();
  };
  // With no entrance to rewind, closing finishes immediately.
  if (!_showSeq) {
    finish();
    return;
  }
  _showSeq->OnRewind(finish);
  _showSeq->PlayBackwards();
}

// Releases what opening took. _showSeq is dropped after the kill because PlayEnter and Hide test
// it for null, and a leftover pointer would make them play a dead sequence. The entrance tip is
// refreshed last, when the camera has been released.
void IllustratedPanel::OnHide() {
  UIPanel::OnHide();
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  if (slideSeq_) slideSeq_->Kill();
  if (paused_) {
    paused_ = false;
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  }
  if (auto* book = Service<CollectIllustratedManager>(ThisScope)) book->RefreshEntranceTip();
}

ScrollRectHelperPro::~ScrollRectHelperPro() = default;
void ScrollRectHelperPro::Init(IllustratedPanel* panel) { _illustratedPanel = engine::Ref<IllustratedPanel>(panel); }
// Starting to drag a list closes the bubbles of the page on show, through the panel set in Init.
void ScrollRectHelperPro::OnBeginDrag(engine::PointerEventData&) {
  if (IllustratedPanel* p = _illustratedPanel.Get()) p->OnCloseAllBubble(nullptr);
}

IllustratedPanelUIExecutor::IllustratedPanelUIExecutor() = default;
IllustratedPanelUIExecutor::~IllustratedPanelUIExecutor() = default;
const sys::TypeInfo& IllustratedPanelUIExecutor::PanelType() const { return sys::TypeOf<IllustratedPanel>(); }

// While a tutorial runs the book stays open. The result is true in both cases, so the caller
// cannot tell from it whether the book is closing; the close itself goes by message through Invoke
// to Hide.
bool IllustratedPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, IllustratedPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
