/*
 * Builds the shop column, slides it in and keeps the tabs and the scroll position in step. Show
 * creates the cards, measures them and plays the opening sequence, whose end unlocks scrolling and
 * moves to the chosen tab; Hide plays the same sequence backwards and then lets OnHide release the
 * camera and the advert listener. Tab clicks and scrolling both meet in selected_ and
 * SetGoodsBtnsState, with isScrollFinish and isHidePanel keeping them from disturbing each other.
 * Messages from outside arrive through Invoke, which passes most of them on to the sections.
 * Callbacks hold a Ref to the panel and check it, because they can run after it is gone.
 */
#include "store/shop/ShopPanel.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ShopTables.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "runtime/json/JsonConvert.h"
#include "store/shop/CurrencyGiftItem.h"
#include "store/shop/CurrencyItem.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "utility/ui/ScrollRectPro.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

// OnHide stops just the opening sequence, so the tab scroll, the certificate count and the delayed
// rebuild are stopped here if they still run.
ShopPanel::~ShopPanel() {
  if (showSeq) showSeq->Kill();
  if (scrollTween_) scrollTween_->Kill();
  if (EmpAnima) EmpAnima->Kill();
  if (layoutDelay_) layoutDelay_->Kill();
}

// Ties the stored field names to the members. The strings are the lookup keys and need not equal
// the member name: "CurrencyGiftItem" fills CurrencyGiftItemTemplate. Renaming a member is
// harmless to stored data, renaming a key is not.
ENGINE_COMPONENT_FIELDS(ShopPanel, "ShopPanel", [](engine::FieldList<ShopPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &ShopPanel::closeBtn);
  f.Link("goodsBtn", &ShopPanel::goodsBtn);
  f.Link("btnVerticalLayoutGroup", &ShopPanel::btnVerticalLayoutGroup);
  f.Link("goodsBtnRt", &ShopPanel::goodsBtnRt);
  f.Link("scrollRect", &ShopPanel::scrollRect);
  f.Link("content", &ShopPanel::content);
  f.Link("itemsGroup", &ShopPanel::itemsGroup);
  f.Link("currencyItem", &ShopPanel::currencyItem);
  f.Link("CurrencyGiftItem", &ShopPanel::CurrencyGiftItemTemplate);
  f.Link("top", &ShopPanel::top);
  f.Link("panel", &ShopPanel::panel);
  f.Link("scrollView", &ShopPanel::scrollView);
  f.Link("scrollbar", &ShopPanel::scrollbar);
  f.Link("bg", &ShopPanel::bg);
  f.Link("bg_Left", &ShopPanel::bg_Left);
  f.Value("showAnimDua", &ShopPanel::showAnimDua);
  // A curve that fails to parse is reported as a warning and does not stop the panel from loading.
  // With the field absent the default curve is returned; the tweens set an ease only when the
  // curve has keys.
  f.Parsed("showCurve", &ShopPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
  f.Link("closeMask", &ShopPanel::closeMask);
  f.Link("empText", &ShopPanel::empText);
  f.Link("empIcon", &ShopPanel::empIcon);
  f.Link("GasIconTween", &ShopPanel::GasIconTween);
  f.Link("empTagTips", &ShopPanel::empTagTips);
  f.Link("fuelOilBtn", &ShopPanel::fuelOilBtn);
  f.Link("moneyBtn", &ShopPanel::moneyBtn);
  f.Link("diamondBtn", &ShopPanel::diamondBtn);
  f.Link("InvestBtnCon", &ShopPanel::InvestBtnCon);
});

// A position in this list is the tab index, so diamond is tab 2. The order has to match the
// goodsBtn buttons and the children of the column, because clicks, scroll targets and highlights
// all work by that index.
const std::vector<mc::GoodsType>& ShopPanel::BtnGoodsTypes() {
  static const std::vector<mc::GoodsType> types = {mc::GoodsType::Gift, mc::GoodsType::coin, mc::GoodsType::diamond,
                                                   mc::GoodsType::EmployeeCertificate, mc::GoodsType::Oil,
                                                   mc::GoodsType::Invest};
  return types;
}

// Names the camera pause. UpdatePanel takes it and OnHide releases it under the same string, so
// the object must keep its name in between.
std::string ShopPanel::LockId() const { return gameObject()->name(); }

// Wires the buttons and the scroll list once. Null entries in goodsBtn are skipped without
// shifting the indexes of the others.
void ShopPanel::OnStart() {
  engine::Ref<ShopPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (ShopPanel* p = self.Get()) p->Hide(nullptr);
  });
  if (Utility::ScrollRectPro* list = scrollRect.Get()) {
    list->onValueChanged().AddListener([self](engine::Vector2 pos) {
      if (ShopPanel* p = self.Get()) p->OnScrllRectValueChange(pos);
    });
    lastPos = list->normalizedPosition();
  }
  for (size_t i = 0; i < goodsBtn.size(); ++i) {
    engine::Button* b = goodsBtn[i].Get();
    if (!b) continue;
    b->onClick().RemoveAllListeners();
    // Copied into the handler, so each button keeps its own tab index after the loop has moved on.
    const auto index = static_cast<int32_t>(i);
    Utils::OnClick(b, [self, index] {
      if (ShopPanel* p = self.Get()) p->OnGoodsBtnsClick(index);
    });
  }
  if (DiamondBtn* d = diamondBtn.Get()) d->Init(nullptr, false);
  if (Marovia::InvestBtnCon* inv = InvestBtnCon.Get()) inv->Init(false);
  if (MoneyBtn* m = moneyBtn.Get()) m->Init(nullptr, false, false);
}

void ShopPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // The number shown now is also the value from which EmployeeConAnima later counts up.
  InitEmpNum = save ? save->GetEmployeeCertificate() : 0;
  SetText(empText, std::to_string(InitEmpNum));
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) {
    camera->Pause(true, LockId(), false);
    // Set only when a camera was found, so OnHide releases a pause only if one was taken.
    paused_ = true;
  }
  // Moves the width of the left safe area from the panel to the tab strip: with an inset of 40 the
  // panel gets 40 narrower and the strip 40 wider. The change is relative to the current sizes, so
  // each further run would add another inset.
  const float left = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  if (engine::RectTransform* p = panel.Get()) p->SetSizeDelta({p->sizeDelta().x - left, p->sizeDelta().y});
  if (engine::RectTransform* g = goodsBtnRt.Get()) g->SetSizeDelta({g->sizeDelta().x + left, g->sizeDelta().y});
}

// Opens the shop at the goods type in the first argument. No argument, an empty one or a type
// without a tab leads to tab 0; diamond leads to tab 2.
void ShopPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  int32_t index = 0;
  if (!args.empty() && args[0].has_value()) {
    OpenType_ = sys::ArgAt<mc::GoodsType>(args, 0);
    const auto& types = BtnGoodsTypes();
    const auto it = std::find(types.begin(), types.end(), OpenType_);
    index = it == types.end() ? 0 : static_cast<int32_t>(it - types.begin());
  }
  // An open shop only scrolls; without a goods type to its first section, since the sections
  // stand built already.
  if (isOpen) {
    OnGoodsBtnsClick(index);
    return;
  }
  isOpen = true;
  // Scroll events are ignored until the opening ends; otherwise a layout change could overwrite
  // the requested tab in selected_.
  isHidePanel = true;
  selected_ = index;
  SetGoodsBtnsState(index);
  // Hidden while the cards are built. PanelAnimation shows them again except the scrollbar, which
  // waits for the end of the slide.
  for (engine::RectTransform* r : {top.Get(), panel.Get(), bg.Get(), bg_Left.Get(), scrollView.Get(), scrollbar.Get()})
    SetActive(r, false);
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) {
    fuel->gameObject()->SetActive(true);
    fuel->Init(true, nullptr, false);
  }
  CurrencyParents_.clear();
  engine::RectTransform* column = content.Get();
  // The gift card is created ahead of the sections because the Gift tab is the first one and the
  // tabs find their section by child index.
  if (CurrencyGiftItem* templ = CurrencyGiftItemTemplate.Get(); templ && column) {
    CurrencyGiftItem* card = engine::Instantiate(templ, column);
    card->transform()->SetLocalScale(engine::Vector3::one);
    card->gameObject()->SetName("CurrencyGiftItem");
    // The scope is handed over before Init, here and for the sections below, so that Init can
    // already use it.
    card->SetLifeScope(ThisScope);
    giftComponent = engine::Ref<CurrencyGiftItem>(card);
    card->Init();
    card->gameObject()->SetActive(true);
  }
  if (auto* assets = Service<AssetsManager>(ThisScope); assets && column && currencyItem) {
    for (const auto& [type, rows] : assets->Shop()._goodsConfig) {
      CurrencyItem* section = engine::Instantiate(currencyItem.Get(), column);
      section->transform()->SetLocalScale(engine::Vector3::one);
      section->gameObject()->SetName("currencyItem_" + std::to_string(static_cast<int32_t>(type)));
      section->SetLifeScope(ThisScope);
      section->Init(type, rows, false);
      CurrencyParents_.emplace_back(section);
    }
  }
  engine::Ref<ShopPanel> self(this);
  // Rebuilds the column once more, 0.4 seconds after opening. With the default 0.3 second slide
  // and the 0.07 second offset of the scroll view, the slide takes 0.37 seconds and is over by
  // then.
  if (layoutDelay_) layoutDelay_->Kill();
  layoutDelay_ = engine::Tweens::Sequence();
  layoutDelay_->AppendInterval(LayoutRebuildDelay);
  layoutDelay_->OnComplete([self] {
    if (ShopPanel* p = self.Get()) Rebuild(p->content.Get());
  });
  if (auto* ads = Service<ADManager>(ThisScope)) {
    listening_ = true;
    // The owner and name pair identifies this listener; OnHide and the RefreshUpdateAdBtn message
    // remove it with the same pair.
    ads->AddIncentiveListener({this, "ShopPanel.UpdateAdBtn"}, [self](bool ready) {
      if (ShopPanel* p = self.Get()) p->UpdateAdBtn(ready);
    });
  }
  // Has to come before the OnComplete call below, since it creates showSeq. The layouts are then
  // rebuilt from the inside out, sections before column, so that ComputeItemContentY measures
  // final heights.
  PanelAnimation();
  for (auto& section : CurrencyParents_)
    if (CurrencyItem* s = section.Get()) Rebuild(static_cast<engine::RectTransform*>(s->transform()));
  Rebuild(column);
  ComputeItemContentY();
  SetActive(closeMask, false);
  // Frees the scroll lock before the click call, which would otherwise return at once. It reads
  // selected_ at this moment and not the index from Show, so a tab chosen during the slide is the
  // one scrolled to.
  showSeq->OnComplete([self] {
    ShopPanel* p = self.Get();
    if (!p) return;
    p->isTweenEnd = true;
    SetActive(p->scrollbar, true);
    p->isHidePanel = false;
    p->isScrollFinish = true;
    p->OnGoodsBtnsClick(p->selected_);
  });
  showSeq->PlayForward();
}

// Gives 0 for a missing column, an index out of range or a child without a rectangle, so an absent
// section adds no height to the sums.
float ShopPanel::ChildHeight(int32_t index) const {
  engine::RectTransform* column = content.Get();
  if (!column || index < 0 || index >= column->childCount()) return 0.0f;
  auto* child = dynamic_cast<engine::RectTransform*>(column->GetChild(index));
  return child ? child->rect().height : 0.0f;
}

// Stores for each tab the scroll position at which its section stops being the current one. With
// heights of 100, spacing 10 and bottom padding 20 the six bounds are 110, 220, 330, 440, 520 and
// 630.
void ShopPanel::ComputeItemContentY() {
  itemContentY.clear();
  const float spacing = itemsGroup ? itemsGroup->spacing() : 0.0f;
  const float bottom = itemsGroup ? static_cast<float>(itemsGroup->padding().bottom) : 0.0f;
  const auto tabs = static_cast<int32_t>(BtnGoodsTypes().size());
  float sum = 0.0f;
  for (int32_t i = 0; i < tabs; ++i) {
    sum += ChildHeight(i) + spacing;
    // Takes the spacing and bottom padding off the second-last bound, so the highlight passes to
    // the last tab a little earlier: at 520 instead of 550 in the example above.
    if (i == tabs - 2) sum -= spacing + bottom;
    itemContentY.push_back(sum);
  }
}

// Adds the top padding and the heights and gaps of the sections before this one. With top padding
// 20, spacing 10 and heights of 100, tab 2 gives 20 + 20 + 200 = 240, which lies between the
// bounds 220 and 330 and so highlights tab 2 again.
float ShopPanel::TabTargetY(int32_t index) const {
  const float spacing = itemsGroup ? itemsGroup->spacing() : 0.0f;
  const float topPad = itemsGroup ? static_cast<float>(itemsGroup->padding().top) : 0.0f;
  float y = topPad + spacing * static_cast<float>(index);
  for (int32_t i = 0; i < index; ++i) y += ChildHeight(i);
  return y;
}

// Changes only the look of the tabs and never scrolls the sections, which is why the scroll
// handler can call it freely.
void ShopPanel::SetGoodsBtnsState(int32_t index) {
  auto* assets = Service<AssetsManager>(ThisScope);
  for (size_t i = 0; i < goodsBtn.size(); ++i) {
    engine::Button* b = goodsBtn[i].Get();
    if (!b) continue;
    const bool selected = static_cast<int32_t>(i) == index;
    // The selected tab cannot be clicked again; the others become clickable. A sprite that is not
    // found leaves the button's current picture.
    b->SetInteractable(!selected);
    if (auto* img = b->gameObject()->GetComponent<engine::Image>(); img && assets)
      if (auto sprite = assets->GetCommonSprite(selected ? select_Img : normal_Img)) img->SetSprite(sprite);
  }
  engine::RectTransform* column = btnVerticalLayoutGroup ? static_cast<engine::RectTransform*>(btnVerticalLayoutGroup->transform()) : nullptr;
  if (!column) return;
  const auto tabs = static_cast<int32_t>(goodsBtn.size());
  // The tab strip moves at two points only. Choosing the second-last tab offsets it by one tab and
  // its gap, for example 80 + 10 = 90, and choosing tab 1 puts it back to 0. Any other tab leaves
  // it where it is, so it does not jump back and forth in between.
  if (index == tabs - 2 && !goodsBtn.empty() && goodsBtn[0]) {
    const float tabH = static_cast<engine::RectTransform*>(goodsBtn[0]->transform())->rect().height;
    column->SetAnchoredPosition({column->anchoredPosition().x, tabH + btnVerticalLayoutGroup->spacing()});
  } else if (index == 1) {
    column->SetAnchoredPosition({column->anchoredPosition().x, 0.0f});
  }
}

// Scrolls to a tab. Clicks during a running scroll are dropped, not queued.
void ShopPanel::OnGoodsBtnsClick(int32_t index) {
  if (!isScrollFinish) return;
  isScrollFinish = false;
  selected_ = index;
  Utility::ScrollRectPro* list = scrollRect.Get();
  // The list is stopped and switched off so that its own momentum or a drag does not compete with
  // the tween for the column's position; finish switches it on again.
  if (list) {
    list->StopMovement();
    list->SetEnabled(false);
  }
  SetGoodsBtnsState(index);
  engine::RectTransform* column = content.Get();
  engine::Ref<ShopPanel> self(this);
  auto finish = [self] {
    ShopPanel* p = self.Get();
    if (!p) return;
    if (Utility::ScrollRectPro* l = p->scrollRect.Get()) l->SetEnabled(true);
    p->isScrollFinish = true;
  };
  // Without a column no tween would ever call finish, so it is called directly to release the
  // lock.
  if (!column) {
    finish();
    return;
  }
  // A tween can still be running here: the end of the opening frees the lock by force and then
  // scrolls again.
  if (scrollTween_) scrollTween_->Kill();
  auto tween = engine::TweenAnchorPosY(column, TabTargetY(index), showAnimDua);
  if (!showCurve.keys().empty()) tween->SetEase(showCurve);
  tween->OnComplete(finish);
  scrollTween_ = tween;
}

// Finds the first bound greater than the scroll position and highlights its tab. With bounds 110
// and 220, a position of 109 gives tab 0 and 110 already gives tab 1.
void ShopPanel::OnScrllRectValueChange(engine::Vector2 pos) {
  if (isHidePanel) return;
  lastPos = pos;
  const float y = content ? content->anchoredPosition().y : 0.0f;
  int32_t index = 0;
  for (size_t i = 0; i < itemContentY.size(); ++i) {
    if (itemContentY[i] > y) {
      index = static_cast<int32_t>(i);
      break;
    }
  }
  selected_ = index;
  SetGoodsBtnsState(index);
}

// Creates the opening sequence, and does nothing if there is one. The resting positions are
// recorded first, because the parts are then moved out of view and need them as the end points of
// their slides.
void ShopPanel::PanelAnimation() {
  if (showSeq) return;
  struct Part {
    engine::RectTransform* rect;
    engine::Vector2* rest;
  };
  const Part parts[] = {{top.Get(), &topVec3},       {panel.Get(), &panelVec3}, {scrollView.Get(), &scrollViewVec3},
                        {scrollbar.Get(), &scrollbarVec3}, {bg.Get(), &bgVec3},     {bg_Left.Get(), &bg_LeftVec3}};
  for (const Part& part : parts)
    if (part.rect) *part.rest = part.rect->anchoredPosition();
  for (engine::RectTransform* r : {top.Get(), panel.Get(), bg.Get(), bg_Left.Get(), scrollView.Get()}) SetActive(r, true);
  Rebuild(content.Get());
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  const float h = own ? own->rect().height : 0.0f;
  // Half of both heights puts a centred part just past the edge: in a panel 1000 high, a part 800
  // high starts at -900, and a top bar 100 high starts at +550.
  auto below = [h](engine::RectTransform* r) { return -(h + r->rect().height) * 0.5f; };
  if (engine::RectTransform* r = top.Get()) r->SetAnchoredPosition({0.0f, (h + r->rect().height) * 0.5f});
  if (engine::RectTransform* r = panel.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, below(r)});
  for (engine::RectTransform* r : {bg.Get(), bg_Left.Get(), scrollView.Get()})
    if (r) r->SetAnchoredPosition({0.0f, below(r)});
  showSeq = engine::Tweens::Sequence();
  auto slide = [this](engine::RectTransform* r, float restY) {
    auto t = engine::TweenAnchorPosY(r, restY, showAnimDua);
    if (!showCurve.keys().empty()) t->SetEase(showCurve);
    return t;
  };
  if (top) showSeq->Insert(0.0f, slide(top.Get(), topVec3.y));
  if (panel) showSeq->Insert(0.0f, slide(panel.Get(), panelVec3.y));
  if (bg) showSeq->Insert(0.0f, slide(bg.Get(), bgVec3.y));
  if (bg_Left) showSeq->Insert(0.0f, slide(bg_Left.Get(), bg_LeftVec3.y));
  // The scroll view follows 0.07 seconds behind the other parts.
  if (scrollView) showSeq->Insert(0.07f, slide(scrollView.Get(), scrollViewVec3.y));
  // Without these three parts an interval keeps the sequence at least as long as a normal slide.
  if (!top && !panel && !scrollView) showSeq->AppendInterval(showAnimDua);
  // The finished sequence must stay alive, because Hide plays it backwards to close the shop.
  showSeq->SetAutoKill(false);
  if (btnVerticalLayoutGroup) {
    auto* column = static_cast<engine::RectTransform*>(btnVerticalLayoutGroup->transform());
    column->SetAnchoredPosition({column->anchoredPosition().x, 0.0f});
  }
}

// Closes once: after the first call later ones return straight away, and their callback is not
// run. Closing during the opening rewinds from wherever the slide has got to.
void ShopPanel::Hide(std::function<void()> cb) {
  if (closing_) return;
  closing_ = true;
  isHidePanel = true;
  if (Utility::ScrollRectPro* list = scrollRect.Get()) list->SetEnabled(false);
  SetActive(closeMask, true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->RemoveMaskUI(Executor);
  engine::Ref<ShopPanel> self(this);
  auto finish = [self, cb = std::move(cb)] {
    // The callback runs before the panel is looked up, since it may destroy the panel. After that
    // the UI system does the hiding if it and the executor are set; otherwise OnHide is called
    // directly.
    if (cb) cb();
    ShopPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
    else p->OnHide();
  };
  // With no opening sequence there is nothing to rewind, so the close finishes at once.
  if (!showSeq) {
    finish();
    return;
  }
  showSeq->OnRewind(finish);
  showSeq->PlayBackwards();
}

// Gives back what opening took. Each flag is cleared before its release, so a second call does not
// release the pause or the listener twice.
void ShopPanel::OnHide() {
  UIPanel::OnHide();
  if (showSeq) showSeq->Kill();
  showSeq.reset();
  if (paused_) {
    paused_ = false;
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  }
  if (listening_) {
    listening_ = false;
    if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, "ShopPanel.UpdateAdBtn"});
  }
  if (Utility::ScrollRectPro* list = scrollRect.Get()) list->onValueChanged().RemoveAllListeners();
}

void ShopPanel::UpdateAdBtn(bool isShowBtn) {
  for (auto& section : CurrencyParents_)
    if (CurrencyItem* s = section.Get()) s->InvokeUpdateAdBtn(isShowBtn);
}

// Flies an icon from a card to the counter of its goods. Other goods have no counter here and
// return early; a known kind whose counter is missing still goes to the flight, with a null
// target.
void ShopPanel::ShowFly(engine::Transform* from, mc::GoodsType type) {
  engine::RectTransform* target = nullptr;
  switch (type) {
    case mc::GoodsType::coin: target = moneyBtn ? moneyBtn->GetGasIconTween() : nullptr; break;
    case mc::GoodsType::diamond: target = diamondBtn ? diamondBtn->GetGasIconTween() : nullptr; break;
    case mc::GoodsType::Oil: target = GasIconTween.Get(); break;
    case mc::GoodsType::EmployeeCertificate: target = empIcon.Get(); break;
    case mc::GoodsType::Invest: target = InvestBtnCon ? InvestBtnCon->GetGasIconTween() : nullptr; break;
    default: return;
  }
  auto* flight = Service<CoinAnimUIExecutor>(ThisScope);
  if (!flight || !from) return;
  flight->Show(sys::MakeArgs(from->position(), TransformRef(target), type));
}

// Counts the certificate number from the last settled value to the saved one, so the save has to
// be updated before this is called. Without a save both ends are equal and the number stays.
void ShopPanel::EmployeeConAnima() {
  if (EmpAnima) EmpAnima->Kill();
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const int32_t to = save ? save->GetEmployeeCertificate() : InitEmpNum;
  engine::Ref<ShopPanel> self(this);
  // Shared by the getter and the setter of the tween, which both outlive this call.
  auto shown = std::make_shared<int32_t>(InitEmpNum);
  EmpAnima = engine::Tweens::To([shown] { return *shown; },
                                [self, shown](int32_t v) {
                                  *shown = v;
                                  if (ShopPanel* p = self.Get()) SetText(p->empText, std::to_string(v));
                                },
                                to, 0.4f)
                 ->SetDelay(0.5f)
                 ->OnComplete([self, to] {
                   ShopPanel* p = self.Get();
                   if (!p) return;
                   // Settled only at the end. If a count from 5 to 8 is interrupted by a new one
                   // to 9, the new one starts at 5 again.
                   p->InitEmpNum = to;
                   SetText(p->empText, std::to_string(to));
                 });
}

// Handles the messages sent to the open shop; those without a case are ignored. The helper passes
// over sections that no longer exist.
void ShopPanel::Invoke(int32_t msgID, const sys::Args& args) {
  auto each = [this](auto&& f) {
    for (auto& section : CurrencyParents_)
      if (CurrencyItem* s = section.Get()) f(*s);
  };
  switch (static_cast<ShopPanelMsg>(msgID)) {
    case ShopPanelMsg::ShowAnima: {
      // Expects the start transform first and the goods type second.
      ShowFly(sys::ArgAt<engine::Transform*>(args, 0), sys::ArgAt<mc::GoodsType>(args, 1));
      break;
    }
    case ShopPanelMsg::EmployeeConAnima: EmployeeConAnima(); break;
    case ShopPanelMsg::UpdateADCount: each([](CurrencyItem& s) { s.InvokeUpdateAdCount(); }); break;
    case ShopPanelMsg::UpdateCurrencyGiftItem:
      // Runs Init again on the existing card to refresh it, without creating a second one.
      if (CurrencyGiftItem* card = giftComponent.Get()) card->Init();
      break;
    case ShopPanelMsg::UpdateDiamondItem: each([](CurrencyItem& s) { s.RefreshItem(); }); break;
    case ShopPanelMsg::UpdateAdBtnCd: each([](CurrencyItem& s) { s.UpdateADBtnCD(); }); break;
    case ShopPanelMsg::UpdateAdBtnImage: each([](CurrencyItem& s) { s.UpdateADBtnImage(); }); break;
    case ShopPanelMsg::InvokeHidePanel: Hide(nullptr); break;
    case ShopPanelMsg::RefreshEmpBtnTagTips: {
      auto* save = Service<MaroviaSaveModel>(ThisScope);
      SetActive(empTagTips, save && save->CanWatchadEmpCerFree());
      break;
    }
    // ShopADManager sends this when a cool-down reaches 0. The old listener is removed before the
    // new one is added, so that one registration remains, and listening_ makes OnHide remove it.
    case ShopPanelMsg::RefreshUpdateAdBtn:
      if (auto* ads = Service<ADManager>(ThisScope)) {
        engine::Ref<ShopPanel> self(this);
        ads->RemoveIncentiveListener({this, "ShopPanel.UpdateAdBtn"});
        listening_ = true;
        ads->AddIncentiveListener({this, "ShopPanel.UpdateAdBtn"}, [self](bool ready) {
          if (ShopPanel* p = self.Get()) p->UpdateAdBtn(ready);
        });
      }
      break;
  }
}

// Hands out the icons that flights from elsewhere can aim at. An unknown query gives an empty any,
// while a missing diamond button gives one that holds a null reference.
std::any ShopPanel::InvokeReturn(int32_t msgID, const sys::Args& /*args*/) {
  switch (static_cast<ShopPanelQuery>(msgID)) {
    case ShopPanelQuery::GetStaminaIcon: return TransformRef(GasIconTween.Get());
    case ShopPanelQuery::GetDiamondIcon:
      return TransformRef(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
  }
  return {};
}

ShopPanelUIExecutor::ShopPanelUIExecutor() = default;
ShopPanelUIExecutor::~ShopPanelUIExecutor() = default;
// Connects the executor with the panel class it stands for.
const sys::TypeInfo& ShopPanelUIExecutor::PanelType() const { return sys::TypeOf<ShopPanel>(); }

// Asks for the animated close by message, which ends in Hide. While a tutorial runs the shop stays
// open, yet the result is true in both cases.
bool ShopPanelUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, ShopPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
