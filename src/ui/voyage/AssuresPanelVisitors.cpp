/*
 * Fills the recruiting panel with visitor cards and starts a draw. SetVisitorItem sets the buttons
 * by the display's type and takes cards from two pools, one for new visitors and one for those who
 * stay; SetObjPool gives them back. NoAssuresBtnOnClick fetches a display, clears the cards and
 * hands the display to the overlay through StartDraw, whose callback restores the buttons and
 * moves the tutorial on. The panel stores the display as a bare pointer, so the display must stay
 * alive while the panel uses it.
 */
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/AssuresPanelParts.h"

#include <algorithm>
#include <utility>

#include "common/i18n/SystemLanguageExtend.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace Marovia {

void AssuresPanel::SetBtnState(SolicitingDisplayType type) {
  using T = SolicitingDisplayType;
  // These two types swap the recruit button for the sailing button; the start button and
  // NoAssuresBtn are never shown together by this method.
  const bool confirmed = type == T::SolicitedNotFull || type == T::Full;
  SetActive(startSailingBtn.Get(), confirmed);
  SetActive(NoAssuresBtn.Get(), !confirmed);
  SetActive(passItemContentObj.Get(), type != T::Empty);
  auto* assets = Service<AssetsManager>();
  if (engine::Image* tip = NoEarningsTipImage.Get(); tip && assets) {
    std::string sprite = "ic_tourists_recruit";
    if (confirmed) {
      auto* save = Service<MaroviaSaveModel>();
      // A missing save or missing settings count as not Chinese and select the English picture.
      const bool chinese = save && save->UserSettings &&
                           save->UserSettings->LanguageFlag == StagioSDK::SystemLanguageExtend::ChineseSimplified().Flag();
      sprite = chinese ? "ic_tourists_recruit_max_cn" : "ic_tourists_recruit_max_en";
    }
    tip->SetSprite(assets->GetAssuresUISprite(sprite));
    tip->SetNativeSize();
  }
  if (engine::Text* t = NoEarningsTipText.Get()) t->SetText(HudText::Get(type == T::Full ? "Solicit_des_alreadyfull" : "Solicit_des_vacancy"));
  // Hidden for all types here. SetVisitorItem calls this method first and then shows the tip again
  // for Empty, NotFull and Full, so the order of the two matters.
  SetActive(NoEarningsTip.Get(), false);
  auto* save = Service<MaroviaSaveModel>();
  // The oil cost depends on the destination, so the texts are left alone until a port has been
  // chosen.
  if (save && save->SailingSaveData && save->SailingSaveData->EndPort != PortType::None) SetOilText();
  if (engine::Text* gas = gasText.Get()) Rebuild(gas->rectTransform());
}

// Stores the cost in oilNum and writes it with a minus sign to both the fixed and the animated
// text: a cost of 5 reads "-5". If a service or the sailing data is missing, the number and the
// texts keep their old values.
void AssuresPanel::SetOilText() {
  auto* save = Service<MaroviaSaveModel>();
  auto* stamina = Service<StaminaManager>();
  if (!save || !save->SailingSaveData || !stamina) return;
  oilNum = stamina->CalcSailCost(save->SailingSaveData->EndPort);
  const std::string text = sys::Format("-{0}", oilNum);
  if (engine::Text* t = gasText.Get()) t->SetText(text);
  if (engine::Text* t = gasAnimaText.Get()) t->SetText(text);
}

// Only adds cards and never returns earlier ones, so SetObjPool has to run between two fills or
// the old cards stay in the lists.
void AssuresPanel::SetVisitorItem(SolicitingDisplay& display) {
  _solicitingDisplay = &display;
  SetBtnState(display.DisplayType);
  if (engine::Text* t = peopleNumText.Get())
    t->SetText(std::to_string(display.CurVisitorNum) + "/" + std::to_string(display.TotalVisitorNum));
  auto* assets = Service<AssetsManager>();
  // Puts one pooled card under parent for each info and records it in inUse, which is how
  // SetObjPool later knows which pool it belongs to. The index passed to Init starts at 0 again
  // for each list.
  auto place = [&](ObjPool<AssuresItem>* pool, engine::RectTransform* parent, std::vector<engine::Ref<AssuresItem>>& inUse,
                   const std::vector<std::shared_ptr<SolicitingVisitorInfo>>& infos, bool stay) {
    if (!pool || !parent) return;
    for (size_t i = 0; i < infos.size(); ++i) {
      AssuresItem* card = pool->Pop();
      if (!card) continue;
      // The scope is set before Init, as the card comes from a pool and not from this panel's own
      // set-up.
      card->SetLifeScope(ThisScope);
      card->transform()->SetParent(parent, false);
      card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      card->gameObject()->SetActive(true);
      card->Init(infos[i], assets, static_cast<int32_t>(i), nullptr, scrollViewCurve);
      card->ShowMark(nullptr);
      if (stay) card->HideMark();
      inUse.emplace_back(card);
    }
  };
  place(_newObjPool.get(), newItemContent.Get(), _newInUse, display.Infos, false);
  place(_objPool.get(), passItemContent.Get(), _passInUse, display.StayInfos, true);
  // Overrides what SetBtnState chose by type: the list of staying visitors is hidden when it is
  // empty, even if the type is not Empty.
  SetActive(passItemContentObj.Get(), !display.StayInfos.empty());
  // Puts the normal spacings back on each fill, because the NotFull case widens both groups to 60
  // and that would otherwise last into the next display.
  if (engine::VerticalLayoutGroup* g = beContentGroup.Get()) g->SetSpacing(15.0f);
  if (engine::VerticalLayoutGroup* g = itemContentGroup.Get()) g->SetSpacing(24.0f);
  SetActive(newItemContent.Get(), true);
  engine::RectTransform* tip = NoEarningsTip.Get();
  switch (display.DisplayType) {
    case SolicitingDisplayType::Empty:
      if (tip && NoContent.Get()) {
        // The new parent comes first, since the anchors and the local position are measured
        // against it. The tip ends up 80 units above the point its anchors and parent give.
        tip->SetParent(NoContent.Get(), false);
        tip->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        tip->SetLocalPosition({0.0f, 80.0f, 0.0f});
        tip->gameObject()->SetActive(true);
      }
      break;
    case SolicitingDisplayType::NotFull:
      if (tip && ItemContent.Get()) {
        tip->SetParent(ItemContent.Get(), false);
        tip->gameObject()->SetActive(true);
      }
      if (engine::VerticalLayoutGroup* g = beContentGroup.Get()) g->SetSpacing(60.0f);
      if (engine::VerticalLayoutGroup* g = itemContentGroup.Get()) g->SetSpacing(60.0f);
      // With no new visitors to list, the container switched on above is hidden again and the tip
      // takes its place.
      SetActive(newItemContent.Get(), false);
      break;
    case SolicitingDisplayType::SolicitedNotFull:
      break;
    case SolicitingDisplayType::Full:
      // The port must be picked before SetOilText, which calculates the cost from EndPort.
      if (auto* sailing = Service<SailingManager>()) sailing->SetRandomEndPort();
      SetOilText();
      if (tip && ItemContent.Get()) {
        tip->SetParent(ItemContent.Get(), false);
        tip->gameObject()->SetActive(true);
      }
      break;
  }
}

// Hides the cards found under both parents, then pushes the recorded ones back to the pool they
// came from. References whose card is gone are skipped. Clearing the lists at the end keeps a
// later call from pushing the same card twice.
void AssuresPanel::SetObjPool() {
  for (engine::RectTransform* parent : {newItemContent.Get(), passItemContent.Get()}) {
    if (!parent) continue;
    for (int32_t i = 0; i < parent->childCount(); ++i)
      if (parent->GetChild(i)->gameObject()->GetComponent<AssuresItem>()) parent->GetChild(i)->gameObject()->SetActive(false);
  }
  for (auto& card : _newInUse)
    if (AssuresItem* c = card.Get(); c && _newObjPool) _newObjPool->Push(c);
  for (auto& card : _passInUse)
    if (AssuresItem* c = card.Get(); c && _objPool) _objPool->Push(c);
  _newInUse.clear();
  _passInUse.clear();
}

// Hides the draw buttons, then lets the overlay run the draw; the overlay's callback decides
// through show whether they return. The tutorial step starts from that callback, and only while
// the panel is active in the hierarchy.
void AssuresPanel::StartDraw(SolicitingDisplay& display, bool isFirst) {
  SetBeContentBtn(false);
  _solicitingDisplay = &display;
  AssuresContent* overlay = _assuresContent.Get();
  if (!overlay) return;
  engine::Ref<AssuresPanel> self(this);
  overlay->SetContentInfo(&display, [self](bool show) {
    AssuresPanel* p = self.Get();
    if (!p) return;
    p->SetBeContentBtn(show);
    if (p->gameObject()->activeInHierarchy()) p->StartCoroutine(p->TutRecruitStep5());
  }, isFirst);
}

void AssuresPanel::NoAssuresBtnOnClick() {
  SetActive(BeContent.Get(), true);
  SetActive(NoContent.Get(), false);
  ListenAd();
  auto* soliciting = Service<SolicitingManager>();
  if (!soliciting) return;
  SolicitingDisplay& display = soliciting->GetSolicitList();
  SetObjPool();
  SetBeContentBtn(false);
  if (AssuresContent* overlay = _assuresContent.Get()) {
    overlay->gameObject()->SetActive(true);
    // Repeated after the activation above, because waking can bind the parts to another scope.
    BindParts();
    if (engine::RectTransform* des = overlay->GetDesBtn(); des && uiSystem) {
      const engine::Vector2 at = des->anchoredPosition();
      des->SetAnchoredPosition({at.x + uiSystem->GetSafeAreaLeft(), at.y});
    }
  }
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->RecruitStep4();
  StartDraw(display, true);
}

// Waits for the end of the frame, so the rectangle given to the guide includes layout done after
// the buttons changed in the same frame.
engine::Routine AssuresPanel::TutRecruitStep5() {
  co_await engine::WaitForEndOfFrame{};
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->RecruitStep5(RectOf(AdAssuresBtn.Get()));
}

}  // namespace Marovia
