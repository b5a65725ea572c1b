/*
 * Fills a sliding panel from the building save data passed to Show and takes it through select,
 * confirm and close. UpdateView fetches the candidates, and SeBeContentInfo stores them, feeds the
 * scroll list and decides whether confirming is possible. A tap on a row comes back to Select,
 * which fetches the list again and runs SeBeContentInfo without dropping the selection. The in-use
 * and selected entries are the shared state: RefreshSelectHead turns them into a SelectBlock,
 * which ApplyBlock writes to the widgets. Closing by button, message or confirm goes through
 * HidePanel, which plays the opening sequence backwards before OnHide undoes the pause and input
 * settings.
 */
#include "ui/ports/ResidentPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/ports/ResidentListPanelMsg.h"
#include "ui/ports/ResidentPanelMsg.h"

#include "common/scroll/ScrollView.h"
#include "common/utils/Utils.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/ColorUtility.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentItem.h"
#include "ui/ports/ResidentListPanel.h"
#include "ui/ports/ResidentValues.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

// Takes the hex digits without the leading "#", as in "13A814". A missing text or a string that
// does not parse leaves the current colour as it is.
void Colour(const engine::Ref<engine::Text>& text, const std::string& hex) {
  engine::Color c;
  if (engine::Text* t = text.Get(); t && engine::ColorUtility::TryParseHtmlString("#" + hex, c)) t->SetColor(c);
}

}  // namespace

ResidentPanel::ResidentPanel() = default;
ResidentPanel::~ResidentPanel() = default;

// The base panel's fields come first, then each name is tied to the member it fills: Link for
// references to other objects, Value for a plain number.
ENGINE_COMPONENT_FIELDS(ResidentPanel, "ResidentPanel", [](engine::FieldList<ResidentPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &ResidentPanel::closeBtn);
  f.Link("replaceBtn", &ResidentPanel::replaceBtn);
  f.Link("bgImg", &ResidentPanel::bgImg);
  f.Link("selectFrameImg", &ResidentPanel::selectFrameImg);
  f.Link("selectHeadIcon", &ResidentPanel::selectHeadIcon);
  f.Link("selectComparisonIcon", &ResidentPanel::selectComparisonIcon);
  f.Link("replaceBtnBg", &ResidentPanel::replaceBtnBg);
  f.Link("incomArrow", &ResidentPanel::incomArrow);
  f.Link("additionalArrow", &ResidentPanel::additionalArrow);
  f.Link("AssuresPanelMask", &ResidentPanel::AssuresPanelMask);
  f.Link("NoEarningsTip", &ResidentPanel::NoEarningsTip);
  f.Link("incomeComparisonCon", &ResidentPanel::incomeComparisonCon);
  f.Link("additionalComparisonCon", &ResidentPanel::additionalComparisonCon);
  f.Link("selectStarCon", &ResidentPanel::selectStarCon);
  f.Link("tweenTarget", &ResidentPanel::tweenTarget);
  f.Link("_scrollView", &ResidentPanel::_scrollView);
  f.Link("residentDes", &ResidentPanel::residentDes);
  f.Link("NoEarningsTipText", &ResidentPanel::NoEarningsTipText);
  f.Link("curNotSetText", &ResidentPanel::curNotSetText);
  f.Link("roomNameText", &ResidentPanel::roomNameText);
  f.Link("desrcText", &ResidentPanel::desrcText);
  f.Link("replaceBtnText", &ResidentPanel::replaceBtnText);
  f.Link("inUseIncomeText", &ResidentPanel::inUseIncomeText);
  f.Link("curIncomText", &ResidentPanel::curIncomText);
  f.Link("selectIncomText", &ResidentPanel::selectIncomText);
  f.Link("inUseAdditionalText", &ResidentPanel::inUseAdditionalText);
  f.Link("curAdditionalText", &ResidentPanel::curAdditionalText);
  f.Link("selectAdditionalText", &ResidentPanel::selectAdditionalText);
  f.Value("showAnimDua", &ResidentPanel::showAnimDua);
});

// Returns 0 when there is no save data, so the switches on the room type take their default branch
// instead of needing a null check.
int32_t ResidentPanel::RoomType() const { return _bData ? static_cast<int32_t>(_bData->Type) : 0; }

// Serves both as the standing tip for an empty list and as the toast in Select for an entry whose
// Id is 0. Type 101 and unknown types share the default text.
std::string ResidentPanel::NoEarningsTipStr() const {
  switch (RoomType()) {
    case 103: return HudText::Get("VisitorEvent_400021");
    case 102: return HudText::Get("VisitorEvent_400020");
    default: return HudText::Get("VisitorEvent_400019");
  }
}

void ResidentPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _bData = sys::ArgAt<std::shared_ptr<BuildingSaveData>>(args, 0);
  // Without save data the id is 0 and the candidate list stays empty, so the panel still opens,
  // with the tip shown and nothing to confirm.
  _bId = _bData ? _bData->Id : 0;
  // Must be cleared on each opening: left true from an earlier close, it would make HidePanel
  // return at once and the completion callback skip its work.
  _closing = false;
  UpdateView();
  auto* camera = Service<SceneViewCtrl>(ThisScope);
  if (camera) camera->CancelFocusCompleteCb();
  SetActive(AssuresPanelMask, true);
  // The object's name is the key for the camera pause. HidePanel and OnHide pass the same name, so
  // it must not change while the panel is open.
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner, false);
  MaroviaManager::I().Pause(owner);
  // Slide in from below while the background darkens.
  if (_showSeq) _showSeq->Kill();
  auto seq = engine::Tweens::Sequence();
  // The sequence has to outlive its completion because HidePanel plays it backwards to slide the
  // panel out. In return, OnHide and OnDestroy must kill it themselves.
  seq->SetAutoKill(false);
  if (engine::RectTransform* target = tweenTarget.Get()) {
    const float panelHeight = rectTransform.Get() ? rectTransform->rect().height : 0.0f;
    // Half of both heights puts the target just below the panel when anchor and pivot are centred.
    // With a panel of 1920 and a target of 1000 it starts at -1460, so its top edge is at -960,
    // the panel's bottom edge. The move then ends at 0.
    target->SetAnchoredPosition({target->anchoredPosition().x, -(panelHeight + target->rect().height) / 2.0f});
    auto move = engine::TweenAnchorPosY(target, 0.0f, showAnimDua);
    // An empty curve is not applied, which leaves the tween's default easing.
    if (showCurve.length() > 0) move->SetEase(showCurve);
    seq->Append(move);
  }
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
    // Join runs the fade alongside the slide rather than after it. Alpha is set to 0 first, so the
    // rewind on closing also ends fully transparent.
    seq->Join(engine::TweenFade(bg, 0.7f, showAnimDua));
  }
  engine::Ref<ResidentPanel> self(this);
  seq->OnComplete([self] {
    ResidentPanel* p = self.Get();
    // The panel may be gone or already closing by now. In the closing case HidePanel has turned
    // the mask on again, and it must stay on until the panel has slid out.
    if (!p || p->_closing) return;
    SetActive(p->AssuresPanelMask, false);
    if (auto* tutorial = ITutorialGuide::In(p->ThisScope)) {
      // The guide gets the first rendered row, or null when the list is empty. This waits for the
      // end of the slide, when the row has reached its final place.
      ResidentItem* first = p->_residentItems.empty() ? nullptr : p->_residentItems.front().Get();
      tutorial->ResidentVisitor4(ITutorialGuide::Rect(first ? first->GetComponent<engine::RectTransform>() : nullptr));
    }
    p->isTweenEnd = true;
  });
  _showSeq = seq;
}

void ResidentPanel::OnStart() {
  engine::Ref<ResidentPanel> self(this);
  if (engine::Button* b = closeBtn.Get()) Utils::OnClick(b, [self] {
      if (ResidentPanel* p = self.Get()) p->HidePanel();
    });
  if (engine::Button* b = replaceBtn.Get()) Utils::OnClick(b, [self] {
      if (ResidentPanel* p = self.Get()) p->OnReplaceBtnClick();
    });
}

void ResidentPanel::UpdateView() {
  // Multi-touch stays off for as long as the panel is open; OnHide turns it on again.
  engine::Input::SetMultiTouchEnabled(false);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  switch (RoomType()) {
    case 103: _desKey = "VisitorEvent_400018"; break;
    case 102: _desKey = "VisitorEvent_400017"; break;
    case 101: _desKey = "VisitorEvent_400016"; break;
    default: _desKey.clear(); break;
  }
  if (!_desKey.empty()) SetText(residentDes, HudText::Get(_desKey));
  SetText(NoEarningsTipText, NoEarningsTipStr());
  // Looked up before the list is filled, because the rows and the rent calculation both use this
  // pointer. The panel does not own the record, and it is null when the assets service is missing.
  _bConfig = assets ? assets->GetBuildingInfo(_bId) : nullptr;
  if (_bConfig) SetText(roomNameText, _bConfig->DisplayName());
  std::vector<InfoPtr> candidates;
  if (soliciting && _bData) candidates = soliciting->GetResidentList(RoomType(), _bId);
  _noCandidates = candidates.empty();
  SetActive(NoEarningsTip, _noCandidates);
  if (ScrollView* list = _scrollView.Get()) list->SetEnabled(!_noCandidates);
  _clamped = ITutorialGuide::Runs(ThisScope);
  // While the tutorial runs, the list cannot be dragged past its ends.
  if (ScrollView* list = _scrollView.Get()) list->SetMovementType(_clamped ? MovementType::Clamped : MovementType::Elastic);
  if (ABTestManager::ABType_Checkin() == ABType_Checkin::B) {
    SetText(desrcText, HudText::Format("Passenger_des_tips2", sys::MakeArgs(std::string("<sprite=8>"), 3)));
  } else {
    SetText(desrcText, HudText::Get("Passenger_des_tips"));
  }
  // Passing true drops any selection, so calling UpdateView again returns the panel to showing the
  // current resident.
  SeBeContentInfo(std::move(candidates), true);
}

// With reset, the selection and the current resident are worked out anew from the list; if several
// entries are in use, the last one wins. Without it both are kept, so the caller must have set the
// selection and cleared the row list beforehand.
void ResidentPanel::SeBeContentInfo(std::vector<InfoPtr> list, bool reset) {
  if (reset) {
    _residentItems.clear();
    _curSelectInfo.reset();
    _inUseInfo.reset();
    for (const auto& c : list)
      if (c && c->InUse) _inUseInfo = c;
  }
  _infos = std::move(list);
  if (ScrollView* view = _scrollView.Get()) {
    engine::Ref<ResidentPanel> self(this);
    // This runs again on each selection, so the old listener is removed to keep a row from being
    // set up twice. The new one is added before the item count is set, ready for the rows that
    // call renders.
    view->onItemRender().RemoveAllListeners();
    view->onItemRender().AddListener([self](int32_t index, engine::RectTransform* item) {
      if (ResidentPanel* p = self.Get()) p->SetResidentItemInfo(index, item);
    });
    view->SetNumItems(static_cast<int32_t>(_infos.size()));
  }
  // The selection takes precedence over the current resident; null means the room is empty and
  // nothing is selected.
  RefreshSelectHead(_curSelectInfo ? _curSelectInfo : _inUseInfo);
  // Confirming needs a selection that is not the current resident. With visitor 7 living here,
  // selecting 7 leaves it false and selecting 9 makes it true; in an empty room any selection will
  // do.
  _canSelect = _curSelectInfo && (!_inUseInfo || _curSelectInfo->VisitorID != _inUseInfo->VisitorID);
  if (_canSelect) {
    _replaceSprite = "greenBgSp";
    _replaceText = _curSelectInfo->IsLocked ? "VisitorEvent_400006" : "Settlement_button_determine";
  } else {
    _replaceSprite = "blackBgSp";
    _replaceText = "Settlement_button_determine";
  }
  SetText(replaceBtnText, HudText::Get(_replaceText));
}

// Render callback for one row. An index outside the current list, or an item without a
// ResidentItem, is skipped without being recorded.
void ResidentPanel::SetResidentItemInfo(int32_t index, engine::RectTransform* item) {
  if (!item || index < 0 || index >= static_cast<int32_t>(_infos.size())) return;
  item->SetLocalScale({1.0f, 1.0f, 1.0f});
  ResidentItem* entry = item->gameObject()->GetComponent<ResidentItem>();
  if (!entry) return;
  _residentItems.emplace_back(entry);
  engine::Ref<ResidentPanel> self(this);
  entry->Init(_bConfig, _infos[static_cast<size_t>(index)], Service<AssetsManager>(ThisScope), [self](const InfoPtr& c) {
    if (ResidentPanel* p = self.Get()) p->Select(c);
  });
  entry->gameObject()->SetActive(true);
  entry->ShowMark();
}

// Handles a tap on a row. A refused candidate only raises a toast and leaves the earlier selection
// in place.
void ResidentPanel::Select(const InfoPtr& c) {
  if (!c) return;
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  auto* toast = Service<ToastUIExecutor>(ThisScope);
  // Taking a locked candidate can mean a swap, so the current resident must be able to move into
  // the candidate's room. If not, the toast names the current resident, not the candidate. An
  // empty room skips this check.
  if (c->IsLocked && _inUseInfo && soliciting && !soliciting->CheckVisitorCanCheckIn(_inUseInfo.get(), c->RoomId, c->RoomType)) {
    if (toast) toast->Show({HudText::Format("Passenger_des_notsatisfiable", sys::MakeArgs(_inUseInfo->Name))});
    return;
  }
  if (c->Id == 0) {
    if (toast) toast->Show({NoEarningsTipStr()});
    return;
  }
  if (!soliciting || !_bData) return;
  std::vector<InfoPtr> fresh = soliciting->GetResidentList(RoomType(), _bId);
  // Cleared before the search, so a candidate no longer in the fresh list leaves nothing selected.
  // Matching is by VisitorID, since the fetched entries may be different objects from the tapped
  // one.
  _curSelectInfo.reset();
  for (const auto& f : fresh) {
    if (!f) continue;
    f->IsSelected = f->VisitorID == c->VisitorID;
    if (f->IsSelected) _curSelectInfo = f;
  }
  _residentItems.clear();
  // After this call the tapped entry must not be read, because replacing the list may release it.
  SeBeContentInfo(std::move(fresh), false);
  if (auto* tutorial = ITutorialGuide::In(ThisScope))
    tutorial->ResidentVisitor5(ITutorialGuide::Rect(replaceBtn ? replaceBtn->GetComponent<engine::RectTransform>() : nullptr));
}

// Builds the block from a fresh default each time, so nothing carries over from the previous
// selection. The argument must be the selection or the current resident: the last branch relies on
// this when it uses the selection without a null check.
void ResidentPanel::RefreshSelectHead(const InfoPtr& info) {
  auto* assets = Service<AssetsManager>(ThisScope);
  SelectBlock b;
  b.notSetShown = !info;
  if (!info) {
    b.frame = "notSetFrameSp";
    b.inUseIncome = "0";
    b.inUseAdditional = "0%";
    b.plainIncomeShown = b.plainAdditionalShown = true;
    _block = b;
    ApplyBlock();
    return;
  }
  switch (info->Level) {
    case 2: b.frame = "lv2HeadFrameSp"; break;
    case 3: b.frame = "lv3HeadFrameSp"; break;
    case 4: b.frame = "lv4HeadFrameSp"; break;
    default: b.frame = "lv1HeadFrameSp"; break;
  }
  b.headShown = true;
  b.stars = info->Level;
  const InfoPtr& resident = _inUseInfo;
  const InfoPtr& selection = _curSelectInfo;
  const std::string up = "upArrowSp", down = "downArrowSp";
  if (resident && selection) {
    // Equal levels leave the comparison empty, which hides the icon.
    if (selection->Level > resident->Level) b.comparison = "tenderUpSp";
    if (selection->Level < resident->Level) b.comparison = "tenderDownSp";
    const BigNum curRent = ResidentValues::Rent(assets, resident->Id, _bConfig);
    const BigNum selRent = ResidentValues::Rent(assets, selection->Id, _bConfig);
    // Rent and bonus are judged separately, so one may show a single plain value while the other
    // shows old and new side by side. Rents of 50 and 80 give an up arrow and the higher colour;
    // 80 and 80 give one plain 80.
    if (curRent == selRent) {
      b.plainIncomeShown = true;
      b.inUseIncome = curRent.ToString();
    } else {
      b.incomeComparison = true;
      b.curIncome = curRent.ToString();
      b.selectIncome = selRent.ToString();
      b.incomeArrow = selRent > curRent ? up : down;
      b.incomeColor = selRent > curRent ? HigherTextColor : LowerTextColor;
    }
    const float curBonus = ResidentValues::Bonus(assets, resident->Id);
    const float selBonus = ResidentValues::Bonus(assets, selection->Id);
    if (curBonus == selBonus) {
      b.plainAdditionalShown = true;
      b.inUseAdditional = ResidentValues::BonusText(curBonus);
    } else {
      b.additionalComparison = true;
      b.curAdditional = ResidentValues::BonusText(curBonus);
      b.selectAdditional = ResidentValues::BonusText(selBonus);
      b.additionalArrow = selBonus > curBonus ? up : down;
      b.additionalColor = selBonus > curBonus ? HigherTextColor : LowerTextColor;
    }
  } else if (resident) {
    b.plainIncomeShown = b.plainAdditionalShown = true;
    b.inUseIncome = ResidentValues::Rent(assets, resident->Id, _bConfig).ToString();
    b.inUseAdditional = ResidentValues::BonusText(ResidentValues::Bonus(assets, resident->Id));
  } else {
    // Nobody lives here yet, so the selection is compared with zero and counts as an improvement
    // in both rows, whatever its actual values.
    b.comparison = "tenderUpSp";
    b.incomeComparison = b.additionalComparison = true;
    b.curIncome = "0";
    b.selectIncome = ResidentValues::Rent(assets, selection->Id, _bConfig).ToString();
    b.incomeArrow = up;
    b.incomeColor = HigherTextColor;
    b.curAdditional = "0%";
    b.selectAdditional = ResidentValues::BonusText(ResidentValues::Bonus(assets, selection->Id));
    b.additionalArrow = up;
    b.additionalColor = HigherTextColor;
  }
  _block = b;
  ApplyBlock();
  if (engine::Image* head = selectHeadIcon.Get(); head && assets) head->SetSprite(assets->GetVisitorPopHeadSprite(info->Role()));
}

void ResidentPanel::ApplyBlock() {
  const SelectBlock& b = _block;
  SetActive(curNotSetText.Get(), b.notSetShown);
  if (engine::RectTransform* stars = selectStarCon.Get()) {
    const int32_t count = stars->childCount();
    // Shows the last children rather than the first: with 4 children and 3 stars, indices 1 to 3
    // are on and 0 is off. Zero stars hides them all.
    for (int32_t i = 0; i < count; ++i) stars->GetChild(i)->gameObject()->SetActive(i >= count - b.stars);
  }
  SetActive(selectHeadIcon.Get(), b.headShown);
  SetActive(selectComparisonIcon.Get(), !b.comparison.empty());
  SetActive(inUseIncomeText.Get(), b.plainIncomeShown);
  SetActive(inUseAdditionalText.Get(), b.plainAdditionalShown);
  SetText(inUseIncomeText, b.inUseIncome);
  SetText(inUseAdditionalText, b.inUseAdditional);
  SetActive(incomeComparisonCon, b.incomeComparison);
  SetActive(additionalComparisonCon, b.additionalComparison);
  SetText(curIncomText, b.curIncome);
  SetText(selectIncomText, b.selectIncome);
  SetText(curAdditionalText, b.curAdditional);
  SetText(selectAdditionalText, b.selectAdditional);
  // An empty colour means the comparison row is hidden, so the text can keep its old colour.
  if (!b.incomeColor.empty()) Colour(selectIncomText, b.incomeColor);
  if (!b.additionalColor.empty()) Colour(selectAdditionalText, b.additionalColor);
  // Done last, once the texts and visibility are final, so that the rows are laid out for the new
  // text widths in this same frame.
  for (engine::GameObject* g : {incomeComparisonCon.Get(), additionalComparisonCon.Get()})
    if (auto* r = g ? g->GetComponent<engine::RectTransform>() : nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void ResidentPanel::OnReplaceBtnClick() {
  if (!_canSelect || !_curSelectInfo || !_bData) return;
  auto* soliciting = Service<SolicitingManager>(ThisScope);
  if (!soliciting) return;
  const std::vector<int32_t> changed = soliciting->SetResidentVisitor(_bData, *_curSelectInfo);
  // The service returns the ids of the buildings it changed, which can be more than this room
  // after a swap. A building that is not found is skipped along with its option view.
  for (int32_t id : changed) {
    Building* building = BuildingManager::I().GetBuilding(id, false);
    if (!building) continue;
    if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(id)) view->Refresh();
    building->RefreshResident();
  }
  HidePanel();
}

void ResidentPanel::HidePanel() {
  if (_closing) return;
  // Set before anything else so that a second tap or message during the slide out does nothing.
  _closing = true;
  SetActive(AssuresPanelMask, true);
  engine::Ref<ResidentPanel> self(this);
  auto finish = [self] {
    ResidentPanel* p = self.Get();
    if (!p) return;
    SetActive(p->AssuresPanelMask, false);
    PopupCamera::Pause(p->ThisScope, false, p->gameObject()->name(), false);
    if (p->uiSystem && p->Executor) {
      // With a UI system and an executor the hide goes through them; otherwise OnHide is called
      // directly so that the cleanup still takes place.
      p->uiSystem->HidePanel(p->Executor, true, true);
    } else {
      p->OnHide();
    }
  };
  if (_showSeq && _showSeq->IsActive()) {
    // The callback is set before playback starts and runs once the sequence is back at its
    // beginning. Closing halfway through the opening simply reverses from the current position.
    _showSeq->OnRewind(finish);
    _showSeq->PlayBackwards();
  } else {
    finish();
  }
}

void ResidentPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<ResidentPanelMsg>(msgID);
  if (msg == ResidentPanelMsg::InvokeHidePanel) HidePanel();
}

// Runs whether or not a resident was confirmed, so the resident list gets its message on a plain
// close too.
void ResidentPanel::OnHide() {
  const std::string owner = gameObject()->name();
  PopupCamera::Resume(ThisScope, owner);
  if (auto* diy = Service<DiyUIExecutor>(ThisScope))
    Send(diy, DiyUIMsg::ResidentPanelOnClose, false);
  engine::Input::SetMultiTouchEnabled(true);
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  Send(Service<ResidentListUIExecutor>(ThisScope), ResidentListPanelMsg::InvokeSetResident);
  UIPanel::OnHide();
}

void ResidentPanel::OnDestroy() {
  // Covers destruction without a prior OnHide. After OnHide the pointer is already empty and this
  // does nothing.
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  UIPanel::OnDestroy();
}

ResidentUIExecutor::~ResidentUIExecutor() = default;
const sys::TypeInfo& ResidentUIExecutor::PanelType() const { return sys::TypeOf<ResidentPanel>(); }

// Returns true in both cases. During the tutorial no message is sent, so the panel stays open;
// otherwise it closes with the same slide as the close button.
bool ResidentUIExecutor::Escape() {
  if (ITutorialGuide::Runs(ThisScope())) return true;
  Send(this, ResidentPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
