/*
 * Drives the opened map: it fills the detail strip for a chosen icon, turns the icon pages, swaps
 * the icon view for the card list and polls how far that list is scrolled. SelectIcon leaves its
 * port in conPortType, which the set button later passes to CheckSetEndPort. Page numbers are
 * indices into conPortItems divided by IconsPerPage, so page, NewPage and the order of the icons
 * must stay in step. The scroll watch is one routine governed by watching_ and watchSerial_.
 */
#include "ui/voyage/PortPanel.h"
#include "ui/voyage/PortPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/ConPortItem.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/voyage/PortItem.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2Int.h"

namespace Marovia {

// Returns before touching anything when the icon has no port row or the voyage save is missing, so
// the earlier selection and strip stay as they were.
void PortPanel::SelectIcon(ConPortItem* icon) {
  const PortData* row = icon ? icon->PortRow() : nullptr;
  auto* save = Service<MaroviaSaveModel>();
  if (!row || !save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  const PortType port = row->Id;
  // Has to come before the branches below: they switch on marks such as SetBtnIcon, InLocation or
  // LookAD, but do not switch off the marks of another branch.
  HideStripMarks();
  portData = row;
  conPortType = port;
  if (engine::Text* t = PortName.Get()) t->SetText(HudText::Get(row->NameKey));
  SetActive(JigsawPuzzleEvent.Get(), PortItem::IsJigsawPort(ThisScope, port));
  SetActive(TimeOrLockObj.Get(), false);
  SetActive(StaminaObj.Get(), true);
  auto* stamina = Service<StaminaManager>();
  auto* ports = Service<PortCollectionManager>();
  if (engine::Text* t = StaminaText.Get()) t->SetText(std::to_string(stamina ? stamina->CalcSailCost(port) : 0));
  if (engine::Text* t = TimeText.Get(); t && ports) {
    t->SetText(PortCollectionManager::GetTime(ports->GetSailingTime(voyage.StartPort, port)));
    t->gameObject()->SetActive(true);
  }
  for (auto& other : conPortItems)
    if (ConPortItem* c = other.Get()) c->SetItemImage(port);
  auto* assets = Service<AssetsManager>();
  // A missing image or assets manager leaves the old picture in place; `common` chooses between
  // the shared sprites and the port sprites.
  auto sprite = [&](engine::Image* img, const char* name, bool common) {
    if (img && assets) img->SetSprite(common ? assets->GetCommonSprite(name) : assets->GetPortUISprite(name));
  };
  // The first match wins: start port, then destination, then unlocked, then locked. The start port
  // therefore shows as the present location even though it may also be in UnLockPortDic.
  if (port == voyage.StartPort) {
    sprite(bottom.Get(), "bg_map_detail_stay", false);
    sprite(SetBtnImage.Get(), "btn_white", true);
    SetActive(arrowsBlue.Get(), true);
    SetActive(InLocation.Get(), true);
    sprite(TimeOrLock.Get(), "ic_map_port_time", false);
    SetActive(arrows.Get(), false);
    // Replaces the cost and sailing time written above, since staying at the current port costs no
    // fuel and takes no time.
    if (engine::Text* t = StaminaText.Get()) t->SetText("0");
    if (engine::Text* t = TimeText.Get()) t->SetText("00:00:00");
  } else if (port == voyage.EndPort) {
    sprite(bottom.Get(), "bg_map_detail_active", false);
    sprite(SetBtnImage.Get(), "btn_white", true);
    SetActive(SetBtnIcon.Get(), true);
    SetActive(arrows.Get(), true);
    // A key in UnLockPortDic is enough to count as unlocked. The bool stored with it is not read
    // here; Show reads it as the mark of a new port.
    SetActive(arrowsBlue.Get(), false);
  } else if (voyage.UnLockPortDic.ContainsKey(port)) {
    sprite(bottom.Get(), "bg_map_detail_normal", false);
    sprite(SetBtnImage.Get(), "btn_yellow", true);
    SetActive(SetBtnText.Get(), true);
    sprite(TimeOrLock.Get(), "ic_map_port_time", false);
    SetActive(arrows.Get(), false);
    SetActive(arrowsBlue.Get(), false);
  } else {
    sprite(bottom.Get(), "bg_map_detail_locked", false);
    sprite(SetBtnImage.Get(), "btn_black", true);
    SetActive(StaminaObj.Get(), true);
    SetActive(LockText.Get(), true);
    SetActive(LookAD.Get(), true);
    sprite(TimeOrLock.Get(), "ic_common_exp_s", true);
    // TimeText was switched on above for every port, so a locked one has to hide it again along
    // with the arrows.
    for (engine::Component* c : {static_cast<engine::Component*>(TimeOrLockObj.Get()), static_cast<engine::Component*>(lookAdIcon.Get()),
                                 static_cast<engine::Component*>(TimeText.Get()), static_cast<engine::Component*>(arrows.Get()),
                                 static_cast<engine::Component*>(arrowsBlue.Get())})
      SetActive(c, false);
    if (engine::Text* t = LockText.Get()) {
      t->SetText(HudText::Format("Map_des_grade", sys::MakeArgs(row->UnlockLevel)));
      if (auto* rt = t->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
  }
  PortItem::SetRolePortraits(ThisScope, visitorList.Get(), port, false);
  // Waits a frame so that the layout is rebuilt after the texts and visibility set here. The
  // routine is started only while the panel is active in the hierarchy.
  if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateTextNextFrame());
}

engine::Routine PortPanel::UpdateTextNextFrame() {
  co_await engine::NextFrame{};
  UpdateText();
}

void PortPanel::UpdateText() {
  for (engine::RectTransform* rt : {SetBtnIcon.Get(), InLocation.Get(), LookAD.Get(), StaminaObj.Get(), TimeOrLockObj.Get()})
    if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// Exactly the page whose index equals `page` is switched on. If `maps` has fewer entries than
// there are pages, the previous background stays.
void PortPanel::ShowPage() {
  auto* assets = Service<AssetsManager>();
  if (engine::Image* img = mapBg.Get(); img && assets && page < static_cast<int32_t>(maps.size()))
    img->SetSprite(assets->GetPortUISprite(maps[static_cast<size_t>(page)]));
  for (size_t i = 0; i < PortPageDic.size(); ++i) SetActive(PortPageDic[i].Get(), static_cast<int32_t>(i) == page);
  // Icons of a page shown for the first time wake now: they keep the map's scope.
  for (auto& icon : conPortItems)
    if (ConPortItem* c = icon.Get()) c->SetLifeScope(ThisScope);
}

// Only the colour tells that an end is reached; the buttons stay clickable and TabPage clamps the
// result. With a last page of 2, page 0 gives black and yellow, page 1 two yellows, page 2 yellow
// and black.
void PortPanel::SetPageButtons() {
  auto* assets = Service<AssetsManager>();
  if (!assets) return;
  if (engine::Button* b = rightBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(page < LastPage() ? "btn_yellow" : "btn_black"));
  if (engine::Button* b = leftBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(page == 0 ? "btn_black" : "btn_yellow"));
}

// Both tips go off first because the loop only switches on. With NewPage holding 0 and 2 while
// page 1 is open, both light up. The current page must not be in NewPage, or it would light the
// right tip; Show leaves it out and TabPage erases it before calling this.
void PortPanel::SetPageTip() {
  SetActive(leftTagTips.Get(), false);
  SetActive(rightTagTips.Get(), false);
  for (int32_t p : NewPage) SetActive(p < page ? leftTagTips.Get() : rightTagTips.Get(), true);
}

void PortPanel::TabPage(int32_t delta) {
  // Stepping past either end keeps the page: -1 on page 0 gives 0 again.
  page = std::clamp(page + delta, 0, LastPage());
  SetPageButtons();
  ShowPage();
  auto found = std::find(NewPage.begin(), NewPage.end(), page);
  if (found != NewPage.end()) {
    // Pages hold the first page's icon count: the flags of this page's ports and every later
    // icon are cleared from the same index the page was computed with.
    auto* ports = Service<PortCollectionManager>();
    // With 6 icons per page, page 1 starts at icon 6. Only the opened page leaves NewPage below,
    // so a later page listed there keeps its tip until it is opened.
    const size_t from = static_cast<size_t>(page * IconsPerPage());
    for (size_t i = from; ports && i < conPortItems.size(); ++i)
      if (const ConPortItem* icon = conPortItems[i].Get(); icon && icon->PortRow()) ports->SetProtListStatus(icon->PortRow()->Id);
    NewPage.erase(found);
  }
  SetPageTip();
}

void PortPanel::SwitchView() {
  IsSwitch = !IsSwitch;
  SetActive(Con.Get(), IsSwitch);
  if (engine::GameObject* clouds = yun.Get()) clouds->SetActive(IsSwitch);
  SetActive(ConList.Get(), !IsSwitch);
  if (IsSwitch) {
    // The scroll watch belongs to the card list, so it is ended when the icon view takes over;
    // coming back to the list goes through UpdateNewIcon, which may start it again.
    StopNewIconWatch(true);
    if (gameObject()->activeInHierarchy()) StartCoroutine(UpdateTextNextFrame());
    return;
  }
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateADBtn(false);
  UpdateNewIcon();
}

// Does not stop the routine directly: raising the serial makes it quit at its next check. A watch
// that took serial 3 wakes to find 4 and ends, while one started in the meantime holds 4 and goes
// on. Without the raise, a quick restart would leave two loops running.
void PortPanel::StopNewIconWatch(bool clearFlags) {
  if (watching_) {
    watching_ = false;
    ++watchSerial_;
  }
  if (clearFlags)
    if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
}

// Keeps at most one watch, and only while the jump button is visible. A hidden button means there
// is nothing left to point at, so the watch ends and the list flags are cleared.
void PortPanel::UpdateNewIcon() {
  if (ShowPortItemBtn.Get() && ShowPortItemBtn->gameObject()->activeInHierarchy()) {
    if (!watching_ && gameObject()->activeInHierarchy()) {
      watching_ = true;
      StartCoroutine(UpdataNewIcon());
    }
    return;
  }
  StopNewIconWatch(true);
}

float PortPanel::CardHeight() const { return portItem.Get() ? portItem->transform()->GetComponent<engine::RectTransform>()->rect().height : 0.0f; }

engine::Routine PortPanel::UpdataNewIcon() {
  const int32_t serial = watchSerial_;
  // ShowPortItemBtnClick scrolls by this same lowered index.
  ItemNewIndex -= 1;
  const float spacing = ContentVer.Get() ? ContentVer->spacing() : 0.0f;
  const float top = ContentVer.Get() ? static_cast<float>(ContentVer->padding().top) : 0.0f;
  // The content's y at which the new card counts as reached. With spacing 10, cards 200 high, top
  // padding 20 and a lowered index of 3, it is 210 × 3 + 20 + 100 = 750.
  const float threshold = (spacing + CardHeight()) * static_cast<float>(ItemNewIndex) + top + CardHeight() * 0.5f;
  while (true) {
    co_await engine::WaitForSeconds{NewIconPoll};
    // Checked right after each wait, before the list is read, so a cancelled watch neither hides
    // the button nor clears flags.
    if (serial != watchSerial_) co_return;
    engine::RectTransform* content = ContentList.Get();
    if (content && content->localPosition().y >= threshold) break;
  }
  SetActive(ShowPortItemBtn.Get(), false);
  if (auto* t = ITutorialGuide::In(ThisScope)) t->SetPortEnd();
  // Reaching the card ends the watch from inside; clearing watching_ lets UpdateNewIcon start
  // another one later.
  watching_ = false;
  ++watchSerial_;
  if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
}

void PortPanel::ScrollListBy(int32_t index) {
  engine::RectTransform* content = ContentList.Get();
  if (!content) return;
  const float spacing = ContentVer.Get() ? ContentVer->spacing() : 0.0f;
  const float top = ContentVer.Get() ? static_cast<float>(ContentVer->padding().top) : 0.0f;
  engine::Vector3 at = content->localPosition();
  // Moves the list by a distance from where it stands, not to a fixed place. With the same sizes
  // and index 3, y grows by 210 × 3 + 20 - 12 = 638.
  at.y += (spacing + CardHeight()) * static_cast<float>(index) + top - 12.0f;
  content->SetLocalPosition(at);
}

void PortPanel::ShowPortItemBtnClick() {
  ScrollListBy(ItemNewIndex);
  // Must be hidden before UpdateNewIcon runs: that call then takes its stopping branch and ends
  // the watch. With the button still visible the polling would go on.
  SetActive(ShowPortItemBtn.Get(), false);
  SetActive(leftTagTips.Get(), false);
  SetActive(rightTagTips.Get(), false);
  if (auto* ports = Service<PortCollectionManager>()) ports->SetPortListStatus();
  UpdateNewIcon();
  auto* tutorial = ITutorialGuide::In(ThisScope);
  if (tutorial && tutorial->CurMode() == mc::TutMode::Setport) {
    // The tutorial points at the set button of the third card, so it needs at least three cards;
    // vertical scrolling is switched off so that the player cannot drag the list.
    if (portItems.size() > 2)
      if (PortItem* third = portItems[2].Get()) tutorial->SetPortStep5(third->SetBtnRect());
    if (engine::ScrollRect* list = portItemScrollRect.Get()) list->SetVertical(false);
  }
  if (tutorial) tutorial->SetPortEnd();
}

void PortPanel::RedrawCards() {
  for (auto& card : portItems)
    if (PortItem* c = card.Get()) c->UpdateItem();
}

}  // namespace Marovia
