/*
 * Draws one room type of the resident list: a title and a row of cards, one per room, cloned from
 * a template. The cards share their room records with the list data, so RefreshAll can bring a
 * record up to date and have its card redraw from it. A card shows one of three states, locked,
 * empty or occupied, and its buttons lead on to the resident panel, the build flow or the speed-up
 * offer. Data flows from the record to the widgets, and clicks leave through services looked up in
 * the life scope.
 */
#include "ui/ports/ResidentListRoomView.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/common/HudText.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentListPanel.h"
#include "ui/ports/ResidentListPanelMsg.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

using Vosk::Service;

ResidentListRoomView::~ResidentListRoomView() = default;
std::type_index ResidentListRoomView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ResidentListRoomView, "ResidentListRoomView", [](engine::FieldList<ResidentListRoomView>& f) {
  f.Link("titleText", &ResidentListRoomView::titleText);
  f.Link("scrollViewCon", &ResidentListRoomView::scrollViewCon);
  f.Link("itemObj", &ResidentListRoomView::itemObj);
});

// Without a record nothing changes; without a card template the title is set but no cards appear.
// The handle list is emptied first so that RefreshAll reaches only the cards made here.
void ResidentListRoomView::Init(std::shared_ptr<ResidentListRoomDetail> roomDetail) {
  _roomDetail = std::move(roomDetail);
  if (!_roomDetail) return;
  SetText(titleText, HudText::Get(_roomDetail->Name));
  _items.clear();
  ResidentListRoomViewItem* original = itemObj.Get();
  if (!original) return;
  for (const auto& info : _roomDetail->RoomInfos) {
    ResidentListRoomViewItem* item = engine::Instantiate(original, scrollViewCon.Get());
    item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The clone is switched on explicitly, so the template itself may be inactive in the layout.
    item->gameObject()->SetActive(true);
    // Has to precede Init, which draws at once and finds the assets service through this scope.
    item->SetLifeScope(ThisScope());
    item->Init(info);
    _items.emplace_back(item);
  }
}

// With checkSet each record is first matched with the manager's current assignments; without it
// the cards redraw from the records as they stand.
void ResidentListRoomView::RefreshAll(bool checkSet) {
  auto* soliciting = Service<SolicitingManager>(ThisScope());
  // Comes before the loop, so that the lookups and redraws below work on refreshed special
  // visitors.
  if (soliciting) soliciting->RefreshSpecialVisitorInfos();
  for (auto& ref : _items) {
    ResidentListRoomViewItem* item = ref.Get();
    if (!item || !item->Info) continue;
    if (checkSet && soliciting) {
      // Three outcomes: a resident found is written into the record, a record still marked as set
      // without one is cleared, and a room that was empty stays untouched.
      auto [had, vId, visitor] = soliciting->IsRoomHadSetResidentVisitor(item->Info->BId());
      (void)vId;
      if (had && visitor) {
        soliciting->InitHadSetResidentRoomInfo(*item->Info, *visitor);
      } else if (item->Info->HadSet) {
        // Its resident moved to another room: the entry shows the room empty again.
        item->Info->Clear();
      }
    }
    item->RefreshUI();
  }
}

ResidentListRoomViewItem::~ResidentListRoomViewItem() = default;
std::type_index ResidentListRoomViewItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(ResidentListRoomViewItem, "ResidentListRoomViewItem",
                        [](engine::FieldList<ResidentListRoomViewItem>& f) {
                          f.Link("lockCon", &ResidentListRoomViewItem::lockCon);
                          f.Link("unlockCon", &ResidentListRoomViewItem::unlockCon);
                          f.Link("addCon", &ResidentListRoomViewItem::addCon);
                          f.Link("replaceCon", &ResidentListRoomViewItem::replaceCon);
                          f.Link("addTips", &ResidentListRoomViewItem::addTips);
                          f.Link("replaceTips", &ResidentListRoomViewItem::replaceTips);
                          f.Link("starLevel", &ResidentListRoomViewItem::starLevel);
                          f.Link("lockNameText", &ResidentListRoomViewItem::lockNameText);
                          f.Link("buildingNameText", &ResidentListRoomViewItem::buildingNameText);
                          f.Link("remainingTimeText", &ResidentListRoomViewItem::remainingTimeText);
                          f.Link("incomeText", &ResidentListRoomViewItem::incomeText);
                          f.Link("lockBtn", &ResidentListRoomViewItem::lockBtn);
                          f.Link("addBtn", &ResidentListRoomViewItem::addBtn);
                          f.Link("replaceBtn", &ResidentListRoomViewItem::replaceBtn);
                          f.Link("headBg", &ResidentListRoomViewItem::headBg);
                          f.Link("headImg", &ResidentListRoomViewItem::headImg);
                        });

void ResidentListRoomViewItem::Start() {
  engine::Ref<ResidentListRoomViewItem> self(this);
  if (engine::Button* b = lockBtn.Get()) Utils::OnClick(b, [self] {
      if (auto* item = self.Get()) item->OnLockBtnClick();
    });
  // Adding and replacing open the same resident panel, so both buttons share one handler.
  for (engine::Button* b : {addBtn.Get(), replaceBtn.Get()}) {
    if (!b) continue;
    Utils::OnClick(b, [self] {
      if (auto* item = self.Get()) item->OnReplaceBtnClick();
    });
  }
}

// Keeps the shared record, not a copy, so later changes to it show at the next RefreshUI.
void ResidentListRoomViewItem::Init(std::shared_ptr<ResidentRoomInfo> info) {
  Info = std::move(info);
  RefreshUI();
}

// Can run any number of times: each call sets the active states again from the record. A locked
// room needs only its name, so the rest is skipped.
void ResidentListRoomViewItem::RefreshUI() {
  if (!Info) return;
  const bool unlocked = Info->IsUnlock();
  SetActive(lockCon, !unlocked);
  SetActive(unlockCon, unlocked);
  SetText(lockNameText, Info->BuildingName);
  SetText(buildingNameText, Info->BuildingName);
  // Cleared before the early return, so a card that turns locked does not keep an old mark.
  SetActive(replaceTips, false);
  if (!unlocked) return;
  SetActive(addCon, !Info->HadSet);
  SetActive(replaceCon, Info->HadSet);
  if (Info->HadSet) {
    // Levels other than 2, 3 and 4 take the level 1 background name.
    switch (Info->Level) {
      case 4: _headBg = "lv4HeadBgSp"; break;
      case 3: _headBg = "lv3HeadBgSp"; break;
      case 2: _headBg = "lv2HeadBgSp"; break;
      default: _headBg = "lv1HeadBgSp"; break;
    }
    if (auto* assets = Service<AssetsManager>(ThisScope()); assets && headImg.Get())
      headImg->SetSprite(assets->GetVisitorPopHeadSprite(Info->RoleType));
    if (engine::GameObject* stars = starLevel.Get()) {
      engine::Transform* t = stars->transform();
      const int32_t count = t->childCount();
      // The last Level children light up: with 5 stars and level 2, i >= 3 leaves children 3 and 4
      // on.
      for (int32_t i = 0; i < count; ++i) t->GetChild(i)->gameObject()->SetActive(i >= count - Info->Level);
    }
    SetText(remainingTimeText, Info->RemainingTimeStr());
    // The formatted string is kept as well as shown, so the field and the label always agree after
    // an occupied draw.
    _income = sys::Format(IncomeFormat, Info->InCome.ToString(), Info->InComeTime);
    SetText(incomeText, _income);
  } else {
    // An empty room drops the strings of its former resident.
    _headBg.clear();
    _income.clear();
  }
  // Both marks get the same flag, since a better candidate matters to an empty room as much as to
  // an occupied one; above, just one of addCon and replaceCon was made active.
  SetActive(addTips, Info->IsBetter);
  SetActive(replaceTips, Info->IsBetter);
}

// The panel is shown with the building's save data as its argument, so a room without any cannot
// open it.
void ResidentListRoomViewItem::OnReplaceBtnClick() {
  if (!Info || !Info->BuildingData) return;
  if (auto* resident = Service<ResidentUIExecutor>(ThisScope())) resident->Show(sys::MakeArgs(Info->BuildingData));
}

// A locked card stands for two cases, told apart by the save data: present means the building
// exists but is not ready, absent means it has yet to be built.
void ResidentListRoomViewItem::OnLockBtnClick() {
  if (!Info) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* list = Service<ResidentListUIExecutor>(scope);
  if (Info->BuildingData) {
    // Under construction: close the list, look at the room and offer the speed-up.
    const int32_t bId = Info->BId();
    // The list is asked to close before the camera moves to the room and the offer opens.
    Send(list, ResidentListPanelMsg::InvokeHidePanel);
    // There may be no option view for the building; the speed-up offer is then still shown, just
    // without the focus.
    if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
    if (auto* speedUp = Service<BuildSpeedUpUIExecutor>(scope))
      speedUp->Show(sys::MakeArgs(engine::Ref<Building>(BuildingManager::I().GetBuilding(bId, true))));
    return;
  }
  const int32_t bId = Info->BId();
  // Here the list closes only when the jump calls back, so it stays open if that never happens.
  // The executor is looked up at that moment, not when the button is clicked.
  BuildingManager::I().StartBuildJump(
      bId,
      [scope] {
        Send(Service<ResidentListUIExecutor>(scope), ResidentListPanelMsg::InvokeHidePanel);
      },
      BuildingUpgradeEntrance::None);
}

}  // namespace Marovia
