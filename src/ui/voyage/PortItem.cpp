/*
 * Draws a port card for its state and passes its button's taps to the map panel. Init binds the
 * button and calls UpdateItem, which reads the save, resets the shared marks and then draws either
 * the unlocked or the locked look. The static helpers find the jigsaw port and fill the portrait
 * slots, and depend only on the scope and arguments given. UpdateADBtn and UpdateText work on an
 * already drawn card, so they belong after UpdateItem.
 */
#include "ui/voyage/PortItem.h"

#include <algorithm>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/PortPanel.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

PortItem::~PortItem() = default;

std::type_index PortItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// The port comes from the config row of the current TakeId, and only while the jigsaw activity is
// among the open ones. A missing service, save record or row gives false.
bool PortItem::IsJigsawPort(Vosk::ILifeScope* scope, PortType port) {
  auto* carousel = Service<ActivityCarouselManager>(scope);
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* assets = Service<AssetsManager>(scope);
  if (!carousel || !save || !assets || !save->JigsawPuzzleSaveData) return false;
  const auto& open = carousel->CurActivityIds();
  if (std::find(open.begin(), open.end(), mc::ActivityId::JigsawPuzzle) == open.end()) return false;
  const int32_t takeId = save->JigsawPuzzleSaveData->TakeId;
  // An id past the number of rows means no round is left: with 5 rows, a TakeId of 6 ends here.
  // Both sides are widened to 64 bits so the comparison does not mix integer types.
  if (static_cast<int64_t>(takeId) > static_cast<int64_t>(assets->Activities().JigsawPuzzleEventConfigDic.Count())) return false;
  const auto* row = assets->Activities().JigsawPuzzleEventConfigDic.Find(takeId);
  // Find returns a pointer to a stored pointer, so both levels are checked before the row is read.
  return row && *row && (*row)->PortId == port;
}

void PortItem::SetRolePortraits(Vosk::ILifeScope* scope, engine::RectTransform* list, PortType port, bool allLocked) {
  if (!list) return;
  // Slots are hidden before any early return, so a reused list does not keep the portraits of
  // another port.
  for (int32_t i = 0; i < list->childCount(); ++i) list->GetChild(i)->gameObject()->SetActive(false);
  auto* assets = Service<AssetsManager>(scope);
  if (!assets) return;
  auto* soliciting = Service<SolicitingManager>(scope);
  // A port the role table does not list shows no portraits rather than failing the whole map.
  const std::vector<mc::RoleType>* listed = assets->Collections()._roleAppearInPortDic.Find(port);
  if (!listed) return;
  const std::vector<mc::RoleType>& roles = *listed;
  // The slots in the template set the limit: with 3 slots and 5 roles, the first 3 roles are shown
  // and the rest are left out.
  for (size_t i = 0; i < roles.size() && static_cast<int32_t>(i) < list->childCount(); ++i) {
    engine::GameObject* slot = list->GetChild(static_cast<int32_t>(i))->gameObject();
    // Without a recruiting service no role counts as unlocked, so the portraits fall back to the
    // default look.
    const bool unlocked = !allLocked && soliciting && soliciting->IsRoleUnlocked(roles[i]);
    // The sprite name is built from the role's number: role 7 uses "img_photo_7" when unlocked and
    // "img_photo_7_default" otherwise. Renumbering the enum would therefore change the pictures.
    const std::string name = "img_photo_" + std::to_string(static_cast<int32_t>(roles[i])) + (unlocked ? "" : "_default");
    if (auto* image = slot->GetComponent<engine::Image>()) image->SetSprite(assets->GetRolePaintingSprite(name));
    slot->SetActive(true);
  }
}

// Tests for the key alone, since a port that is no longer new stays in the dictionary with a false
// value.
bool PortItem::Unlocked() const {
  auto* save = Service<MaroviaSaveModel>(ThisScope());
  return _PortData && save && save->SailingSaveData && save->SailingSaveData->UnLockPortDic.ContainsKey(_PortData->Id);
}

// Can be called again to give the card another port. The row is not owned and must outlive its use
// here.
void PortItem::Init(PortPanel* portPanel, const PortData* portData) {
  _portPanel = portPanel;
  _PortData = portData;
  engine::Ref<PortItem> self(this);
  if (engine::Button* b = SetBtn.Get()) {
    // Old listeners go first, otherwise a second Init would make one tap call the panel twice.
    b->onClick().RemoveAllListeners();
    // The panel and port are read from the card at tap time, so the latest Init counts. The card
    // sends the tap on whatever state it shows, leaving the decision to CheckSetEndPort.
    b->onClick().AddListener([self] {
      PortItem* item = self.Get();
      PortPanel* panel = item ? item->_portPanel.Get() : nullptr;
      if (panel && item->_PortData) panel->CheckSetEndPort(item->_PortData->Id);
    });
  }
  UpdateItem();
}

void PortItem::UpdateItem() {
  if (!_PortData) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* assets = Service<AssetsManager>(scope);
  if (!save || !save->SailingSaveData) return;
  const SailingSaveData& voyage = *save->SailingSaveData;
  const PortType port = _PortData->Id;
  const bool unlocked = Unlocked();
  // The button's possible contents are all hidden here and each state below turns on its own, so
  // nothing is left from the previous state. The casts give the mixed pointer types one common
  // type for the list.
  for (engine::Component* c : {static_cast<engine::Component*>(SetBtnText.Get()), static_cast<engine::Component*>(SetBtnIcon.Get()),
                               static_cast<engine::Component*>(LookAD.Get()), static_cast<engine::Component*>(InLocation.Get())})
    SetActive(c, false);
  SetActive(TimeText.Get(), unlocked);
  SetActive(LockText.Get(), !unlocked);
  // Kept in a field because PortPanel later searches the cards for it when it scrolls to the
  // jigsaw port; it is only as fresh as the last UpdateItem.
  isLockJigsawPuzzle = IsJigsawPort(scope, port);
  SetActive(JigsawPuzzleEvent.Get(), isLockJigsawPuzzle);
  SetActive(arrows.Get(), false);
  SetActive(arrowsBlue.Get(), false);
  // The enum's name doubles as the sprite name, so renaming a PortType value also needs a matching
  // sprite.
  if (engine::Image* icon = PortIcon.Get(); icon && assets) icon->SetSprite(assets->GetPortUISprite(sys::EnumToString(port)));
  if (engine::Text* t = PortName.Get()) t->SetText(HudText::Get(_PortData->NameKey));
  auto sprite = [&](engine::Image* img, const char* name, bool common) {
    if (img && assets) img->SetSprite(common ? assets->GetCommonSprite(name) : assets->GetPortUISprite(name));
  };
  if (unlocked) {
    SetActive(Unlock.Get(), false);
    if (engine::Image* icon = PortIcon.Get()) icon->SetColor(engine::Color::white);
    // The stored value is the new mark; the pointer is still checked before it is read.
    const bool* newFlag = voyage.UnLockPortDic.Find(port);
    const bool isNew = newFlag && *newFlag;
    SetActive(NewIcon.Get(), isNew);
    sprite(TimeOrLock.Get(), "ic_map_port_time", false);
    SetActive(TimeOrLockObj.Get(), false);
    SetActive(StaminaObj.Get(), true);
    auto* stamina = Service<StaminaManager>(scope);
    auto* ports = Service<PortCollectionManager>(scope);
    if (engine::Text* t = StaminaText.Get()) t->SetText(std::to_string(stamina ? stamina->CalcSailCost(port) : 0));
    if (engine::Text* t = TimeText.Get(); t && ports) t->SetText(PortCollectionManager::GetTime(ports->GetSailingTime(voyage.StartPort, port)));
    SetRolePortraits(scope, visitorList.Get(), port, false);
    // The current port is tested before the destination, so it wins if the save holds the same
    // port for both. Its cost and time are overwritten with zeros, whatever the services returned
    // above.
    if (port == voyage.StartPort) {
      sprite(ItemImage.Get(), "bg_map_detail_stay", false);
      sprite(SetBtnImage.Get(), "btn_white", true);
      if (engine::Text* t = StaminaText.Get()) t->SetText("0");
      if (engine::Text* t = TimeText.Get()) t->SetText("00:00:00");
      SetActive(SetBtnText.Get(), false);
      SetActive(arrowsBlue.Get(), true);
      SetActive(InLocation.Get(), true);
    } else if (port == voyage.EndPort) {
      sprite(SetBtnImage.Get(), "btn_white", true);
      sprite(ItemImage.Get(), "bg_map_detail_active", false);
      SetActive(SetBtnIcon.Get(), true);
      SetActive(arrows.Get(), true);
    } else {
      sprite(SetBtnImage.Get(), "btn_yellow", true);
      sprite(ItemImage.Get(), "bg_map_detail_normal", false);
      SetActive(SetBtnText.Get(), true);
    }
    // Comes after the state's own background so that the new one replaces it, while the button and
    // arrows keep the look of the state.
    if (isNew) {
      SetActive(NewIcon.Get(), true);
      sprite(ItemImage.Get(), "bg_map_detail_new", false);
    }
    return;
  }
  // From here on the port is locked: the unlock level stands where the sailing time would be,
  // stamina is hidden, and every portrait is drawn in its default look.
  SetActive(TimeOrLockObj.Get(), true);
  SetActive(StaminaObj.Get(), false);
  if (engine::Image* icon = PortIcon.Get()) icon->SetColor(engine::Color::black);
  SetActive(Unlock.Get(), true);
  sprite(ItemImage.Get(), "bg_map_detail_locked", false);
  sprite(TimeOrLock.Get(), "ic_common_exp_s", true);
  if (engine::Text* t = LockText.Get()) t->SetText(HudText::Format("Map_des_grade", sys::MakeArgs(_PortData->UnlockLevel)));
  SetActive(NewIcon.Get(), false);
  SetRolePortraits(scope, visitorList.Get(), port, true);
  sprite(SetBtnImage.Get(), "btn_black", true);
  SetActive(LookAD.Get(), true);
  SetActive(lookAdIcon.Get(), false);
}

// Only a locked card changes colour, since an unlocked card's button already shows its state.
// UpdateItem paints a locked button black again, so the ready state has to be passed in anew after
// a redraw.
void PortItem::UpdateADBtn(bool ready) {
  if (Unlocked()) return;
  auto* assets = Service<AssetsManager>(ThisScope());
  if (engine::Image* img = SetBtnImage.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(ready ? "btn_green" : "btn_black"));
}

engine::RectTransform* PortItem::SetBtnRect() const { return SetBtn.Get() ? SetBtn->rectTransform() : nullptr; }

// Lays out the button and info groups at once, so texts just set by UpdateItem take up their new
// widths without waiting for the next layout pass.
void PortItem::UpdateText() {
  for (engine::RectTransform* rt : {SetBtnIcon.Get(), InLocation.Get(), LookAD.Get(), StaminaObj.Get(), TimeOrLockObj.Get()})
    if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

ENGINE_COMPONENT_FIELDS(PortItem, "PortItem", [](engine::FieldList<PortItem>& f) {
  f.Link("PortIcon", &PortItem::PortIcon);
  f.Link("ItemImage", &PortItem::ItemImage);
  f.Link("TimeOrLock", &PortItem::TimeOrLock);
  f.Link("SetBtnImage", &PortItem::SetBtnImage);
  f.Link("SetBtn", &PortItem::SetBtn);
  f.Link("visitorList", &PortItem::visitorList);
  f.Link("arrows", &PortItem::arrows);
  f.Link("arrowsBlue", &PortItem::arrowsBlue);
  f.Link("NewIcon", &PortItem::NewIcon);
  f.Link("SetBtnIcon", &PortItem::SetBtnIcon);
  f.Link("LookAD", &PortItem::LookAD);
  f.Link("InLocation", &PortItem::InLocation);
  f.Link("Unlock", &PortItem::Unlock);
  f.Link("TimeOrLockObj", &PortItem::TimeOrLockObj);
  f.Link("StaminaObj", &PortItem::StaminaObj);
  f.Link("lookAdIcon", &PortItem::lookAdIcon);
  f.Link("JigsawPuzzleEvent", &PortItem::JigsawPuzzleEvent);
  f.Link("TimeText", &PortItem::TimeText);
  f.Link("PortName", &PortItem::PortName);
  f.Link("LockText", &PortItem::LockText);
  f.Link("SetBtnText", &PortItem::SetBtnText);
  f.Link("StaminaText", &PortItem::StaminaText);
});

}  // namespace Marovia
