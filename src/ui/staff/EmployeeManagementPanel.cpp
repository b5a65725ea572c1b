/*
 * Runs the staff overview panel: deck tabs on the left, facility cells in a scrolling list, and
 * the slides in and out. Show refreshes the staff records, sets up the tabs, pauses the game and
 * camera, selects deck 1 and starts the entry animation. Selecting a deck returns the cells and
 * items in use to their pools and builds the new list, during which the cells ask back for staff
 * items through InvokeReturn. HideAnim slides the parts out and then hides through the executor,
 * and OnHide undoes the pause. The executor that opens the panel is at the end.
 */
#include "ui/staff/EmployeeManagementPanel.h"
#include "runtime/json/JsonConvert.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/staff/EmployeeManagementPanelMsg.h"

#include <string>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ScrollRect.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/staff/EmployeeManagementCell.h"
#include "ui/staff/EmployeeManagementFloorToggle.h"
#include "ui/staff/EmployeeManagementItem.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/staff/StaffUi.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

using StaffUi::Service;

EmployeeManagementPanel::~EmployeeManagementPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeManagementPanel, "EmployeeManagementPanel", [](engine::FieldList<EmployeeManagementPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("tmpCon", &EmployeeManagementPanel::tmpCon);
  f.Link("scrollViewCon", &EmployeeManagementPanel::scrollViewCon);
  f.Link("leftCon", &EmployeeManagementPanel::leftCon);
  f.Link("rightCon", &EmployeeManagementPanel::rightCon);
  f.Link("topCon", &EmployeeManagementPanel::topCon);
  f.Link("cellObj", &EmployeeManagementPanel::cellObj);
  f.Link("managerItemObj", &EmployeeManagementPanel::managerItemObj);
  f.Link("employeeItemObj", &EmployeeManagementPanel::employeeItemObj);
  f.Link("floor1Toggle", &EmployeeManagementPanel::floor1Toggle);
  f.Link("floor2Toggle", &EmployeeManagementPanel::floor2Toggle);
  f.Link("floor3Toggle", &EmployeeManagementPanel::floor3Toggle);
  f.Link("closeBtn", &EmployeeManagementPanel::closeBtn);
  f.Link("scrollRectPro", &EmployeeManagementPanel::scrollRectPro);
  f.Link("bgImg", &EmployeeManagementPanel::bgImg);
  f.Parsed("showCurve", &EmployeeManagementPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& n) {
    engine::AnimationCurve curve;
    std::string error;
    // A field that is absent gives a default curve without a word; one that is present but cannot
    // be parsed also logs a warning.
    if (const sys::Json* raw = fields.Raw(n); raw && !engine::AnimationCurve::TryFromJson(*raw, curve, &error))
      fields.Warn(n, error);
    return curve;
  });
});

void EmployeeManagementPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  // Rebuilt from scratch so that a second call does not list a tab twice. Unlinked tabs are left
  // out, which lets the later loops use the entries without a null check.
  toggles.clear();
  for (const auto& t : {floor1Toggle, floor2Toggle, floor3Toggle}) {
    if (t) toggles.push_back(t.Get());
  }
  engine::Ref<EmployeeManagementPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HideAnim();
  });
  // These three objects are the originals that Pop clones, so they stay hidden; Pop activates what
  // it hands out.
  SetActive(cellObj, false);
  SetActive(managerItemObj, false);
  SetActive(employeeItemObj, false);
  ApplySafeArea();
}

void EmployeeManagementPanel::ApplySafeArea() {
  // The inset is added to the current width, so it may be applied once only: a column of 200 with
  // an inset of 40 becomes 240, and a second pass would make it 280. Without a uiSystem the flag
  // stays unset and a later call can still do the work.
  if (safeAreaApplied_ || !uiSystem) return;
  safeAreaApplied_ = true;
  // The tab column widens over the left inset; the list starts where the column ends.
  engine::RectTransform* left = leftCon.Get();
  if (!left) return;
  const engine::Vector2 size = left->sizeDelta();
  left->SetSizeDelta({size.x + uiSystem->GetSafeAreaLeft(), size.y});
  if (engine::RectTransform* right = rightCon.Get()) {
    const engine::Vector2 min = right->offsetMin();
    // The column's width is read again here, after the widening, so in the same example the list
    // starts at 240.
    right->SetOffsetMin({left->sizeDelta().x, min.y});
  }
}

void EmployeeManagementPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  closing_ = false;
  BuildingManager& buildings = BuildingManager::I();
  // This comes before the lookups below, so the tabs and cells are built from refreshed records.
  buildings.RefreshEmployeeManagementInfo(true);
  engine::Ref<EmployeeManagementPanel> self(this);
  for (EmployeeManagementFloorToggle* tab : toggles) {
    if (!tab->ThisScope()) tab->SetLifeScope(ThisScope);
    const auto* detail = buildings.EmployeeManagementDetailDic.Find(tab->FloorId);
    // A deck missing from the dictionary passes a null record, which makes its tab read as locked.
    tab->Init(detail ? *detail : nullptr, [self](EmployeeManagementFloorToggle* t) {
      if (auto* p = self.Get()) p->OnToggleClickOn(t);
    });
  }
  MaroviaManager::I().Pause(LockId);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  // Remembers that this panel holds the pause, so OnHide releases it once and not on a further
  // call.
  paused_ = true;
  // Zero forces the selection below to go through. If deck 1 were still the current deck from the
  // last showing, OnToggleClickOn would return early and the old cells would stay.
  curFloorId = 0;
  for (EmployeeManagementFloorToggle* tab : toggles) {
    if (tab->FloorId == 1) OnToggleClickOn(tab);
  }
  // Runs after deck 1 is selected, because the animation moves the cells that ShowFloorCells has
  // put in playAnimCells.
  ShowAnim();
}

void EmployeeManagementPanel::KillSequences() {
  for (auto* seq : {&showSeq_, &cellSeq_, &hideSeq_}) {
    if (*seq) (*seq)->Kill();
    seq->reset();
  }
}

// An enabled layout group places the cells itself, so it is switched off while their positions are
// changed by hand and on again when the tweens are done.
void EmployeeManagementPanel::SetListLayout(bool enabled) {
  engine::RectTransform* list = scrollViewCon.Get();
  if (auto* layout = list ? list->gameObject()->GetComponent<engine::LayoutGroup>() : nullptr) layout->SetEnabled(enabled);
}

void EmployeeManagementPanel::ShowAnim() {
  // Ends what is left of an earlier entry or of an exit still sliding, since those tweens would
  // pull the same parts elsewhere and an exit would finish by hiding the panel.
  KillSequences();
  isTweenEnd = false;
  const float panelHeight = rectTransform.Get() ? rectTransform->rect().height : 0.0f;
  engine::RectTransform* top = topCon.Get();
  engine::RectTransform* left = leftCon.Get();
  engine::RectTransform* right = rightCon.Get();
  engine::RectTransform* list = scrollRectPro ? scrollRectPro->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  const float topHeight = top ? top->rect().height : 0.0f;
  const float listHeight = panelHeight - topHeight;
  // The top bar starts one bar height above its resting place at 0, and the left column starts one
  // width to the left of its own.
  if (top) top->SetAnchoredPosition({top->anchoredPosition().x, topHeight});
  if (left) left->SetAnchoredPosition({-left->rect().width, left->anchoredPosition().y});
  for (engine::RectTransform* rt : {right, list}) {
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, listHeight});
  }
  // With a panel 1080 high and a top bar of 120, the list height is 960: this part starts at
  // -1080, just below the panel, and slides up to -120, right under the bar.
  if (right) right->SetAnchoredPosition({right->anchoredPosition().x, -topHeight - listHeight});
  auto seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
    seq->Insert(0.0f, engine::TweenFade(bg, 1.0f, 0.5f));
  }
  // The slides overlap: the top bar moves from 0 to 0.4 s, the left column from 0.2 to 0.5 s, the
  // right part from 0.4 to 0.8 s.
  if (top) seq->Insert(0.0f, engine::TweenAnchorPosY(top, 0.0f, 0.4f)->SetEase(engine::Ease::OutBack));
  if (left) seq->Insert(0.2f, engine::TweenAnchorPosX(left, 0.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  if (right) seq->Insert(0.4f, engine::TweenAnchorPosY(right, -topHeight, 0.4f)->SetEase(engine::Ease::OutBack));
  engine::Ref<EmployeeManagementPanel> self(this);
  seq->InsertCallback(0.27f, [self, listHeight] {
    EmployeeManagementPanel* p = self.Get();
    if (!p) return;
    // The cells get a sequence of their own, built when this callback fires and kept in cellSeq_
    // so it can be killed separately. Their starts are 0.2 s apart, so the third cell begins at
    // 0.4 s and ends at 0.9 s on that sequence's clock.
    auto cells = engine::Tweens::Sequence();
    for (size_t j = 0; j < p->playAnimCells.size(); ++j) {
      auto* rt = p->playAnimCells[j]->gameObject()->GetComponent<engine::RectTransform>();
      if (!rt) continue;
      // Centres the cell vertically in the list: a cell 800 high in a list of 960 ends at -80,
      // with 80 left above and below.
      const float y = -(listHeight - rt->rect().height) / 2.0f;
      cells->Insert(0.2f * static_cast<float>(j), engine::TweenAnchorPosY(rt, y, 0.5f)->SetEase(p->showCurve));
    }
    cells->OnComplete([self] {
      if (EmployeeManagementPanel* q = self.Get()) {
        // The layout has to be on before FinishEntry, which forces a rebuild and relies on it to
        // put the cells in their final places.
        q->SetListLayout(true);
        q->FinishEntry();
      }
    });
    p->cellSeq_ = cells;
  });
  seq->InsertCallback(0.4f, [self] {
    EmployeeManagementPanel* p = self.Get();
    if (!p) return;
    // The layout goes off before the cells are lowered, or it could put them back. A cell 800 high
    // is moved down by 600.
    p->SetListLayout(false);
    for (EmployeeManagementCell* cell : p->playAnimCells) {
      auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>();
      if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - 0.75f * rt->rect().height});
    }
  });
  showSeq_ = seq;
}

void EmployeeManagementPanel::FinishEntry() {
  isTweenEnd = true;
  // The list's layout, just enabled again, places the cells now: the staff guide's glow is put
  // where the hire button it is handed lies, and stays there.
  if (engine::RectTransform* list = scrollViewCon.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // Every animated cell is asked; the ones without the tutorial's hire button return without doing
  // anything.
  for (EmployeeManagementCell* cell : playAnimCells) cell->RecruitEmployeeTut();
}

void EmployeeManagementPanel::OnToggleClickOn(EmployeeManagementFloorToggle* tab) {
  // A tap on the deck already shown is ignored, which spares rebuilding the list and keeps its
  // scroll position.
  if (!tab || tab->FloorId == curFloorId) return;
  for (EmployeeManagementFloorToggle* t : toggles) {
    // The flag is set before Refresh, which draws from it. Going through the whole list also
    // clears the tab selected before.
    t->IsSelected = t == tab;
    t->Refresh();
  }
  curFloorId = tab->FloorId;
  ShowFloorCells(curFloorId);
}

// Takes the last view from the pool, or clones the original when the pool is empty; the result is
// null if there is neither. A pooled view comes back inactive and under another parent, so parent,
// scale and active state are set anew whatever its source.
template <class T>
T* EmployeeManagementPanel::Pop(std::vector<T*>& pool, T* original, engine::RectTransform* parent) {
  T* item = nullptr;
  if (!pool.empty()) {
    item = pool.back();
    pool.pop_back();
  } else if (original) {
    item = engine::Instantiate(original, parent);
  }
  if (!item) return nullptr;
  if (parent) item->transform()->SetParent(parent, false);
  item->transform()->SetLocalScale(engine::Vector3::one);
  item->gameObject()->SetActive(true);
  // Activation looks the game scope up; outside the game the panel's own scope serves.
  if (!item->ThisScope()) item->SetLifeScope(ThisScope);
  return item;
}

// Hides a view and moves it out of the list. It does not touch the pools: the caller has to push
// the view into the matching one, or it is lost for reuse.
template <class T>
void EmployeeManagementPanel::Park(T* item) {
  item->gameObject()->SetActive(false);
  if (tmpCon) item->transform()->SetParent(tmpCon.Get(), false);
}

void EmployeeManagementPanel::ShowFloorCells(int32_t floorId) {
  const auto* found = BuildingManager::I().EmployeeManagementDetailDic.Find(floorId);
  // Without a record for the deck, the list on screen is left as it is.
  if (!found || !*found) return;
  ++cellBuilds_;
  // Cells and items go back to their pools before new ones are taken, so a switch reuses them:
  // after 5 cells, a deck that needs 7 takes those 5 and clones 2 if the pool held no others.
  // playAnimCells is cleared too, since its pointers refer to recycled cells.
  for (EmployeeManagementCell* cell : shownCells_) {
    Park(cell);
    cellPool_.push_back(cell);
  }
  shownCells_.clear();
  playAnimCells.clear();
  // Items sit inside the cells, and Park moves them out to tmpCon, so a reused cell starts without
  // the previous facility's staff.
  for (EmployeeManagementItem* item : managerItems) {
    Park(item);
    managerPool_.push_back(item);
  }
  for (EmployeeManagementItem* item : employeeItems) {
    Park(item);
    employeePool_.push_back(item);
  }
  managerItems.clear();
  employeeItems.clear();
  if (engine::ScrollRect* scroll = scrollRectPro.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  const auto& details = (*found)->BDetails;
  for (size_t i = 0; i < details.size(); ++i) {
    if (!details[i] || !details[i]->IsShowBuilding) continue;
    EmployeeManagementCell* cell = Pop(cellPool_, cellObj.Get(), scrollViewCon.Get());
    // Null here means an empty pool and no original to clone, so the remaining facilities would
    // fail in the same way.
    if (!cell) break;
    // Init calls back into InvokeReturn, which adds to managerItems and employeeItems; they must
    // therefore be emptied before this loop.
    cell->Init(details[i], this);
    shownCells_.push_back(cell);
    // Positions count hidden facilities too.
    if (i < static_cast<size_t>(PlayAnimCellCount)) playAnimCells.push_back(cell);
  }
}

void EmployeeManagementPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<EmployeeManagementPanelMsg>(msgID);
  if (msg == EmployeeManagementPanelMsg::InvokeHidePanel) HideAnim();
}

std::any EmployeeManagementPanel::InvokeReturn(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<EmployeeManagementPanelQuery>(msgID);
  if (msg == EmployeeManagementPanelQuery::PopManagerItemCMD || msg == EmployeeManagementPanelQuery::PopEmployeeItemCMD) {
    const bool manager = msg == EmployeeManagementPanelQuery::PopManagerItemCMD;
    EmployeeManagementItem* item = manager ? Pop(managerPool_, managerItemObj.Get(), tmpCon.Get())
                                           : Pop(employeePool_, employeeItemObj.Get(), tmpCon.Get());
    // Recording the item as in use is what lets the next ShowFloorCells recycle it; a cell keeps
    // no list of its own.
    if (item) (manager ? managerItems : employeeItems).push_back(item);
    // The answer is a Ref even when no item could be made, so the cell unboxes it as usual and
    // finds it null.
    return engine::Ref<EmployeeManagementItem>(item);
  }
  return UIPanel::InvokeReturn(msgID, args);
}

void EmployeeManagementPanel::HideAnim() {
  // The close button and the hide message both lead here, and a second request during the slide
  // would start it over. The flag stays set until the next Show.
  if (closing_) return;
  closing_ = true;
  engine::Ref<EmployeeManagementPanel> self(this);
  auto hide = [self] {
    auto* p = self.Get();
    if (!p) return;
    // With an executor the hiding goes through it; a panel without one runs its own OnHide
    // directly.
    if (p->Executor) {
      p->Executor->Hide(true, true);
    } else {
      p->OnHide();
    }
  };
  KillSequences();
  // Everything leaves, not only the background.
  const float panelHeight = rectTransform.Get() ? rectTransform->rect().height : 0.0f;
  auto seq = engine::Tweens::Sequence();
  bool moves = false;
  // Starts the given tween at time 0, so the parts leave together, and notes that there is
  // something to wait for.
  auto add = [&](engine::TweenPtr t) {
    seq->Insert(0.0f, std::move(t));
    moves = true;
  };
  if (engine::Image* bg = bgImg.Get()) add(engine::TweenFade(bg, 0.0f, 0.25f));
  if (engine::RectTransform* top = topCon.Get()) add(engine::TweenAnchorPosY(top, top->rect().height, 0.25f));
  if (engine::RectTransform* left = leftCon.Get()) add(engine::TweenAnchorPosX(left, -left->rect().width, 0.25f));
  if (engine::RectTransform* right = rightCon.Get()) add(engine::TweenAnchorPosY(right, -panelHeight, 0.25f));
  if (engine::RectTransform* list = scrollViewCon.Get()) add(engine::TweenAnchorPosY(list, -list->rect().height / 2.0f, 0.1f));
  // With no part linked there is no tween to wait for, so the panel is hidden at once.
  if (!moves) {
    seq->Kill();
    hide();
    return;
  }
  seq->OnComplete(hide);
  // Kept so that a Show during the slide can kill it through KillSequences before it hides the
  // reopened panel.
  hideSeq_ = seq;
}

void EmployeeManagementPanel::OnHide() {
  // hideSeq_ is left alone here, because this call may come from that sequence's own completion
  // callback.
  for (auto* seq : {&showSeq_, &cellSeq_}) {
    if (*seq) (*seq)->Kill();
    seq->reset();
  }
  // The resume uses the same LockId as the pause in Show, and the head sprite atlas is released
  // along with it. A repeated OnHide skips both and runs only the base part.
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, LockId);
    if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseEmployeeHeadAtlas();
  }
  UIPanel::OnHide();
}

EmployeeManagementUIExecutor::EmployeeManagementUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncEmployeeManagementPath;
}
EmployeeManagementUIExecutor::~EmployeeManagementUIExecutor() = default;
const sys::TypeInfo& EmployeeManagementUIExecutor::PanelType() const { return sys::TypeOf<EmployeeManagementPanel>(); }

bool EmployeeManagementUIExecutor::Escape() {
  // While a tutorial runs the panel stays open, yet the result is true in both cases. The hide
  // goes straight to the executor, without the slide of HideAnim.
  if (!ITutorialGuide::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
